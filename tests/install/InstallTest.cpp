// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "platform/FileIo.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::TempFolder;

const std::vector<std::string> Programs{"klikan", "klikbau"};
const std::vector<std::string> ProgramFiles{"icon.ico", "beispiel-graph_01.bmp",
                                            "beispiel-graph_02.bmp"};
const std::vector<int> IconSizes{16, 32, 48, 64, 128, 256};

struct Outcome {
  int exitCode = -1;  // -1: did not start, did not end, or died of a signal
  std::string output;
};

// Runs a command to its end, with standard output and error together.
Outcome RunToEnd(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(60'000)) {
    process.kill();
    process.waitForFinished();
    return {-1, program.toStdString() + ": " + process.errorString().toStdString()};
  }
  const std::string output = process.readAll().toStdString();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, output};
}

QString Q(const fs::path& path) {
  return QString::fromStdString(path.string());
}

// The value of a key in a menu entry, or nothing when the key is missing.
std::string EntryValue(const std::string& entry, const std::string& key) {
  std::istringstream lines(entry);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return {};
}

// The installed programs' own output, without what the offscreen platform says of
// every window it shows.
std::string WithoutPlatformNoise(const std::string& output) {
  std::istringstream lines(output);
  std::string kept;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("propagateSizeHints") == std::string::npos &&
        line.find("does not support raise()") == std::string::npos) {
      kept += line + "\n";
    }
  }
  return kept;
}

// The package names of a Depends field, without their versions.
std::set<std::string> PackageNames(const std::string& depends) {
  std::istringstream items(depends);
  std::set<std::string> names;
  for (std::string item; std::getline(items, item, ',');) {
    std::istringstream words(item);
    std::string name;
    if (words >> name) names.insert(name);
  }
  return names;
}

// The folder the launcher bin/klikan leads to: the folder klikan runs from.
fs::path ProgramFolderOf(const fs::path& prefix) {
  return fs::canonical(prefix / "bin" / "klikan").parent_path();
}

// What a desktop needs of an installed tree: launchers in bin/ that stay within the
// tree, the programs beside klikan's program files, and menu entries whose command
// and icon are there.
void ExpectCompleteTree(const fs::path& prefix) {
  const fs::path folder = ProgramFolderOf(prefix);
  const fs::path root = fs::canonical(prefix);
  EXPECT_EQ(folder.string().rfind(root.string() + "/", 0), 0u) << folder;
  for (const std::string& program : Programs) {
    const fs::path launcher = prefix / "bin" / program;
    ASSERT_TRUE(fs::is_symlink(launcher)) << launcher;
    EXPECT_TRUE(fs::read_symlink(launcher).is_relative()) << fs::read_symlink(launcher);
    EXPECT_EQ(fs::canonical(launcher), folder / program);
    EXPECT_EQ(::access(launcher.c_str(), X_OK), 0) << launcher;
  }
  for (const std::string& name : ProgramFiles) {
    EXPECT_EQ(ReadBytes((folder / name).string()), ReadBytes(platform::ProgramFolder() + name))
        << name;
  }

  std::vector<QImage> icons;
  for (const std::string& program : Programs) {
    const fs::path entry = prefix / "share" / "applications" / (program + ".desktop");
    const Outcome validation = RunToEnd("desktop-file-validate", {Q(entry)});
    EXPECT_EQ(validation.exitCode, 0) << "desktop-file-utils installed?\n" << validation.output;
    EXPECT_EQ(validation.output, "");

    const std::string text = ReadBytes(entry.string());
    EXPECT_EQ(EntryValue(text, "Exec"), program);
    const std::string icon = EntryValue(text, "Icon");
    ASSERT_FALSE(icon.empty()) << entry;
    for (int size : IconSizes) {
      const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
      const fs::path file = prefix / "share/icons/hicolor" / dimension / "apps" / (icon + ".png");
      const QImage image(Q(file));
      EXPECT_EQ(image.size(), QSize(size, size)) << file;
      // Framed like the drawing surface, out to the corner.
      EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0)) << file;
      if (size == 48) icons.push_back(image);
    }
  }
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_NE(icons[0], icons[1]) << "klikbau's icon is its own";
}

// A tree installed from the build folder into a temporary prefix.
class InstalledTree : public ::testing::Test {
 protected:
  InstalledTree()
      : prefix(temp.Root() / "installed"),
        install(RunToEnd(KLIK_CMAKE, {"--install", KLIK_BUILD_FOLDER, "--prefix", Q(prefix)})) {}

  void SetUp() override { ASSERT_EQ(install.exitCode, 0) << install.output; }

  TempFolder temp;
  fs::path prefix;
  Outcome install;
};

TEST_F(InstalledTree, IsCompleteAndStaysSoWhenMoved) {
  ExpectCompleteTree(prefix);
  const fs::path moved = temp.Root() / "moved";
  fs::rename(prefix, moved);
  ExpectCompleteTree(moved);
}

TEST_F(InstalledTree, KlikanDrawsExampleGraph1FromItsInstalledFile) {
  const std::string folder = ProgramFolderOf(prefix).string() + "/";
  QApplication::setWindowIcon(QIcon());
  testsupport::ScriptedDialogs dialogs;
  klikan::Program program(&dialogs, folder);
  EXPECT_TRUE(dialogs.shown.empty());
  const QImage shown = program.Form1->Image1->GetPicture().Image();
  // The file's picture is framed at 550 x 300; the built-in one is 394 x 300.
  EXPECT_EQ(shown.size(), QSize(550, 300));
  const auto file = platform::Picture::LoadFromFile(folder + "beispiel-graph_01.bmp");
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(shown, file->Image());
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  QApplication::setWindowIcon(QIcon());
}

// Each program keeps running until it is stopped, saying nothing, and it is the
// installed program that runs.
TEST_F(InstalledTree, ProgramsRunThroughTheirLaunchersUntilStopped) {
  const fs::path folder = ProgramFolderOf(prefix);
  std::vector<std::unique_ptr<QProcess>> running;
  for (const std::string& program : Programs) {
    running.push_back(std::make_unique<QProcess>());
    running.back()->setProcessChannelMode(QProcess::MergedChannels);
    running.back()->start(Q(prefix / "bin" / program), {});
  }
  for (std::size_t i = 0; i < Programs.size(); ++i) {
    QProcess& process = *running[i];
    ASSERT_TRUE(process.waitForStarted())
        << Programs[i] << ": " << process.errorString().toStdString();
    // Started together, so the first one's wait covers the others.
    EXPECT_FALSE(process.waitForFinished(i == 0 ? 2000 : 100)) << Programs[i] << " ended:\n"
                                                               << process.readAll().toStdString();
    if (process.state() != QProcess::Running) continue;
    std::error_code ec;
    const fs::path exe = "/proc/" + std::to_string(process.processId()) + "/exe";
    EXPECT_EQ(fs::read_symlink(exe, ec), folder / Programs[i]) << ec.message();
    process.terminate();
    process.waitForFinished();
    EXPECT_EQ(WithoutPlatformNoise(process.readAll().toStdString()), "") << Programs[i];
  }
}

TEST(DebianPackage, InstallsTheCompleteTreeAndDeclaresQtAndFonts) {
#ifdef KLIK_SANITIZE
  GTEST_SKIP() << "the sanitizer build is not for shipping";
#endif
  TempFolder temp;
  const fs::path out = temp.Root() / "out";
  const Outcome packed = RunToEnd(
      KLIK_CPACK, {"-G", "DEB", "-B", Q(out), "--config", KLIK_BUILD_FOLDER "/CPackConfig.cmake"});
  ASSERT_EQ(packed.exitCode, 0) << packed.output;
  std::vector<fs::path> packages;
  for (const auto& entry : fs::directory_iterator(out)) {
    if (entry.path().extension() == ".deb") packages.push_back(entry.path());
  }
  ASSERT_EQ(packages.size(), 1u) << packed.output;
  const QString package = Q(packages.front());

  const fs::path root = temp.Root() / "root";
  const Outcome unpacked = RunToEnd("dpkg-deb", {"-x", package, Q(root)});
  ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
  ExpectCompleteTree(root / "usr");

  const Outcome depends = RunToEnd("dpkg-deb", {"-f", package, "Depends"});
  ASSERT_EQ(depends.exitCode, 0) << depends.output;
  const std::set<std::string> declared = PackageNames(depends.output);
  for (const char* needed : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "fonts-liberation"}) {
    EXPECT_TRUE(declared.contains(needed)) << needed << " missing from: " << depends.output;
  }
}

}  // namespace
