// SPDX-License-Identifier: MIT
#include "SearchReplay.h"

#include <utility>

namespace cliques {

// Moves a position over a finished recording without running any search. position_ counts the
// steps shown, so the step shown last has index position_ - 1.
SearchReplay::SearchReplay(SearchRecording recording) : recording_(std::move(recording)) {}

std::size_t SearchReplay::RecordedSoFar() const {
  return position_ == 0 ? 0 : Current().recordedAfter;
}

bool SearchReplay::CurrentRecords() const {
  if (position_ == 0) return false;
  // At position 3 this compares step 2 with step 1; the first step is compared with 0.
  const std::size_t before = position_ == 1 ? 0 : recording_.Steps()[position_ - 2].recordedAfter;
  return Current().recordedAfter > before;
}

bool SearchReplay::Step() {
  if (AtEnd()) return false;
  ++position_;
  return true;
}

bool SearchReplay::ToNextClique() {
  if (AtEnd()) return false;
  // Advances before testing, so a call made on a recording step moves on from it; with no further
  // record it stops at the end.
  do {
    ++position_;
  } while (!AtEnd() && !CurrentRecords());
  return true;
}

bool SearchReplay::ToEnd() {
  if (AtEnd()) return false;
  position_ = StepCount();
  return true;
}

}  // namespace cliques
