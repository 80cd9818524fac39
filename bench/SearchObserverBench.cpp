// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchSupport.h"
#include "cliques/CliqueSearch.h"
#include "cliques/SearchRecording.h"
#include "graph/GraphFiles.h"

namespace {

using benchsupport::NoProgress;
using Clock = std::chrono::steady_clock;

// Hears every step and does nothing with it: what watching costs the search.
class IgnoresEveryStep : public cliques::SearchObserver {
 public:
  void SearchStarted(const platform::TextList&) override {}
  void RoundStarted(std::uint32_t) override {}
  void CandidateTested(std::span<const std::uint32_t>, std::span<const std::uint32_t>, std::size_t,
                       bool) override {}
  void CliqueRecorded(const std::string&) override {}
};

// The largest input of "Berechnen!" an import lets in: 255 nodes on a ring,
// every edge line at the line limit, so every name is half of it. The names
// differ only in their last digits.
const graph::AnalysisStore& LargestInput() {
  static const graph::AnalysisStore store = [] {
    graph::AnalysisStore ring;
    auto name = [](int i) {
      const std::string digits = std::to_string(1000 + i);
      return std::string((graph::MaxLineBytes - 1) / 2 - digits.size(), 'k') + digits;
    };
    for (int i = 0; i < 255; ++i) ring.NodeList.Add(name(i));
    for (int i = 0; i < 255; ++i) ring.EdgeList.Add(name(i) + "-" + name((i + 1) % 255));
    return ring;
  }();
  return store;
}

// One run on a fresh copy; the copy is made and freed outside the time taken.
template <class Run>
double Seconds(Run run) {
  graph::AnalysisStore store = LargestInput();
  const auto begin = Clock::now();
  run(store);
  const auto end = Clock::now();
  benchmark::DoNotOptimize(store.CliqueList.Count());
  return std::chrono::duration<double>(end - begin).count();
}

// Both searches in every iteration, in turns, so that both see the same
// machine; the figures are the counters, the time per iteration holds both
// runs and their copies of the input.
void BM_ObserverRatio_LargestInput(benchmark::State& state) {
  NoProgress progress;
  {
    graph::AnalysisStore plain = LargestInput();
    graph::AnalysisStore watched = LargestInput();
    IgnoresEveryStep observer;
    cliques::RunCliqueSearch(plain, progress);
    cliques::RunCliqueSearch(watched, progress, observer);
    if (plain.CliqueList != watched.CliqueList || plain.CliqueList.Count() != 255) {
      state.SkipWithError("the watched search records other texts");
      return;
    }
  }
  double without = 0;
  double with = 0;
  bool watchedFirst = false;
  for (auto _ : state) {
    IgnoresEveryStep observer;
    auto plainRun = [&] {
      without +=
          Seconds([&](graph::AnalysisStore& store) { cliques::RunCliqueSearch(store, progress); });
    };
    auto watchedRun = [&] {
      with += Seconds([&](graph::AnalysisStore& store) {
        cliques::RunCliqueSearch(store, progress, observer);
      });
    };
    if (watchedFirst) {
      watchedRun();
      plainRun();
    } else {
      plainRun();
      watchedRun();
    }
    watchedFirst = !watchedFirst;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["without_ms"] = 1000 * without / runs;
  state.counters["with_observer_ms"] = 1000 * with / runs;
  state.counters["ratio"] = with / without;
}

// What the replay window pays on the same input: every step kept.
void BM_Recording_LargestInput(benchmark::State& state) {
  for (auto _ : state) {
    const cliques::SearchRecording recording = cliques::RecordSearch(LargestInput());
    benchmark::DoNotOptimize(recording.Steps().size());
    state.counters["steps"] = static_cast<double>(recording.Steps().size());
  }
}

BENCHMARK(BM_ObserverRatio_LargestInput)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_Recording_LargestInput)->Unit(benchmark::kMillisecond);

}  // namespace
