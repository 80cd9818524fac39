// SPDX-License-Identifier: MIT
#include "SearchReplay.h"

#include <utility>

namespace cliques {

SearchReplay::SearchReplay(SearchRecording recording) : recording_(std::move(recording)) {}

std::span<const std::string> SearchReplay::RecordedSoFar() const {
  const std::size_t count = position_ == 0 ? 0 : Current().recordedAfter;
  return std::span(recording_.Recorded()).first(count);
}

bool SearchReplay::Step() {
  if (AtEnd()) return false;
  ++position_;
  return true;
}

bool SearchReplay::ToNextClique() {
  if (AtEnd()) return false;
  const std::size_t recorded = RecordedSoFar().size();
  do {
    ++position_;
  } while (!AtEnd() && Current().recordedAfter == recorded);
  return true;
}

bool SearchReplay::ToEnd() {
  if (AtEnd()) return false;
  position_ = StepCount();
  return true;
}

}  // namespace cliques
