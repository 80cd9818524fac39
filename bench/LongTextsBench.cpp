// SPDX-License-Identifier: MIT
// The largest inputs an import accepts, through klikan's real windows on the
// offscreen platform: the time from the click until the list or the rows are
// painted, and in a child process of its own the peak memory of a whole
// session beside the bytes of the texts its lists hold.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "graph/ExamplePictures.h"
#include "graph/GraphFiles.h"
#include "heuristic/Unit6.h"
#include "heuristic/WalkNeighbours.h"
#include "klikan/ContextMenu.h"
#include "klikan/ExactReplayWindow.h"
#include "klikan/ExactSolutionWindow.h"
#include "klikan/MenuWindows.h"
#include "klikan/Program.h"
#include "klikan/SearchReplayWindow.h"
#include "klikan/Unit1.h"
#include "platform/TextList.h"
#include "support/CollidingNames.h"
#include "support/ScriptedWindowDialogs.h"
#include "support/TempFolder.h"

namespace {

// Half an edge line at the import's limit.
constexpr std::size_t NameBytes = (graph::MaxLineBytes - 1) / 2;

struct Input {
  const char* name;
  std::vector<std::string> nodes;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
};

std::string LongName(std::uint32_t i) {
  const std::string digits = std::to_string(1000 + i);
  return std::string(NameBytes - digits.size(), 'k') + digits;
}

Input Ring(const char* name, std::vector<std::string> nodes) {
  Input input{name, std::move(nodes), {}};
  const auto n = static_cast<std::uint32_t>(input.nodes.size());
  for (std::uint32_t i = 0; i < n; ++i) input.edges.emplace_back(i, (i + 1) % n);
  return input;
}

// Nodes in parts of partSize, every node joined to every node of the other
// parts: partSize^parts maximal cliques.
Input Partite(const char* name, std::uint32_t parts, std::uint32_t partSize) {
  Input input{name, {}, {}};
  const std::uint32_t n = parts * partSize;
  for (std::uint32_t i = 0; i < n; ++i) input.nodes.push_back(LongName(i));
  for (std::uint32_t a = 0; a < n; ++a) {
    for (std::uint32_t b = a + 1; b < n; ++b) {
      if (a / partSize != b / partSize) input.edges.emplace_back(a, b);
    }
  }
  return input;
}

constexpr std::size_t InputCount = 4;

// Each input is made the first time it is asked for, so that the session of
// one input in a process of its own holds no other.
std::vector<std::unique_ptr<Input>>& MadeInputs() {
  static std::vector<std::unique_ptr<Input>> made(InputCount);
  return made;
}

const Input& InputAt(std::size_t i) {
  std::vector<std::unique_ptr<Input>>& made = MadeInputs();
  if (!made[i]) {
    switch (i) {
      case 0: {
        std::vector<std::string> ring;
        for (std::uint32_t n = 0; n < 255; ++n) ring.push_back(LongName(n));
        made[i] = std::make_unique<Input>(Ring("Ring255", std::move(ring)));
        break;
      }
      case 1: {
        // 23 parts of one node: the complete graph, 253 edges; beside it one
        // edge more, whose ends every pass from a node of the clique rejects,
        // so that each start node records its clique at every size down to 2.
        Input clique = Partite("Clique23", 23, 1);
        clique.nodes.push_back(LongName(23));
        clique.nodes.push_back(LongName(24));
        clique.edges.emplace_back(23, 24);
        made[i] = std::make_unique<Input>(std::move(clique));
        break;
      }
      case 2:
        made[i] = std::make_unique<Input>(Partite("Parts8x3", 8, 3));
        break;
      default:
        made[i] = std::make_unique<Input>(
            Ring("CollidingNames", testsupport::CollidingNames(255, NameBytes / 8 * 8)));
        break;
    }
  }
  return *made[i];
}

void DropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  qt_message_output(type, context, message);
}

// klikan with the input imported through its own "Import", from files written
// as klikbau writes them.
class Session {
 public:
  // A session that never restores keeps no copy of the graph.
  explicit Session(const Input& input, bool restores = true) : program_(&dialogs_) {
    program_.ShowMainWindow();
    WriteFiles(input);
    if (!graph::BuiltInPicture().SaveToBitmap(folder_.Path("g.bmp"))) std::abort();
    dialogs_.Answer(folder_.Path("g.bmp"));
    dialogs_.Answer(folder_.Path("n.txt"));
    dialogs_.Answer(folder_.Path("e.txt"));
    Form().BitBtn4Click();
    if (Store().NodeList.Count() != input.nodes.size() ||
        Store().EdgeList.Count() != input.edges.size())
      std::abort();
    if (restores) {
      nodes_ = Store().NodeList;
      edges_ = Store().EdgeList;
    }
    Settle();
  }

  klikan::TForm1& Form() { return *program_.Form1; }
  klikan::Program& Program() { return program_; }
  const graph::AnalysisStore& Store() { return program_.Store; }
  testsupport::ScriptedWindowDialogs& Dialogs() { return dialogs_; }
  std::string Path(const std::string& name) { return folder_.Path(name); }

  // The graph as imported, the found list empty, as after a new import.
  void Restore() {
    const graph::CurrentGraph::Batch batch(program_.Current);
    program_.Current.Change(graph::Change::Graph | graph::Change::FoundList,
                            [this](graph::AnalysisStore& store) {
                              store.NodeList = nodes_;
                              store.EdgeList = edges_;
                              store.CliqueList.Clear();
                            });
    Form().ListBox1->clear();
  }

  void Berechnen() {
    Form().BitBtn6->click();
    Form().ListBox1->viewport()->repaint();
  }

  template <class Window>
  Window& Open(const QString& entry) {
    for (QAction* action : Form().ContextMenu1->Menu().actions()) {
      if (QString(action->text()).remove(QLatin1Char('&')) == entry) action->trigger();
    }
    return *program_.Windows->Find<Window>();
  }

  klikan::ExactSolutionWindow& OpenExact() {
    auto& window = Open<klikan::ExactSolutionWindow>(QStringLiteral("Exakte Lösung …"));
    Settle();
    return window;
  }

  klikan::SearchReplayWindow& OpenReplay() {
    auto& window = Open<klikan::SearchReplayWindow>(QStringLiteral("Suche Schritt für Schritt …"));
    Settle();
    return window;
  }

  std::size_t ListBytes() const {
    std::size_t bytes = 0;
    for (const platform::TextList* list :
         {&program_.Store.NodeList, &program_.Store.EdgeList,
          static_cast<const platform::TextList*>(&program_.Store.CliqueList)}) {
      for (const std::string& line : *list) bytes += line.size();
    }
    return bytes;
  }

  static void Settle() { QCoreApplication::processEvents(); }

 private:
  void WriteFiles(const Input& input) {
    std::ofstream nodes(folder_.Path("n.txt"), std::ios::binary);
    for (const std::string& name : input.nodes) nodes << name << "\r\n";
    std::ofstream edges(folder_.Path("e.txt"), std::ios::binary);
    for (const auto& [a, b] : input.edges)
      edges << input.nodes[a] << '-' << input.nodes[b] << "\r\n";
  }

  testsupport::TempFolder folder_;
  testsupport::ScriptedWindowDialogs dialogs_;
  klikan::Program program_;
  platform::TextList nodes_;
  platform::TextList edges_;
};

void Berechnen(benchmark::State& state, const Input& input) {
  Session session(input);
  for (auto _ : state) {
    state.PauseTiming();
    session.Restore();
    Session::Settle();
    state.ResumeTiming();
    session.Berechnen();
  }
  state.counters["texts"] = static_cast<double>(session.Store().CliqueList.Count());
}

void ExactWindow(benchmark::State& state, const Input& input) {
  Session session(input);
  session.Berechnen();
  std::size_t rows = 0;
  std::size_t made = 0;
  for (auto _ : state) {
    klikan::ExactSolutionWindow& window = session.OpenExact();
    rows = static_cast<std::size_t>(window.CliqueList->count());
    made = window.CliqueRows->RowsMade();
    state.PauseTiming();
    session.Open<klikan::ExactSolutionWindow>(QStringLiteral("Exakte Lösung …")).hide();
    Session::Settle();
    state.ResumeTiming();
  }
  state.counters["cliques"] = static_cast<double>(rows);
  // The rows painted: a screenful, whatever the count.
  state.counters["rows_made"] = static_cast<double>(made);
}

void Replay(benchmark::State& state, const Input& input) {
  Session session(input);
  session.Berechnen();
  for (auto _ : state) {
    session.OpenReplay();
    state.PauseTiming();
    session.Open<klikan::SearchReplayWindow>(QStringLiteral("Suche Schritt für Schritt …")).hide();
    Session::Settle();
    state.ResumeTiming();
  }
}

void WalkSetUp(benchmark::State& state, const Input& input) {
  Session session(input);
  session.Program().Current.Change({}, [](graph::AnalysisStore& store) { store.RefreshCounts(); });
  for (auto _ : state) {
    const heuristic::WalkNeighbours neighbours(session.Store());
    benchmark::DoNotOptimize(neighbours.AnyNodeHasOne());
  }
}

// What one session does with an input, every window opened and run to its
// end, in a process of its own; it prints its peak memory and the most its
// lists held, in bytes.
int PeakMemorySession(std::size_t i) {
  Session session(InputAt(i), false);
  // Once imported, the input is klikan's alone.
  MadeInputs()[i].reset();
  std::size_t listBytes = session.ListBytes();
  const auto note = [&] { listBytes = std::max(listBytes, session.ListBytes()); };
  session.Berechnen();
  note();
  session.OpenExact().CliqueList->scrollToBottom();
  session.OpenReplay().ToEndClick();
  session.Open<klikan::ExactReplayWindow>(QStringLiteral("Exakte Suche Schritt für Schritt …"))
      .ToEndClick();
  Session::Settle();
  session.Form().Button3->click();
  session.Form().Button4->click();
  Session::Settle();
  session.Dialogs().Answer(session.Path("liste"));
  session.Form().BitBtn9->click();
  session.Form().BitBtn10->click();
  session.Form().BitBtn6->click();
  note();
  Session::Settle();
  // Read from the kernel's own count: the most memory the process ever held.
  std::ifstream status("/proc/self/status");
  std::string line;
  std::size_t peakKiB = 0;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) peakKiB = std::stoul(line.substr(6));
  }
  std::printf("%zu %zu\n", peakKiB * 1024, listBytes);
  return 0;
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

// The first click of each kind in a fresh process, as a student makes it after
// the import: "Berechnen!" to the list painted, "Exakte Lösung …" to its rows,
// the replay to its first step, "Ausführen" to its chart. Prints the four
// times in milliseconds and the minor page faults of "Berechnen!".
int FirstClicksSession(std::size_t i) {
  Session session(InputAt(i), false);
  MadeInputs()[i].reset();
  auto start = std::chrono::steady_clock::now();
  const long faults = MinorFaults();
  session.Berechnen();
  const double berechnen = MsSince(start);
  const long berechnenFaults = MinorFaults() - faults;
  start = std::chrono::steady_clock::now();
  session.OpenExact().CliqueList->viewport()->repaint();
  const double exact = MsSince(start);
  start = std::chrono::steady_clock::now();
  klikan::SearchReplayWindow& replay = session.OpenReplay();
  replay.StepButton->click();
  replay.repaint();
  const double replayed = MsSince(start);
  session.Form().BitBtn10->click();
  Session::Settle();
  heuristic::TForm6& heuristic = *session.Program().Form6;
  start = std::chrono::steady_clock::now();
  heuristic.BitBtn1->click();
  heuristic.Image1->repaint();
  const double walked = MsSince(start);
  std::printf("%f %f %f %f %ld\n", berechnen, exact, replayed, walked, berechnenFaults);
  return 0;
}

// Each round a fresh process; the counters give the median and the slowest round.
void FirstClicks(benchmark::State& state, std::size_t input) {
  std::vector<std::vector<double>> times(5);
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--first-clicks-of=%1").arg(input)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
      state.SkipWithError("the session ended badly");
      return;
    }
    std::istringstream line(child.readAllStandardOutput().toStdString());
    for (std::vector<double>& kind : times) {
      double value = 0;
      line >> value;
      kind.push_back(value);
    }
  }
  const char* names[] = {"berechnen", "exact", "replay", "ausfuehren", "berechnen_faults"};
  for (std::size_t k = 0; k < times.size(); ++k) {
    std::vector<double>& kind = times[k];
    std::sort(kind.begin(), kind.end());
    state.counters[std::string(names[k]) + "_median"] = kind[kind.size() / 2];
    state.counters[std::string(names[k]) + "_worst"] = kind.back();
  }
}

void PeakMemory(benchmark::State& state, std::size_t input) {
  std::size_t peak = 0;
  std::size_t lists = 0;
  for (auto _ : state) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--peak-memory-of=%1").arg(input)});
    if (!child.waitForFinished(600000) || child.exitCode() != 0) {
      state.SkipWithError("the session ended badly");
      return;
    }
    std::istringstream(child.readAllStandardOutput().toStdString()) >> peak >> lists;
  }
  constexpr double MiB = 1024.0 * 1024.0;
  state.counters["peak_MiB"] = static_cast<double>(peak) / MiB;
  state.counters["lists_MiB"] = static_cast<double>(lists) / MiB;
  state.counters["bound_MiB"] = (1.25 * static_cast<double>(lists) + 100e6) / MiB;
}

void RegisterAll() {
  for (std::size_t i = 0; i < InputCount; ++i) {
    const Input& input = InputAt(i);
    const std::string name = input.name;
    benchmark::RegisterBenchmark(("BM_Berechnen_" + name).c_str(), [&input](benchmark::State& s) {
      Berechnen(s, input);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_ExactWindow_" + name).c_str(), [&input](benchmark::State& s) {
      ExactWindow(s, input);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_Replay_" + name).c_str(), [&input](benchmark::State& s) {
      Replay(s, input);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_ImportedWalkSetUp_" + name).c_str(),
                                 [&input](benchmark::State& s) { WalkSetUp(s, input); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("BM_FirstClicks_" + name).c_str(),
                                 [i](benchmark::State& s) { FirstClicks(s, i); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark(("BM_PeakMemory_" + name).c_str(),
                                 [i](benchmark::State& s) { PeakMemory(s, i); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(DropPlatformNoise);
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const std::string peakFlag = "--peak-memory-of=";
  if (argc == 2 && std::string(argv[1]).rfind(peakFlag, 0) == 0)
    return PeakMemorySession(std::stoul(std::string(argv[1]).substr(peakFlag.size())) % InputCount);
  const std::string firstFlag = "--first-clicks-of=";
  if (argc == 2 && std::string(argv[1]).rfind(firstFlag, 0) == 0)
    return FirstClicksSession(std::stoul(std::string(argv[1]).substr(firstFlag.size())) %
                              InputCount);
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
