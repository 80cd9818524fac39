// SPDX-License-Identifier: MIT
#include "ExactSolutionMenu.h"

#include <QLabel>
#include <QMenu>
#include <algorithm>

#include "ContextMenu.h"
#include "ExactSolutionWindow.h"
#include "common/BuildMenu.h"
#include "platform/Labels.h"
#include "platform/QtColour.h"
#include "platform/SaveReasons.h"
#include "platform/TextCodec.h"

namespace klikan {

// Fills the exact window's context menu and turns what the window shows into a sheet to save as a
// picture or print, or into a text file. Sheet() is handed over as a callback and SaveListClick()
// runs on its entry's click, so both read the window's rows at that moment and keep no copy that a
// later Refresh could outdate. The caption and generator functions are captured by value, so the
// entries do not need the context object to stay alive.
ExactSolutionMenu::ExactSolutionMenu(ExactSolutionWindow& window, const ViewContext& context)
    : QObject(&window), window_(window), dialogs_(context.dialogs) {
  Popup = new ContextMenu(window, {window.CliqueList});
  Handout = new common::HandoutEntries(
      window, dialogs_, [this] { return Sheet(); },
      [caption = context.drawingCaption] {
        return common::HandoutCaption{QStringLiteral("Exakte Lösung, ") + caption().what, {}};
      });
  Popup->AddAction(Handout->Save);
  Popup->AddAction(Handout->Print);
  Popup->AddEntry(QStringLiteral("Liste speichern …"), [this] { SaveListClick(); });
  Popup->Menu().addSeparator();
  Generators = common::MakeGeneratorMenu(
      window,
      [this, generate = context.generateInBuildMode](graph::GeneratorKind kind) {
        generate(kind, &window_);
      },
      Generate);
  Popup->Menu().addMenu(Generators);
}

common::HandoutSheet ExactSolutionMenu::Sheet() const {
  common::HandoutSheet sheet;
  common::HandoutLine heading =
      common::PlainLine(window_.HeadingLabel->text(), 15, platform::ToQColor(platform::clRed));
  heading.underline = true;
  sheet.lines.push_back(heading);
  sheet.lines.push_back(common::PlainLine(platform::FullText(window_.MeaningLabel), 11));
  // Sentences without text are skipped, so the sheet has no blank line where the window has an
  // empty label.
  for (const QLabel* label :
       {window_.LargestLabel, window_.ListLabel, window_.AnswerLabel, window_.EvidenceLabel,
        window_.MissingLabel, window_.PlacesLabel, window_.LetterCaseLabel}) {
    const QString text = platform::FullText(label);
    if (!text.isEmpty()) sheet.lines.push_back(common::PlainLine(text));
  }
  sheet.lines.push_back(common::PlainLine(QString()));
  sheet.more = QStringLiteral("… und %1 weitere; alle mit „Liste speichern …“");
  const std::size_t rows = window_.RowCount();
  // Five rows more than MostLines give leftOut 5. Taking the minimum first keeps the unsigned
  // subtraction below from wrapping when the list is short.
  const std::size_t held = std::min(rows, common::MostLines);
  for (std::size_t i = 0; i < held; ++i)
    sheet.lines.push_back(common::PlainLine(platform::ToQString(window_.FullText(i))));
  sheet.leftOut = rows - held;
  return sheet;
}

void ExactSolutionMenu::SaveListClick() {
  const std::optional<std::string> chosen = dialogs_.Execute(ListDialog);
  if (!chosen) return;
  // A name typed without the ending gets it: liste becomes liste.txt, while liste.txt stays as it
  // is.
  const std::string path = common::NameEndsWith(*chosen, ".txt") ? *chosen : *chosen + ".txt";
  // As the main window's "Speichern" writes its list: each text's own bytes, CR LF.
  std::string error;
  if (!window_.FullTexts().SaveToFile(path, &error)) {
    dialogs_.Message(platform::SaveFailedMessage(path, error), "Cliquen-Problem: Fehler");
  }
}

}  // namespace klikan
