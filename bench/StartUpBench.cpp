// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileIo.h"

extern char** environ;

namespace {

// This program's environment with the Qt platform set to the given one.
std::vector<std::string> EnvironmentFor(const std::string& platform) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (std::string_view(*variable).starts_with("QT_QPA_PLATFORM=")) continue;
    variables.emplace_back(*variable);
  }
  variables.push_back("QT_QPA_PLATFORM=" + platform);
  return variables;
}

// Starts a program from this one's folder on the given Qt platform and waits
// for it to end, which the start-up programs do once their window is on the
// screen.
bool RunToEnd(const std::string& program, const std::string& platform) {
  const std::string path = platform::ProgramFolder() + program;
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  std::vector<std::string> variables = EnvironmentFor(platform);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartUp(benchmark::State& state, const std::string& program, const std::string& platform) {
  if (platform == "xcb" && std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no X display (scripts/bench.sh starts Xvfb)");
    return;
  }
  for (auto _ : state) {
    if (!RunToEnd(program, platform)) {
      state.SkipWithError(("cannot run " + program + " on " + platform).c_str());
      return;
    }
  }
}

// klikan from start to its main window on the screen, headless on Qt's
// offscreen platform and on the X display of DISPLAY.
void BM_KlikanStartUp_Offscreen(benchmark::State& state) {
  StartUp(state, "startup_klikan", "offscreen");
}
void BM_KlikanStartUp_X(benchmark::State& state) {
  StartUp(state, "startup_klikan", "xcb");
}

// A minimal Qt Widgets window, built and linked the same way.
void BM_MinimalWindowStartUp_Offscreen(benchmark::State& state) {
  StartUp(state, "startup_minimal", "offscreen");
}
void BM_MinimalWindowStartUp_X(benchmark::State& state) {
  StartUp(state, "startup_minimal", "xcb");
}

BENCHMARK(BM_KlikanStartUp_Offscreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MinimalWindowStartUp_Offscreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KlikanStartUp_X)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MinimalWindowStartUp_X)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
