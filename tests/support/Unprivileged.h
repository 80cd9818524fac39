// SPDX-License-Identifier: MIT
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace testsupport {

// Root passes every access check. Run as root, a test of one runs itself once
// more, from the start, as the user nobody in a process of its own (a new
// program: Qt's worker threads do not survive a fork), and passes when that run
// passes; its messages print there. Run as anyone else, it runs the body.
inline void AsUnprivilegedUser(const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return;
  }
  constexpr uid_t Nobody = 65534;
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter =
      std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
  std::string runtime = (std::filesystem::temp_directory_path() / "klik-nobody-XXXXXX").string();
  ASSERT_NE(::mkdtemp(runtime.data()), nullptr);
  ASSERT_EQ(::chown(runtime.c_str(), Nobody, Nobody), 0);

  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (std::strncmp(*entry, "XDG_RUNTIME_DIR=", 16) != 0) environment.emplace_back(*entry);
  }
  environment.push_back("XDG_RUNTIME_DIR=" + runtime);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string argument = filter;
  char* const argv[] = {self.data(), argument.data(), nullptr};

  std::fflush(nullptr);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0) {
      ::execve(argv[0], argv, envp.data());
    }
    ::_exit(127);
  }
  int status = 0;
  const bool waited = ::waitpid(child, &status, 0) == child;
  std::error_code ec;
  std::filesystem::remove_all(runtime, ec);
  ASSERT_TRUE(waited);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the run as the user nobody failed, see its messages above";
}

}  // namespace testsupport
