// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "GiveUp.h"

namespace testsupport {

// The texts of the first file dialog that clicking button opens in program,
// started as a user starts it, on a system that speaks English; empty if the
// program did not end well. The dialogs are cancelled.
inline QStringList FileDialogTextsOfStarted(const QString& program, const QString& button) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KLIK_GERMAN_PROBE));
  environment.insert(QStringLiteral("KLIK_PROBE_BUTTON"), button);
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
  environment.remove(QStringLiteral("LC_ALL"));
  environment.remove(QStringLiteral("LC_MESSAGES"));
  // In the sanitizer build the probe comes before the sanitizer's runtime;
  // Qt's caches that outlive the program are no leak of ours.
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     QStringLiteral("verify_asan_link_order=0:detect_leaks=0"));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, {});
  // A guard against a hang only; the program is done in well under a second.
  if (!process.waitForFinished(GiveUpMs) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The program started on an English system shows Qt's texts of its file
// dialog in German, and none in English.
inline void ExpectFileDialogInGerman(const QString& program, const QString& button) {
  const QStringList texts = FileDialogTextsOfStarted(program, button);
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

}  // namespace testsupport
