// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/StartedProgram.h"

namespace {

// The German texts come from the program's own start-up, not from the system;
// its save dialog is the one a button of its first window opens.
TEST(StartedKlikbau, ShowsQtsOwnTextsInGerman) {
  testsupport::ExpectFileDialogInGerman(QStringLiteral(KLIKBAU_PROGRAM), QStringLiteral("Export"));
}

}  // namespace
