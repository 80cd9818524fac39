// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

#include "platform/FileIo.h"

namespace testsupport {

using HookedSave = std::function<bool(const platform::SaveHook& hook)>;

// How many steps the save asks its hook about when nothing stops it.
inline int StepsOf(const HookedSave& save) {
  int steps = 0;
  EXPECT_TRUE(save([&steps](platform::SaveStep) {
    ++steps;
    return 0;
  }));
  return steps;
}

// Runs the save in a child process that the system kills at the save's
// stop-th step, as a user's kill -9 would; true where the save ran to its end.
inline bool SaveKilledAt(int stop, const HookedSave& save) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    int count = 0;
    const bool saved = save([&count, stop](platform::SaveStep) {
      if (++count == stop) ::raise(SIGKILL);
      return 0;
    });
    ::_exit(saved ? 0 : 1);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return false;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save failed";
  return true;
}

// Kills a save into a file written in place (one with a second name) after
// its first piece of the new content went over the old.
inline void KillWhileWritingInPlace(const std::string& path, std::string_view bytes) {
  SaveKilledAt(0, [&](const platform::SaveHook&) {
    bool reserved = false;
    int writes = 0;
    return platform::SaveFile(path, bytes, nullptr, [&](platform::SaveStep step) {
      reserved = reserved || step == platform::SaveStep::Reserve;
      if (reserved && step == platform::SaveStep::Write && ++writes == 2) ::raise(SIGKILL);
      return 0;
    });
  });
}

}  // namespace testsupport
