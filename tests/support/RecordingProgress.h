// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "platform/Progress.h"

namespace testsupport {

// Records every progress call in order, as "show", "max 9", "pos 3", "close".
class RecordingProgress : public platform::Progress {
 public:
  void Show() override { calls.push_back("show"); }
  void SetMaximum(int maximum) override { calls.push_back("max " + std::to_string(maximum)); }
  void SetPosition(int position) override { calls.push_back("pos " + std::to_string(position)); }
  void Close() override { calls.push_back("close"); }

  std::vector<std::string> calls;
};

}  // namespace testsupport
