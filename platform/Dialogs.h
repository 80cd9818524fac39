// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace platform {

// One file dialog of a window: its kind and filter, and the name chosen last.
struct FileDialog {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string name;      // the window's name for it, such as "SaveDialog1"
  std::string filter;    // pairs "description|pattern|..."; empty for no filter of its own
  std::string fileName;  // the name chosen the last time, offered next time
};

// Every message box and file dialog goes through this, so tests can answer them.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal box with one OK button and no icon.
  virtual void Message(const std::string& text, const std::string& caption) = 0;
  // The chosen full file name, or nothing when the user cancelled; updates fileName.
  virtual std::optional<std::string> Execute(FileDialog& dialog) = 0;
};

}  // namespace platform
