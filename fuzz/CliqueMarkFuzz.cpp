// SPDX-License-Identifier: MIT
// Marks each clique "Berechnen!" finds on an imported graph, and a list of
// imported member names, over each drawing whose node places are known: every
// member the drawing shows is filled at its place, once for each time it is
// named, with a line between every two, and nothing else is marked.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "cliques/CliqueList.h"
#include "cliques/CliqueSearch.h"
#include "graph/CliqueMark.h"
#include "graph/Grid.h"
#include "graph/NodeLayout.h"

namespace {

using fuzzing::Require;
using graph::KnownDrawing;

// The picture the drawings are made for.
constexpr int Width = 550;
constexpr int Height = 300;

// How many nodes, named "0", "1", ..., the drawing places.
std::size_t NumberedNodes(KnownDrawing drawing) {
  switch (drawing) {
    case KnownDrawing::None:
      return 0;
    case KnownDrawing::Example1File:
      return graph::Example1Positions().size();
    case KnownDrawing::Example2File:
      return graph::Example2Positions().size();
    case KnownDrawing::BuiltIn:
      return 9;
    case KnownDrawing::BuildMode:
      return graph::PositionCount;
    case KnownDrawing::Recognised:
      return 0;  // the places are given as none found
  }
  return 0;
}

void CheckMark(const platform::TextList& members, KnownDrawing drawing,
               const graph::GraphStore& store) {
  const platform::MarkStyle style{{1, 2, 3}, platform::OverlayPattern::Solid, 7};
  const platform::OverlayLayer mark =
      graph::CliqueMark(members, drawing, store, graph::NoGridPlaces(), style);
  Require(mark.colour == style.colour);
  std::size_t drawn = 0;
  for (const std::string& member : members) {
    const std::optional<graph::NodeSpot> spot = graph::SpotOf(drawing, store, member);
    bool numbered = false;
    for (std::size_t node = 0; node < NumberedNodes(drawing); ++node) {
      numbered = numbered || member == std::to_string(node);
    }
    Require(spot.has_value() == numbered);
    if (!spot) continue;
    Require(drawn < mark.spots.size());
    const platform::OverlaySpot& filled = mark.spots[drawn];
    Require(filled.x == spot->centre.x && filled.y == spot->centre.y);
    Require(filled.halfWidth > spot->halfWidth && filled.halfHeight > spot->halfHeight);
    Require(filled.x >= 0 && filled.x < Width && filled.y >= 0 && filled.y < Height);
    ++drawn;
  }
  Require(mark.spots.size() == drawn);
  // A band runs along an edge of the graph between two drawn members, once.
  Require(mark.lines.size() <= drawn * (drawn == 0 ? 0 : drawn - 1) / 2);
  if (drawing == KnownDrawing::None) Require(drawn == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < graph::PositionCount) return 0;
  const fuzzing::ImportedLists lists = fuzzing::ListsOf(std::string_view(
      reinterpret_cast<const char*>(data) + graph::PositionCount, size - graph::PositionCount));
  graph::AnalysisStore store = fuzzing::StoreOf(lists);
  // Which grid position each hand-placed node stands on.
  for (std::size_t node = 0; node < graph::PositionCount; ++node) {
    store.NodePosition[node] = data[node] % graph::PositionCount;
  }
  platform::SilentProgress progress;
  cliques::RunCliqueSearch(store, progress);
  for (const KnownDrawing drawing :
       {KnownDrawing::None, KnownDrawing::Example1File, KnownDrawing::Example2File,
        KnownDrawing::BuiltIn, KnownDrawing::BuildMode}) {
    for (std::size_t i = 0; i < store.CliqueList.Count(); ++i) {
      CheckMark(cliques::FoundCliqueMembers(store.CliqueList, i), drawing, store);
    }
    CheckMark(lists.more, drawing, store);
  }
  return 0;
}
