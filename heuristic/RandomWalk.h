#pragma once

#include <string>

#include "platform/TextList.h"

namespace heuristic {

// Replaces the counter at index by its decimal value plus one.
void IncrementCounter(platform::TextList& counters, std::size_t index);

}  // namespace heuristic
