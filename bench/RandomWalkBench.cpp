// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "heuristic/RandomWalk.h"
#include "heuristic/Unit6.h"
#include "heuristic/WalkNeighbours.h"
#include "klikan/Unit4.h"
#include "platform/Random.h"
#include "platform/UpDown.h"
#include "platform/VectorState.h"
#include "support/CollidingNames.h"
#include "support/ScriptedWindowDialogs.h"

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

// A table of each node's steps by the draw's top 9 bits: the neighbour every
// draw of the bin picks (floor(draw * k / 2^32) of its k), as the row of that
// neighbour, or Straddles where the bin's draws pick two. In two bytes a row,
// the table of K15 takes 15 KiB; one of 10 bits no longer stays in the
// first-level cache and is slower.
constexpr unsigned TopBits = 9;
constexpr std::uint16_t Straddles = 0xffff;

std::vector<std::uint16_t> StepRows(const Adjacency& graph) {
  std::vector<std::uint16_t> rows(Nodes << TopBits, Straddles);
  constexpr std::uint64_t Width = std::uint64_t{1} << (32 - TopBits);
  for (std::uint32_t node = 0; node < Nodes; ++node) {
    const std::uint64_t k = graph.first[node + 1] - graph.first[node];
    for (std::uint32_t bin = 0; bin < (1u << TopBits); ++bin) {
      const std::uint64_t first = (bin * Width * k) >> 32;
      const std::uint64_t last = (((bin + 1) * Width - 1) * k) >> 32;
      if (first == last) {
        rows[(node << TopBits) + bin] =
            static_cast<std::uint16_t>(graph.targets[graph.first[node] + first] << TopBits);
      }
    }
  }
  return rows;
}

// The best plain walk: the same generator's numbers read a block at a time,
// each step one look-up in the table (the multiplication only where a bin
// straddles), one counter of arrivals per node, and each node's departures (its
// arrivals, plus one for the start, less one for the end) added to its
// neighbours once at the end. The same seed gives the program's counts.
std::vector<std::uint64_t> PlainWalk(const Adjacency& graph,
                                     const std::vector<std::uint16_t>& table, std::int32_t steps,
                                     platform::Random& random) {
  const std::uint32_t* first = graph.first.data();
  const std::uint32_t* targets = graph.targets.data();
  const std::uint16_t* rows = table.data();
  // A plain program paints nothing, so it runs with the vector state clear.
  platform::ClearWideVectorState();
  std::vector<std::uint32_t> arrivals(Nodes, 0);
  const std::uint32_t start = random.Below(Nodes);
  std::uint32_t row = start << TopBits;
  for (std::int32_t s = 0; s < steps;) {
    const std::span<const std::uint32_t> pending = random.Pending();
    const std::size_t n = std::min(pending.size(), static_cast<std::size_t>(steps - s));
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint32_t draw = pending[i];
      std::uint32_t next = rows[row + (draw >> (32 - TopBits))];
      if (next == Straddles) [[unlikely]] {
        const std::uint32_t begin = first[row >> TopBits];
        const std::uint64_t k = first[(row >> TopBits) + 1] - begin;
        next = targets[begin + ((draw * k) >> 32)] << TopBits;
      }
      ++arrivals[next >> TopBits];
      row = next;
    }
    random.Drawn(n);
    s += static_cast<std::int32_t>(n);
  }
  const std::uint32_t current = row >> TopBits;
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
  testsupport::ScriptedWindowDialogs dialogs;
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
  const Adjacency graph = CompleteAdjacency();
  const std::vector<std::uint64_t> expected =
      PlainWalk(graph, StepRows(graph), form.Iterations, random);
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
  const std::vector<std::uint16_t> table = StepRows(graph);
  platform::Random random;
  const std::int32_t steps = 9 * heuristic::TForm6::PowerOfTen(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    random.Seed(Seed);
    benchmark::DoNotOptimize(PlainWalk(graph, table, steps, random));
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
