// SPDX-License-Identifier: MIT
#include "QtWindowDialogs.h"

#include <QPrintDialog>

#include "GeneratorDialog.h"

namespace common {

// Answers a window's requests with real dialogs, each of which blocks until the user is done.
// Messages and file dialogs pass on to boxes_.
void QtWindowDialogs::Message(const std::string& text, const std::string& caption) {
  boxes_.Message(text, caption);
}

std::optional<std::string> QtWindowDialogs::Execute(platform::FileDialog& dialog) {
  return boxes_.Execute(dialog);
}

std::optional<graph::GeneratorParameters> QtWindowDialogs::AskGenerator(
    graph::GeneratorKind kind, const graph::GeneratorParameters& offered, QWidget* parent) {
  GeneratorDialog dialog(kind, offered, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The values are read from the dialog's fields, so this must happen before the dialog goes out
  // of scope.
  return dialog.Parameters();
}

bool QtWindowDialogs::AskPrinter(QPrinter& printer, QWidget* parent) {
  // The dialog works on the caller's printer, so the choices reach it there and only acceptance is
  // returned.
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace common
