// SPDX-License-Identifier: MIT
#include "cliques/SearchProtocol.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "graph/ExampleGraphs.h"
#include "support/Stores.h"

namespace {

using Row = std::array<const char*, 6>;

// Leaves names unchanged, so that the expected cells can be written as plain node names.
const cliques::NameText AsItIs = [](const std::string& name) { return name; };

// The 30 tests of example graph 2: step, start node, K before the test,
// candidate, answer, the clique recorded at that step.
const std::vector<Row> ExampleGraph2Rows{
    {"1", "0", "(0)", "1", "ja", ""},
    {"2", "0", "(0-1)", "2", "ja", ""},
    {"3", "0", "(0-1-2)", "3", "nein", ""},
    {"4", "0", "(0-1-2)", "4", "nein", "(0-1-2)"},
    {"5", "0", "(0-1)", "3", "ja", ""},
    {"6", "0", "(0-1-3)", "4", "ja", "(0-1-3-4)"},
    {"7", "1", "(1)", "0", "ja", ""},
    {"8", "1", "(1-0)", "2", "ja", ""},
    {"9", "1", "(1-0-2)", "3", "nein", ""},
    {"10", "1", "(1-0-2)", "4", "nein", "(1-0-2)"},
    {"11", "1", "(1-0)", "3", "ja", ""},
    {"12", "1", "(1-0-3)", "4", "ja", "(1-0-3-4)"},
    {"13", "2", "(2)", "0", "ja", ""},
    {"14", "2", "(2-0)", "1", "ja", ""},
    {"15", "2", "(2-0-1)", "3", "nein", ""},
    {"16", "2", "(2-0-1)", "4", "nein", "(2-0-1)"},
    {"17", "2", "(2-0)", "3", "nein", ""},
    {"18", "2", "(2-0)", "4", "nein", "(2-0)"},
    {"19", "3", "(3)", "0", "ja", ""},
    {"20", "3", "(3-0)", "1", "ja", ""},
    {"21", "3", "(3-0-1)", "2", "nein", ""},
    {"22", "3", "(3-0-1)", "4", "ja", "(3-0-1-4)"},
    {"23", "3", "(3-0-1)", "2", "nein", "(3-0-1)"},
    {"24", "3", "(3-0)", "2", "nein", "(3-0)"},
    {"25", "4", "(4)", "0", "ja", ""},
    {"26", "4", "(4-0)", "1", "ja", ""},
    {"27", "4", "(4-0-1)", "2", "nein", ""},
    {"28", "4", "(4-0-1)", "3", "ja", "(4-0-1-3)"},
    {"29", "4", "(4-0-1)", "2", "nein", "(4-0-1)"},
    {"30", "4", "(4-0)", "2", "nein", "(4-0)"},
};

// Records the search anew for each caller; the rows above are its steps in order.
cliques::SearchRecording ExampleGraph2() {
  graph::AnalysisStore store;
  graph::AppendExampleGraph(store, graph::ExampleGraph2());
  return cliques::RecordSearch(store);
}

TEST(SearchProtocol, CsvOfExampleGraph2ByteForByte) {
  // The text opens with the UTF-8 byte order mark, by which spreadsheet programs recognise the
  // encoding. A hex escape runs on over any hex digits that follow, and it ends here only because
  // S is not one. A heading starting with A to F would need the literal to be split.
  std::string expected = "\xEF\xBB\xBFSchritt;Startknoten;K;Kandidat;Antwort;notierte Clique\r\n";
  for (const Row& row : ExampleGraph2Rows) {
    // The first cell is turned into a string so that + joins text; two plain character pointers
    // cannot be added. No cell of this graph holds a semicolon or a quotation mark, so none is
    // quoted.
    expected += std::string(row[0]) + ";" + row[1] + ";" + row[2] + ";" + row[3] + ";" + row[4] +
                ";" + row[5] + "\r\n";
  }
  EXPECT_EQ(cliques::ProtocolCsv(ExampleGraph2(), AsItIs), expected);
}

TEST(SearchProtocol, HtmlOfExampleGraph2ByteForByte) {
  // The comparison covers the whole page, so a change to a style or a line break in the output has
  // to be repeated here. The style sheet is meant for printing: the table header group is repeated
  // on each page, and a row is not split between two pages.
  std::string expected =
      "<!DOCTYPE html>\n"
      "<html lang=\"de\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<title>Cliquen-Problem: Protokoll der Suche</title>\n"
      "<style>\n"
      "@page { size: A4; margin: 15mm; }\n"
      "body { font-family: sans-serif; font-size: 10pt; }\n"
      "table { border-collapse: collapse; width: 100%; }\n"
      "th, td { border: 1px solid black; padding: 2px 4px; text-align: left; vertical-align: "
      "top; overflow-wrap: anywhere; }\n"
      "thead { display: table-header-group; }\n"
      "tr { break-inside: avoid; }\n"
      "</style>\n"
      "</head>\n"
      "<body>\n"
      "<h1>Protokoll der Suche von „Berechnen!“</h1>\n"
      "<p>Jeder Knoten hat eine Kante, keiner fällt weg.</p>\n"
      "<p>Reihenfolge der Knoten: 0, 1, 2, 3, 4</p>\n"
      "<table>\n"
      "<thead>\n"
      "<tr><th>Schritt</th><th>Startknoten</th><th>K</th><th>Kandidat</th><th>Antwort</th>"
      "<th>notierte Clique</th></tr>\n"
      "</thead>\n"
      "<tbody>\n";
  for (const Row& row : ExampleGraph2Rows) {
    expected += "<tr>";
    // The cells go in without escaping, which is correct only because digits, hyphens, brackets
    // and the two answers contain no markup characters.
    for (const char* cell : row) expected += std::string("<td>") + cell + "</td>";
    expected += "</tr>\n";
  }
  expected += "</tbody>\n</table>\n</body>\n</html>\n";
  EXPECT_EQ(cliques::ProtocolHtml(ExampleGraph2(), AsItIs), expected);
}

// The names hold the CSV separator, a quotation mark and HTML markup. Each format must protect
// what is special to it and leave the rest as it is.
TEST(SearchProtocol, NamesThatLookLikeMarkupOrSeparatorsStayNames) {
  // Two joined nodes give one step per round, so the first row already carries both names and a
  // recorded clique.
  const cliques::SearchRecording recording =
      cliques::RecordSearch(testsupport::StoreOf({"a;\"b", "<c>&"}, {"a;\"b-<c>&"}));
  const std::string csv = cliques::ProtocolCsv(recording, AsItIs);
  // Cells with a semicolon or a quotation mark are quoted and inner quotation marks doubled: a;"b
  // becomes "a;""b". <c>& needs nothing in CSV and stays bare. The line breaks at both ends of the
  // pattern make sure that the row matches as a whole.
  EXPECT_NE(csv.find("\r\n1;\"a;\"\"b\";\"(a;\"\"b)\";<c>&;ja;\"(a;\"\"b-<c>&)\"\r\n"),
            std::string::npos);
  const std::string html = cliques::ProtocolHtml(recording, AsItIs);
  // Each special character is escaped exactly once, so <c>& becomes &lt;c&gt;&amp; and the
  // ampersands of the new entities are not escaped again. The semicolon means nothing in HTML and
  // stays.
  EXPECT_NE(html.find("<tr><td>1</td><td>a;&quot;b</td><td>(a;&quot;b)</td><td>&lt;c&gt;&amp;"
                      "</td><td>ja</td><td>(a;&quot;b-&lt;c&gt;&amp;)</td></tr>\n"),
            std::string::npos);
  // Searches the whole page and not just the table, because the names also appear in the line with
  // the order of the nodes.
  EXPECT_EQ(html.find("<c>"), std::string::npos);
}

}  // namespace
