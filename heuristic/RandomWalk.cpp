#include "RandomWalk.h"

#include <charconv>

namespace heuristic {

void IncrementCounter(platform::TextList& counters, std::size_t index) {
  std::string& line = counters[index];
  unsigned long long value = 0;
  std::from_chars(line.data(), line.data() + line.size(), value);
  line = std::to_string(value + 1);
}

}  // namespace heuristic
