// SPDX-License-Identifier: MIT
#include "cliques/ExactCliques.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cliques/CliqueList.h"
#include "cliques/CliqueSearch.h"
#include "cliques/IdGraph.h"
#include "graph/ExampleGraphs.h"
#include "support/RecordingProgress.h"
#include "support/Stores.h"

namespace {

using platform::TextList;

// Checks the exact listing of maximal cliques and the comparison that tells which of them the
// greedy search has missed. Node and edge texts go through ReadIdGraph into a MaximalCliqueList,
// whose texts come largest first and, within one size, in NodeList order. The expected texts are
// written by hand, built by formula for larger graphs, or found by BruteForce, which uses none of
// the listing's code. The later tests run RunCliqueSearch on a store, build the exact list from
// that same store and pass both to MissingFromList, which answers with one flag per exact clique.
std::vector<std::string> ListingOf(const TextList& nodes, const TextList& edges,
                                   std::size_t edgeCount) {
  const cliques::MaximalCliqueList listing(cliques::ReadIdGraph(nodes, edges, edgeCount));
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < listing.Count(); ++i) texts.push_back(listing.Text(i));
  return texts;
}

std::vector<std::string> ListingOf(const TextList& nodes, const TextList& edges) {
  return ListingOf(nodes, edges, edges.Count());
}

// The maximal cliques by trying every subset of the distinct names, from an
// adjacency matrix that the test fills itself; texts in NodeList order, largest first.
std::vector<std::string> BruteForce(const std::vector<std::string>& names,
                                    const std::vector<std::vector<bool>>& joined) {
  // Sets are bit masks over places in names, so n must stay below 32; the 12 names of the largest
  // random graph give 4095 subsets to try.
  const std::size_t n = names.size();
  const auto isClique = [&](std::uint32_t set) {
    for (std::size_t a = 0; a < n; ++a) {
      for (std::size_t b = a + 1; b < n; ++b) {
        if ((set >> a & 1U) && (set >> b & 1U) && !joined[a][b]) return false;
      }
    }
    return true;
  };
  std::vector<std::vector<std::size_t>> found;
  // Starts at 1 to leave out the empty set, which would pass isClique because it has no pair to
  // fail on.
  for (std::uint32_t set = 1; set < (1U << n); ++set) {
    if (!isClique(set)) continue;
    bool maximal = true;
    // Trying one more node is enough: if a larger clique contained the set, the set with just one
    // of the extra nodes would be a clique too.
    for (std::size_t extra = 0; extra < n && maximal; ++extra) {
      if (!(set >> extra & 1U) && isClique(set | (1U << extra))) maximal = false;
    }
    if (!maximal) continue;
    std::vector<std::size_t> members;
    // Collecting the ids in ascending order is what makes the comparison of whole vectors below an
    // order by places.
    for (std::size_t id = 0; id < n; ++id) {
      if (set >> id & 1U) members.push_back(id);
    }
    found.push_back(members);
  }
  // Places are compared, not names: for the shuffled names {"7", "2"} without an edge, (7) comes
  // before (2).
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  std::vector<std::string> texts;
  for (const auto& members : found) {
    std::string text = "(";
    for (std::size_t i = 0; i < members.size(); ++i) {
      text += (i == 0 ? "" : "-") + names[members[i]];
    }
    texts.push_back(text + ")");
  }
  return texts;
}

// The brute force's view of a graph given as distinct names and pairs of places.
std::vector<std::string> BruteForce(const std::vector<std::string>& names,
                                    const std::vector<std::pair<int, int>>& pairs) {
  std::vector<std::vector<bool>> joined(names.size(), std::vector<bool>(names.size()));
  for (const auto& [a, b] : pairs) {
    if (a == b) continue;
    joined[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = true;
    joined[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] = true;
  }
  return BruteForce(names, joined);
}

// expected is in the listing's order. distinct and pairs restate the graph by hand, so that the
// brute force does not depend on how the texts are read, such as the split at a dash or an end
// that names no node.
struct TableCase {
  const char* name;
  TextList nodes;
  TextList edges;
  std::vector<std::string> expected;
  // The same graph for the brute force: its distinct names and the edges it reads.
  std::vector<std::string> distinct;
  std::vector<std::pair<int, int>> pairs;
};

// Built once, on first use. The order of the rows matters: TheGreedySearchCanMissTheLargestClique
// takes its graph from index 5, so a row put in before that one would hand it another graph.
const std::vector<TableCase>& Table() {
  static const std::vector<TableCase> table{
      {"example graph 1",
       graph::ExampleGraph1().nodes,
       graph::ExampleGraph1().edges,
       {"(0-1-3-4)", "(2-4-5)", "(4-7)", "(5-8)", "(6-7)", "(7-8)"},
       {"0", "1", "2", "3", "4", "5", "6", "7", "8"},
       {{0, 1},
        {0, 4},
        {0, 3},
        {3, 1},
        {3, 4},
        {4, 1},
        {4, 5},
        {4, 2},
        {4, 7},
        {2, 5},
        {5, 8},
        {8, 7},
        {6, 7}}},
      {"example graph 2",
       graph::ExampleGraph2().nodes,
       graph::ExampleGraph2().edges,
       {"(0-1-3-4)", "(0-1-2)"},
       {"0", "1", "2", "3", "4"},
       {{0, 1}, {0, 4}, {0, 3}, {0, 2}, {3, 1}, {3, 4}, {4, 1}, {1, 2}}},
      {"triangle with a tail",
       {"0", "1", "2", "3"},
       {"0-1", "1-2", "2-0", "2-3"},
       {"(0-1-2)", "(2-3)"},
       {"0", "1", "2", "3"},
       {{0, 1}, {1, 2}, {2, 0}, {2, 3}}},
      {"two disjoint triangles",
       {"0", "1", "2", "3", "4", "5"},
       {"0-1", "1-2", "0-2", "3-4", "4-5", "5-3"},
       {"(0-1-2)", "(3-4-5)"},
       {"0", "1", "2", "3", "4", "5"},
       {{0, 1}, {1, 2}, {0, 2}, {3, 4}, {4, 5}, {5, 3}}},
      {"star",
       {"0", "1", "2", "3", "4"},
       {"0-1", "0-2", "3-0", "0-4"},
       {"(0-1)", "(0-2)", "(0-3)", "(0-4)"},
       {"0", "1", "2", "3", "4"},
       {{0, 1}, {0, 2}, {3, 0}, {0, 4}}},
      // Every greedy pass takes "0" or "1" early and so never reaches the 4-clique {2, 3, 4, 5}.
      {"largest clique missed by the greedy search",
       {"0", "1", "2", "3", "4", "5"},
       {"0-2", "0-3", "1-4", "1-5", "2-3", "2-4", "2-5", "3-4", "3-5", "4-5", "0-1"},
       {"(2-3-4-5)", "(0-2-3)", "(1-4-5)", "(0-1)"},
       {"0", "1", "2", "3", "4", "5"},
       {{0, 2}, {0, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}, {0, 1}}},
      {"an edge to a name that is no node",
       {"0", "1", "2"},
       {"0-1", "1-9", "1-2"},
       {"(0-1)", "(1-2)"},
       {"0", "1", "2"},
       {{0, 1}, {1, 2}}},
      {"a loop", {"0", "1", "2"}, {"0-0", "1-2"}, {"(1-2)", "(0)"}, {"0", "1", "2"}, {{1, 2}}},
      {"a repeated name is one node", {"0", "1", "1"}, {"0-1"}, {"(0-1)"}, {"0", "1"}, {{0, 1}}},
      // "a-x-y" names "x-y" exactly and "a" with letter case ignored, which
      // "A" matches too; no edge names "A" and "a" as its two ends.
      {"split at the first dash, the other end's letter case ignored, NodeList order",
       {"b", "A", "a", "x-y"},
       {"A-b", "a-x-y", "b-a", "B-a"},
       {"(b-A)", "(b-a)", "(A-x-y)", "(a-x-y)"},
       {"b", "A", "a", "x-y"},
       {{1, 0}, {2, 3}, {1, 3}, {0, 2}}},
  };
  return table;
}

TEST(MaximalCliques, TableOfSmallGraphsMatchesTheBruteForce) {
  for (const TableCase& c : Table()) {
    EXPECT_EQ(ListingOf(c.nodes, c.edges), c.expected) << c.name;
    EXPECT_EQ(BruteForce(c.distinct, c.pairs), c.expected) << c.name << " (brute force)";
  }
}

TEST(MaximalCliques, ReadsOnlyTheFirstEdgeCountEdges) {
  const TextList nodes{"0", "1", "2"};
  const TextList edges{"0-1", "1-2", "0-2"};
  // With the third edge left out, the triangle falls apart into two edges; with no edge read, each
  // node is a maximal clique by itself.
  EXPECT_EQ(ListingOf(nodes, edges, 2), (std::vector<std::string>{"(0-1)", "(1-2)"}));
  EXPECT_EQ(ListingOf(nodes, edges, 0), (std::vector<std::string>{"(0)", "(1)", "(2)"}));
  EXPECT_EQ(cliques::ReadIdGraph(nodes, edges, 2).edgeCount, 2U);
}

TEST(MaximalCliques, NoNodesOrTooManyGiveNoClique) {
  EXPECT_TRUE(ListingOf({}, {"0-1"}).empty());
  // The loop adds 257 nodes, one more than four 64-bit words can number, and the listing stays
  // empty. After the deletion 256 remain and cliques are listed again, with 255 as the highest id.
  TextList many;
  for (int i = 0; i <= 256; ++i) many.Add(std::to_string(i));
  EXPECT_TRUE(ListingOf(many, {"0-1"}).empty());
  many.Delete(256);
  EXPECT_EQ(ListingOf(many, {"0-1", "254-255"}).front(), "(0-1)");
}

// Sixteen nodes in eight pairs, every two nodes joined except a pair's two:
// 256 cliques of 8, one node from each pair, in the order of their members.
// Isolated nodes placed before them push their ids across a 64-bit word.
TEST(MaximalCliques, ManyCliquesOfOneSizeComeInNodeListOrder) {
  // With 54 isolated nodes in front, the sixteen take ids 54 to 69, on both sides of the boundary
  // between ids 63 and 64.
  for (int isolated : {0, 54}) {
    TextList nodes;
    for (int i = 0; i < isolated; ++i) nodes.Add("x" + std::to_string(i));
    for (int i = 0; i < 16; ++i) nodes.Add(std::to_string(i));
    TextList edges;
    for (int a = 0; a < 16; ++a) {
      for (int b = a + 1; b < 16; ++b) {
        if (a / 2 != b / 2) edges.Add(std::to_string(a) + "-" + std::to_string(b));
      }
    }
    std::vector<std::string> expected;
    for (int choice = 0; choice < 256; ++choice) {
      std::string text = "(";
      for (int pair = 0; pair < 8; ++pair) {
        // Pair 0 reads the highest of the eight bits, so counting choice upwards yields the texts
        // in member order: choice 0 gives (0-2-4-6-8-10-12-14), and choice 1 changes only the last
        // member, to 15.
        text += (pair == 0 ? "" : "-") + std::to_string(2 * pair + ((choice >> (7 - pair)) & 1));
      }
      expected.push_back(text + ")");
    }
    for (int i = 0; i < isolated; ++i) expected.push_back("(x" + std::to_string(i) + ")");
    EXPECT_EQ(ListingOf(nodes, edges), expected) << isolated << " isolated nodes";
  }
}

// Node names "0" to "n - 1"; a path 0-1-...-(n-1), a ring that closes it, or
// a clique of the last five nodes with a path from node 5 up to the first of
// them and nodes 0 to 4 alone. None has more edges than the program holds.
enum class Shape { Path, Ring, Tailed };

const char* NameOf(Shape shape) {
  switch (shape) {
    case Shape::Path:
      return "path";
    case Shape::Ring:
      return "ring";
    case Shape::Tailed:
      return "clique with a tail";
  }
  return "";
}

// Gives n - 1 edges for a path and n for the two other shapes. A tailed graph of 63 nodes has 53
// path edges, from 5-6 to 57-58, and the 10 edges of the clique 58 to 62. That shape needs n to be
// at least 10, or the clique would reach into nodes 0 to 4.
TextList BandGraphEdges(Shape shape, int n) {
  const auto edge = [](int a, int b) { return std::to_string(a) + "-" + std::to_string(b); };
  TextList edges;
  const bool withTail = shape == Shape::Tailed;
  // The tail's last edge ends at n - 5, the clique's first node, so tail and clique share exactly
  // that node.
  for (int i = withTail ? 5 : 0; i < (withTail ? n - 5 : n - 1); ++i) edges.Add(edge(i, i + 1));
  if (shape == Shape::Ring) edges.Add(edge(n - 1, 0));
  if (shape == Shape::Tailed) {
    for (int a = n - 5; a < n; ++a) {
      for (int b = a + 1; b < n; ++b) edges.Add(edge(b, a));
    }
  }
  return edges;
}

// The listing keeps its rows in words of 64 bits, in four widths; each width
// at the edges of its band of node counts. Of two edges the one whose smaller
// member comes first leads, so a ring's (0-1) and (0-n-1) come before (1-2);
// the nodes alone come last.
TEST(MaximalCliques, PathsRingsAndCliquesWithATailInEveryBandOfNodeCounts) {
  // count is the full number of cliques; texts picks out single places, given as index and text,
  // near the ends and where ids cross a word boundary.
  struct Case {
    Shape shape;
    int n;
    std::size_t count;
    std::vector<std::pair<std::size_t, std::string>> texts;
  };
  using enum Shape;
  // A path of n nodes gives n - 1 cliques, with the edge from i to i + 1 at index i. In a ring the
  // edge from 0 to n - 1 takes index 1 and moves the later ones up by one, so with 63 nodes
  // (61-62) is at 62. A tailed graph gives n - 4: the clique of five, then n - 10 path edges, then
  // the five lone nodes, which for 63 nodes are at 54 to 58.
  const std::vector<Case> cases{
      {Path, 63, 62, {{0, "(0-1)"}, {61, "(61-62)"}}},
      {Path, 64, 63, {{0, "(0-1)"}, {62, "(62-63)"}}},
      {Path, 65, 64, {{62, "(62-63)"}, {63, "(63-64)"}}},
      {Path, 127, 126, {{63, "(63-64)"}, {125, "(125-126)"}}},
      {Path, 128, 127, {{63, "(63-64)"}, {126, "(126-127)"}}},
      {Path, 129, 128, {{126, "(126-127)"}, {127, "(127-128)"}}},
      {Path, 191, 190, {{127, "(127-128)"}, {189, "(189-190)"}}},
      {Path, 192, 191, {{127, "(127-128)"}, {190, "(190-191)"}}},
      {Path, 193, 192, {{190, "(190-191)"}, {191, "(191-192)"}}},
      {Path, 255, 254, {{0, "(0-1)"}, {191, "(191-192)"}, {253, "(253-254)"}}},
      {Ring, 63, 63, {{0, "(0-1)"}, {1, "(0-62)"}, {2, "(1-2)"}, {62, "(61-62)"}}},
      {Ring, 64, 64, {{1, "(0-63)"}, {2, "(1-2)"}, {63, "(62-63)"}}},
      {Ring, 65, 65, {{1, "(0-64)"}, {63, "(62-63)"}, {64, "(63-64)"}}},
      {Ring, 127, 127, {{1, "(0-126)"}, {64, "(63-64)"}, {126, "(125-126)"}}},
      {Ring, 128, 128, {{1, "(0-127)"}, {64, "(63-64)"}, {127, "(126-127)"}}},
      {Ring, 129, 129, {{1, "(0-128)"}, {127, "(126-127)"}, {128, "(127-128)"}}},
      {Ring, 191, 191, {{1, "(0-190)"}, {128, "(127-128)"}, {190, "(189-190)"}}},
      {Ring, 192, 192, {{1, "(0-191)"}, {128, "(127-128)"}, {191, "(190-191)"}}},
      {Ring, 193, 193, {{1, "(0-192)"}, {191, "(190-191)"}, {192, "(191-192)"}}},
      {Ring, 255, 255, {{0, "(0-1)"}, {1, "(0-254)"}, {192, "(191-192)"}, {254, "(253-254)"}}},
      {Tailed,
       63,
       59,
       {{0, "(58-59-60-61-62)"}, {1, "(5-6)"}, {53, "(57-58)"}, {54, "(0)"}, {58, "(4)"}}},
      {Tailed, 64, 60, {{0, "(59-60-61-62-63)"}, {54, "(58-59)"}, {59, "(4)"}}},
      {Tailed, 65, 61, {{0, "(60-61-62-63-64)"}, {55, "(59-60)"}, {60, "(4)"}}},
      {Tailed,
       127,
       123,
       {{0, "(122-123-124-125-126)"}, {59, "(63-64)"}, {117, "(121-122)"}, {122, "(4)"}}},
      {Tailed, 128, 124, {{0, "(123-124-125-126-127)"}, {118, "(122-123)"}, {123, "(4)"}}},
      {Tailed, 129, 125, {{0, "(124-125-126-127-128)"}, {119, "(123-124)"}, {124, "(4)"}}},
      {Tailed,
       191,
       187,
       {{0, "(186-187-188-189-190)"}, {123, "(127-128)"}, {181, "(185-186)"}, {186, "(4)"}}},
      {Tailed, 192, 188, {{0, "(187-188-189-190-191)"}, {182, "(186-187)"}, {187, "(4)"}}},
      {Tailed, 193, 189, {{0, "(188-189-190-191-192)"}, {183, "(187-188)"}, {188, "(4)"}}},
      {Tailed,
       255,
       251,
       {{0, "(250-251-252-253-254)"}, {187, "(191-192)"}, {245, "(249-250)"}, {250, "(4)"}}},
  };
  for (const Case& c : cases) {
    TextList nodes;
    for (int i = 0; i < c.n; ++i) nodes.Add(std::to_string(i));
    const TextList edges = BandGraphEdges(c.shape, c.n);
    const cliques::MaximalCliqueList listing(cliques::ReadIdGraph(nodes, edges, edges.Count()));
    const std::string label = NameOf(c.shape) + (" of " + std::to_string(c.n) + " nodes");
    EXPECT_EQ(listing.Count(), c.count) << label;
    EXPECT_EQ(listing.LargestSize(), c.shape == Tailed ? 5U : 2U) << label;
    // This one guards the generator, not the listing: with other edges the expected indices would
    // mean nothing.
    ASSERT_EQ(edges.Count(), static_cast<std::size_t>(c.n) - (c.shape == Shape::Path ? 1 : 0));
    // The expectation on the count does not stop the test, and with a smaller count the indices
    // below could lie past the end.
    if (listing.Count() != c.count) continue;
    for (const auto& [i, text] : c.texts)
      EXPECT_EQ(listing.Text(i), text) << label << ", clique " << i;
  }
}

// All in the last of four words, and found out of their order: the search
// branches first on node 192, joined to the most nodes, and reaches its
// neighbour 193's edge to 250 only at 250, after 196-197. The path before
// gives more than enough edges for the sort of many cliques of one size.
TEST(MaximalCliques, CliquesWithinTheLastWordComeInNodeListOrder) {
  TextList nodes;
  for (int i = 0; i < 255; ++i) nodes.Add(std::to_string(i));
  TextList edges = BandGraphEdges(Shape::Path, 192);
  for (const char* edge : {"192-193", "192-194", "192-195", "196-197", "250-193"}) edges.Add(edge);
  const cliques::MaximalCliqueList listing(cliques::ReadIdGraph(nodes, edges, edges.Count()));
  // These are 196 edges, none of them in a triangle, and 56 lone nodes: of the 63 nodes from 192
  // to 254, seven have an edge.
  ASSERT_EQ(listing.Count(), 252U);
  std::vector<std::string> texts;
  // Index 189 is the last but one edge of the path and 196 the first lone node, so the window
  // covers the end of the path, the five added edges and the start of the single nodes.
  for (std::size_t i = 189; i < 198; ++i) texts.push_back(listing.Text(i));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"(189-190)", "(190-191)", "(192-193)", "(192-194)",
                                      "(192-195)", "(193-250)", "(196-197)", "(198)", "(199)"}));
  EXPECT_EQ(listing.Text(251), "(254)");
}

TEST(MaximalCliques, SeededRandomGraphsMatchTheBruteForce) {
  // The seed fixes the generator's numbers, but std::shuffle and std::uniform_real_distribution
  // may turn them into other graphs under another standard library, so a round number identifies a
  // graph only within one library.
  std::mt19937 generator(20261221);
  for (int round = 0; round < 400; ++round) {
    const int n = 1 + static_cast<int>(generator() % 12);
    const double density = (generator() % 100) / 100.0;
    // Names in a shuffled NodeList order, so that NodeList order is not the names' order.
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back(std::to_string(i));
    std::shuffle(names.begin(), names.end(), generator);
    TextList nodes;
    for (const std::string& name : names) nodes.Add(name);
    TextList edges;
    std::vector<std::pair<int, int>> pairs;
    for (int a = 0; a < n; ++a) {
      for (int b = a + 1; b < n; ++b) {
        if (std::uniform_real_distribution<double>(0, 1)(generator) >= density) continue;
        // Swaps the ends in the text only, while pairs keeps a < b: the listing must read an edge
        // the same either way round.
        const bool flip = generator() % 2 == 0;
        edges.Add(names[static_cast<std::size_t>(flip ? b : a)] + "-" +
                  names[static_cast<std::size_t>(flip ? a : b)]);
        pairs.emplace_back(a, b);
      }
    }
    ASSERT_LE(edges.Count(), 255U);
    EXPECT_EQ(ListingOf(nodes, edges), BruteForce(names, pairs)) << "round " << round;
  }
}

TEST(MissingFromList, ComparesNodeSetsNotTexts) {
  const cliques::MaximalCliqueList exact(
      cliques::ReadIdGraph(graph::ExampleGraph1().nodes, graph::ExampleGraph1().edges, 13));
  const TextList found{"(3-0-1-4)", "(5-2-4)", "(7-4)", "(8-5)", "(6-7)", "(0-1)"};
  // The flags follow the order of the exact list. (3-0-1-4) covers (0-1-3-4) because the members
  // agree, while (0-1), only a part of a maximal clique, covers nothing; so (7-8) at index 5 stays
  // missing.
  EXPECT_EQ(cliques::MissingFromList(exact, found),
            (std::vector<bool>{false, false, false, false, false, true}));
  EXPECT_EQ(exact.Text(5), "(7-8)");
}

TEST(MissingFromList, TheGreedySearchOfExampleGraph1MissesOnlySevenEight) {
  graph::AnalysisStore store =
      testsupport::StoreOf(graph::ExampleGraph1().nodes, graph::ExampleGraph1().edges);
  testsupport::RecordingProgress progress;
  cliques::RunCliqueSearch(store, progress);
  // Read after the search, so that the ids belong to the NodeList which the search has left,
  // without isolated nodes.
  const cliques::MaximalCliqueList exact(cliques::ReadIdGraph(store.NodeList, store.EdgeList, 13));
  const std::vector<bool> missing = cliques::MissingFromList(exact, store.CliqueList);
  std::vector<std::string> missed;
  for (std::size_t i = 0; i < exact.Count(); ++i) {
    if (missing[i]) missed.push_back(exact.Text(i));
  }
  // Start 7 takes 4 before it tries 8, and start 8 takes 5 before it tries 7. Neither 4-8 nor 5-7
  // is an edge, so each round ends with two members and 7 and 8 never come together.
  EXPECT_EQ(missed, (std::vector<std::string>{"(7-8)"}));
}

TEST(MissingFromList, TheGreedySearchCanMissTheLargestClique) {
  // Index 5 is the row made for this. From start 2 the search takes 0 and then 3, and 0 shuts out
  // 4 and 5; it records (2-0-3) and (2-0) and stops there, since it never gives up the second
  // member.
  const TableCase& c = Table()[5];
  graph::AnalysisStore store = testsupport::StoreOf(c.nodes, c.edges);
  testsupport::RecordingProgress progress;
  cliques::RunCliqueSearch(store, progress);
  const cliques::MaximalCliqueList exact(
      cliques::ReadIdGraph(store.NodeList, store.EdgeList, c.edges.Count()));
  ASSERT_EQ(exact.Text(0), "(2-3-4-5)");
  EXPECT_EQ(exact.LargestSize(), 4U);
  EXPECT_TRUE(cliques::MissingFromList(exact, store.CliqueList).front());
}

// Names that hold a "-": the found texts are matched by the nodes they were
// made of, also after the list buttons have normalised and reordered them.
struct DashCase {
  TextList nodes;
  TextList edges;
  TextList found;
  std::vector<std::string> exact;
  // One flag per entry of exact. In the cases below all are false, since the search finds each of
  // these cliques in some order of its members.
  std::vector<bool> missing;
};

TEST(MissingFromList, NamesWithDashesAreMatchedByTheNodesTheTextsWereMadeOf) {
  // A text alone can be ambiguous: in the third graph (a-b-x) is the node a-b with x, although a,
  // b and x are nodes as well and (a-b) is the edge between a and b.
  const std::vector<DashCase> cases{
      {{"x", "a-b"}, {"x-a-b"}, {"(x-a-b)", "(a-b-x)"}, {"(x-a-b)"}, {false}},
      {{"b-d", "c"}, {"c-b-d"}, {"(b-d-c)", "(c-b-d)"}, {"(b-d-c)"}, {false}},
      {{"a", "b", "x", "a-b"},
       {"x-a-b", "a-b"},
       {"(a-b)", "(b-a)", "(x-a-b)", "(a-b-x)"},
       {"(a-b)", "(x-a-b)"},
       {false, false}},
      {{"x", "a-b", "y"},
       {"x-a-b", "y-x"},
       {"(x-a-b)", "(a-b-x)", "(y-x)"},
       {"(x-a-b)", "(x-y)"},
       {false, false}},
  };
  for (const DashCase& c : cases) {
    SCOPED_TRACE(c.edges[0]);
    graph::AnalysisStore store = testsupport::StoreOf(c.nodes, c.edges);
    testsupport::RecordingProgress progress;
    cliques::RunCliqueSearch(store, progress);
    ASSERT_EQ(store.CliqueList.Lines(), c.found.Lines());
    const cliques::MaximalCliqueList exact(
        cliques::ReadIdGraph(store.NodeList, store.EdgeList, c.edges.Count()));
    ASSERT_EQ(ListingOf(store.NodeList, store.EdgeList), c.exact);
    EXPECT_EQ(cliques::MissingFromList(exact, store.CliqueList), c.missing) << "as found";
    // The copy lets the first sort start from the recorded order and leaves that order in store
    // for the removal of repeats. The last sort then works on what the removal has left. The exact
    // list stays usable throughout, as only CliqueList is handed to these steps.
    graph::AnalysisStore sorted = store;
    cliques::SortCliquesByLength(sorted.CliqueList, cliques::SortDirection::Descending);
    EXPECT_EQ(cliques::MissingFromList(exact, sorted.CliqueList), c.missing) << "sorted";
    cliques::RemoveRepeatedCliques(store.CliqueList);
    EXPECT_EQ(cliques::MissingFromList(exact, store.CliqueList), c.missing) << "without repeats";
    cliques::SortCliquesByLength(store.CliqueList, cliques::SortDirection::Ascending);
    EXPECT_EQ(cliques::MissingFromList(exact, store.CliqueList), c.missing) << "then sorted";
  }
}

}  // namespace
