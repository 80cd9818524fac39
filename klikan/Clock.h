// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Clock.h"

namespace klikan {

using platform::Clock;
using platform::SteadyClock;

}  // namespace klikan
