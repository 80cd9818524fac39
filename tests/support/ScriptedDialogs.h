// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace testsupport {

// Answers file dialogs from a script and records every message and dialog, so
// that no test ever opens a modal window. Dialogs is the interface answered.
template <class Dialogs>
class ScriptedDialogsFor : public Dialogs {
 public:
  struct Shown {
    std::string text;     // message text, or the dialog's name
    std::string caption;  // message caption, or the dialog's filter
    bool isDialog = false;
  };

  // The next file dialog answers with this name (nothing: the user cancels).
  void Answer(std::optional<std::string> fileName) { answers_.push_back(std::move(fileName)); }

  void Message(const std::string& text, const std::string& caption) override {
    shown.push_back({text, caption, false});
  }

  std::optional<std::string> Execute(platform::FileDialog& dialog) override {
    shown.push_back({dialog.name, dialog.filter, true});
    std::optional<std::string> answer;
    if (!answers_.empty()) {
      answer = answers_.front();
      answers_.pop_front();
    }
    if (answer) dialog.fileName = *answer;
    return answer;
  }

  std::vector<Shown> Messages() const {
    std::vector<Shown> messages;
    for (const Shown& s : shown) {
      if (!s.isDialog) messages.push_back(s);
    }
    return messages;
  }

  std::vector<Shown> shown;

 private:
  std::deque<std::optional<std::string>> answers_;
};

using ScriptedDialogs = ScriptedDialogsFor<platform::Dialogs>;

}  // namespace testsupport
