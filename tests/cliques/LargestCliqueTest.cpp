// SPDX-License-Identifier: MIT
#include "cliques/LargestClique.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"
#include "graph/ExampleGraphs.h"

namespace {

using Edges = std::vector<std::pair<std::size_t, std::size_t>>;

// Fills the graph directly, without going through node and edge texts. Every id in edges must be
// below n, since it is used as an index unchecked.
cliques::IdGraph GraphOf(std::size_t n, const Edges& edges) {
  cliques::IdGraph graph;
  for (std::size_t id = 0; id < n; ++id) graph.names.push_back(std::to_string(id));
  // Every node gets its own set with room for n ids before the first edge is entered. Each edge
  // then goes in from both ends, because the searches may ask from either side.
  graph.neighbours.assign(n, cliques::NodeSet(n));
  for (const auto& [a, b] : edges) {
    graph.neighbours[a].Add(b);
    graph.neighbours[b].Add(a);
  }
  return graph;
}

cliques::IdGraph RandomGraph(std::size_t n, double p, std::mt19937& generator) {
  std::bernoulli_distribution joined(p);
  Edges edges;
  for (std::size_t a = 0; a < n; ++a) {
    for (std::size_t b = a + 1; b < n; ++b) {
      if (joined(generator)) edges.emplace_back(a, b);
    }
  }
  return GraphOf(n, edges);
}

// Every pair once, smaller position first: 6 members give 15 edges, while one member or none gives
// no edge.
Edges CliqueOn(const std::vector<std::size_t>& members) {
  Edges edges;
  for (std::size_t i = 0; i < members.size(); ++i) {
    for (std::size_t j = i + 1; j < members.size(); ++j) edges.emplace_back(members[i], members[j]);
  }
  return edges;
}

Edges Joined(Edges a, const Edges& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The expected clique in ascending ids. Its length doubles as the expected size, so the graph
// without nodes expects size 0 and an empty clique.
struct Case {
  const char* what;
  cliques::IdGraph graph;
  std::vector<std::uint32_t> first;
};

TEST(LargestClique, FindsTheSizeAndTheFirstLargestCliqueOfEachGraph) {
  std::vector<Case> cases;
  cases.push_back({"no nodes", GraphOf(0, {}), {}});
  cases.push_back({"one node", GraphOf(1, {}), {0}});
  cases.push_back({"nodes without edges", GraphOf(3, {}), {0}});
  cases.push_back(
      {"example graph 1",
       cliques::ReadIdGraph(graph::ExampleGraph1().nodes, graph::ExampleGraph1().edges, 13),
       {0, 1, 3, 4}});
  cases.push_back(
      {"example graph 2",
       cliques::ReadIdGraph(graph::ExampleGraph2().nodes, graph::ExampleGraph2().edges, 8),
       {0, 1, 3, 4}});
  cases.push_back({"the 8 nodes of a list of several runs",
                   GraphOf(8, {{0, 7},
                               {1, 5},
                               {1, 6},
                               {2, 3},
                               {3, 4},
                               {3, 5},
                               {3, 6},
                               {3, 7},
                               {5, 6},
                               {5, 7},
                               {6, 7}}),
                   {3, 5, 6, 7}});
  // The later triangle has more neighbours, so a search by degree meets it first.
  cases.push_back({"two triangles, the first with fewer neighbours",
                   GraphOf(9, Joined(Joined(CliqueOn({0, 1, 2}), CliqueOn({3, 4, 5})),
                                     {{3, 6}, {4, 7}, {5, 8}, {6, 7}})),
                   {0, 1, 2}});
  cases.push_back({"a path of 4", GraphOf(4, {{0, 1}, {1, 2}, {2, 3}}), {0, 1}});
  cases.push_back({"a cycle of 5 with a chord",
                   GraphOf(5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {1, 4}}),
                   {0, 1, 4}});
  Edges ring;
  // The remainder closes the ring: node 129 is joined to 0. Some ring edges, such as 63-64, come
  // again from the clique, and entering them twice must change nothing.
  for (std::size_t i = 0; i < 130; ++i) ring.emplace_back(i, (i + 1) % 130);
  // With 64 ids to a word the members 10 and 63 lie in the first word, 64 and 127 in the second,
  // 128 and 129 in the third, so both edges of a word are covered.
  cases.push_back({"a 6-clique across three words in a ring of 130",
                   GraphOf(130, Joined(ring, CliqueOn({10, 63, 64, 127, 128, 129}))),
                   {10, 63, 64, 127, 128, 129}});
  // The limit itself is still allowed; one node more is refused, as the next test shows.
  std::vector<std::size_t> all(cliques::ExactNodeLimit);
  for (std::size_t id = 0; id < all.size(); ++id) all[id] = id;
  std::vector<std::uint32_t> allIds(all.begin(), all.end());
  cases.push_back({"the complete graph at the limit", GraphOf(all.size(), CliqueOn(all)), allIds});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(cliques::LargestCliqueSize(c.graph), c.first.size());
    EXPECT_EQ(cliques::FirstLargestClique(c.graph), c.first);
  }
}

// A graph that is too large gets 0 and an empty clique, though it has an edge. A caller must not
// read the 0 as a result, as it is also the answer for a graph without nodes.
TEST(LargestClique, TakesNoGraphBeyondTheListingsLimit) {
  const cliques::IdGraph graph = GraphOf(cliques::ExactNodeLimit + 1, {{0, 1}});
  EXPECT_EQ(cliques::LargestCliqueSize(graph), 0U);
  EXPECT_TRUE(cliques::FirstLargestClique(graph).empty());
}

// Every subset tried: the size of the largest clique.
std::size_t BruteForceSize(const cliques::IdGraph& graph) {
  const std::size_t n = graph.names.size();
  std::size_t largest = 0;
  // Each bit of the number stands for a node, so n has to stay below 32; the callers use 12 at
  // most, which makes 4095 subsets. The empty set is left out by starting at 1.
  for (std::uint32_t set = 1; set < (1U << n); ++set) {
    bool clique = true;
    for (std::size_t a = 0; a < n && clique; ++a) {
      for (std::size_t b = a + 1; b < n && clique; ++b) {
        // Only pairs with both nodes in the set count. For set = 11, binary 1011, these are 0-1,
        // 0-3 and 1-3, and the first one not joined ends both loops.
        if ((set >> a & 1U) && (set >> b & 1U)) clique = graph.neighbours[a].Has(b);
      }
    }
    if (clique) largest = std::max<std::size_t>(largest, std::popcount(set));
  }
  return largest;
}

TEST(LargestClique, AgreesWithEverySubsetOnSmallRandomGraphs) {
  std::mt19937 generator(41);
  for (int round = 0; round < 300; ++round) {
    // Sizes run from 1 to 12 and densities from 0.1 to 0.9, each in its own cycle: round 8 has 9
    // nodes at 0.9, round 9 has 10 nodes at 0.1.
    const std::size_t n = 1 + round % 12;
    const double p = 0.1 + 0.8 * (round % 9) / 8.0;
    const cliques::IdGraph graph = RandomGraph(n, p, generator);
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(cliques::LargestCliqueSize(graph), BruteForceSize(graph));
  }
}

TEST(LargestClique, AgreesWithTheListingsFirstCliqueOnRandomGraphs) {
  std::mt19937 generator(60);
  // The sizes 63, 64 and 65 lie around the edge of a 64-bit word. These graphs are too large for
  // trying every subset, so the listing is the reference here.
  const std::vector<std::pair<std::size_t, double>> settings = {
      {20, 0.5}, {40, 0.8},  {60, 0.9},  {63, 0.7},  {64, 0.7},
      {65, 0.6}, {100, 0.5}, {130, 0.3}, {200, 0.2}, {255, 0.1}};
  for (const auto& [n, p] : settings) {
    for (int round = 0; round < 3; ++round) {
      const cliques::IdGraph graph = RandomGraph(n, p, generator);
      const cliques::MaximalCliqueList listing(graph);
      SCOPED_TRACE("n = " + std::to_string(n) + ", p = " + std::to_string(p));
      EXPECT_EQ(cliques::LargestCliqueSize(graph), listing.LargestSize());
      // Several cliques may share the largest size. Both sides must pick the same one, so this
      // checks the choice among equals as well as the size.
      EXPECT_EQ(cliques::FirstLargestClique(graph), listing.MemberIds(0));
    }
  }
}

}  // namespace
