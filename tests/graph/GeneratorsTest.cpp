// SPDX-License-Identifier: MIT
#include "graph/Generators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using graph::GeneratorKind;
using graph::GeneratorParameters;

// The steps as one line: "P<number>" per node, "E" for the erasing,
// "<first>-<second>" per edge. Where the nodes go is the placement's test.
std::string Described(const graph::EditSteps& steps) {
  std::string text;
  for (const graph::EditStep& step : steps) {
    if (!text.empty()) text += ' ';
    if (const auto* place = std::get_if<graph::PlaceNode>(&step)) {
      text += 'P' + std::to_string(place->number);
    } else if (const auto* join = std::get_if<graph::JoinNodes>(&step)) {
      text += std::to_string(join->first) + '-' + std::to_string(join->second);
    } else {
      // Whatever is neither a placing nor a joining lands here, so a further kind of step would
      // also read as E.
      text += 'E';
    }
  }
  return text;
}

// One generator call and its steps as Described writes them. Parameters a case does not name keep
// their defaults.
struct Case {
  GeneratorKind kind;
  GeneratorParameters parameters;
  std::string steps;
};

class Generators : public ::testing::TestWithParam<Case> {};

TEST_P(Generators, PlaceTheNodesInOrderEraseTheLabelsThenJoin) {
  EXPECT_EQ(Described(graph::Generate(GetParam().kind, GetParam().parameters)), GetParam().steps);
}

// Edges are expected by their smaller node first and then by the other, so the edge closing a
// cycle of 4 stands second, as 0-3, not last. In the multipartite graph a node's part is its
// number modulo the parts: with 2 parts of 2, nodes 0 and 2 share one and 1 and 3 the other, which
// leaves out 0-2 and 1-3. The random lines hold for their seeds; 0 percent gives no pair and 100
// percent every pair.
INSTANTIATE_TEST_SUITE_P(
    SmallGraphs, Generators,
    ::testing::Values(
        Case{GeneratorKind::Complete, {.nodes = 4}, "P0 P1 P2 P3 E 0-1 0-2 0-3 1-2 1-3 2-3"},
        Case{GeneratorKind::Complete, {.nodes = 1}, "P0 E"},
        Case{GeneratorKind::Cycle, {.nodes = 4}, "P0 P1 P2 P3 E 0-1 0-3 1-2 2-3"},
        Case{GeneratorKind::Cycle, {.nodes = 3}, "P0 P1 P2 E 0-1 0-2 1-2"},
        Case{GeneratorKind::Path, {.nodes = 4}, "P0 P1 P2 P3 E 0-1 1-2 2-3"},
        Case{GeneratorKind::Star, {.nodes = 4}, "P0 P1 P2 P3 E 0-1 0-2 0-3"},
        Case{GeneratorKind::Multipartite,
             {.parts = 2, .partSize = 2},
             "P0 P1 P2 P3 E 0-1 0-3 1-2 2-3"},
        Case{GeneratorKind::Multipartite, {.parts = 3, .partSize = 1}, "P0 P1 P2 E 0-1 0-2 1-2"},
        Case{GeneratorKind::Random,
             {.nodes = 5, .percent = 50, .seed = 7},
             "P0 P1 P2 P3 P4 E 0-1 0-2 0-4 1-2 2-3 3-4"},
        Case{GeneratorKind::Random,
             {.nodes = 6, .percent = 30, .seed = 2024},
             "P0 P1 P2 P3 P4 P5 E 0-5 1-3 1-5 2-4 2-5"},
        Case{GeneratorKind::Random, {.nodes = 3, .percent = 0, .seed = 5}, "P0 P1 P2 E"},
        Case{GeneratorKind::Random,
             {.nodes = 3, .percent = 100, .seed = 5},
             "P0 P1 P2 E 0-1 0-2 1-2"},
        // The clique 2, 4, 5 in a graph of chance 0.2.
        Case{GeneratorKind::PlantedClique,
             {.nodes = 6, .percent = 20, .cliqueSize = 3, .seed = 1},
             "P0 P1 P2 P3 P4 P5 E 0-2 0-3 1-2 1-4 2-3 2-4 2-5 4-5"}));

TEST(GeneratorsAtTheirLimits, FifteenNodesInFiveColumnsOfThree) {
  const graph::EditSteps steps =
      graph::Generate(GeneratorKind::Multipartite, {.parts = 5, .partSize = 3});
  // Five columns make 10 pairs of columns, and each pair gives 3 * 3 edges, hence 90; the 15 are
  // the placings and the 1 is the erasing.
  ASSERT_EQ(steps.size(), 15u + 1u + 90u);
  // A node is joined to every node outside its column, never to one inside.
  for (const graph::EditStep& step : steps) {
    if (const auto* join = std::get_if<graph::JoinNodes>(&step)) {
      // The column is the remainder by 5, so 0, 5 and 10 stand in one column and an edge 0-5 would
      // fail here.
      EXPECT_NE(join->first % 5, join->second % 5) << join->first << "-" << join->second;
    }
  }
  // Index 14 is the last placing, just before the erasing; std::get throws if another kind of step
  // stands there.
  EXPECT_EQ(std::get<graph::PlaceNode>(steps[14]).number, 14);
}

TEST(GeneratorsAtTheirLimits, RefuseWhatDoesNotFitWithAMessageAndNoSteps) {
  struct Refused {
    GeneratorKind kind;
    GeneratorParameters parameters;
    const char* message;
  };
  // Several entries lie one past a limit: 16 nodes, 4 * 4 = 16 in columns, 101 percent, seed
  // 1000000, a clique of 6 in 5 nodes.
  for (const Refused& refused : {
           Refused{GeneratorKind::Complete,
                   {.nodes = 16},
                   "Nur 1 bis 15 Knoten passen auf das Raster!"},
           Refused{GeneratorKind::Star, {.nodes = 0}, "Nur 1 bis 15 Knoten passen auf das Raster!"},
           Refused{GeneratorKind::Cycle, {.nodes = 2}, "Ein Kreis braucht mindestens 3 Knoten!"},
           Refused{GeneratorKind::Multipartite,
                   {.parts = 4, .partSize = 4},
                   "Nur 1 bis 15 Knoten passen auf das Raster!"},
           Refused{GeneratorKind::Multipartite,
                   {.parts = 0, .partSize = 3},
                   "Mindestens ein Teil mit einem Knoten!"},
           Refused{
               GeneratorKind::Random, {.nodes = 5, .percent = 101}, "p liegt zwischen 0 und 1!"},
           Refused{GeneratorKind::Random,
                   {.nodes = 5, .seed = 1000000},
                   "Der Startwert reicht von 0 bis 999999!"},
           Refused{GeneratorKind::PlantedClique,
                   {.nodes = 5, .cliqueSize = 6},
                   "Die Clique hat höchstens so viele Knoten wie der Graph!"},
       }) {
    // Both functions must refuse by themselves: the message comes from GeneratorProblem, while
    // Generate shows the refusal only by returning no steps, not even the erasing that a graph of
    // one node still has.
    EXPECT_EQ(graph::GeneratorProblem(refused.kind, refused.parameters), refused.message);
    EXPECT_TRUE(graph::Generate(refused.kind, refused.parameters).empty());
  }
  // 5 * 3 = 15 nodes and a cycle of 15 fill the limit exactly and must raise no problem.
  EXPECT_FALSE(graph::GeneratorProblem(GeneratorKind::Multipartite, {.parts = 5, .partSize = 3}));
  EXPECT_FALSE(graph::GeneratorProblem(GeneratorKind::Cycle, {.nodes = 15}));
}

// Beyond the grid by the generator's own rule: the same seed, the same pairs.
TEST(RandomGraph, DrawsEachPairOnceFromTheSeedAsTheGeneratorDoes) {
  // Seed 7 and 50 percent are those of the first random case above, so the same six of the ten
  // pairs must come out, in the same order.
  platform::Random random(7);
  const graph::AnalysisStore store = graph::RandomGraph(5, 50, random);
  EXPECT_EQ(std::vector<std::string>(store.NodeList.begin(), store.NodeList.end()),
            (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_EQ(std::vector<std::string>(store.EdgeList.begin(), store.EdgeList.end()),
            (std::vector<std::string>{"0-1", "0-2", "0-4", "1-2", "2-3", "3-4"}));
  EXPECT_EQ(
      Described(graph::Generate(GeneratorKind::Random, {.nodes = 5, .percent = 50, .seed = 7})),
      "P0 P1 P2 P3 P4 E 0-1 0-2 0-4 1-2 2-3 3-4");
}

}  // namespace
