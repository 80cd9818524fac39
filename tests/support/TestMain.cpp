// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <QtGlobal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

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
  if (::mkdtemp(pattern.data()) != nullptr) ::setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
}

// Saves keep their records and some copies in the state folder: one of the
// run's own, so that no test writes into the user's.
std::string OwnStateFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "klik-state-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  ::setenv("XDG_STATE_HOME", pattern.c_str(), 1);
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EnsureRuntimeFolder();
  qInstallMessageHandler(DropPlatformNoise);
  const std::string state = OwnStateFolder();
  QApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ec;
  if (!state.empty()) std::filesystem::remove_all(state, ec);
  return result;
}
