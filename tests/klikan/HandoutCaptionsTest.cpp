// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QDate>
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

#include "BuildModeFixture.h"
#include "common/BuildMenu.h"
#include "common/HandoutEntries.h"
#include "klikan/ExactSolutionMenu.h"
#include "klikan/ExactSolutionWindow.h"
#include "klikan/MenuWindows.h"
#include "klikan/SearchReplayWindow.h"
#include "support/TempFolder.h"

namespace {

using graph::GeneratorKind;
using graph::GeneratorParameters;
using testsupport::BuildModeTest;
using testsupport::ReadBytes;

// Checks the caption and legend that head a saved sheet, and that both reach the SVG file as text.
// Each case brings the program into a state and returns the HandoutEntries of the window
// concerned; the loop then fixes the date, builds the sheet and compares its first two lines,
// joined here from their runs. Joining drops the colours, so the second test looks at a single run
// for them. The cases share one program and build on each other, so their order counts: the
// unmarked graph comes before the search, the path before the node added to it.
QString LineText(const common::HandoutLine& line) {
  QString text;
  for (const common::HandoutRun& run : line.runs) text += run.text;
  return text;
}

class HandoutCaptions : public BuildModeTest {
 protected:
  HandoutCaptions() { ChooseItem(0); }

  template <class Window>
  Window& Open(const QString& entry) {
    // The entry has to leave a window of type Window behind, since the pointer found is
    // dereferenced at once.
    MenuEntry(entry)->trigger();
    return *program.Windows->Find<Window>();
  }
  void Generate(GeneratorKind kind, const GeneratorParameters& parameters) {
    // The answer has to be in place before the generator is started, which takes its parameters
    // from the dialog.
    dialogs.AnswerGenerator(parameters);
    Form().GenerateInBuildMode(kind, &Form());
  }

  testsupport::TempFolder folder;
};

// Every saved sheet says first what it shows and when it was saved, then what
// each of its marks means; the sheet itself follows.
TEST_F(HandoutCaptions, EverySheetSaysWhatItShowsWithTheDayAndALegendOfItsMarks) {
  struct Case {
    const char* what;
    // A function instead of a reference, so that a case's clicks happen when the loop reaches it
    // and not while the table is being built.
    std::function<common::HandoutEntries&()> shown;
    QString caption;
    QString legend;
  };
  const std::vector<Case> cases = {
      {"example graph 1 unmarked", [this]() -> auto& {return *Form().Handout1;
}
, QStringLiteral("Beispiel-Graph (1): 9 Knoten, 13 Kanten; gespeichert am 04.01.2027."), QString()
}  // namespace
, {"a clique of the list marked", [this]() -> auto& {Click(Form().BitBtn6);
// The search clicked just before fills the list; choosing its first row sets the mark that the
// legend then names.
Form().ListBox1->setCurrentRow(0);
return *Form().Handout1;
}
, QStringLiteral("Beispiel-Graph (1): 9 Knoten, 13 Kanten; gespeichert am 04.01.2027."),
    QStringLiteral("Legende:  ■ Clique aus der Liste")
}
, {"the replay after three steps",
   [this]() -> auto& {auto& replay = Open<klikan::SearchReplayWindow>(
                          QStringLiteral("Suche Schritt für Schritt …"));
// Three steps bring the replay to a point where both a clique and a candidate are marked, which is
// why the legend has two squares.
for (int i = 0; i < 3; ++i) replay.StepClick();
return *replay.Handout;
}
,
    QStringLiteral(
        "Suche Schritt für Schritt, Beispiel-Graph (1): 9 Knoten, 13 Kanten; "
        "gespeichert am 04.01.2027."),
    QStringLiteral("Legende:  ■ Clique der Suche  ■ Kandidat im Test")
}
, {"a path generated", [this]() -> auto& {Generate(GeneratorKind::Path, {.nodes = 4});
// A path of 4 nodes has 4 - 1 = 3 edges. The mark from the earlier case is gone with the old
// graph, so the legend is empty again.
return *Form().Handout1;
}
, QStringLiteral("Weg, n = 4: 4 Knoten, 3 Kanten; gespeichert am 04.01.2027."), QString()
}
, {"the path with a node placed by hand", [this]() -> auto& {int free = 0;
while (Form().Store.PositionUsed[static_cast<std::size_t>(free)] != 0) ++free;
// The node arrives without an edge: 4 + 1 = 5 nodes, still 3 edges. From here on the caption no
// longer calls the graph a path.
PlaceNode(free);
return *Form().Handout1;
}
, QStringLiteral("Selbst gebauter Graph: 5 Knoten, 3 Kanten; gespeichert am 04.01.2027."), QString()
}
, {"a random graph with its seed",
   [this]() -> auto& {Generate(GeneratorKind::Random, {.nodes = 4, .percent = 100, .seed = 7});
// At 100 percent every pair is joined, 4 * 3 / 2 = 6 edges, so the expected count does not hang on
// what the seed draws.
return *Form().Handout1;
}
,
    QStringLiteral(
        "Zufallsgraph G(n, p), n = 4, p = 1,00, Startwert 7: 4 Knoten, 6 Kanten; "
        "gespeichert am 04.01.2027."),
    QString()
}
, {"the exact list of a multipartite graph",
   [this]() -> auto& {Generate(GeneratorKind::Multipartite, {.parts = 5, .partSize = 3});
// Each of the 15 nodes is joined to the 12 outside its own part, which makes 15 * 12 / 2 = 90
// edges.
return *Open<klikan::ExactSolutionWindow>(QStringLiteral("Exakte Lösung …")).Menu->Handout;
}
,
    QStringLiteral(
        "Exakte Lösung, Vollständig k-partit, 5 Teile zu je 3 Knoten: 15 Knoten, "
        "90 Kanten; gespeichert am 04.01.2027."),
    QString()
}
,
}
;
for (const Case& c : cases) {
  common::HandoutEntries& entries = c.shown();
  // Set before Sheet() is called, so the caption carries a fixed day and not the one the test runs
  // on.
  entries.Today = [] { return QDate(2027, 1, 4); };
  const common::HandoutSheet sheet = entries.Sheet();
  // Both lines are indexed below. A sheet without marks has its legend line too, only empty.
  ASSERT_GE(sheet.lines.size(), 2U) << c.what;
  EXPECT_EQ(LineText(sheet.lines[0]), c.caption) << c.what;
  EXPECT_EQ(LineText(sheet.lines[1]), c.legend) << c.what;
}
}

// The caption goes into the file as text, the legend's squares in the marks' colours.
TEST_F(HandoutCaptions, TheCaptionIsTextInTheSavedFileAndTheLegendInTheMarksColours) {
  testsupport::TempFolder folder;
  Click(Form().BitBtn6);
  Form().ListBox1->setCurrentRow(0);
  Form().Handout1->Today = [] { return QDate(2027, 1, 4); };
  // The file name has to be waiting before Save is triggered, which asks for it.
  dialogs.Answer(folder.Path("markiert.svg"));
  Form().Handout1->Save->trigger();
  const std::string svg = ReadBytes(folder.Path("markiert.svg"));
  // The angle brackets belong to the surrounding tags, so each string must be the whole text of an
  // element and not just part of a longer one.
  for (const std::string text :
       {">Beispiel-Graph (1): 9 Knoten, 13 Kanten; gespeichert am 04.01.2027.<", ">Legende:<",
        "> Clique aus der Liste<"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  const common::HandoutLine legend = Form().Handout1->Sheet().lines[1];
  // The runs are the heading, the square and its description, so index 1 is the one drawn in the
  // mark's colour.
  ASSERT_EQ(legend.runs.size(), 3U);
  EXPECT_EQ(legend.runs[1].colour, QColor(30, 140, 30));
}

}  // namespace
