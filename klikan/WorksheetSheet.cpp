// SPDX-License-Identifier: MIT
#include "WorksheetSheet.h"

#include "platform/TextCodec.h"

namespace klikan {

namespace {

// Turns a finished worksheet into the lines of a handout. The graph's picture opens the sheet, and
// the lines follow in the order they are pushed, so moving a push moves the text on paper. The
// first entry of either heading list is set large and bold, the remaining ones plain; both lists
// therefore need at least one entry, as entry 0 is read without a check.
QString Text(const std::string& text) {
  return platform::ToQString(text);
}

common::HandoutLine Heading(const std::string& text) {
  common::HandoutLine line = common::PlainLine(Text(text), 16);
  line.bold = true;
  return line;
}

common::HandoutLine Blank() {
  return common::PlainLine(QString());
}

}  // namespace

common::HandoutSheet WorksheetSheet(const lesson::Worksheet& worksheet, QDate day) {
  common::HandoutSheet sheet{worksheet.graph.picture.Image(), {}};
  sheet.lines.push_back(Heading(worksheet.heading[0]));
  for (std::size_t i = 1; i < worksheet.heading.size(); ++i) {
    sheet.lines.push_back(common::PlainLine(Text(worksheet.heading[i])));
  }
  sheet.lines.push_back(
      common::PlainLine(QStringLiteral("Datum: ") + day.toString(QStringLiteral("dd.MM.yyyy"))));
  for (const std::string& task : worksheet.tasks) {
    sheet.lines.push_back(Blank());
    sheet.lines.push_back(common::PlainLine(Text(task)));
    sheet.lines.push_back(Blank());
    sheet.lines.push_back(common::PlainLine(QStringLiteral("Antwort: ") + QString(50, u'_')));
  }
  common::HandoutLine solutions = Heading(worksheet.solutionHeading[0]);
  // Set before the push, because push_back copies the line and a later change would not reach the
  // sheet. The tasks can thus be handed out without the solutions.
  solutions.newPage = true;
  sheet.lines.push_back(solutions);
  for (std::size_t i = 1; i < worksheet.solutionHeading.size(); ++i) {
    sheet.lines.push_back(common::PlainLine(Text(worksheet.solutionHeading[i])));
  }
  for (const std::string& solution : worksheet.solutions) {
    sheet.lines.push_back(Blank());
    sheet.lines.push_back(common::PlainLine(Text(solution)));
  }
  return sheet;
}

}  // namespace klikan
