// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Dialogs.h"

// Shows messages and file dialogs as modal Qt windows over one owner widget, which is not owned
// and can be exchanged between calls.
class QWidget;

namespace platform {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* owner) : owner_(owner) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }
  void Message(const std::string& text, const std::string& caption) override;
  std::optional<std::string> Execute(FileDialog& dialog) override;

 private:
  QWidget* owner_;
};

}  // namespace platform
