// SPDX-License-Identifier: MIT
#include "lesson/AnswerCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cliques/IdGraph.h"
#include "graph/EditHistory.h"
#include "graph/ExampleGraphs.h"
#include "lesson/GreedyTrap.h"
#include "support/Stores.h"

namespace {

// Runs typed answers through the lesson's answer check and compares the verdict and the whole
// German message. A store comes from an example graph, from the replayed trap or from a short node
// and edge list. ExpectVerdicts then builds the id graph from that same store and checks one table
// row after another, so graph and answers vary while the check stays the same.
graph::AnalysisStore ExampleStore(const graph::ExampleGraph& example) {
  return testsupport::StoreOf(example.nodes, example.edges);
}

// The steps are replayed through an edit history first, and the store is then built from the graph
// that Present holds after the last of them.
graph::AnalysisStore TrapStore() {
  graph::EditHistory history(true);
  history.StartOver(lesson::GreedyTrapSteps());
  return testsupport::StoreOf(history.Present().store.NodeList, history.Present().store.EdgeList);
}

struct AnswerCase {
  std::size_t station;  // counted from 1, as the window shows it
  const char* answer;
  bool right;
  std::string message;
};

// The expectations do not stop the loop, so one wrong row does not hide the rows after it.
void ExpectVerdicts(const graph::AnalysisStore& store, const std::vector<AnswerCase>& cases) {
  for (const AnswerCase& c : cases) {
    // Station 4 is read at index 3. A station of 0 would wrap round to a huge index, so rows start
    // at 1.
    const lesson::Task& task = lesson::Stations()[c.station - 1].task;
    const lesson::Verdict verdict = lesson::CheckAnswer(
        task, store, cliques::ReadIdGraph(store.NodeList, store.EdgeList, store.EdgeList.Count()),
        c.answer);
    EXPECT_EQ(verdict.right, c.right) << c.station << ": " << c.answer;
    EXPECT_EQ(verdict.message, c.message) << c.station << ": " << c.answer;
  }
}

// Brackets, hyphens, commas and spaces all separate names, and the reply lists the nodes in
// ascending order: (4-3-0) comes back as (0-3-4). A repeated node counts once, so 0 0 1 is two
// nodes. The hint follows a missing edge, not a wrong count.
TEST(AnswerCheck, ACliqueOfThreeOnExampleGraphOne) {
  const std::string hint = " Tipp: „Clique prüfen“ zeigt gestrichelt, welche Kante fehlt.";
  ExpectVerdicts(ExampleStore(graph::ExampleGraph1()),
                 {
                     {1, "0 1 3", true, "Richtig: (0-1-3) ist eine Clique mit 3 Knoten."},
                     {1, " (4-3-0) ", true, "Richtig: (0-3-4) ist eine Clique mit 3 Knoten."},
                     {1, "2, 4, 5", true, "Richtig: (2-4-5) ist eine Clique mit 3 Knoten."},
                     {1, "0 1 2", false, "Keine Clique: 0 und 2 sind nicht verbunden." + hint},
                     {1, "0 1", false, "Das sind 2 Knoten, gesucht sind 3."},
                     {1, "0 1 3 4", false, "Das sind 4 Knoten, gesucht sind 3."},
                     {1, "0 0 1", false, "Das sind 2 Knoten, gesucht sind 3."},
                     {1, "0 1 9", false, "„9“ ist kein Knoten dieses Graphen."},
                     {1, "  ", false, "Noch keine Knoten gewählt."},
                 });
}

// In 0 6 7 3 five of the six pairs are joined and 0-3 alone is missing. The numbers are 5·4/2 = 10
// pairs, where 20 counts each pair twice, and 2 to the power of 10 = 1024 choices. A sign or a
// word is answered as no number, and yes or no may be written in either case.
TEST(AnswerCheck, TheTrapsFourCliqueTheNumbersAndTheYesOrNoQuestions) {
  const std::string trapHint =
      " Tipp: Die vier Knoten hängen eng zusammen; jeder hat drei Kanten zu den anderen.";
  ExpectVerdicts(
      TrapStore(),
      {
          {3, "3 5 6 7", true, "Richtig: (3-5-6-7) ist eine Clique mit 4 Knoten."},
          {3, "0 6 7 3", false, "Keine Clique: 0 und 3 sind nicht verbunden." + trapHint},
          {3, "0 6 7", false, "Das sind 3 Knoten, gesucht sind 4."},
          {4, "4", true, "Richtig!"},
          {4, "3", false,
           "Nicht ganz. Tipp: Die erste Zeile unter der Liste im Fenster „Exakte Lösung“ nennt "
           "die Größe."},
          {4, "vier", false, "Bitte eine Zahl eingeben, zum Beispiel 7."},
          {4, "-4", false, "Bitte eine Zahl eingeben, zum Beispiel 7."},
          {5, "10", true, "Richtig!"},
          {5, "20", false,
           "Nicht ganz. Tipp: Jeder der 5 Knoten bildet mit jedem anderen ein Paar; jedes Paar "
           "zählt nur einmal."},
          {6, "Ja", true, "Richtig!"},
          {6, "nein", false,
           "Nicht ganz. Tipp: Eine Belegung von a und b suchen, die alle drei Klauseln wahr "
           "macht."},
          {6, "vielleicht", false, "Bitte mit Ja oder Nein antworten."},
          {7, "1024", true, "Richtig!"},
          {7, "100", false,
           "Nicht ganz. Tipp: Jeder Knoten ist dabei oder nicht; das sind zehnmal zwei "
           "Möglichkeiten."},
          {8, " JA ", true, "Richtig!"},
          {8, "Nein", false,
           "Nicht ganz. Tipp: „Existenz:“ im Hauptfenster liest nur die Liste der gierigen "
           "Suche. Was sagt „Exakte Lösung“?"},
      });
}

// The same answer, 12, is right on one graph and wrong on the other, so the expected number cannot
// be a constant of the task.
TEST(AnswerCheck, CountsTheRecordsOfTheGraphAsItIsNow) {
  const std::string hint =
      "Nicht ganz. Tipp: „Zum Ende“ im Fenster „Suche Schritt für Schritt“ und dann die "
      "notierten Cliquen zählen.";
  ExpectVerdicts(ExampleStore(graph::ExampleGraph2()),
                 {{2, "12", true, "Richtig!"}, {2, "24", false, hint}});
  ExpectVerdicts(ExampleStore(graph::ExampleGraph1()),
                 {{2, "19", true, "Richtig!"}, {2, "12", false, hint}});
}

TEST(AnswerCheck, TheLargestCliqueIsThatOfTheGraphShown) {
  ExpectVerdicts(ExampleStore(graph::ExampleGraph2()),
                 {{4, "4", true, "Richtig!"}, {8, "Ja", true, "Richtig!"}});
  // On the path 0-1-2 the ends are not joined, so the largest clique is a single edge with 2
  // nodes, and the answer to station 8 turns to no.
  ExpectVerdicts(testsupport::StoreOf({"0", "1", "2"}, {"0-1", "1-2"}),
                 {{4, "2", true, "Richtig!"}, {8, "Nein", true, "Richtig!"}});
}

}  // namespace
