// SPDX-License-Identifier: MIT
#include "cliques/GapSentences.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cliques/ExactCliques.h"
#include "cliques/IdGraph.h"

namespace {

using platform::TextList;

// Stands in for the function that makes a clique's text fit for display; these names are plain
// ASCII and need no change.
std::string AsItIs(const std::string& text) {
  return text;
}

// The largest clique is 3-4-5-7; the other maximal ones have three nodes or fewer.
cliques::MaximalCliqueList SmallListing() {
  const TextList nodes{"0", "1", "2", "3", "4", "5", "6", "7"};
  const TextList edges{"3-4", "3-5", "3-7", "4-5", "4-7", "5-7", "0-1", "0-2", "1-2", "2-3", "6-7"};
  return cliques::MaximalCliqueList(cliques::ReadIdGraph(nodes, edges, edges.Count()));
}

// Each case describes a found list and the state it is in. With fits false the list belongs to
// another graph, and the answer gives the exact result alone; without k both the answer and the
// evidence stay empty.
struct GapCase {
  const char* what;
  TextList found;
  bool fits;
  std::optional<int> k;
  // How far the list reaches, how many entries are no cliques now, the answer, the evidence.
  std::vector<std::string> sentences;
  std::vector<bool> cliqueNow{};  // empty: every entry is a clique of the graph
};

TEST(GapSentences, SayHowFarTheListFallsShortForK) {
  const cliques::MaximalCliqueList listing = SmallListing();
  // This sentence rests on the exact listing and not on the found list, so it is the same for
  // every case below.
  const std::string largest = "Die größte Clique hat 4 Knoten, z. B. (3-4-5-7).";
  // Evidence is the first entry in list order that is a clique now and has at least k nodes, not
  // the largest one. For k = 1 that is (6-7), although (0-1-2) follows; for k = 3 the pair (6-7)
  // is passed over and (3-4-5) taken. If just an outdated entry is long enough, as (2-3-4-5-7) is
  // for k = 5, the evidence sentence says that it is no clique.
  const std::vector<GapCase> cases{
      {"list as large as the truth, k at both",
       {"(0-1-2)", "(3-4-5-7)"},
       true,
       4,
       {"Die Liste erreicht ebenfalls 4.", "", "Für k = 4: exakt Ja, laut Liste auch Ja.",
        "Beleg aus der Liste: (3-4-5-7)"}},
      {"list below the truth, k between",
       {"(0-1-2)", "(3-4-5)", "(6-7)"},
       true,
       4,
       {"Die Liste erreicht 3.", "", "Für k = 4: exakt Ja, laut Liste Nein.", ""}},
      {"list below the truth, k at the list's",
       {"(6-7)", "(3-4-5)", "(0-1-2)"},
       true,
       3,
       {"Die Liste erreicht 3.", "", "Für k = 3: exakt Ja, laut Liste auch Ja.",
        "Beleg aus der Liste: (3-4-5)"}},
      {"list below the truth, k above both",
       {"(0-1-2)", "(3-4-5)"},
       true,
       5,
       {"Die Liste erreicht 3.", "", "Für k = 5: exakt Nein, laut Liste auch Nein.", ""}},
      {"list below the truth, k below both",
       {"(6-7)", "(0-1-2)"},
       true,
       1,
       {"Die Liste erreicht 3.", "", "Für k = 1: exakt Ja, laut Liste auch Ja.",
        "Beleg aus der Liste: (6-7)"}},
      {"no k answered yet", {"(0-1-2)"}, true, std::nullopt, {"Die Liste erreicht 3.", "", "", ""}},
      {"list empty",
       {},
       true,
       4,
       {"Die Liste ist noch leer: erst „Berechnen!“ drücken", "", "Für k = 4: exakt Ja.", ""}},
      {"list of an earlier graph, larger than the truth",
       {"(0-1-2-3-4)"},
       false,
       5,
       {"Die Liste gehört zu einem früheren Graphen", "", "Für k = 5: exakt Nein.", ""}},
      {"an earlier run's entry, no clique now, is no evidence and does not count",
       {"(3-4-5-7)", "(2-3-4-5-7)", "(0-1-2)"},
       true,
       5,
       {"Die Liste erreicht ebenfalls 4.", "1 Eintrag der Liste ist keine Clique mehr.",
        "Für k = 5: exakt Nein, laut Liste auch Nein.",
        "(2-3-4-5-7): keine Clique des jetzigen Graphen"},
       {true, false, true}},
      {"a clique of the graph is the evidence before an earlier one",
       {"(0-1-2-3)", "(2-3-4-5)", "(3-4-5)"},
       true,
       3,
       {"Die Liste erreicht 3.", "2 Einträge der Liste sind keine Clique mehr.",
        "Für k = 3: exakt Ja, laut Liste auch Ja.", "Beleg aus der Liste: (3-4-5)"},
       {false, false, true}},
  };
  for (const GapCase& c : cases) {
    // DescribeGap takes one flag for each entry, so a case without flags gets as many true values
    // as its list has entries; for the empty list that is none.
    const std::vector<bool> cliqueNow =
        c.cliqueNow.empty() ? std::vector<bool>(c.found.Count(), true) : c.cliqueNow;
    const cliques::GapSentences gap =
        cliques::DescribeGap(listing, c.found, cliqueNow, c.fits, c.k, AsItIs);
    EXPECT_EQ(gap.largest, largest) << c.what;
    EXPECT_EQ((std::vector<std::string>{gap.list, gap.stale, gap.answer, gap.evidence}),
              c.sentences)
        << c.what;
  }
}

// A listing without cliques has no largest one to name. The sentences stay empty even though a
// list, its flags and k are all given.
TEST(GapSentences, NoGraphNoSentence) {
  const cliques::MaximalCliqueList empty(cliques::ReadIdGraph({}, {}, 0));
  const cliques::GapSentences gap = cliques::DescribeGap(empty, {"(0-1)"}, {true}, true, 2, AsItIs);
  EXPECT_TRUE(gap.largest.empty());
  EXPECT_TRUE(gap.list.empty());
  EXPECT_TRUE(gap.answer.empty());
}

// A name in Latin-1 is written as shown gives it, and the sentence stays UTF-8.
TEST(GapSentences, EachCliqueTextIsWrittenOnItsOwn) {
  // The escape ends at the first l, which is no hex digit, so the name holds the single byte 0xFC.
  // On its own that byte is not valid UTF-8.
  const TextList nodes{"M\xFCller", "b"};
  const TextList edges{"M\xFCller-b"};
  const cliques::MaximalCliqueList listing(cliques::ReadIdGraph(nodes, edges, edges.Count()));
  // As the window decodes a text that is not UTF-8: byte by byte as Latin-1.
  const auto shown = [](const std::string& text) {
    std::string utf8;
    for (const char c : text) {
      // Where char is signed, 0xFC would be negative and pass for ASCII in the comparison below;
      // the cast keeps it at 252.
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x80) {
        utf8 += c;
      } else {
        // Two bytes carry the value, the upper two bits first and then the lower six. 0xFC gives
        // 0xC0 | 3 = 0xC3 and 0x80 | 0x3C = 0xBC, the UTF-8 form of ü.
        utf8 += static_cast<char>(0xC0 | (byte >> 6));
        utf8 += static_cast<char>(0x80 | (byte & 0x3F));
      }
    }
    return utf8;
  };
  // Were shown applied to the finished sentence, the UTF-8 bytes of "größte" would be encoded a
  // second time. Just the clique's text may pass through it.
  const cliques::GapSentences gap =
      cliques::DescribeGap(listing, {"(M\xFCller-b)"}, {true}, true, 2, shown);
  EXPECT_EQ(gap.largest, "Die größte Clique hat 2 Knoten, z. B. (Müller-b).");
  EXPECT_EQ(gap.evidence, "Beleg aus der Liste: (Müller-b)");
}

}  // namespace
