// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QtGlobal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Drops a message when its text contains one of these phrases, whatever its type; the rest goes on
// to Qt's own output.
void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints")) ||
      message.contains(QStringLiteral("does not support raise()")) ||
      message.contains(QStringLiteral("does not support grabbing the keyboard"))) {
    return;
  }
  qt_message_output(type, context, message);
}

// Qt wants a private runtime folder; a fresh one keeps test runs apart.
void EnsureRuntimeFolder() {
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "klik-runtime-XXXXXX").string();
  // setenv copies the value, so pattern may end with this function.
  if (::mkdtemp(pattern.data()) != nullptr) ::setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
}

}  // namespace

// GoogleTest first takes its own flags out of argv, and QApplication gets what is left. The
// environment and the message handler must be ready before QApplication is constructed, as it
// loads the platform plugin then.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EnsureRuntimeFolder();
  qInstallMessageHandler(DropPlatformNoise);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
