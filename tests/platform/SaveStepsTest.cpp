// SPDX-License-Identifier: MIT
// A save made to fail, or ended, at each of its steps in turn.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "SavedFiles.h"
#include "platform/FileIo.h"
#include "support/TempFolder.h"

namespace {

using platform::SaveHook;
using platform::SaveStep;
using testsupport::FactsOf;
using testsupport::NamesIn;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;
namespace fs = std::filesystem;

// Lines that tell where in a file a piece comes from, in several pieces of a write.
std::string Lines(const std::string& word, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += word + " line " + std::to_string(i) + "\r\n";
  return text;
}

const std::string Old = Lines("old", 9000);
const std::string New = Lines("new", 12000);

struct SaveCase {
  const char* name;
  bool existing;
  bool secondName;
  // What the system refuses before a step is counted.
  SaveHook (*refusals)();
};

void PrintTo(const SaveCase& saveCase, std::ostream* out) {
  *out << saveCase.name;
}

SaveHook RefusesNothing() {
  return {};
}

SaveHook HasNoNamelessFiles() {
  return [](SaveStep step) { return step == SaveStep::OpenNameless ? EOPNOTSUPP : 0; };
}

// As a folder that takes no new file would: the copy goes to the temporary folder.
SaveHook FolderTakesNoCopy() {
  return [named = 0](SaveStep step) mutable {
    return step == SaveStep::OpenNamed && ++named == 1 ? EACCES : 0;
  };
}

const SaveCase Cases[] = {
    {"a new file", false, false, RefusesNothing},
    {"a new file without nameless files", false, false, HasNoNamelessFiles},
    {"replaced", true, false, RefusesNothing},
    {"replaced without nameless files", true, false, HasNoNamelessFiles},
    {"written in place, the copy beside it", true, true, RefusesNothing},
    {"written in place, the copy in the temporary folder", true, true, FolderTakesNoCopy},
};

class SaveSteps : public ::testing::TestWithParam<SaveCase> {
 protected:
  SaveSteps() : temporary_(folder.Path("tmp")) {
    fs::create_directory(folder.Path("dir"));
    if (GetParam().existing) WriteBytes(Target(), Old);
    if (GetParam().secondName) fs::create_hard_link(Target(), folder.Path("dir/second name"));
    names_ = NamesIn(folder.Path("dir"));
  }

  std::string Target() const { return folder.Path("dir/f.txt"); }

  // A hook that lets the case's refusals through, and then does what step does
  // with the count of the steps that got so far.
  template <class Step>
  SaveHook Counting(Step step) const {
    return [refusals = GetParam().refusals(), step, count = 0](SaveStep what) mutable {
      if (refusals) {
        if (const int refused = refusals(what)) return refused;
      }
      return step(++count);
    };
  }

  // The folder as it was, the target with its old content and facts.
  void ExpectUntouched() const {
    EXPECT_EQ(NamesIn(folder.Path("dir")), names_);
    EXPECT_TRUE(NamesIn(folder.Path("tmp")).empty());
    if (GetParam().existing) {
      EXPECT_EQ(ReadBytes(Target()), Old);
      EXPECT_EQ(FactsOf(Target()).links, GetParam().secondName ? 2u : 1u);
    }
  }

  // Nothing beside the target but what was there.
  void ExpectNothingLeftBeside() const {
    std::set<std::string> names = NamesIn(folder.Path("dir"));
    std::set<std::string> before = names_;
    names.erase("f.txt");
    before.erase("f.txt");
    EXPECT_EQ(names, before);
    EXPECT_TRUE(NamesIn(folder.Path("tmp")).empty());
  }

  // The target as it was before the save.
  void PutBack() const {
    if (GetParam().existing) {
      WriteBytes(Target(), Old);
    } else {
      fs::remove(Target());
    }
  }

  // How many steps a save takes that nothing stops.
  int StepsOfASave() const {
    int steps = 0;
    EXPECT_TRUE(platform::SaveFile(Target(), New, nullptr, Counting([&steps](int step) {
                                     steps = step;
                                     return 0;
                                   })));
    PutBack();
    return steps;
  }

  TempFolder folder;

 private:
  testsupport::TemporaryFolderAt temporary_;
  std::set<std::string> names_;
};

bool IsReason(const std::string& error, const std::string& reason) {
  return error == reason || error == "keine Sicherungskopie möglich: " + reason;
}

// A step that fails may be made good (the copy goes elsewhere); otherwise the
// save reports the reason.
TEST_P(SaveSteps, EachStepThatFailsLeavesTheOldFileAndNothingElse) {
  const int steps = StepsOfASave();
  ASSERT_GT(steps, 3);
  for (int failing = 1; failing <= steps; ++failing) {
    SCOPED_TRACE("step " + std::to_string(failing));
    std::string error;
    const bool saved =
        platform::SaveFile(Target(), New, &error,
                           Counting([failing](int step) { return step == failing ? ENOSPC : 0; }));
    if (saved) {
      EXPECT_EQ(ReadBytes(Target()), New);
      ExpectNothingLeftBeside();
      PutBack();
      continue;
    }
    EXPECT_TRUE(IsReason(error, "No space left on device")) << error;
    ExpectUntouched();
  }
}

// Where putting the old content back fails too, the copy stays and the error says where.
TEST_P(SaveSteps, WhereEveryStepFromOneOnFailsTheErrorNamesTheCopyOfTheOldContent) {
  const int steps = StepsOfASave();
  bool copyNamed = false;
  for (int failing = 1; failing <= steps; ++failing) {
    SCOPED_TRACE("steps from " + std::to_string(failing));
    std::string error;
    ASSERT_FALSE(platform::SaveFile(Target(), New, &error, Counting([failing](int step) {
                                      return step >= failing ? EIO : 0;
                                    })));
    const std::string note = "; der alte Inhalt steht in \"";
    const std::size_t at = error.find(note);
    if (at == std::string::npos) {
      EXPECT_TRUE(IsReason(error, "Input/output error")) << error;
      ExpectUntouched();
      continue;
    }
    copyNamed = true;
    EXPECT_EQ(error.substr(0, at), "Input/output error");
    ASSERT_TRUE(error.ends_with("\""));
    const fs::path copy = error.substr(at + note.size(), error.size() - at - note.size() - 1);
    EXPECT_EQ(ReadBytes(copy.string()), Old);
    EXPECT_TRUE(copy.filename().string().starts_with("f.txt.")) << copy;
    EXPECT_TRUE(copy.filename().string().ends_with("~")) << copy;
    const bool beside = copy.parent_path() == folder.Path("dir");
    EXPECT_EQ(beside, GetParam().refusals != FolderTakesNoCopy) << copy;
    fs::remove(copy);
    PutBack();
    ExpectUntouched();
  }
  EXPECT_EQ(copyNamed, GetParam().secondName) << "only a file written in place needs a copy";
}

// The process ends at the step, as if it were killed there. What is left is
// the old or the new content, or a copy of the old one; a temporary file
// beside it holds part of the new content, a copy ending in "~" part of the old.
TEST_P(SaveSteps, SaveEndedAtAnyStepLeavesTheOldOrTheNewContentOrTheOldOneRecoverable) {
  const int steps = StepsOfASave();
  for (int stop = 1; stop <= steps + 1; ++stop) {
    SCOPED_TRACE("ended at step " + std::to_string(stop));
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const bool saved = platform::SaveFile(Target(), New, nullptr, Counting([stop](int step) {
                                              if (step == stop) ::_exit(7);
                                              return 0;
                                            }));
      ::_exit(saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 0) {
      EXPECT_EQ(stop, steps + 1);
      EXPECT_EQ(ReadBytes(Target()), New);
      ExpectNothingLeftBeside();
      break;
    }
    ASSERT_EQ(WEXITSTATUS(status), 7);
    const std::optional<std::string> content =
        fs::exists(Target()) ? std::optional(ReadBytes(Target())) : std::nullopt;
    bool oldKept = content == (GetParam().existing ? std::optional(Old) : std::nullopt);
    int left = 0;
    for (const char* where : {"dir", "tmp"}) {
      for (const auto& entry : fs::directory_iterator(folder.Path(where))) {
        const std::string name = entry.path().filename().string();
        if (name == "f.txt" || name == "second name") continue;
        ++left;
        EXPECT_TRUE(name.starts_with("f.txt.")) << name;
        const std::string bytes = ReadBytes(entry.path().string());
        if (name.ends_with("~")) {
          EXPECT_TRUE(Old.starts_with(bytes)) << name;
          oldKept = oldKept || bytes == Old;
        } else {
          EXPECT_TRUE(New.starts_with(bytes)) << name;
        }
        fs::remove(entry.path());
      }
    }
    EXPECT_LE(left, 1);
    EXPECT_TRUE(oldKept || content == New) << "neither the old content nor the new is whole";
    PutBack();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveSteps, ::testing::ValuesIn(Cases), [](const auto& info) {
  std::string name;
  for (const char c : std::string(info.param.name)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
});

}  // namespace
