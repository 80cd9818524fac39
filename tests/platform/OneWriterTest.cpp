// SPDX-License-Identifier: MIT
// Every file either program writes goes through the one saving routine: no
// other source file opens a file for writing, or has Qt write one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The routine itself, and the tools the build runs to make files of its own.
const std::set<std::string> MayWrite{
    "platform/FileIo.cpp",         "platform/SaveCalls.cpp",
    "platform/SaveRecovery.cpp",   "platform/MakeGlyphPictures.cpp",
    "klikan/MakeProgramFiles.cpp", "packaging/MakeMenuIcons.cpp"};

// Folders that are not part of the programs.
const std::set<std::string> NotPrograms{"tests", "bench", "fuzz", "build", ".git"};

// Searches the program sources line by line with one regular expression for code that writes a
// file. The first test holds that expression to sample lines that must match and others that must
// not; the second walks the source tree with it and collects each hit. Both share the expression
// built here, so a new way of writing belongs in it together with a sample line.
const std::regex& Writing() {
  // The adjoining raw strings form one pattern, so each later piece has to begin with its own bar.
  // Calls that also have a harmless form are told apart by the first character of their argument:
  // save( followed by a closing bracket or an ampersand does not match, save(fileName does.
  static const std::regex writing(
      R"(QSaveFile|\bQFile\b|QTemporaryFile|std::(o?fstream|basic_ofstream)\b|\b(fopen|freopen|creat)\s*\()"
      R"(|\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)\b|\b(linkat|renameat2?|unlinkat)\b)"
      R"(|::(rename|unlink|link|truncate)\s*\(|\.save\(\s*[^)&\s]|QPdfWriter\s+\w+\(\s*[^&\s])"
      R"(|setFileName\(|setOutputFileName\((?!QString\(\)\)))");
  return writing;
}

TEST(OneWriter, TheLinesThatWriteAFileAreFoundAndThoseThatWriteIntoMemoryAreNot) {
  const char* writes[] = {
      "QSaveFile file(name);",
      "QFile qrc(path);",
      "std::ofstream out(path, std::ios::binary);",
      "FILE* f = fopen(name, \"wb\");",
      "const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);",
      "if (!image.save(fileName, \"PNG\")) return;",
      "QPdfWriter writer(fileName);",
      "generator.setFileName(name);",
      "printer.setOutputFileName(name);",
      "::rename(from, to);",
  };
  const char* keeps[] = {
      "painter.save();",
      "Charts->grab().save(&buffer, \"PNG\");",
      "QPdfWriter writer(&file);",
      "printer.setOutputFileName(QString());",
      "const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);",
      "std::ifstream in(path);",
  };
  for (const char* line : writes) EXPECT_TRUE(std::regex_search(line, Writing())) << line;
  for (const char* line : keeps) EXPECT_FALSE(std::regex_search(line, Writing())) << line;
}

TEST(OneWriter, NoSourceOfTheProgramsWritesAFileButTheSavingRoutine) {
  const fs::path root = KLIK_SOURCE_DIR;
  std::vector<std::string> found;
  std::size_t looked = 0;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::end(entry); ++entry) {
    const fs::path relative = fs::relative(entry->path(), root);
    // Only folders directly under the root are left out, so a folder named tests further down is
    // still searched. Without disabling the recursion the walk would skip the folder's entry but
    // still go into it.
    if (entry.depth() == 0 && entry->is_directory() &&
        (NotPrograms.contains(relative.string()) || relative.string().starts_with("build"))) {
      entry.disable_recursion_pending();
      continue;
    }
    const std::string ending = relative.extension().string();
    if (!entry->is_regular_file() || (ending != ".cpp" && ending != ".h")) continue;
    if (MayWrite.contains(relative.string())) continue;
    ++looked;
    std::ifstream in(entry->path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      // The search knows no C++ syntax: a match inside a comment or a string counts as well.
      if (std::regex_search(line, Writing())) {
        found.push_back(relative.string() + ":" + std::to_string(number) + ": " + line);
      }
    }
  }
  // A wrong root would yield no hits and let the next check pass, so a minimum number of searched
  // files is demanded first.
  EXPECT_GT(looked, 100u) << "the sources were not found under " << root;
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace
