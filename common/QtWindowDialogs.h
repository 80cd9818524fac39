// SPDX-License-Identifier: MIT
#pragma once

#include "WindowDialogs.h"
#include "platform/QtDialogs.h"

namespace common {

// The real dialogs, modal over their owner.
class QtWindowDialogs : public WindowDialogs {
 public:
  explicit QtWindowDialogs(QWidget* owner) : boxes_(owner) {}
  // Changes the owner for messages and file dialogs only; the generator's and the printer's
  // dialogs take their parent with each call.
  void SetOwner(QWidget* owner) { boxes_.SetOwner(owner); }

  void Message(const std::string& text, const std::string& caption) override;
  std::optional<std::string> Execute(platform::FileDialog& dialog) override;
  std::optional<graph::GeneratorParameters> AskGenerator(graph::GeneratorKind kind,
                                                         const graph::GeneratorParameters& offered,
                                                         QWidget* parent) override;
  bool AskPrinter(QPrinter& printer, QWidget* parent) override;

 private:
  // Holds the owner and does the work of Message and Execute, so those two behave as they do for
  // any other user of platform::QtDialogs.
  platform::QtDialogs boxes_;
};

}  // namespace common
