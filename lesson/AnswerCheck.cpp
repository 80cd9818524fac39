// SPDX-License-Identifier: MIT
#include "AnswerCheck.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <variant>
#include <vector>

#include "cliques/CliqueCheck.h"
#include "cliques/ExactCliques.h"
#include "cliques/SearchRecording.h"
#include "reduction/CnfFormula.h"
#include "reduction/TruthTable.h"

namespace lesson {

namespace {

// Judges a typed answer to a task and words the verdict in German. CheckAnswer trims the text and
// reads it as nodes, a number or yes/no. Numbers and yes/no are compared with a result worked out
// on the spot by ExpectedNumber or ExpectedYes, while CheckNodes accepts any clique of the size
// asked for. Unreadable input gets a request for the right form; a wrong number or yes/no goes
// through Wrong, which adds the task's hint.
std::string Trimmed(std::string_view text) {
  // isspace is undefined for negative values, which a plain char can have for the bytes of an
  // umlaut, hence the cast.
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// Any run of separators ends one name, so "(1-2, 5)" gives "1", "2" and "5" and no empty names.
std::vector<std::string> NamesIn(std::string_view answer) {
  std::vector<std::string> names;
  std::string name;
  for (const char c : answer) {
    if (c == ' ' || c == ',' || c == '-' || c == ';' || c == '(' || c == ')' || c == '\t') {
      if (!name.empty()) names.push_back(std::move(name));
      // A moved-from string has no specified content, so it is emptied before the next name.
      name.clear();
    } else {
      name += c;
    }
  }
  // The last name may have no separator after it.
  if (!name.empty()) names.push_back(std::move(name));
  return names;
}

Verdict Wrong(const Task& task, const std::string& what) {
  return {false, what + " " + task.hint};
}

Verdict CheckNodes(const Task& task, const cliques::IdGraph& graph, std::string_view answer) {
  std::vector<std::size_t> members;
  for (const std::string& name : NamesIn(answer)) {
    const auto place = std::find(graph.names.begin(), graph.names.end(), name);
    if (place == graph.names.end())
      return {false, "„" + name + "“ ist kein Knoten dieses Graphen."};
    const auto id = static_cast<std::size_t>(place - graph.names.begin());
    // A node named twice counts once, so "1-2-2" is an answer of two nodes.
    if (std::find(members.begin(), members.end(), id) == members.end()) members.push_back(id);
  }
  if (members.empty()) return {false, "Noch keine Knoten gewählt."};
  const auto wanted = static_cast<std::size_t>(task.size);
  if (members.size() != wanted) {
    return {false, "Das sind " + std::to_string(members.size()) + " Knoten, gesucht sind " +
                       std::to_string(wanted) + "."};
  }
  const cliques::CliqueCheck check = cliques::CheckClique(graph, members);
  if (!check.IsClique()) {
    // Only the first missing edge is named. This needs missingEdges to hold an entry whenever
    // IsClique() is false.
    const auto [a, b] = check.missingEdges.front();
    return Wrong(task, "Keine Clique: " + graph.names[a] + " und " + graph.names[b] +
                           " sind nicht verbunden.");
  }
  // Puts the nodes in the graph's order, whatever order they were typed in.
  std::sort(members.begin(), members.end());
  std::string text;
  for (const std::size_t member : members) text += (text.empty() ? "" : "-") + graph.names[member];
  return {true,
          "Richtig: (" + text + ") ist eine Clique mit " + std::to_string(wanted) + " Knoten."};
}

std::optional<long long> NumberIn(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end is compared too: "7
  // Knoten" is refused, not read as 7. Overflow arrives as an error, and "-3" is read but refused
  // as negative.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

// Case does not matter, but the whole word is needed: "JA" counts, "j" does not.
std::optional<bool> YesIn(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (text == "ja") return true;
  if (text == "nein") return false;
  return std::nullopt;
}

}  // namespace

long long ExpectedNumber(const Task& task, const graph::AnalysisStore& store,
                         const cliques::IdGraph& reading) {
  const long long size = task.size;
  switch (task.kind) {
    case TaskKind::RecordedCount:
      return static_cast<long long>(cliques::RecordSearch(store).RecordedCount());
    case TaskKind::LargestSize:
      return static_cast<long long>(cliques::MaximalCliqueList(reading).LargestSize());
    case TaskKind::PairsToCheck:
      // Each pair is counted once: 5 nodes give 5 * 4 / 2 = 10.
      return size * (size - 1) / 2;
    case TaskKind::Subsets:
      // Each node is either in or out, so 5 nodes give 32 subsets. The size has to lie between 0
      // and 62 to fit a long long.
      return 1LL << size;
    case TaskKind::CliqueOfSize:
    case TaskKind::FormulaSatisfiable:
    case TaskKind::CliqueOfAtLeast:
      break;
  }
  return 0;
}

bool ExpectedYes(const Task& task, const cliques::IdGraph& reading) {
  if (task.kind == TaskKind::FormulaSatisfiable) {
    // The formula is a constant, not part of the task. std::get throws if it does not parse, so
    // StationFormula has to stay valid.
    const auto formula = reduction::ParseFormula(StationFormula);
    return reduction::TryAllAssignments(std::get<reduction::CnfFormula>(formula))
        .satisfying.has_value();
  }
  // Comparing with the largest clique is enough, since leaving nodes out of a clique leaves a
  // clique: a largest size of 4 also answers yes for 3.
  return cliques::MaximalCliqueList(reading).LargestSize() >= static_cast<std::size_t>(task.size);
}

Verdict CheckAnswer(const Task& task, const graph::AnalysisStore& store,
                    const cliques::IdGraph& reading, std::string_view answer) {
  const std::string given = Trimmed(answer);
  switch (AnswerKindOf(task.kind)) {
    case AnswerKind::Nodes:
      return CheckNodes(task, reading, given);
    case AnswerKind::Number: {
      const std::optional<long long> number = NumberIn(given);
      if (!number) return {false, "Bitte eine Zahl eingeben, zum Beispiel 7."};
      if (*number == ExpectedNumber(task, store, reading)) return {true, "Richtig!"};
      return Wrong(task, "Nicht ganz.");
    }
    case AnswerKind::YesNo: {
      const std::optional<bool> yes = YesIn(given);
      if (!yes) return {false, "Bitte mit Ja oder Nein antworten."};
      if (*yes == ExpectedYes(task, reading)) return {true, "Richtig!"};
      return Wrong(task, "Nicht ganz.");
    }
  }
  return {};
}

}  // namespace lesson
