// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// What a long computation tells the user while it runs.
class Progress {
 public:
  virtual ~Progress() = default;
  virtual void Show() = 0;
  virtual void SetMaximum(int maximum) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void Close() = 0;
};

}  // namespace platform
