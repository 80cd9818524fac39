// SPDX-License-Identifier: MIT
#include "DrawingDescription.h"

#include <algorithm>
#include <vector>

namespace graph {

namespace {

// Puts a drawing into German sentences: its nodes, its edges and, if a choice is given, what is
// marked. Names and edge texts pass through the caller's function before they are joined, while
// the fixed words are added as they are. An empty node or edge list gets a sentence of its own,
// whereas an empty choice adds nothing.
std::string Joined(const std::vector<std::string>& parts, const std::string& between) {
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) joined += (i > 0 ? between : "") + parts[i];
  return joined;
}

std::string Listed(const platform::TextList& texts, const std::string& one, const std::string& many,
                   const std::string& none, const SaidText& said) {
  if (texts.Count() == 0) return none;
  std::vector<std::string> parts;
  for (const std::string& text : texts) parts.push_back(said(text));
  // With texts said unchanged, the edges 0-1 and 1-2 give "2 Kanten: 0-1, 1-2."
  return std::to_string(texts.Count()) + " " + (texts.Count() == 1 ? one : many) + ": " +
         Joined(parts, ", ") + ".";
}

bool Holds(const platform::TextList& members, const std::string& name) {
  return std::find(members.begin(), members.end(), name) != members.end();
}

std::string Group(const MarkedNodes& group, const std::vector<MarkedGap>& gaps,
                  const SaidText& said) {
  std::vector<std::string> names;
  for (const std::string& member : group.members) names.push_back(said(member));
  if (names.size() == 1) return "Knoten " + names.front();
  const bool gapInside = std::any_of(gaps.begin(), gaps.end(), [&group](const MarkedGap& gap) {
    // A gap counts only when both its ends are in this group; one that leads to another group's
    // node leaves this a clique. The names are compared as stored, not as said.
    return Holds(group.members, gap.from) && Holds(group.members, gap.to);
  });
  return gapInside ? "Knoten " + Joined(names, ", ") : "Clique " + Joined(names, "-");
}

std::string Marks(const Choice& marked, const SaidText& said) {
  std::vector<std::string> parts;
  for (const MarkedNodes& group : marked.groups) {
    if (group.members.Count() > 0) parts.push_back(Group(group, marked.gaps, said));
  }
  if (!marked.gaps.empty()) {
    std::vector<std::string> gaps;
    for (const MarkedGap& gap : marked.gaps) gaps.push_back(said(gap.from) + "-" + said(gap.to));
    parts.push_back((gaps.size() == 1 ? "fehlende Kante " : "fehlende Kanten ") +
                    Joined(gaps, ", "));
  }
  // The space before the sentence is added only when there is one, so nothing trails after the
  // edges.
  if (parts.empty()) return "";
  return " Markiert: " + Joined(parts, "; ") + ".";
}

}  // namespace

std::string DescribeDrawing(const platform::TextList& nodes, const platform::TextList& edges,
                            const Choice* marked, const SaidText& said) {
  return Listed(nodes, "Knoten", "Knoten", "Keine Knoten.", said) + " " +
         Listed(edges, "Kante", "Kanten", "Keine Kanten.", said) +
         (marked != nullptr ? Marks(*marked, said) : "");
}

}  // namespace graph
