// SPDX-License-Identifier: MIT
#include "cliques/SearchExplanation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cliques/SearchRecording.h"
#include "graph/ExampleGraphs.h"
#include "support/Stores.h"

namespace {

using cliques::CandidateLook;
using cliques::SearchRecording;
using graph::AnalysisStore;
using Lines = std::vector<std::string>;

// Shows names unchanged, so the expected lines can use the node names of the graphs directly.
const cliques::NameText AsItIs = [](const std::string& name) { return name; };

AnalysisStore ExampleStore(const graph::ExampleGraph& example) {
  AnalysisStore store;
  graph::AppendExampleGraph(store, example);
  return store;
}

// The start, then every line of steps from first to last (counted from 1).
Lines Explained(const SearchRecording& recording, std::size_t first, std::size_t last) {
  Lines lines;
  // The sentence about dropped nodes belongs to no step, so it is added only when the range begins
  // with the first one.
  if (first == 1) lines.push_back(cliques::ExplainStart(recording, AsItIs));
  // Steps are counted from 1 here and from 0 in the recording: the range 13 to 18 reads indices 12
  // to 17. One step can give several lines, so the number of lines says nothing about the number
  // of steps.
  for (std::size_t i = first - 1; i < last; ++i) {
    for (std::string& line : cliques::ExplainStep(recording, i, AsItIs)) lines.push_back(line);
  }
  return lines;
}

// The whole search, including the sentence about dropped nodes. Without steps, only that sentence
// is left.
Lines Explained(const SearchRecording& recording) {
  return Explained(recording, 1, recording.Steps().size());
}

// The end of the sentence that opens each round; the name of the start node goes before it.
const std::string NewRound = ", B hält alle übrigen Knoten.";

// Two ways for a round to end are shown: no candidate is left, or K is down to two nodes. In
// between, K loses its last member and the pass starts over, which gives rejected candidates
// another chance.
TEST(SearchExplanation, ExampleGraph2SaysWhyKShrinksAndWhenARoundEnds) {
  const SearchRecording recording = cliques::RecordSearch(ExampleStore(graph::ExampleGraph2()));
  // Steps 1 to 6 are the whole round of node 0. 2 keeps 3 and 4 out, so step 4 records (0-1-2) and
  // 2 leaves K. Now 3 and 4 both fit, and step 6 records (0-1-3-4). 4 leaves as well, but B is
  // empty by then, so the round ends although K still has three nodes.
  EXPECT_EQ(
      Explained(recording, 1, 6),
      (Lines{"Jeder Knoten hat eine Kante, keiner fällt weg.",
             "Neue Runde: K beginnt mit dem Startknoten 0" + NewRound,
             "Ist 1 mit allen Knoten von K verbunden?",
             "Ja: 1 kommt zu K.",
             "Ist 2 mit allen Knoten von K verbunden?",
             "Ja: 2 kommt zu K.",
             "Ist 3 mit allen Knoten von K verbunden?",
             "Nein: 3 ist nicht mit 2 verbunden und bleibt draußen.",
             "Ist 4 mit allen Knoten von K verbunden?",
             "Nein: 4 ist nicht mit 2 verbunden und bleibt draußen.",
             "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (0-1-2).",
             "2 verlässt K und kommt in dieser Runde nicht zurück.",
             "Der nächste Durchlauf beginnt wieder beim ersten Kandidaten von B.",
             "Ist 3 mit allen Knoten von K verbunden?",
             "Ja: 3 kommt zu K.",
             "Ist 4 mit allen Knoten von K verbunden?",
             "Ja: 4 kommt zu K.",
             "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (0-1-3-4).",
             "4 verlässt K und kommt in dieser Runde nicht zurück.",
             "B ist leer: die Runde mit Startknoten 0 ist zu Ende."}));
  // The round of node 2 ends the other way. The start node itself keeps 3 and 4 out, so taking 1
  // away does not help: steps 17 and 18 reject both again, and with (2-0) recorded K has only two
  // nodes. The range does not begin at 1, so the sentence about dropped nodes is absent.
  EXPECT_EQ(Explained(recording, 13, 18),
            (Lines{"Neue Runde: K beginnt mit dem Startknoten 2" + NewRound,
                   "Ist 0 mit allen Knoten von K verbunden?", "Ja: 0 kommt zu K.",
                   "Ist 1 mit allen Knoten von K verbunden?", "Ja: 1 kommt zu K.",
                   "Ist 3 mit allen Knoten von K verbunden?",
                   "Nein: 3 ist nicht mit 2 verbunden und bleibt draußen.",
                   "Ist 4 mit allen Knoten von K verbunden?",
                   "Nein: 4 ist nicht mit 2 verbunden und bleibt draußen.",
                   "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (2-0-1).",
                   "1 verlässt K und kommt in dieser Runde nicht zurück.",
                   "Der nächste Durchlauf beginnt wieder beim ersten Kandidaten von B.",
                   "Ist 3 mit allen Knoten von K verbunden?",
                   "Nein: 3 ist nicht mit 2 verbunden und bleibt draußen.",
                   "Ist 4 mit allen Knoten von K verbunden?",
                   "Nein: 4 ist nicht mit 2 verbunden und bleibt draußen.",
                   "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (2-0).",
                   "K hat nur noch zwei Knoten: die Runde mit Startknoten 2 ist zu Ende."}));
  // Step 30 is the last one, and the sentence about the end of the search comes after the one that
  // closes its round.
  EXPECT_EQ(Explained(recording, 30, 30).back(), "Damit ist die Suche zu Ende.");
}

TEST(SearchExplanation, ExampleGraph1NamesTheMemberARejectedCandidateMisses) {
  // In the round of node 7, 6 is another candidate that is joined to 7 and still fails because of
  // 4. An explanation that looked at the start node alone would get both 6 and 8 wrong.
  const SearchRecording recording = cliques::RecordSearch(ExampleStore(graph::ExampleGraph1()));
  // The round of start node 7, whose 4 keeps 8 out: the missing edge is 8-4, not 8-7.
  std::size_t first = 0;
  while (recording.Nodes()[recording.Steps()[first].start] != "7") ++first;
  // first is an index from 0, so first + 1 is the number of the round's first step. The graph has
  // nine nodes, all with an edge, which leaves eight candidates. One pass over them ends with K =
  // (7-4), so these eight steps are the complete round.
  EXPECT_EQ(Explained(recording, first + 1, first + 8),
            (Lines{"Neue Runde: K beginnt mit dem Startknoten 7" + NewRound,
                   "Ist 0 mit allen Knoten von K verbunden?",
                   "Nein: 0 ist nicht mit 7 verbunden und bleibt draußen.",
                   "Ist 1 mit allen Knoten von K verbunden?",
                   "Nein: 1 ist nicht mit 7 verbunden und bleibt draußen.",
                   "Ist 2 mit allen Knoten von K verbunden?",
                   "Nein: 2 ist nicht mit 7 verbunden und bleibt draußen.",
                   "Ist 3 mit allen Knoten von K verbunden?",
                   "Nein: 3 ist nicht mit 7 verbunden und bleibt draußen.",
                   "Ist 4 mit allen Knoten von K verbunden?", "Ja: 4 kommt zu K.",
                   "Ist 5 mit allen Knoten von K verbunden?",
                   "Nein: 5 ist nicht mit 7 verbunden und bleibt draußen.",
                   "Ist 6 mit allen Knoten von K verbunden?",
                   "Nein: 6 ist nicht mit 4 verbunden und bleibt draußen.",
                   "Ist 8 mit allen Knoten von K verbunden?",
                   "Nein: 8 ist nicht mit 4 verbunden und bleibt draußen.",
                   "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (7-4).",
                   "K hat nur noch zwei Knoten: die Runde mit Startknoten 7 ist zu Ende."}));
}

// Each graph is small enough to follow by hand and brings out one kind of sentence: dropped nodes
// in the singular and the plural, rounds that end with two members or with one, and the member
// that a rejection names.
TEST(SearchExplanation, SmallGraphsExplainedMoveByMove) {
  // expected holds the lines from the start of the search and may stop before its end; the lines
  // after that are not compared.
  struct Case {
    const char* name;
    AnalysisStore store;
    Lines expected;
  };
  // In the second graph, a takes b but not c, so its round ends at two members with c still in B.
  // In the third, the loop 0-0 counts as an edge and keeps 0 from being dropped, but joins it to
  // no other node, so its round records (0). The last case lists only the round of node 0: 3 fails
  // because of 2 and joins once 2 has left.
  const std::vector<Case> cases{
      {"a node without edges",
       testsupport::StoreOf({"0", "1", "2"}, {"0-2"}),
       {"Ohne Kante, daher vorab gestrichen: 1.",
        "Neue Runde: K beginnt mit dem Startknoten 0" + NewRound,
        "Ist 2 mit allen Knoten von K verbunden?", "Ja: 2 kommt zu K.",
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (0-2).",
        "K hat nur noch zwei Knoten: die Runde mit Startknoten 0 ist zu Ende.",
        "Neue Runde: K beginnt mit dem Startknoten 2" + NewRound,
        "Ist 0 mit allen Knoten von K verbunden?", "Ja: 0 kommt zu K.",
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (2-0).",
        "K hat nur noch zwei Knoten: die Runde mit Startknoten 2 ist zu Ende.",
        "Damit ist die Suche zu Ende."}},
      {"two nodes without edges, and a round ending at two members with candidates left",
       testsupport::StoreOf({"a", "x", "b", "y", "c"}, {"a-b", "b-c"}),
       {"Ohne Kanten, daher vorab gestrichen: x, y.",
        "Neue Runde: K beginnt mit dem Startknoten a" + NewRound,
        "Ist b mit allen Knoten von K verbunden?",
        "Ja: b kommt zu K.",
        "Ist c mit allen Knoten von K verbunden?",
        "Nein: c ist nicht mit a verbunden und bleibt draußen.",
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (a-b).",
        "K hat nur noch zwei Knoten: die Runde mit Startknoten a ist zu Ende.",
        "Neue Runde: K beginnt mit dem Startknoten b" + NewRound,
        "Ist a mit allen Knoten von K verbunden?",
        "Ja: a kommt zu K.",
        "Ist c mit allen Knoten von K verbunden?",
        "Nein: c ist nicht mit a verbunden und bleibt draußen.",
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (b-a).",
        "K hat nur noch zwei Knoten: die Runde mit Startknoten b ist zu Ende.",
        "Neue Runde: K beginnt mit dem Startknoten c" + NewRound,
        "Ist a mit allen Knoten von K verbunden?",
        "Nein: a ist nicht mit c verbunden und bleibt draußen.",
        "Ist b mit allen Knoten von K verbunden?",
        "Ja: b kommt zu K.",
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (c-b).",
        "K hat nur noch zwei Knoten: die Runde mit Startknoten c ist zu Ende.",
        "Damit ist die Suche zu Ende."}},
      {"a loop leaves a clique of one",
       testsupport::StoreOf({"0", "1", "2"}, {"0-0", "1-2"}),
       {"Jeder Knoten hat eine Kante, keiner fällt weg.",
        "Neue Runde: K beginnt mit dem Startknoten 0" + NewRound,
        "Ist 1 mit allen Knoten von K verbunden?",
        "Nein: 1 ist nicht mit 0 verbunden und bleibt draußen.",
        "Ist 2 mit allen Knoten von K verbunden?",
        "Nein: 2 ist nicht mit 0 verbunden und bleibt draußen.",
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (0).",
        "K hat nur einen Knoten: die Runde mit Startknoten 0 ist zu Ende.",
        "Neue Runde: K beginnt mit dem Startknoten 1" + NewRound,
        "Ist 0 mit allen Knoten von K verbunden?",
        "Nein: 0 ist nicht mit 1 verbunden und bleibt draußen.",
        "Ist 2 mit allen Knoten von K verbunden?",
        "Ja: 2 kommt zu K.",
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (1-2).",
        "K hat nur noch zwei Knoten: die Runde mit Startknoten 1 ist zu Ende.",
        "Neue Runde: K beginnt mit dem Startknoten 2" + NewRound,
        "Ist 0 mit allen Knoten von K verbunden?",
        "Nein: 0 ist nicht mit 2 verbunden und bleibt draußen.",
        "Ist 1 mit allen Knoten von K verbunden?",
        "Ja: 1 kommt zu K.",
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (2-1).",
        "K hat nur noch zwei Knoten: die Runde mit Startknoten 2 ist zu Ende.",
        "Damit ist die Suche zu Ende."}},
      {"a rejection in a clique of three names the member it misses",
       testsupport::StoreOf({"0", "1", "2", "3"}, {"0-1", "0-2", "1-2", "0-3", "1-3"}),
       {"Jeder Knoten hat eine Kante, keiner fällt weg.",
        "Neue Runde: K beginnt mit dem Startknoten 0" + NewRound,
        "Ist 1 mit allen Knoten von K verbunden?", "Ja: 1 kommt zu K.",
        "Ist 2 mit allen Knoten von K verbunden?", "Ja: 2 kommt zu K.",
        "Ist 3 mit allen Knoten von K verbunden?",
        "Nein: 3 ist nicht mit 2 verbunden und bleibt draußen.",
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (0-1-2).",
        "2 verlässt K und kommt in dieser Runde nicht zurück.",
        "Der nächste Durchlauf beginnt wieder beim ersten Kandidaten von B.",
        "Ist 3 mit allen Knoten von K verbunden?", "Ja: 3 kommt zu K.",
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (0-1-3).",
        "3 verlässt K und kommt in dieser Runde nicht zurück.",
        "B ist leer: die Runde mit Startknoten 0 ist zu Ende."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case records its own store, so no state passes from one graph to the next.
    const SearchRecording recording = cliques::RecordSearch(c.store);
    Lines lines = Explained(recording);
    // Only a longer result is cut. Resizing a shorter one would pad it with empty strings and blur
    // the message about the missing lines.
    if (lines.size() > c.expected.size()) lines.resize(c.expected.size());
    EXPECT_EQ(lines, c.expected);
  }
}

// Names reach the sentences only through the caller's function. This matters most for the recorded
// clique, where each member has to be shortened by itself: cutting the finished text (longname-b)
// would lose b.
TEST(SearchExplanation, NamesComeAsTheCallerShowsThem) {
  // lone has no edge and is dropped, so it appears in the start sentence. The other two are joined
  // and give a round with a single candidate.
  const SearchRecording recording =
      cliques::RecordSearch(testsupport::StoreOf({"longname", "b", "lone"}, {"longname-b"}));
  // Names of more than four characters are cut to two and an ellipsis: longname becomes lo…, while
  // lone has exactly four and stays whole.
  const cliques::NameText shortened = [](const std::string& name) {
    return name.size() > 4 ? name.substr(0, 2) + "…" : name;
  };
  EXPECT_EQ(cliques::ExplainStart(recording, shortened),
            "Ohne Kante, daher vorab gestrichen: lone.");
  // The first step gives the line of the new round, the question, the answer and then, at index 3,
  // the end of the pass, since b is the only candidate.
  EXPECT_EQ(cliques::ExplainStep(recording, 0, shortened)[3],
            "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird (lo…-b).");
}

// An accepted candidate leaves B at once, so whatever still stands before the tested position must
// have been turned down in this pass. That is why a step needs no list of rejections.
TEST(SearchExplanation, CandidatesBeforeTheOneUnderTestWereRejectedInThisPass) {
  // LookOf gets just a step and a position, so a step with nothing but next set is enough and no
  // graph has to be searched.
  cliques::SearchStep step;
  step.next = 2;
  EXPECT_EQ(cliques::LookOf(step, 0), CandidateLook::Rejected);
  EXPECT_EQ(cliques::LookOf(step, 1), CandidateLook::Rejected);
  EXPECT_EQ(cliques::LookOf(step, 2), CandidateLook::UnderTest);
  // Positions after next have not had their turn in this pass, even if an earlier pass rejected
  // them.
  EXPECT_EQ(cliques::LookOf(step, 3), CandidateLook::ToTest);
}

}  // namespace
