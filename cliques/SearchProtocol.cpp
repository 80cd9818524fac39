// SPDX-License-Identifier: MIT
#include "SearchProtocol.h"

#include <array>
#include <vector>

namespace cliques {

namespace {

using Row = std::array<std::string, 6>;

// Writes a recorded search as a CSV or an HTML table, both built from the same rows. Rows makes
// one row of plain text per step, with its cells in the order of this heading. Escaping waits
// until a format is written: CsvLine quotes through CsvField, HtmlLine replaces special characters
// through Escaped. Text must therefore reach them unescaped, or it would be escaped twice.
const Row Heading{"Schritt", "Startknoten", "K", "Kandidat", "Antwort", "notierte Clique"};

std::vector<Row> Rows(const SearchRecording& recording, const NameText& nameText) {
  std::vector<Row> rows;
  // The total recorded up to the previous step; a row's last cell is filled only where a step
  // raises it, and stays empty otherwise.
  std::size_t recordedBefore = 0;
  for (std::size_t i = 0; i < recording.Steps().size(); ++i) {
    const SearchStep& step = recording.Steps()[i];
    const std::string recorded =
        step.recordedAfter > recordedBefore
            ? CliqueText(recording, recording.RecordedCliques()[step.recordedAfter - 1], nameText)
            : std::string();
    // Must come after the comparison above, or no step would seem to record anything.
    recordedBefore = step.recordedAfter;
    // Steps are counted from 1 for the reader. K is shown as it was before the candidate's answer
    // took effect.
    rows.push_back({std::to_string(i + 1), nameText(recording.Nodes()[step.start]),
                    CliqueText(recording, recording.Clique(step), nameText),
                    nameText(recording.Nodes()[recording.Candidates(step)[step.next]]),
                    step.adjacentToAll ? "ja" : "nein", recorded});
  }
  return rows;
}

// Quotes only fields that hold a separator, a quote or a line break, and doubles the quotes
// inside: a;b becomes "a;b", and a"b becomes "a""b".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvLine(const Row& row) {
  std::string line;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i > 0) line += ';';
    line += CsvField(row[i]);
  }
  return line + "\r\n";
}

// Goes over the source text once, so the ampersands it inserts are not escaped again. Bytes of
// multi-byte UTF-8 characters match no case and pass unchanged.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// cell is put into the tags as it is, so it must be a bare tag name such as td or th; only the
// row's texts are escaped.
std::string HtmlLine(const Row& row, const char* cell) {
  std::string line = "<tr>";
  for (const std::string& text : row)
    line += std::string("<") + cell + ">" + Escaped(text) + "</" + cell + ">";
  return line + "</tr>\n";
}

}  // namespace

std::string ProtocolCsv(const SearchRecording& recording, const NameText& nameText) {
  // The three leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
  // encoding and show umlauts correctly.
  std::string csv = "\xEF\xBB\xBF" + CsvLine(Heading);
  for (const Row& row : Rows(recording, nameText)) csv += CsvLine(row);
  return csv;
}

std::string ProtocolHtml(const SearchRecording& recording, const NameText& nameText) {
  // Collects the names unescaped; the whole list is escaped once when it goes into the page.
  std::string order;
  for (std::size_t i = 0; i < recording.Nodes().Count(); ++i)
    order += (i > 0 ? ", " : "") + nameText(recording.Nodes()[i]);
  // For printing, the thead rule repeats the heading on each page, break-inside keeps a row from
  // being split between pages, and overflow-wrap lets long names break inside their cell.
  std::string html =
      "<!DOCTYPE html>\n"
      "<html lang=\"de\">\n"
      "<head>\n"
      "<meta charset=\"utf-8\">\n"
      "<title>Cliquen-Problem: Protokoll der Suche</title>\n"
      "<style>\n"
      "@page { size: A4; margin: 15mm; }\n"
      "body { font-family: sans-serif; font-size: 10pt; }\n"
      "table { border-collapse: collapse; width: 100%; }\n"
      "th, td { border: 1px solid black; padding: 2px 4px; text-align: left; "
      "vertical-align: top; overflow-wrap: anywhere; }\n"
      "thead { display: table-header-group; }\n"
      "tr { break-inside: avoid; }\n"
      "</style>\n"
      "</head>\n"
      "<body>\n"
      "<h1>Protokoll der Suche von „Berechnen!“</h1>\n";
  html += "<p>" + Escaped(ExplainStart(recording, nameText)) + "</p>\n";
  html += "<p>Reihenfolge der Knoten: " + Escaped(order) + "</p>\n";
  html += "<table>\n<thead>\n" + HtmlLine(Heading, "th") + "</thead>\n<tbody>\n";
  for (const Row& row : Rows(recording, nameText)) html += HtmlLine(row, "td");
  return html + "</tbody>\n</table>\n</body>\n</html>\n";
}

}  // namespace cliques
