// SPDX-License-Identifier: MIT
#include "platform/QtTranslation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include "support/GiveUp.h"

namespace {

// Installs the German texts, opens Qt's file dialog and gathers the texts of its labels and
// buttons once its window is exposed. The German words must then be among them and their English
// counterparts must not.
QStringList TextsOf(const QWidget& dialog) {
  QStringList texts;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (!button->text().isEmpty()) texts << button->text();
  }
  return texts;
}

TEST(QtTranslation, QtsOwnFileDialogSpeaksGerman) {
  platform::InstallGermanQtTexts();
  QFileDialog dialog(nullptr, QString(), QString(), QStringLiteral("Text-Datei *.txt (*txt)"));
  // A native dialog would have no Qt child widgets for TextsOf to find.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testsupport::GiveUpMs));
  const QStringList texts = TextsOf(dialog);
  for (const char* german :
       {"Suchen in:", "Datei&name:", "Dateien des Typs:", "&Öffnen", "Abbrechen"}) {
    EXPECT_TRUE(texts.contains(QString::fromUtf8(german)))
        << german << " not among " << texts.join(" | ").toStdString();
  }
  // Looked for as well, since a dialog holding both languages would pass the first loop.
  for (const char* english : {"Look in:", "File &name:", "Files of type:", "&Open", "Cancel"}) {
    EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
  }
}

}  // namespace
