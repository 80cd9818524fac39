// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>
#include <cstdlib>

#include "support/OwnUserFolders.h"

namespace {

void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints")) ||
      message.contains(QStringLiteral("does not support raise()")) ||
      message.contains(QStringLiteral("does not support grabbing the keyboard"))) {
    return;
  }
  qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // QApplication picks its platform plugin while it is constructed, so the default must be set
  // before; a value already in the environment wins.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Declared before the application, so it is destroyed after it.
  const testsupport::OwnUserFolders folders;
  // Installed before the application so that messages from its construction are filtered too.
  qInstallMessageHandler(DropPlatformNoise);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
