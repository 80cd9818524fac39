// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/StartedProgram.h"

namespace {

// The German texts come from the program's own start-up, not from the system;
// its save dialog is the one a button of its first window opens.
TEST(StartedKlikbau, ShowsQtsOwnTextsInGerman) {
  const QStringList texts = testsupport::FileDialogTextsOfStarted(QStringLiteral(KLIKBAU_PROGRAM),
                                                                  QStringLiteral("Export"));
  ASSERT_FALSE(texts.isEmpty()) << "the program did not open a file dialog and end";
  for (const char* german :
       {"Suchen in:", "Datei&name:", "Dateien des Typs:", "S&peichern", "Abbrechen"}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(german)))
        << german << " not among " << texts.join(" | ").toStdString();
  }
  for (const char* english : {"Look in:", "File &name:", "Files of type:", "&Save", "Cancel"}) {
    EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
  }
}

}  // namespace
