// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/FileIo.h"

extern char** environ;

namespace {

// Starts a program from this one's folder and waits for it to end, which the
// start-up programs do once their window is on the screen.
bool RunToEnd(const std::string& program) {
  const std::string path = platform::ProgramFolder() + program;
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void StartUp(benchmark::State& state, const std::string& program) {
  for (auto _ : state) {
    if (!RunToEnd(program)) {
      state.SkipWithError(("cannot run " + program).c_str());
      return;
    }
  }
}

// klikan from start to its main window on the screen.
void BM_KlikanStartUp(benchmark::State& state) {
  StartUp(state, "startup_klikan");
}

// A minimal Qt Widgets window, built and linked the same way.
void BM_MinimalWindowStartUp(benchmark::State& state) {
  StartUp(state, "startup_minimal");
}

BENCHMARK(BM_KlikanStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MinimalWindowStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Without a display the programs use Qt's offscreen platform.
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
