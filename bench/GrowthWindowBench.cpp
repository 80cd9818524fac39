// SPDX-License-Identifier: MIT
// The growth window at the densest settings its fields allow, run through the
// real window on the offscreen platform: the longest time the event loop is
// held while the run goes on, beside the longest time one graph takes to
// measure, which is what the loop was held for when the window measured a
// graph in each of its turns.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "cliques/WorkGrowth.h"
#include "klikan/Program.h"
#include "klikan/WorkGrowthWindow.h"
#include "support/ScriptedWindowDialogs.h"

namespace {

struct Dense {
  int nodes;
  int percent;
};

double LongestGraphMs(const Dense& dense) {
  cliques::WorkGrowth growth(cliques::GrowthSettings{.firstNodes = dense.nodes,
                                                     .lastNodes = dense.nodes,
                                                     .percent = dense.percent,
                                                     .graphsPerPoint = 20});
  double longest = 0;
  while (!growth.Finished()) {
    QElapsedTimer clock;
    clock.start();
    growth.MeasureNextGraph();
    longest = std::max(longest, static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  return longest;
}

void BM_GrowthWindowLongestHold(benchmark::State& state, Dense dense) {
  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program(&dialogs);
  klikan::WorkGrowthWindow window(program.Context());
  window.show();
  window.ChanceSpin->setValue(dense.percent / 100.0);
  window.FirstSpin->setValue(dense.nodes);
  window.LastSpin->setValue(dense.nodes);
  window.GraphsSpin->setValue(20);
  window.SeedSpin->setValue(1);
  double longestHold = 0;
  for (auto _ : state) {
    // A turn of the loop as often as the loop comes round to it: the gap
    // between two turns is what the loop was held for.
    QTimer turn;
    turn.setInterval(0);
    QElapsedTimer sinceLastTurn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
      longestHold = std::max(longestHold, static_cast<double>(sinceLastTurn.nsecsElapsed()) / 1e6);
      sinceLastTurn.restart();
      if (!window.Running()) QCoreApplication::exit();
    });
    window.StartButton->click();
    sinceLastTurn.start();
    turn.start();
    QCoreApplication::exec();
  }
  state.counters["longest_hold_ms"] = longestHold;
  state.counters["longest_graph_ms"] = LongestGraphMs(dense);
}

BENCHMARK_CAPTURE(BM_GrowthWindowLongestHold, p90_n60, Dense{60, 90})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_GrowthWindowLongestHold, p85_n70, Dense{70, 85})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
