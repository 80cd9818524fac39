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
#include "heuristic/WalkNeighbours.h"
#include "klikan/Unit4.h"
#include "platform/Random.h"
#include "platform/UpDown.h"
#include "support/CollidingNames.h"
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

// The complete graph as compressed adjacency arrays: node i's neighbours are
// targets[first[i] .. first[i + 1]), in ascending order, as the program's edge
// texts give them.
struct Adjacency {
  std::vector<std::uint32_t> first{0};
  std::vector<std::uint32_t> targets;
};

Adjacency CompleteAdjacency() {
  Adjacency graph;
  for (std::uint32_t i = 0; i < Nodes; ++i) {
    for (std::uint32_t j = 0; j < Nodes; ++j) {
      if (j != i) graph.targets.push_back(j);
    }
    graph.first.push_back(static_cast<std::uint32_t>(graph.targets.size()));
  }
  return graph;
}

// The best plain walk: the same generator and draws, one counter of arrivals
// per node, and each node's departures (its arrivals, plus one for the start,
// less one for the end) added to its neighbours once at the end. The same seed
// gives the program's counts.
std::vector<std::uint64_t> PlainWalk(const Adjacency& graph, std::int32_t steps,
                                     platform::Random& random) {
  const std::uint32_t* first = graph.first.data();
  const std::uint32_t* targets = graph.targets.data();
  std::vector<std::uint32_t> arrivals(Nodes, 0);
  const std::uint32_t start = random.Below(Nodes);
  std::uint32_t current = start;
  for (std::int32_t s = 0; s < steps; ++s) {
    const std::uint32_t begin = first[current];
    current = targets[begin + random.Below(first[current + 1] - begin)];
    ++arrivals[current];
  }
  std::vector<std::uint64_t> counts(arrivals.begin(), arrivals.end());
  ++counts[start];
  for (std::uint32_t node = 0; node < Nodes; ++node) {
    const std::uint64_t departures =
        arrivals[node] + (node == start ? 1 : 0) - (node == current ? 1 : 0);
    for (std::uint32_t i = first[node]; i < first[node + 1]; ++i) counts[targets[i]] += departures;
  }
  return counts;
}

// "Ausführen" in the heuristic window: the walk, every progress update and the
// chart.
void Ausfuehren(benchmark::State& state, platform::Progress& progress) {
  graph::AnalysisStore store = benchsupport::CompleteGraph(Nodes);
  testsupport::ScriptedDialogs dialogs;
  platform::Random random;
  graph::CurrentGraph current(store);
  heuristic::TForm6 form(current, progress, random, dialogs);
  form.UpDown1->SetPosition(9);
  form.UpDown1Click();
  form.TrackBar1->setValue(static_cast<int>(state.range(0)));
  form.show();

  // The counts equal those of the plain walk for the same seed.
  random.Seed(Seed);
  const std::optional<platform::TextList> counts =
      heuristic::RunRandomWalk(store, form.Iterations, progress, random);
  random.Seed(Seed);
  const std::vector<std::uint64_t> expected =
      PlainWalk(CompleteAdjacency(), form.Iterations, random);
  for (int i = 0; i < Nodes; ++i) {
    if (heuristic::CounterValue((*counts)[static_cast<std::size_t>(i)]) != expected[i]) {
      state.SkipWithError("counts differ from the plain walk");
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

// With the real progress window.
void BM_Ausfuehren(benchmark::State& state) {
  klikan::TForm4 progress;
  Ausfuehren(state, progress);
}

// With a progress that does nothing: what the progress window costs is the
// difference to BM_Ausfuehren.
void BM_AusfuehrenNoProgress(benchmark::State& state) {
  benchsupport::NoProgress progress;
  Ausfuehren(state, progress);
}

void BM_PlainWalk(benchmark::State& state) {
  const Adjacency graph = CompleteAdjacency();
  platform::Random random;
  const std::int32_t steps = 9 * heuristic::TForm6::PowerOfTen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    random.Seed(Seed);
    benchmark::DoNotOptimize(PlainWalk(graph, steps, random));
  }
  state.counters["steps"] = steps;
}

// The walk's set-up on a ring of 255 nodes with the given names.
void WalkSetUp(benchmark::State& state, const std::vector<std::string>& names) {
  graph::AnalysisStore store;
  for (const std::string& name : names) store.NodeList.Add(name);
  for (std::uint32_t i = 0; i < 255; ++i) {
    store.EdgeList.Add(store.NodeList[i] + "-" + store.NodeList[(i + 1) % 255]);
  }
  store.RefreshCounts();
  for (auto _ : state) {
    const heuristic::WalkNeighbours neighbours(store);
    benchmark::DoNotOptimize(neighbours.AnyNodeHasOne());
  }
}

// The largest input an import accepts: names 32 KiB long.
void BM_WalkSetUp_LargestInput(benchmark::State& state) {
  std::vector<std::string> names;
  for (std::uint32_t i = 0; i < 255; ++i) names.push_back(benchsupport::LargestInputName(i));
  WalkSetUp(state, names);
}

// As long, and all on one value of the hash the name look-ups once used.
void BM_WalkSetUp_CollidingNames(benchmark::State& state) {
  WalkSetUp(state, testsupport::CollidingNames(255, (graph::MaxLineBytes - 1) / 2 / 8 * 8));
}

// The argument is the power of ten: 9 x 10^5 and 9 x 10^6 steps.
BENCHMARK(BM_PlainWalk)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ausfuehren)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AusfuehrenNoProgress)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkSetUp_LargestInput)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkSetUp_CollidingNames)->Unit(benchmark::kMillisecond);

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
