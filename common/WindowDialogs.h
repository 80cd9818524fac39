// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "graph/Generators.h"
#include "platform/Dialogs.h"

class QPrinter;
class QWidget;

namespace common {

// Every dialog a window opens, the message boxes and file dialogs as well as
// the generator's and the printer's, goes through one object, so tests can
// answer them all in one place.
class WindowDialogs : public platform::Dialogs {
 public:
  // The parameters of a graph of that kind, asked over parent; nothing when
  // the user cancels.
  virtual std::optional<graph::GeneratorParameters> AskGenerator(
      graph::GeneratorKind kind, const graph::GeneratorParameters& offered, QWidget* parent) = 0;
  // Sets printer up as the user chooses; false when the user cancels.
  virtual bool AskPrinter(QPrinter& printer, QWidget* parent) = 0;
};

}  // namespace common
