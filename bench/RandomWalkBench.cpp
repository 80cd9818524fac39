// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "heuristic/RandomWalk.h"
#include "heuristic/Unit6.h"
#include "klikan/Unit4.h"
#include "platform/Random.h"
#include "platform/UpDown.h"
#include "support/ScriptedDialogs.h"

// Every allocation is counted, so that a run shows what it allocates: the same
// for 900 000 steps as for 9 000 000.
namespace {
std::atomic<std::uint64_t> allocatedBytes{0};
}  // namespace

void* operator new(std::size_t size) {
  allocatedBytes.fetch_add(size, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

constexpr int Nodes = 15;
constexpr std::uint32_t Seed = 1;

// The walk's rules on integer arrays: every step counts each neighbour of the
// node left and once more the one moved to. In the complete graph a node's
// edges come in ascending order of the other end, as here, so the same seed
// gives the same draws and the same counts.
std::vector<std::uint64_t> IntegerWalk(std::int32_t steps, platform::Random& random) {
  std::vector<std::vector<std::uint32_t>> neighbours(Nodes);
  for (std::uint32_t i = 0; i < Nodes; ++i) {
    for (std::uint32_t j = 0; j < Nodes; ++j) {
      if (j != i) neighbours[i].push_back(j);
    }
  }
  std::vector<std::uint64_t> counts(Nodes, 0);
  std::uint32_t current = random.Below(Nodes);
  ++counts[current];
  for (std::int32_t s = 0; s < steps; ++s) {
    const std::vector<std::uint32_t>& next = neighbours[current];
    for (std::uint32_t neighbour : next) ++counts[neighbour];
    current = next[random.Below(static_cast<std::uint32_t>(next.size()))];
    ++counts[current];
  }
  return counts;
}

// "Ausführen" in the heuristic window with the real progress window: the walk,
// every progress update and the chart.
void BM_Ausfuehren(benchmark::State& state) {
  graph::AnalysisStore store = benchsupport::CompleteGraph(Nodes);
  klikan::TForm4 progress;
  testsupport::ScriptedDialogs dialogs;
  platform::Random random;
  heuristic::TForm6 form(store, progress, random, dialogs);
  form.UpDown1->SetPosition(9);
  form.UpDown1Click();
  form.TrackBar1->setValue(static_cast<int>(state.range(0)));
  form.show();

  // The counts equal those of the integer walk for the same seed.
  random.Seed(Seed);
  const std::optional<platform::TextList> counts =
      heuristic::RunRandomWalk(store, form.Iterations, progress, random);
  random.Seed(Seed);
  const std::vector<std::uint64_t> expected = IntegerWalk(form.Iterations, random);
  for (int i = 0; i < Nodes; ++i) {
    if (heuristic::CounterValue((*counts)[static_cast<std::size_t>(i)]) != expected[i]) {
      state.SkipWithError("counts differ from the integer walk");
      return;
    }
  }

  std::uint64_t bytes = 0;
  for (auto _ : state) {
    random.Seed(Seed);
    const std::uint64_t before = allocatedBytes.load();
    form.BitBtn1Click();
    bytes = allocatedBytes.load() - before;
  }
  state.counters["steps"] = form.Iterations;
  state.counters["allocated_bytes"] = static_cast<double>(bytes);
}

// The same walk with a progress that shows nothing: what the progress window costs
// is the difference to "Ausführen".
void BM_WalkAlone(benchmark::State& state) {
  benchsupport::NoProgress progress;
  graph::AnalysisStore store = benchsupport::CompleteGraph(Nodes);
  platform::Random random;
  const std::int32_t steps = 9 * heuristic::TForm6::PowerOfTen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    random.Seed(Seed);
    benchmark::DoNotOptimize(heuristic::RunRandomWalk(store, steps, progress, random));
  }
  state.counters["steps"] = steps;
}

void BM_IntegerWalk(benchmark::State& state) {
  platform::Random random;
  const std::int32_t steps = 9 * heuristic::TForm6::PowerOfTen(static_cast<int>(state.range(0)));
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    random.Seed(Seed);
    const std::uint64_t before = allocatedBytes.load();
    benchmark::DoNotOptimize(IntegerWalk(steps, random));
    bytes = allocatedBytes.load() - before;
  }
  state.counters["steps"] = steps;
  state.counters["allocated_bytes"] = static_cast<double>(bytes);
}

// The argument is the power of ten: 9 x 10^5 and 9 x 10^6 steps.
BENCHMARK(BM_IntegerWalk)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ausfuehren)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkAlone)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

}  // namespace

void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  qt_message_output(type, context, message);
}

int main(int argc, char** argv) {
  qInstallMessageHandler(DropPlatformNoise);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
