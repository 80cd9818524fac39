// SPDX-License-Identifier: MIT
#include "SearchReplayHandout.h"

#include <QLabel>
#include <QListWidget>

#include "ContextMenu.h"
#include "SearchReplayWindow.h"
#include "platform/Labels.h"
#include "platform/PictureBox.h"
#include "platform/QtColour.h"

namespace klikan {

namespace {

// Splits the text at line feeds, giving each part a sheet line in the label's own colour, so a
// green or red answer keeps it. Splitting an empty text still yields one empty part and so a blank
// line; that is why callers test labels that may be empty.
void AddLines(common::HandoutSheet& sheet, const QLabel* label) {
  const QColor colour = label->palette().color(QPalette::WindowText);
  for (const QString& line : label->text().split(QLatin1Char('\n')))
    sheet.lines.push_back(common::PlainLine(line, 13, colour));
}

}  // namespace

common::HandoutSheet SearchReplaySheet(const SearchReplayWindow& window, const QImage& drawing) {
  common::HandoutSheet sheet{drawing, {}};
  for (const QLabel* label : {window.StepLabel, window.StartLabel, window.CliqueLabel})
    AddLines(sheet, label);
  // All candidates go into one line as separate runs, since each has its own colours and
  // strike-out.
  common::HandoutLine candidates{.runs = {{.text = window.CandidatesLabel->text()}}};
  for (int i = 0; i < window.CandidatesList->count(); ++i) {
    const QListWidgetItem* item = window.CandidatesList->item(i);
    candidates.runs.push_back({.text = QStringLiteral(" ")});
    // NoBrush means that the item was given no colour of its own: the text is then black, and an
    // invalid QColor stands for no background.
    candidates.runs.push_back(
        {.text = item->text(),
         .colour = item->foreground().style() == Qt::NoBrush ? QColor(Qt::black)
                                                             : item->foreground().color(),
         .background =
             item->background().style() == Qt::NoBrush ? QColor() : item->background().color(),
         .struck = item->font().strikeOut()});
  }
  sheet.lines.push_back(candidates);
  for (const QLabel* label : {window.QuestionLabel, window.AnswerLabel}) {
    if (!label->text().isEmpty()) AddLines(sheet, label);
  }
  if (!window.NoteLabel->text().isEmpty()) AddLines(sheet, window.NoteLabel);
  if (!window.PlacesLabel->text().isEmpty()) {
    // This label's text is set elided to fit the window, so the sheet asks for the full text
    // instead.
    sheet.lines.push_back(common::PlainLine(platform::FullText(window.PlacesLabel)));
  }
  sheet.lines.push_back(common::PlainLine(QString()));
  AddLines(sheet, window.RecordedLabel);
  for (int i = 0; i < window.RecordedList->count(); ++i)
    sheet.lines.push_back(common::PlainLine(window.RecordedList->item(i)->text()));
  return sheet;
}

common::HandoutEntries* OfferReplayHandout(SearchReplayWindow& window, const ViewContext& context) {
  auto* menu = new ContextMenu(window, {window.Panel});
  // The sheet is put together when the callback runs, from the step shown at that moment. Window
  // and drawing are held by reference and must outlive the entries; the caption function is
  // copied.
  auto* entries = new common::HandoutEntries(
      window, context.dialogs,
      [&window, &drawing = context.drawing] {
        return SearchReplaySheet(window, drawing.ShownImage());
      },
      [caption = context.drawingCaption] {
        common::HandoutCaption shown = caption();
        shown.what = QStringLiteral("Suche Schritt für Schritt, ") + shown.what;
        return shown;
      });
  menu->AddAction(entries->Save);
  menu->AddAction(entries->Print);
  return entries;
}

}  // namespace klikan
