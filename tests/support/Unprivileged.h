// SPDX-License-Identifier: MIT
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QThreadPool>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace testsupport {

// Root passes every access check. Run as root, the body runs in a child process
// that is handed the test's folder and becomes the user nobody; its failures
// print there, and the test fails when any did. Run as anyone else, the body
// simply runs.
inline void AsUnprivilegedUser(const std::filesystem::path& folder,
                               const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  constexpr uid_t Nobody = 65534;
  // Qt paints with the help of its global thread pool; a child would inherit
  // the idle threads' places but not the threads, so they end here first.
  QThreadPool::globalInstance()->waitForDone();
  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    bool handedOver = ::chown(folder.c_str(), Nobody, Nobody) == 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
      handedOver = handedOver && ::lchown(entry.path().c_str(), Nobody, Nobody) == 0;
    }
    if (!handedOver || ::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 ||
        ::setuid(Nobody) != 0) {
      std::fprintf(stderr, "cannot become the user nobody\n");
      ::_exit(2);
    }
    body();
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the part run as the user nobody failed, see above";
}

}  // namespace testsupport
