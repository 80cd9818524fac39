// SPDX-License-Identifier: MIT
#include "SearchExplanation.h"

namespace cliques {

namespace {

// Turns a recorded search into German sentences, one step at a time. ExplainStep reads a
// SearchStep together with the running total of the step before it, and takes the reasons (missing
// neighbour, dropped member, end of round) from the step's optional fields. Node ids become text
// through NameOf, which looks the name up in the recording and then applies nameText. The
// recording is only read, so any step can be explained on its own and in any order.
std::string NameOf(const SearchRecording& recording, std::uint32_t node, const NameText& nameText) {
  return nameText(recording.Nodes()[node]);
}

std::string Listed(const platform::TextList& names, const NameText& nameText) {
  std::string text;
  for (std::size_t i = 0; i < names.Count(); ++i) {
    if (i > 0) text += ", ";
    text += nameText(names[i]);
  }
  return text;
}

// Needs step.roundEnded to be set, since it is dereferenced without a check; ExplainStep calls it
// only then.
std::string RoundEndText(const SearchRecording& recording, const SearchStep& step,
                         const NameText& nameText) {
  const std::string start = NameOf(recording, step.start, nameText);
  if (*step.roundEnded == RoundEnd::NoCandidatesLeft)
    return "B ist leer: die Runde mit Startknoten " + start + " ist zu Ende.";
  // The step ended a pass, so the last clique recorded by then is K: with recordedAfter 3 it is
  // entry 2.
  const std::size_t members = recording.RecordedCliques()[step.recordedAfter - 1].size();
  return std::string(members == 2 ? "K hat nur noch zwei Knoten" : "K hat nur einen Knoten") +
         ": die Runde mit Startknoten " + start + " ist zu Ende.";
}

}  // namespace

// Ids 0 and 2 named a and c give "(a-c)"; an empty span gives "()".
std::string CliqueText(const SearchRecording& recording, std::span<const std::uint32_t> nodes,
                       const NameText& nameText) {
  std::string text = "(";
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) text += '-';
    text += NameOf(recording, nodes[i], nameText);
  }
  return text + ")";
}

std::string ExplainStart(const SearchRecording& recording, const NameText& nameText) {
  const platform::TextList& deleted = recording.Deleted();
  if (deleted.Count() == 0) return "Jeder Knoten hat eine Kante, keiner fällt weg.";
  return std::string(deleted.Count() == 1 ? "Ohne Kante, daher vorab gestrichen: "
                                          : "Ohne Kanten, daher vorab gestrichen: ") +
         Listed(deleted, nameText) + ".";
}

std::vector<std::string> ExplainStep(const SearchRecording& recording, std::size_t i,
                                     const NameText& nameText) {
  const SearchStep& step = recording.Steps()[i];
  const auto candidates = recording.Candidates(step);
  // step.next is a place in the candidates, not a node id: with candidates 4, 7 and next 1 the
  // node under test is 7.
  const std::string candidate = NameOf(recording, candidates[step.next], nameText);
  std::vector<std::string> lines;
  if (recording.BeginsRound(i)) {
    lines.push_back("Neue Runde: K beginnt mit dem Startknoten " +
                    NameOf(recording, step.start, nameText) + ", B hält alle übrigen Knoten.");
  }
  lines.push_back("Ist " + candidate + " mit allen Knoten von K verbunden?");
  if (step.adjacentToAll) {
    lines.push_back("Ja: " + candidate + " kommt zu K.");
  } else {
    // A failed test must have its notJoinedTo set, which the recording does when the search
    // reports NotJoined right after the test.
    lines.push_back("Nein: " + candidate + " ist nicht mit " +
                    NameOf(recording, *step.notJoinedTo, nameText) +
                    " verbunden und bleibt draußen.");
  }
  // recordedAfter is a running total, so only its rise over the step before shows that this step
  // ended a pass: 2 then 3 means that entry 2 was recorded here, 2 then 2 means nothing was.
  const std::size_t before = i == 0 ? 0 : recording.Steps()[i - 1].recordedAfter;
  if (step.recordedAfter > before) {
    lines.push_back(
        "Das war der letzte Kandidat: der Durchlauf ist zu Ende, notiert wird " +
        CliqueText(recording, recording.RecordedCliques()[step.recordedAfter - 1], nameText) + ".");
  }
  if (step.dropped) {
    lines.push_back(NameOf(recording, *step.dropped, nameText) +
                    " verlässt K und kommt in dieser Runde nicht zurück.");
  }
  // The end of the round is asked first: a member may be dropped in the same step, and then no
  // further pass of this round may be announced.
  if (step.roundEnded) {
    lines.push_back(RoundEndText(recording, step, nameText));
  } else if (step.dropped) {
    lines.push_back("Der nächste Durchlauf beginnt wieder beim ersten Kandidaten von B.");
  }
  if (i + 1 == recording.Steps().size()) lines.push_back("Damit ist die Suche zu Ende.");
  return lines;
}

// Judges by place alone: with next 2, places 0 and 1 are Rejected, 2 is UnderTest and 3 onwards
// are ToTest.
CandidateLook LookOf(const SearchStep& step, std::size_t place) {
  if (place < step.next) return CandidateLook::Rejected;
  return place == step.next ? CandidateLook::UnderTest : CandidateLook::ToTest;
}

std::optional<std::string> LargerCliqueNote(const SearchRecording& given,
                                            const SearchRecording& reordered) {
  const std::size_t found = reordered.LargestRecorded();
  const std::size_t before = given.LargestRecorded();
  // A tie gives no note either: 4 against 4 stays silent, 5 against 4 speaks.
  if (found <= before) return std::nullopt;
  return "Diese Reihenfolge findet eine größere Clique: " + std::to_string(found) + " statt " +
         std::to_string(before) + " Knoten.";
}

}  // namespace cliques
