// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QSize>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "klikan/DataFolder.h"
#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "platform/FileIo.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "support/ScriptedWindowDialogs.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadBytes;
using testsupport::TempFolder;

const std::vector<std::string> Programs{"klikan", "klikbau"};
const std::vector<std::string> ProgramFiles{"icon.ico", "beispiel-graph_01.bmp",
                                            "beispiel-graph_02.bmp"};
const std::vector<int> IconSizes{16, 32, 48, 64, 128, 256};

struct Outcome {
  int exitCode = -1;   // -1: did not start, did not end, or died of a signal
  std::string output;  // standard output, with standard error unless kept apart
  std::string errors;  // standard error, when kept apart
};

// Runs a command to its end. The limit only stops a hang: making and checking
// the package took over a minute on two loaded cores.
Outcome RunToEnd(const QString& program, const QStringList& arguments,
                 QProcess::ProcessChannelMode channels = QProcess::MergedChannels) {
  QProcess process;
  process.setProcessChannelMode(channels);
  process.start(program, arguments);
  if (!process.waitForFinished(600'000)) {
    process.kill();
    process.waitForFinished();
    return {-1, program.toStdString() + ": " + process.errorString().toStdString(), {}};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          channels == QProcess::MergedChannels ? std::string()
                                               : process.readAllStandardError().toStdString()};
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

// Every element's text and every attribute of an XML document, keyed by its path
// ("component/releases/release@version"), equal keys in the order of the document.
std::multimap<std::string, std::string> XmlValues(const std::string& xml) {
  std::multimap<std::string, std::string> values;
  std::vector<std::string> path;
  QXmlStreamReader reader(QByteArray::fromStdString(xml));
  while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd()) {
    if (reader.isStartElement()) {
      path.push_back((path.empty() ? "" : path.back() + "/") +
                     reader.name().toString().toStdString());
      for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        values.emplace(path.back() + "@" + attribute.name().toString().toStdString(),
                       attribute.value().toString().toStdString());
      }
    } else if (reader.isCharacters() && !reader.isWhitespace() && !path.empty()) {
      values.emplace(path.back(), reader.text().toString().toStdString());
    } else if (reader.isEndElement()) {
      path.pop_back();
    }
  }
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return values;
}

std::string FirstValue(const std::multimap<std::string, std::string>& values,
                       const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? std::string() : found->second;
}

// The text of a stand-alone licence paragraph of a machine-readable copyright file:
// its continuation lines without their leading blank, "." for an empty line. A line
// of blanks only ends the paragraph.
std::string LicenceText(const std::string& copyright, const std::string& licence) {
  const std::string heading = "\n\nLicense: " + licence + "\n";
  const std::size_t start = copyright.find(heading);
  if (start == std::string::npos) return {};
  std::istringstream lines(copyright.substr(start + heading.size()));
  std::string text;
  for (std::string line; std::getline(lines, line) && line.starts_with(" ") &&
                         line.find_first_not_of(" \t") != std::string::npos;) {
    text += (line == " ." ? "" : line.substr(1)) + "\n";
  }
  return text;
}

// The folder the manual pages name for klikan's files, where the Debian package
// puts them.
// The README and the pages in docs/ it links; a page in docs/ links its pictures
// by their bare names.
struct ProjectPage {
  std::string text;
  std::string pictureFolder;
};

std::vector<ProjectPage> ProjectPages() {
  std::vector<ProjectPage> pages{{ReadBytes(KLIK_SOURCE_FOLDER "/README.md"), "docs/"}};
  for (const auto& entry : fs::directory_iterator(KLIK_SOURCE_FOLDER "/docs")) {
    if (entry.path().extension() == ".md") pages.push_back({ReadBytes(entry.path().string()), ""});
  }
  return pages;
}

bool PictureIsShown(const std::vector<ProjectPage>& pages, const std::string& picture) {
  return std::ranges::any_of(pages, [&](const ProjectPage& page) {
    return picture.starts_with("docs/") &&
           page.text.find("](" + page.pictureFolder + picture.substr(5) + ")") != std::string::npos;
  });
}

const std::string DocumentedDataFolder = "/usr/share/cliquen/";

// The folder an installed klikan reads its files from, as it finds it.
std::string DataFolderOf(const fs::path& prefix) {
  return klikan::DataFolder((prefix / "bin").string() + "/");
}

// What a desktop needs of an installed tree: the programs in bin/, klikan's files
// in share/cliquen/, where klikan finds them, and menu entries whose command and
// icon are there.
void ExpectCompleteTree(const fs::path& prefix) {
  for (const std::string& program : Programs) {
    const fs::path file = prefix / "bin" / program;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << file;
    EXPECT_EQ(::access(file.c_str(), X_OK), 0) << file;
  }
  EXPECT_EQ(DataFolderOf(prefix), (prefix / "share/cliquen/").string());
  for (const std::string& name : ProgramFiles) {
    const fs::path file = prefix / "share/cliquen" / name;
    EXPECT_EQ(ReadBytes(file.string()), ReadBytes(platform::ProgramFolder() + name)) << file;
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

// Undoes the installs from the build folder into the prefix.
Outcome Uninstall(const fs::path& prefix) {
  return RunToEnd("bash",
                  {KLIK_SOURCE_FOLDER "/scripts/uninstall.sh", Q(prefix), KLIK_BUILD_FOLDER});
}

// Every file, link and folder below the root with its kind, sorted.
std::vector<std::string> Listing(const fs::path& root) {
  std::vector<std::string> entries;
  if (!fs::exists(root)) return entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const char* kind = entry.is_symlink() ? "link " : entry.is_directory() ? "folder " : "file ";
    entries.push_back(kind + fs::relative(entry.path(), root).string());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// A tree installed from the build folder into a temporary prefix.
class InstalledTree : public ::testing::Test {
 protected:
  InstalledTree()
      : prefix(temp.Root() / "installed"),
        install(RunToEnd(KLIK_CMAKE, {"--install", KLIK_BUILD_FOLDER, "--prefix", Q(prefix)})) {}

  void SetUp() override { ASSERT_EQ(install.exitCode, 0) << install.output; }
  // Leaves no record of this install in the build folder.
  void TearDown() override { Uninstall(prefix); }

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

TEST_F(InstalledTree, CarriesTheLicenceAndTheChangelogOfThisVersion) {
  const fs::path doc = prefix / "share/doc/cliquen";
  const std::string copyright = ReadBytes((doc / "copyright").string());
  EXPECT_TRUE(copyright.starts_with(
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
      << copyright;
  EXPECT_NE(copyright.find("\n\nFiles: *\nCopyright: 2026 the Cliquen-Problem authors\n"
                           "License: MIT\n"),
            std::string::npos)
      << copyright;
  const std::string licence = ReadBytes(KLIK_SOURCE_FOLDER "/LICENSE");
  const std::size_t terms = licence.find("Permission is hereby granted");
  ASSERT_NE(terms, std::string::npos);
  EXPECT_EQ(LicenceText(copyright, "MIT"), licence.substr(terms));

  const Outcome changelog = RunToEnd("gzip", {"-dc", Q(doc / "changelog.gz")});
  ASSERT_EQ(changelog.exitCode, 0) << changelog.output;
  EXPECT_TRUE(changelog.output.starts_with("cliquen (" KLIK_VERSION ") ")) << changelog.output;
}

TEST_F(InstalledTree, ManualPagesRenderAndNameTheFilesAndTheDataFolder) {
  struct Page {
    std::string folder;
    std::string program;
    std::string whatis;
    std::vector<std::string> fileKinds;
  };
  const std::vector<std::string> english{"graph picture", "node file", "edge file"};
  const std::vector<std::string> german{"Graphenbild", "Knoten-Datei", "Kanten-Datei"};
  const std::vector<Page> pages{
      {"man1", "klikan", "klikan - find cliques in undirected graphs", english},
      {"de/man1", "klikan", "klikan - Cliquen in ungerichteten Graphen finden", german},
      {"man1", "klikbau", "klikbau - build graphs for the clique problem", english},
      {"de/man1", "klikbau", "klikbau - Graphen für das Cliquen-Problem erstellen", german},
  };
  for (const Page& page : pages) {
    const fs::path file = prefix / "share/man" / page.folder / (page.program + ".1.gz");
    ASSERT_TRUE(fs::is_regular_file(file)) << file;
    const Outcome shown =
        RunToEnd("env", {"LC_ALL=C.UTF-8", "MANWIDTH=80", "man", "--warnings", "-l", Q(file)},
                 QProcess::SeparateChannels);
    EXPECT_EQ(shown.exitCode, 0) << file << "\n" << shown.errors;
    EXPECT_EQ(shown.errors, "") << file;
    std::vector<std::string> mentions{page.whatis, DocumentedDataFolder, "beispiel-graph_01.bmp",
                                      "beispiel-graph_02.bmp"};
    mentions.insert(mentions.end(), page.fileKinds.begin(), page.fileKinds.end());
    if (page.program == "klikan") mentions.push_back("icon.ico");
    for (const std::string& mention : mentions) {
      EXPECT_NE(shown.output.find(mention), std::string::npos)
          << file << " lacks \"" << mention << "\":\n"
          << shown.output;
    }
  }
}

TEST_F(InstalledTree, MetainfoIsValidAndAgreesWithTheMenuEntries) {
  const std::vector<ProjectPage> pages = ProjectPages();
  for (const std::string& program : Programs) {
    const std::string id = "org.example.cliquen." + program;
    const fs::path file = prefix / "share/metainfo" / (id + ".metainfo.xml");
    const Outcome validation = RunToEnd("appstreamcli", {"validate", "--no-net", Q(file)});
    EXPECT_EQ(validation.exitCode, 0) << "appstream installed?\n" << validation.output;

    const auto values = XmlValues(ReadBytes(file.string()));
    EXPECT_EQ(FirstValue(values, "component/id"), id);
    EXPECT_EQ(FirstValue(values, "component/project_license"), "MIT");
    EXPECT_EQ(FirstValue(values, "component/releases/release@version"), KLIK_VERSION);

    const std::string launchable = FirstValue(values, "component/launchable");
    EXPECT_EQ(launchable, program + ".desktop");
    const std::string entry = ReadBytes((prefix / "share/applications" / launchable).string());
    ASSERT_FALSE(entry.empty()) << launchable;
    EXPECT_EQ(FirstValue(values, "component/name"), EntryValue(entry, "Name"));
    EXPECT_EQ(FirstValue(values, "component/summary"), EntryValue(entry, "Comment"));
    std::string categories;
    const auto [first, last] = values.equal_range("component/categories/category");
    for (auto category = first; category != last; ++category) categories += category->second + ";";
    EXPECT_EQ(categories, EntryValue(entry, "Categories"));

    // A software centre loads the screenshot from the project's pages, which publish
    // the README and its pages with their pictures.
    const std::string homepage = FirstValue(values, "component/url");
    const std::string image = FirstValue(values, "component/screenshots/screenshot/image");
    EXPECT_TRUE(homepage.starts_with("https://")) << homepage;
    ASSERT_TRUE(image.starts_with(homepage + "/docs/")) << image;
    const std::string picture = image.substr(homepage.size() + 1);
    EXPECT_TRUE(PictureIsShown(pages, picture)) << picture;
    EXPECT_TRUE(fs::is_regular_file(fs::path(KLIK_SOURCE_FOLDER) / picture)) << picture;
  }
}

TEST_F(InstalledTree, KlikanDrawsExampleGraph1FromItsInstalledFile) {
  const std::string folder = DataFolderOf(prefix);
  QApplication::setWindowIcon(QIcon());
  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program(&dialogs, folder);
  EXPECT_TRUE(dialogs.shown.empty());
  const QImage shown = program.Form1->Image1->PictureOrBlank().Image();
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
TEST_F(InstalledTree, ProgramsRunUntilStopped) {
  const fs::path folder = fs::canonical(prefix / "bin");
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

// What the prefix held before, which the uninstall must leave as it was: nothing
// at all, or folders of its own, empty ones among them, and another program's files
// in the folders the install uses.
struct Before {
  const char* what;
  std::vector<std::string> folders;
  std::vector<std::string> files;
  int installs;
};

TEST(Uninstall, LeavesThePrefixAsItWasBeforeTheInstalls) {
  const std::vector<Before> cases{
      {"no prefix yet", {}, {}, 1},
      {"an empty prefix", {"."}, {}, 1},
      {"a user's ~/.local",
       {"bin", "share/empty", "share/applications", "share/man/man1", "share/metainfo",
        "share/icons/hicolor"},
       {"bin/other", "share/applications/other.desktop", "share/man/man1/other.1.gz"},
       1},
      {"installed twice", {"share"}, {"share/kept"}, 2},
  };
  for (const Before& before : cases) {
    TempFolder temp;
    const fs::path prefix = temp.Root() / "prefix";
    for (const std::string& folder : before.folders) fs::create_directories(prefix / folder);
    for (const std::string& file : before.files)
      testsupport::WriteBytes((prefix / file).string(), "x");
    const std::vector<std::string> listed = Listing(prefix);
    for (int i = 0; i < before.installs; ++i) {
      const Outcome install =
          RunToEnd(KLIK_CMAKE, {"--install", KLIK_BUILD_FOLDER, "--prefix", Q(prefix), "--strip"});
      ASSERT_EQ(install.exitCode, 0) << before.what << "\n" << install.output;
    }
    ASSERT_NE(Listing(prefix), listed) << before.what;
    const Outcome uninstall = Uninstall(prefix);
    EXPECT_EQ(uninstall.exitCode, 0) << before.what << "\n" << uninstall.output;
    EXPECT_EQ(Listing(prefix), listed) << before.what;
    EXPECT_EQ(fs::exists(prefix), !before.folders.empty()) << before.what;
  }
}

TEST(Uninstall, OfAPrefixWithNothingInstalledSaysSoAndRemovesNothing) {
  TempFolder temp;
  testsupport::WriteBytes(temp.Path("kept"), "x");
  const Outcome uninstall = Uninstall(temp.Root());
  EXPECT_NE(uninstall.exitCode, 0);
  EXPECT_NE(uninstall.output.find("is recorded as installed under"), std::string::npos)
      << uninstall.output;
  EXPECT_EQ(Listing(temp.Root()), std::vector<std::string>{"file kept"});
}

// A copy of what an install from the build folder reads, in copy/build and
// copy/source, with the install scripts pointed at it, so that the test may
// hand a build folder to another user.
// Every cmake_install.cmake below folder. Other tests make and remove files in
// the build folder meanwhile (install records, the layer probes' objects), so an
// entry that is gone before it is looked at is passed over, not an error.
template <class Found>
void ForEachInstallScript(const fs::path& folder, const Found& found) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code gone;
    if (it->is_directory(gone) && !it->is_symlink(gone)) {
      ForEachInstallScript(it->path(), found);
    } else if (it->path().filename() == "cmake_install.cmake") {
      found(it->path());
    }
  }
}

void CopyForInstalling(const fs::path& copy) {
  const std::string build = KLIK_BUILD_FOLDER;
  const std::string source = KLIK_SOURCE_FOLDER;
  // A path is the folder itself or one inside it, never a folder beside it.
  const auto inCopy = [&](std::string text) {
    for (const auto& [from, to] : {std::pair{build, (copy / "build").string()},
                                   std::pair{source, (copy / "source").string()}}) {
      for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        const char next = text.c_str()[at + from.size()];
        if (next == '/' || next == '"' || next == '\0') {
          text.replace(at, from.size(), to);
          at += to.size();
        } else {
          at += from.size();
        }
      }
    }
    return text;
  };
  ForEachInstallScript(build, [&](const fs::path& installScript) {
    const std::string script = ReadBytes(installScript.string());
    for (std::size_t at = script.find("\"/"); at != std::string::npos;
         at = script.find("\"/", at + 1)) {
      const std::string path = script.substr(at + 1, script.find('"', at + 1) - at - 1);
      const fs::path target = inCopy(path);
      if (target == path || path.find('$') != std::string::npos || !fs::exists(path) ||
          fs::exists(target) || fs::path(path).filename() == "cmake_install.cmake") {
        continue;
      }
      fs::create_directories(target.parent_path());
      fs::copy(path, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    const fs::path copied = inCopy(installScript.string());
    fs::create_directories(copied.parent_path());
    testsupport::WriteBytes(copied.string(), inCopy(script));
  });
}

// Every file, link and folder below the root that the user does not own.
std::vector<std::string> NotOwnedBy(const fs::path& root, uid_t user) {
  std::vector<std::string> others;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    struct stat facts {};
    if (::lstat(entry.path().c_str(), &facts) == 0 && facts.st_uid != user) {
      others.push_back(fs::relative(entry.path(), root).string());
    }
  }
  return others;
}

// Run as root, `sudo cmake --install` leaves the build folder to its owner, who
// can install from it afterwards; each uninstall takes back what its install
// left in the build folder. Run as anyone else, the owner's part alone.
TEST(InstallWithSudo, LeavesTheBuildFolderToItsOwnerWhoInstallsAfterwards) {
  constexpr uid_t Nobody = 65534;
  TempFolder temp;
  const fs::path copy = temp.Root() / "copy";
  CopyForInstalling(copy);
  // The user runs the copy's own uninstall script: the checkout may lie where it cannot look.
  const fs::path uninstallScript = copy / "source" / "scripts" / "uninstall.sh";
  fs::create_directories(uninstallScript.parent_path());
  fs::copy_file(KLIK_SOURCE_FOLDER "/scripts/uninstall.sh", uninstallScript);
  const fs::path build = copy / "build";
  const std::vector<std::string> before = Listing(build);
  const fs::path user = temp.Root() / "user";
  fs::create_directory(user);
  const uid_t owner = ::geteuid() == 0 ? Nobody : ::geteuid();
  if (::geteuid() == 0) {
    // The owner reaches the copy and a folder of its own, nothing else of root's.
    ASSERT_EQ(::chmod(temp.Root().c_str(), 0755), 0);
    ASSERT_EQ(::lchown(copy.c_str(), Nobody, Nobody), 0);
    for (const auto& entry : fs::recursive_directory_iterator(copy)) {
      ASSERT_EQ(::lchown(entry.path().c_str(), Nobody, Nobody), 0) << entry.path();
    }
    const fs::path system = temp.Root() / "usr-local";
    const Outcome install = RunToEnd(KLIK_CMAKE, {"--install", Q(build), "--prefix", Q(system)});
    ASSERT_EQ(install.exitCode, 0) << install.output;
    EXPECT_EQ(NotOwnedBy(build, owner), std::vector<std::string>{}) << install.output;
    const Outcome uninstall = RunToEnd("bash", {Q(uninstallScript), Q(system), Q(build)});
    EXPECT_EQ(uninstall.exitCode, 0) << uninstall.output;
    ASSERT_EQ(NotOwnedBy(build, owner), std::vector<std::string>{});
    RunToEnd(KLIK_CMAKE, {"--install", Q(build), "--prefix", Q(system)});
  }
  testsupport::AsUnprivilegedUser(user, [&] {
    const std::string log = (user / "log").string();
    const std::string install = "'" KLIK_CMAKE "' --install '" + build.string() + "' --prefix '" +
                                (user / "local").string() + "' >'" + log + "' 2>&1";
    EXPECT_EQ(std::system(install.c_str()), 0) << ReadBytes(log);
    const std::string uninstall = "bash '" + uninstallScript.string() + "' '" +
                                  (user / "local").string() + "' '" + build.string() + "' >'" +
                                  log + "' 2>&1";
    EXPECT_EQ(std::system(uninstall.c_str()), 0) << ReadBytes(log);
  });
  if (::geteuid() == 0) {
    RunToEnd("bash", {Q(uninstallScript), Q(temp.Root() / "usr-local"), Q(build)});
  }
  EXPECT_EQ(Listing(build), before);
}

// Lintian as a Debian maintainer runs it, its informational and pedantic tags
// included; docs/INSTALL.md names the same command.
const QStringList LintianChecks{"--display-info", "--pedantic"};

// The README's and its pages' commands and names that a test can hold them to.
TEST(Readme, NamesScriptsThatExistAndThePackageAndLintianAsTheTestsMakeAndRunThem) {
  std::string readme;
  for (const ProjectPage& page : ProjectPages()) readme += page.text;
  ASSERT_FALSE(readme.empty());
  std::set<std::string> scripts;
  for (std::size_t at = readme.find("scripts/"); at != std::string::npos;
       at = readme.find("scripts/", at + 1)) {
    const std::size_t end = readme.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-", at + 8);
    scripts.insert(readme.substr(at, end - at));
  }
  EXPECT_TRUE(scripts.contains("scripts/run-tests.sh"));
  EXPECT_TRUE(scripts.contains("scripts/uninstall.sh"));
  for (const std::string& script : scripts) {
    const fs::path file = fs::path(KLIK_SOURCE_FOLDER) / script;
    EXPECT_TRUE(fs::is_regular_file(file)) << script;
    if (script.ends_with(".sh")) {
      EXPECT_EQ(::access(file.c_str(), X_OK), 0) << script;
    }
  }

  const std::string package = "cliquen_" KLIK_VERSION "_amd64.deb";
  EXPECT_NE(readme.find("cpack -G DEB"), std::string::npos);
  EXPECT_NE(readme.find("lintian " + LintianChecks.join(' ').toStdString() + " " + package),
            std::string::npos)
      << "the README's lintian command differs from the install test's";
  EXPECT_NE(readme.find("apt install ./" + package), std::string::npos);

  // The fonts and translations it names are what the programs' set-up installs.
  std::set<std::string> listed;
  for (const char* set : {"run", "build"}) {
    std::istringstream lines(
        ReadBytes(KLIK_SOURCE_FOLDER "/scripts/packages-" + std::string(set) + ".txt"));
    for (std::string line; std::getline(lines, line);) listed.insert(line);
  }
  std::size_t named = 0;
  for (std::size_t at = readme.find('`'); at != std::string::npos; at = readme.find('`', at + 1)) {
    const std::size_t end = readme.find('`', at + 1);
    if (end == std::string::npos) break;
    const std::string quoted = readme.substr(at + 1, end - at - 1);
    at = end;
    if (!quoted.starts_with("fonts-") && !quoted.starts_with("qt6-")) continue;
    ++named;
    EXPECT_TRUE(listed.contains(quoted)) << quoted << " is in neither the run nor the build set";
  }
  EXPECT_GE(named, 3u);
}

// The package is made once for its tests, as a packager makes it.
class DebianPackage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
#ifndef KLIK_SANITIZE
    temp = std::make_unique<TempFolder>();
    const fs::path out = temp->Root() / "out";
    const Outcome packed = RunToEnd(KLIK_CPACK, {"-G", "DEB", "-B", Q(out), "--config",
                                                 KLIK_BUILD_FOLDER "/CPackConfig.cmake"});
    packing = packed.output;
    if (packed.exitCode != 0) return;
    std::vector<fs::path> packages;
    for (const auto& entry : fs::directory_iterator(out)) {
      if (entry.path().extension() == ".deb") packages.push_back(entry.path());
    }
    if (packages.size() != 1) return;
    const fs::path root = temp->Root() / "root";
    const Outcome unpacked = RunToEnd("dpkg-deb", {"-x", Q(packages.front()), Q(root)});
    packing += unpacked.output;
    if (unpacked.exitCode == 0) {
      package = Q(packages.front());
      unpackedRoot = fs::canonical(root);
    }
#endif
  }
  static void TearDownTestSuite() {
    temp.reset();
  }

  void SetUp() override {
#ifdef KLIK_SANITIZE
    GTEST_SKIP() << "the sanitizer build is not for shipping";
#endif
    ASSERT_FALSE(package.isEmpty()) << "no single package made and unpacked:\n" << packing;
  }

  static const fs::path& Unpacked() {
    return unpackedRoot;
  }

  static std::unique_ptr<TempFolder> temp;
  static std::string packing;
  static QString package;
  static fs::path unpackedRoot;
};

std::unique_ptr<TempFolder> DebianPackage::temp;
std::string DebianPackage::packing;
QString DebianPackage::package;
fs::path DebianPackage::unpackedRoot;

TEST_F(DebianPackage, InstallsTheCompleteTreeAndDeclaresQtFontsAndTranslations) {
  const fs::path root = Unpacked();
  ExpectCompleteTree(root / "usr");
  EXPECT_EQ(DataFolderOf(root / "usr"), root.string() + DocumentedDataFolder);

  const Outcome depends = RunToEnd("dpkg-deb", {"-f", package, "Depends"});
  ASSERT_EQ(depends.exitCode, 0) << depends.output;
  const std::set<std::string> declared = PackageNames(depends.output);
  for (const char* needed :
       {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6charts6", "libqt6svg6",
        "fonts-dejavu-core", "fonts-liberation", "qt6-translations-l10n"}) {
    EXPECT_TRUE(declared.contains(needed)) << needed << " missing from: " << depends.output;
  }
}

TEST_F(DebianPackage, LintianReportsNothingWithItsInformationalAndPedanticTags) {
  // Lintian says on standard error that it runs as root; its findings go to standard output.
  const Outcome lintian = RunToEnd(
      "lintian", LintianChecks + QStringList{"--fail-on", "error,warning,info,pedantic", package},
      QProcess::SeparateChannels);
  EXPECT_EQ(lintian.exitCode, 0) << "lintian installed?\n" << lintian.output << lintian.errors;
  EXPECT_EQ(lintian.output, "");
}

// What readelf tells of a program: its dynamic section, its section headers and
// the functions it takes from shared libraries.
struct Elf {
  std::string dynamic;
  std::string sections;
  std::set<std::string> imports;
};

Elf ReadElf(const fs::path& program) {
  Elf elf;
  elf.dynamic = RunToEnd("readelf", {"--dynamic", "--wide", Q(program)}).output;
  elf.sections = RunToEnd("readelf", {"--section-headers", "--wide", Q(program)}).output;
  std::istringstream symbols(RunToEnd("readelf", {"--dyn-syms", "--wide", Q(program)}).output);
  for (std::string line; std::getline(symbols, line);) {
    std::istringstream fields(line);
    std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
    if (field.size() >= 8 && field[6] == "UND")
      elf.imports.insert(field[7].substr(0, field[7].find('@')));
  }
  return elf;
}

// The libc functions with a checked form, as lintian lists them.
std::set<std::string> FortifiableFunctions() {
  std::istringstream lines(ReadBytes("/usr/share/lintian/data/binaries/hardened-functions"));
  std::set<std::string> names;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#') names.insert(line);
  }
  return names;
}

TEST_F(DebianPackage, ProgramsAreHardenedAsDebianBuildsAndCarryNoToolchainNotes) {
  const std::set<std::string> fortifiable = FortifiableFunctions();
  ASSERT_FALSE(fortifiable.empty()) << "lintian installed?";
  // The plain calls the compiler may keep: reads of exactly as many bytes as
  // their buffer holds, which it proves in bounds.
  const std::set<std::string> provenInBounds{"pread", "read"};
  struct Expected {
    std::string program;
    bool callsCheckedForms;
  };
  for (const Expected& expected : {Expected{"klikan", true}, Expected{"klikbau", true}}) {
    const Elf elf = ReadElf(Unpacked() / "usr/bin" / expected.program);
    EXPECT_NE(elf.dynamic.find("(FLAGS)              BIND_NOW"), std::string::npos)
        << expected.program << "\n"
        << elf.dynamic;
    EXPECT_NE(elf.dynamic.find("Flags: NOW PIE"), std::string::npos) << expected.program;
    EXPECT_TRUE(elf.imports.contains("__stack_chk_fail")) << expected.program;
    EXPECT_EQ(elf.sections.find(" .comment "), std::string::npos) << expected.program;
    std::set<std::string> checked;
    std::set<std::string> plain;
    for (const std::string& name : fortifiable) {
      if (elf.imports.contains("__" + name + "_chk")) checked.insert(name);
      if (elf.imports.contains(name)) plain.insert(name);
    }
    EXPECT_EQ(!checked.empty(), expected.callsCheckedForms) << expected.program;
    EXPECT_TRUE(
        std::includes(provenInBounds.begin(), provenInBounds.end(), plain.begin(), plain.end()))
        << expected.program << " calls plain forms not proven in bounds";
  }
}

}  // namespace
