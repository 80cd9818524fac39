// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "SearchRecording.h"

namespace cliques {

// Walks through a recorded search: Position() steps are shown, from 0 (none
// yet) to every step.
class SearchReplay {
 public:
  explicit SearchReplay(SearchRecording recording);

  const SearchRecording& Recording() const { return recording_; }
  std::size_t StepCount() const { return recording_.Steps().size(); }
  std::size_t Position() const { return position_; }
  bool AtEnd() const { return position_ == StepCount(); }
  // The step shown last; only while Position() > 0.
  const SearchStep& Current() const { return recording_.Steps()[position_ - 1]; }
  // How many texts are recorded up to and with the step shown last.
  std::size_t RecordedSoFar() const;
  // Whether the step shown last ended a pass, so that its text was recorded.
  bool CurrentRecords() const;

  // Each returns false, and stays, when there is no step left.
  bool Step();
  // On to the step that records the next text.
  bool ToNextClique();
  bool ToEnd();
  void Restart() { position_ = 0; }

 private:
  SearchRecording recording_;
  std::size_t position_ = 0;
};

}  // namespace cliques
