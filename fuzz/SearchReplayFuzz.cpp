// SPDX-License-Identifier: MIT
// Records the search of an imported graph step by step and runs the replay to
// its end, once in single steps and once clique by clique: it must show exactly
// the texts "Berechnen!" appends, and leave the graph as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzInput.h"
#include "cliques/CliqueSearch.h"
#include "cliques/SearchRecording.h"
#include "cliques/SearchReplay.h"

namespace {

using fuzzing::Require;

// Every text recorded so far, made from the recording's members, is the list's.
bool SameTexts(const cliques::SearchReplay& replay, const platform::TextList& list) {
  return replay.RecordedSoFar() == list.Count() && replay.Recording().Recorded() == list.Lines();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ImportedLists lists =
      fuzzing::ListsOf(std::string_view(reinterpret_cast<const char*>(data), size));
  const graph::AnalysisStore before = fuzzing::StoreOf(lists);
  graph::AnalysisStore computed = before;
  platform::SilentProgress progress;
  cliques::RunCliqueSearch(computed, progress);

  cliques::SearchReplay replay(cliques::RecordSearch(before));
  Require(replay.Recording().Nodes() == computed.NodeList);
  Require(replay.Recording().Recorded() == computed.CliqueList.Lines());
  std::size_t steps = 0;
  std::size_t recorded = 0;
  while (replay.Step()) {
    ++steps;
    Require(replay.Position() == steps);
    if (replay.CurrentRecords()) ++recorded;
    Require(replay.RecordedSoFar() == recorded);
  }
  Require(replay.AtEnd() && steps == replay.StepCount());
  Require(SameTexts(replay, computed.CliqueList));

  replay.Restart();
  std::size_t cliques = 0;
  // The search's last step records a text, so each move lands on one.
  while (replay.ToNextClique()) {
    Require(replay.CurrentRecords());
    Require(replay.RecordedSoFar() == ++cliques);
  }
  Require(replay.ToEnd() == false && replay.AtEnd());
  Require(cliques == computed.CliqueList.Count());
  Require(SameTexts(replay, computed.CliqueList));

  replay.Restart();
  Require(replay.ToEnd() == (replay.StepCount() > 0));
  Require(SameTexts(replay, computed.CliqueList));
  return 0;
}
