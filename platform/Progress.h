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
  // The first position after this one, just reported, whose report would
  // change what the user sees; a loop of millions of steps may leave out the
  // reports in between, but still reports its last position. Unless a display
  // says otherwise, every position counts.
  virtual int NextShownPosition(int position) const { return position + 1; }
};

// For a run behind another view, or measured, that shows no progress of its own.
class SilentProgress final : public Progress {
 public:
  void Show() override {}
  void SetMaximum(int) override {}
  void SetPosition(int) override {}
  void Close() override {}
};

}  // namespace platform
