// SPDX-License-Identifier: MIT
#include "EditToolsOf.h"

#include <QPushButton>

#include "Unit1.h"

namespace klikan {

// Assigns the main form's controls to named roles, so that the editing code need not know the
// form: one selector and display for a position, two pairs for an edge's ends.
graph::EditTools EditToolsOf(const TForm1& form) {
  return {.positionSelector = form.UpDown4,
          .positionDisplay = form.Edit6,
          .eraseButton = form.BitBtn11,
          .firstEndSelector = form.UpDown2,
          .firstEndDisplay = form.Edit4,
          .secondEndSelector = form.UpDown3,
          .secondEndDisplay = form.Edit5,
          .edgeButton = form.Button2};
}

}  // namespace klikan
