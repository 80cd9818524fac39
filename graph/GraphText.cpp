// SPDX-License-Identifier: MIT
#include "GraphText.h"

namespace graph {

// Takes edge texts apart and puts clique texts together. An edge is split at its first dash, so
// "a-b-c" gives "a" and "b-c"; without a dash the whole text is the right end and the left one is
// empty. The ends are views, so the edge text must outlive them.
EdgeEnds SplitEdge(std::string_view edge) {
  const std::size_t dash = edge.find('-');
  if (dash == std::string_view::npos) return {std::string_view(), edge};
  return {edge.substr(0, dash), edge.substr(dash + 1)};
}

TextList IncidentEdges(const TextList& edges, std::string_view name, std::uint8_t edgeCount) {
  TextList result;
  // edgeCount may end the scan early; the second test covers a count larger than the list.
  for (std::size_t i = 0; i < edgeCount && i < edges.Count(); ++i) {
    const EdgeEnds ends = SplitEdge(edges[i]);
    if (ends.left == name || ends.right == name) result.Add(edges[i]);
  }
  return result;
}

// Expects edges that touch name, as IncidentEdges gives them: for "4", the edges "0-4" and "4-1"
// give 0 and 1. Any other edge would contribute its left end.
TextList NeighbourNames(const TextList& edges, std::string_view name) {
  TextList result;
  for (const std::string& edge : edges) {
    const EdgeEnds ends = SplitEdge(edge);
    result.Add(std::string(ends.left == name ? ends.right : ends.left));
  }
  return result;
}

std::string FormatClique(const TextList& members) {
  std::string text = "(";
  for (std::size_t i = 0; i < members.Count(); ++i) {
    // Dashes go only between members: 0, 1, 3 become "(0-1-3)", and no members give "()".
    if (i > 0) text += '-';
    text += members[i];
  }
  text += ')';
  return text;
}

}  // namespace graph
