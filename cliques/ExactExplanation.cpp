// SPDX-License-Identifier: MIT
#include "ExactExplanation.h"

#include <algorithm>

#include "platform/GermanNumbers.h"

namespace cliques {

namespace {

// Puts the recorded moves of the exact listing, and the cost of three ways to the answer, into
// German sentences. ExplainExactStep takes one step of a recording and picks the sentence by its
// kind; the helpers turn node ids into names, each passed through the caller's nameText.
// WorkComparison needs no recording: it writes its lines from the counts in WorkOfThreeWays, and
// PowerOfTwo supplies the number of subsets.
std::string Listed(const ExactRecording& recording, std::span<const std::uint32_t> nodes,
                   const NameText& nameText) {
  std::string text;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) text += ", ";
    text += nameText(recording.Names()[nodes[i]]);
  }
  return text;
}

std::string CliqueOf(const ExactRecording& recording, std::span<const std::uint32_t> nodes,
                     const NameText& nameText) {
  std::string text = "(";
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) text += '-';
    text += nameText(recording.Names()[nodes[i]]);
  }
  return text + ")";
}

// Only 1 takes the singular, so 0 gets the plural. The caller passes both forms in the case its
// sentence needs, such as "Aufrufen" after "in".
std::string Counted(std::uint64_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string SetText(const ExactRecording& recording, std::span<const std::uint32_t> nodes,
                    const NameText& nameText) {
  return "{" + Listed(recording, nodes, nameText) + "}";
}

std::string ExplainExactStep(const ExactRecording& recording, std::size_t i,
                             const NameText& nameText) {
  const ExactStep& step = recording.Steps()[i];
  // Looked up before the kind is known, so step.node must be a valid place in Names() even for
  // kinds like Call and Return, whose sentences leave it out. i must likewise be a valid step.
  const std::string node = nameText(recording.Names()[step.node]);
  const std::string call = std::to_string(step.call);
  switch (step.kind) {
    case ExactStep::Kind::Call:
      return "Aufruf " + call + ": R = " + SetText(recording, step.clique, nameText) +
             " soll wachsen, mit den Kandidaten P = " +
             SetText(recording, step.candidates, nameText) +
             "; X = " + SetText(recording, step.excluded, nameText) +
             " hält die Knoten, deren Cliquen schon gefunden sind.";
    case ExactStep::Kind::Pivot:
      if (step.others.empty()) {
        return "Pivot ist " + node + ". Kein Kandidat ist mit " + node +
               " verbunden, also bekommt jeder einen eigenen Zweig.";
      }
      // If a clique holds neither the pivot nor a node unjoined to it, the pivot could still be
      // added, so the clique is not maximal. That is why the joined candidates can be skipped. The
      // verb follows their number.
      return "Pivot ist " + node + ". Jede maximale Clique enthält " + node +
             " oder einen Knoten, der nicht mit " + node + " verbunden ist. Darum " +
             (step.others.size() == 1 ? "bekommt " : "bekommen ") +
             Listed(recording, step.others, nameText) + " (mit " + node +
             " verbunden) keinen eigenen Zweig.";
    case ExactStep::Kind::Branch:
      return "Zweig mit " + node + ": R wird " + SetText(recording, step.clique, nameText) +
             ", in P und X bleiben nur die Nachbarn von " + node + ".";
    case ExactStep::Kind::Report:
      return "R kann nicht mehr wachsen, und kein Knoten aus X erweitert R: die maximale Clique " +
             CliqueOf(recording, step.clique, nameText) + " wird gemeldet.";
    case ExactStep::Kind::Blocked:
      return "R kann nicht mehr wachsen, aber " + Listed(recording, step.others, nameText) +
             " aus X erweitert R: " + CliqueOf(recording, step.clique, nameText) +
             " ist nicht maximal und steckt in einer schon gefundenen Clique.";
    case ExactStep::Kind::Exclude:
      return "Die Cliquen mit " + node + " sind gefunden: " + node + " wandert von P nach X.";
    case ExactStep::Kind::Return:
      // Calls are numbered from 1, so 0 says that no call is left to go back to.
      if (step.returnsTo == 0) return "Aufruf " + call + " ist fertig: die Suche ist zu Ende.";
      return "Aufruf " + call + " ist fertig, weiter in Aufruf " + std::to_string(step.returnsTo) +
             ".";
  }
  return {};
}

// Works on text because the number outgrows 64 bits from n = 64 on. For n = 0 the loop does not
// run and "1" remains.
std::string PowerOfTwo(std::size_t n) {
  // Least significant digit first while doubling.
  std::string digits = "1";
  for (std::size_t i = 0; i < n; ++i) {
    int carry = 0;
    // 16 is held as "61": 6 doubles to 12, leaving 2 and carry 1, then 1 doubles to 2 plus the
    // carry, 3. "23" read backwards is 32.
    for (char& digit : digits) {
      const int doubled = (digit - '0') * 2 + carry;
      digit = static_cast<char>('0' + doubled % 10);
      carry = doubled / 10;
    }
    // The carry is at most 1, as 9 doubled plus 1 is 19, so one new digit is enough: 64 becomes
    // 128 this way.
    if (carry > 0) digits += static_cast<char>('0' + carry);
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::vector<std::string> WorkComparison(const WorkOfThreeWays& work) {
  // A check that gave up has counted somewhat past its budget, so the budget is shown as a lower
  // bound. This holds only if subsetBudget is the budget CheckEverySubset was run with.
  const std::string subsetTests =
      work.subsets.finished
          ? Counted(work.subsets.adjacencyTests, "Verbindungstest", "Verbindungstests")
          : "mehr als " + std::to_string(work.subsetBudget) + " Verbindungstests";
  // The subset count includes the empty set, so no nodes give 2^0 = 1 and the singular.
  return {
      "Exakte Suche: " + Counted(work.exactTests, "Verbindungstest", "Verbindungstests") + " in " +
          Counted(work.exactCalls, "Aufruf", "Aufrufen") + ".",
      "Suche von „Berechnen!“: " +
          Counted(work.greedyTests, "Verbindungstest", "Verbindungstests") + ".",
      "Jede Teilmenge prüfen: " + subsetTests + " (es gibt 2^" + std::to_string(work.nodes) +
          " = " + PowerOfTwo(work.nodes) + (work.nodes == 0 ? " Teilmenge)." : " Teilmengen)."),
  };
}

}  // namespace cliques
