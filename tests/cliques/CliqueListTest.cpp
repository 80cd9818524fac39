// SPDX-License-Identifier: MIT
#include "cliques/CliqueList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using cliques::SortDirection;
using platform::TextList;

// Members are compared as text, not as numbers, so "10" and "12" come before "4". Repeated members
// stay, as in "(0-1-1)", and the single byte \xE4 sorts after the letter b.
TEST(NormalizeClique, SortsMembersByCaseInsensitiveText) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"(4-0-1-3)", "(0-1-3-4)"}, {"(2-0)", "(0-2)"},
      {"(12-4-10)", "(10-12-4)"}, {"(7)", "(7)"},
      {"(1-0-1)", "(0-1-1)"},     {"(b-A-a)", "(A-a-b)"},
      {"(\xE4-b)", "(b-\xE4)"},   {"()", "()"},
  };
  for (const auto& [clique, normalized] : cases) {
    EXPECT_EQ(cliques::NormalizeClique(clique), normalized) << clique;
  }
}

// "(b-A)" and "(A-b)" match "(a-B)" only once members are sorted and case is ignored; the entry
// that came first decides the letter case that remains.
TEST(RemoveRepeatedCliques, IgnoresLetterCaseAndKeepsTheFirstSpelling) {
  TextList list{"(a-B)", "(x)", "(b-A)", "(A-b)", "(X)"};
  cliques::RemoveRepeatedCliques(list);
  EXPECT_EQ(list, (TextList{"(a-B)", "(x)"}));
}

// The survivor keeps its place but not its member order: "(3-1-2)" stays first and becomes
// "(1-2-3)", which the later entry then repeats.
TEST(RemoveRepeatedCliques, KeepsEachSurvivorInItsNormalisedSpelling) {
  TextList list{"(3-1-2)", "(2-1)", "(1-2-3)", "(B-a)", "(12-4-10)", "(1-2)"};
  cliques::RemoveRepeatedCliques(list);
  EXPECT_EQ(list, (TextList{"(1-2-3)", "(1-2)", "(a-B)", "(10-12-4)"}));
}

// The exchange sort as the list buttons define it, kept here as the reference.
std::vector<std::string> ExchangeSorted(std::vector<std::string> lines, SortDirection direction) {
  const std::size_t n = lines.size();
  // Written as p + 1 < n because n - 1 would wrap around for an empty list.
  for (std::size_t p = 0; p + 1 < n; ++p) {
    for (std::size_t i = 0; i + 1 < n - p; ++i) {
      const std::size_t left = lines[i].size();
      const std::size_t right = lines[i + 1].size();
      // Strict comparison leaves neighbours of equal length alone, so ties keep their input order;
      // the tested sort must be stable too.
      const bool swap = direction == SortDirection::Ascending ? left > right : left < right;
      if (swap) std::swap(lines[i], lines[i + 1]);
    }
  }
  return lines;
}

TEST(SortCliquesByLength, GivesWhatTheExchangeSortGives) {
  // Many texts of each length, in an order that mixes them, so ties abound.
  const std::vector<std::string> shapes{"(0-1)",   "(0-1-2)", "(2-5)",     "(10-11-12)",
                                        "(0-1-3)", "(3-4)",   "(0-1-2-3)", "(12-4)"};
  TextList list;
  std::vector<std::string> normalized;
  for (std::size_t i = 0; i < 300; ++i) {
    // The i / 5 term shifts the pattern, which would otherwise repeat every 8 entries: i = 5 gives
    // 36 % 8 = 4, not 3.
    const std::string& clique = shapes[(i * 7 + i / 5) % shapes.size()];
    list.Add(clique);
    // The reference gets normalised texts because the tested sort is expected to normalise the
    // entries as well as order them.
    normalized.push_back(cliques::NormalizeClique(clique));
  }
  for (SortDirection direction : {SortDirection::Ascending, SortDirection::Descending}) {
    TextList sorted = list;
    cliques::SortCliquesByLength(sorted, direction);
    EXPECT_EQ(sorted.Lines(), ExchangeSorted(normalized, direction));
  }
}

// Each entry of the found list as its text and the names it was made of.
using Entries = std::vector<std::pair<std::string, TextList>>;

Entries EntriesOf(const graph::FoundCliqueList& list) {
  Entries entries;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    entries.emplace_back(list[i], cliques::FoundCliqueMembers(list, i));
  }
  return entries;
}

// Names with "-", so that no text tells its members; one text from elsewhere.
graph::FoundCliqueList FoundWithDashes() {
  // One name list is shared by four entries, each of which picks its members by index: {0, 1}
  // means "x" and "a-b".
  const auto names = std::make_shared<const TextList>(TextList{"x", "a-b", "c", "d-e-f"});
  graph::FoundCliqueList list;
  list.Add("(x-a-b)", names, {0, 1});
  list.Add("(c-x)", names, {2, 0});
  list.Add("(a-b-x)", names, {1, 0});
  list.Add("(d-e-f-c)", names, {3, 2});
  // Added without names, so its members can only come from the text itself.
  list.Add("(q)");
  return list;
}

// Follows texts and names through removal, sorting, deletion, assignment and clearing. Normalising
// rewrites the text, but the names keep the order in which they were added.
TEST(FoundCliqueList, EachTextKeepsTheNamesItWasMadeOfThroughEveryListOperation) {
  graph::FoundCliqueList list = FoundWithDashes();
  EXPECT_EQ(EntriesOf(list), (Entries{{"(x-a-b)", {"x", "a-b"}},
                                      {"(c-x)", {"c", "x"}},
                                      {"(a-b-x)", {"a-b", "x"}},
                                      {"(d-e-f-c)", {"d-e-f", "c"}},
                                      {"(q)", {"q"}}}));
  // "(x-a-b)" is normalised to "(a-b-x)", so the third entry repeats the first and goes, although
  // it lists its names in the other order.
  cliques::RemoveRepeatedCliques(list);
  EXPECT_EQ(EntriesOf(list), (Entries{{"(a-b-x)", {"x", "a-b"}},
                                      {"(c-x)", {"c", "x"}},
                                      {"(c-d-e-f)", {"d-e-f", "c"}},
                                      {"(q)", {"q"}}}));
  list = FoundWithDashes();
  // The two entries reading "(a-b-x)" tie in length; their name order tells them apart and shows
  // that the sort keeps ties in place, in both directions.
  cliques::SortCliquesByLength(list, SortDirection::Descending);
  EXPECT_EQ(EntriesOf(list), (Entries{{"(c-d-e-f)", {"d-e-f", "c"}},
                                      {"(a-b-x)", {"x", "a-b"}},
                                      {"(a-b-x)", {"a-b", "x"}},
                                      {"(c-x)", {"c", "x"}},
                                      {"(q)", {"q"}}}));
  cliques::SortCliquesByLength(list, SortDirection::Ascending);
  EXPECT_EQ(EntriesOf(list), (Entries{{"(q)", {"q"}},
                                      {"(c-x)", {"c", "x"}},
                                      {"(a-b-x)", {"x", "a-b"}},
                                      {"(a-b-x)", {"a-b", "x"}},
                                      {"(c-d-e-f)", {"d-e-f", "c"}}}));
  list.Delete(1);
  // Index 7 is beyond the four remaining entries, and the expected list shows that such a deletion
  // changes nothing.
  list.Delete(7);
  EXPECT_EQ(EntriesOf(list), (Entries{{"(q)", {"q"}},
                                      {"(a-b-x)", {"x", "a-b"}},
                                      {"(a-b-x)", {"a-b", "x"}},
                                      {"(c-d-e-f)", {"d-e-f", "c"}}}));
  // Assigning a plain text list drops the stored names, so the text is split at each "-" and "a-b"
  // falls into two members.
  list = TextList{"(x-a-b)"};
  EXPECT_EQ(EntriesOf(list), (Entries{{"(x-a-b)", {"x", "a", "b"}}}));
  // The entry added after clearing takes index 0 and must not pick up names from an earlier entry
  // there.
  list.Clear();
  list.Add("(k-l)");
  EXPECT_EQ(EntriesOf(list), (Entries{{"(k-l)", {"k", "l"}}}));
}

}  // namespace
