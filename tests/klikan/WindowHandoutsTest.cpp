// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QSvgRenderer>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "BuildModeFixture.h"
#include "common/BuildMenu.h"
#include "common/HandoutEntries.h"
#include "graph/EditHistory.h"
#include "klikan/ExactSolutionMenu.h"
#include "klikan/ExactSolutionWindow.h"
#include "klikan/MarkColours.h"
#include "klikan/MenuWindows.h"
#include "klikan/SearchReplayWindow.h"
#include "support/TempFolder.h"

namespace {

using graph::GeneratorKind;
using graph::GeneratorParameters;
using testsupport::BuildModeTest;
using testsupport::ReadBytes;
using testsupport::Rgb;
using testsupport::TempFolder;

// Checks what the exact solution window and the step by step replay hand out: pictures,
// print-outs, a text list and generated graphs. A test opens the window through the main window's
// menu entry, queues the answers the dialogs will give, and then triggers an action, which takes
// those answers at once. Results are read back from a temporary folder and judged by page count,
// by texts in the SVG and by colours in the PNG. Window, drawing and store share one current
// graph, so changing it directly also updates an open window, and the generators can be undone
// from the drawing's menu.
int PageCount(const std::string& pdf) {
  // The character after "Page" must not be an s, which leaves out the /Pages node that groups the
  // pages. The search works on the bytes as they stand, so it counts page objects written
  // uncompressed.
  const std::regex page(R"(/Type\s*/Page[^s])");
  return static_cast<int>(
      std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// Both bounds are inclusive, as QRect's bottom and right are the last row and column inside; an
// empty area gives false. The area has to lie within the image, and colours must match exactly,
// alpha included.
bool Holds(const QImage& image, QRect area, QRgb colour) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (image.pixel(x, y) == colour) return true;
    }
  }
  return false;
}

// The main window on example graph 1, and the windows of its menu.
class WindowHandouts : public BuildModeTest {
 protected:
  // Runs after the members are set up, so what this choice announces is already counted; a test
  // that counts resets the number first.
  WindowHandouts() { ChooseItem(0); }

  // The caller has to name the window type that belongs to the entry, since the entry is triggered
  // first and the window then looked up by type.
  template <class Window>
  Window& Open(const QString& entry) {
    MenuEntry(entry)->trigger();
    return *program.Windows->Find<Window>();
  }
  klikan::ExactSolutionWindow& Exact() {
    return Open<klikan::ExactSolutionWindow>(QStringLiteral("Exakte Lösung …"));
  }
  klikan::SearchReplayWindow& Replay() {
    return Open<klikan::SearchReplayWindow>(QStringLiteral("Suche Schritt für Schritt …"));
  }

  // Saves through the entry "Bild speichern …" under that name.
  void SaveAs(common::HandoutEntries& entries, const std::string& name) {
    dialogs.Answer(folder.Path(name));
    entries.Save->trigger();
  }
  // Like SaveAs, but through the printer dialog, with a file as the printer's target. The answer
  // is queued first because trigger returns only after the action has run.
  void PrintTo(common::HandoutEntries& entries, const std::string& name) {
    dialogs.AnswerPrinter(folder.Path(name));
    entries.Print->trigger();
  }
  QImage Png(const std::string& name) {
    QImageReader reader(QString::fromStdString(folder.Path(name)));
    EXPECT_EQ(reader.format(), "png");
    // RGB32 makes each pixel opaque, so it can be compared with a qRgb value directly.
    return reader.read().convertToFormat(QImage::Format_RGB32);
  }

  void AnswerGenerator(std::optional<GeneratorParameters> parameters) {
    dialogs.AnswerGenerator(parameters);
  }

  TempFolder folder;
  int announced = 0;
  // Declared after the counter it raises, so it is set up later and destroyed earlier than that
  // counter.
  graph::CurrentGraph::Subscription counting =
      program.Current.Subscribe([this](graph::Changes) { ++announced; });
};

TEST_F(WindowHandouts, TheExactWindowsMenuOpensOnItsListWithTheHandoutTheListAndTheGenerators) {
  klikan::ExactSolutionWindow& window = Exact();
  QMenu& menu = window.Menu->Popup->Menu();
  std::vector<QString> texts;
  for (QAction* action : menu.actions()) {
    // Separators carry no text worth comparing, and the ampersands only mark shortcut letters.
    if (!action->isSeparator()) texts.push_back(QString(action->text()).remove(QLatin1Char('&')));
  }
  EXPECT_EQ(texts, (std::vector<QString>{
                       QStringLiteral("Bild speichern …"), QStringLiteral("Drucken …"),
                       QStringLiteral("Liste speichern …"), QStringLiteral("Graph erzeugen")}));
  ASSERT_EQ(window.Menu->Generate.size(), Form().BuildMenu1->Generate.size());
  // The sizes were asserted equal just above, so one index serves both menus.
  for (std::size_t i = 0; i < window.Menu->Generate.size(); ++i)
    EXPECT_EQ(window.Menu->Generate[i]->text(), Form().BuildMenu1->Generate[i]->text());
  // A mouse request reaches a list through its viewport; the keyboard one goes to the button, to
  // show that the menu opens from elsewhere in the window too.
  for (const auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
    QWidget* target = reason == QContextMenuEvent::Mouse
                          ? window.CliqueList->viewport()
                          : static_cast<QWidget*>(window.CloseButton);
    QContextMenuEvent event(reason, QPoint(10, 10), target->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(target, &event);
    // Checked straight after sendEvent, so the menu must open without blocking; one that waited
    // for a choice would not return here.
    EXPECT_TRUE(menu.isVisible()) << reason;
    // Closed again so that the next round cannot pass on the menu of this one.
    menu.hide();
  }
}

TEST_F(WindowHandouts, TheExactListAsTextHoldsEveryRowWholeInItsOwnBytes) {
  // The search fills the list that the exact solution is compared with. It does not find (7-8),
  // hence the note in the last row of the file.
  Click(Form().BitBtn6);
  klikan::ExactSolutionWindow& window = Exact();
  dialogs.Answer(folder.Path("liste"));
  window.Menu->SaveListClick();
  EXPECT_EQ(ReadBytes(folder.Path("liste.txt")),
            "(0-1-3-4)\r\n(2-4-5)\r\n(4-7)\r\n(5-8)\r\n(6-7)\r\n(7-8)  fehlt in der Liste\r\n");

  // A name read from a file in another encoding keeps its bytes, as the list's "Speichern" does.
  program.Current.Change(graph::Change::Graph, [](graph::AnalysisStore& store) {
    // "\xE9" ends before the t because t is no hex digit; a letter from a to f or a digit there
    // would be read into the escape.
    store.NodeList = {"\xE9t\xE9", "b"};
    store.EdgeList = {"\xE9t\xE9-b"};
  });
  // An ending already given is kept, here in capitals too, while "liste" above received ".txt".
  dialogs.Answer(folder.Path("zwei.TXT"));
  window.Menu->SaveListClick();
  EXPECT_EQ(ReadBytes(folder.Path("zwei.TXT")), "(\xE9t\xE9-b)\r\n");

  dialogs.Answer(folder.Path("kein Ordner/liste"));
  window.Menu->SaveListClick();
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_EQ(dialogs.Messages()[0].caption, "Cliquen-Problem: Fehler");
  EXPECT_TRUE(dialogs.Messages()[0].text.starts_with("Speichern gescheitert!\nDie Datei \"" +
                                                     folder.Path("kein Ordner/liste.txt") + "\""));
}

TEST_F(WindowHandouts, TheExactListAsAPictureHoldsEveryRowNotOnlyThoseInView) {
  klikan::ExactSolutionWindow& window = Exact();
  // Five parts of three nodes give 3^5 = 243 maximal cliques, one node from each part. The window
  // is already open and has to follow the new graph.
  AnswerGenerator(GeneratorParameters{.parts = 5, .partSize = 3});
  window.Menu->Generate[static_cast<std::size_t>(GeneratorKind::Multipartite)]->trigger();
  ASSERT_EQ(window.CliqueList->count(), 243);
  common::HandoutEntries& handout = *window.Menu->Handout;

  SaveAs(handout, "cliquen.pdf");
  SaveAs(handout, "cliquen.svg");
  SaveAs(handout, "cliquen.png");
  PrintTo(handout, "gedruckt.pdf");
  EXPECT_TRUE(dialogs.Messages().empty());
  // About 55 rows a page, after the heading and the sentences.
  EXPECT_EQ(PageCount(ReadBytes(folder.Path("cliquen.pdf"))), 5);
  EXPECT_EQ(PageCount(ReadBytes(folder.Path("gedruckt.pdf"))), 5);

  // A picture holds one page and says how much more there is.
  const std::string svg = ReadBytes(folder.Path("cliquen.svg"));
  // The signs around a text tie it to a whole text element, so a longer row that merely contains
  // it does not match.
  for (const std::string text :
       {">Alle maximalen Cliquen, die größten zuerst:<", ">(0-1-2-3-4)<", ">(0-1-2-3-9)<",
        ">(0-1-2-8-9)<", ">Die größte Clique hat 5 Knoten, z. B. (0-1-2-3-4).<",
        "; alle mit „Liste speichern …“<"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  // The last of the 243 rows, which a single page does not reach.
  EXPECT_EQ(svg.find(">(10-11-12-13-14)<"), std::string::npos);
  QSvgRenderer renderer(QString::fromStdString(folder.Path("cliquen.svg")));
  EXPECT_TRUE(renderer.isValid());
  const QImage png = Png("cliquen.png");
  // SVG and PNG have to come out in the same size, one unit to a dot.
  EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), png.size()));
  EXPECT_EQ(png.width(), 2200);
  EXPECT_GT(png.height(), 2900);
  // In whole numbers 2200 * 267 / 180 is 3263, so at most 3264 rows; together with the line above
  // this asks for a nearly full page, but not more than one.
  EXPECT_LE(png.height(), 2200 * 267 / 180 + 1);
  // The red heading under the caption.
  EXPECT_FALSE(Holds(png, {0, 0, 2200, 100}, qRgb(255, 0, 0)));
  // Rows 100 to 219; the check before it covers rows 0 to 99, so the red has to begin below the
  // caption.
  EXPECT_TRUE(Holds(png, {0, 100, 2200, 120}, qRgb(255, 0, 0)));
}

TEST_F(WindowHandouts, AListOfMoreRowsThanAHundredPagesShowGoesOnPaperCutWithItsCount) {
  klikan::ExactSolutionWindow& window = Exact();
  // Eight parts of three nodes, each joined to every node of another part:
  // 3^8 maximal cliques on 252 edges, near the most an import lets in.
  program.Current.Change(graph::Change::Graph, [](graph::AnalysisStore& store) {
    // Add appends, so the example graph has to be cleared first.
    store.NodeList = {};
    store.EdgeList = {};
    for (int i = 0; i < 24; ++i) store.NodeList.Add(std::to_string(i));
    for (int i = 0; i < 24; ++i) {
      for (int j = i + 1; j < 24; ++j) {
        // Nodes with the same remainder form a part, such as 0, 8 and 16. Of the 276 pairs, 8 x 3
        // = 24 lie within a part, which leaves 252 edges.
        if (i % 8 != j % 8) store.EdgeList.Add(std::to_string(i) + "-" + std::to_string(j));
      }
    }
  });
  ASSERT_EQ(window.RowCount(), 6561u);
  const common::HandoutSheet sheet = window.Menu->Sheet();
  // 6561 - 6000 = 561, so the last row on paper is number 5999 counted from zero, which the next
  // check compares in full.
  EXPECT_EQ(sheet.leftOut, 561u);
  EXPECT_EQ(sheet.lines.back().runs[0].text.toStdString(), window.FullText(5999));

  SaveAs(*window.Menu->Handout, "viele.pdf");
  EXPECT_EQ(PageCount(ReadBytes(folder.Path("viele.pdf"))), 100);
}

TEST_F(WindowHandouts, AGeneratorOfTheExactWindowBuildsInTheBuildModeAsTheDrawingsMenuDoes) {
  klikan::ExactSolutionWindow& window = Exact();
  QAction* complete = window.Menu->Generate[static_cast<std::size_t>(GeneratorKind::Complete)];

  // Cancelling must leave everything as it was: nothing announced and the example graph still
  // there.
  AnswerGenerator(std::nullopt);
  announced = 0;
  complete->trigger();
  ASSERT_EQ(dialogs.generatorsAsked.size(), 1u);
  // The dialog has to belong to this window, not to the main window whose menu offers the same
  // generators.
  EXPECT_EQ(dialogs.generatorsAsked[0].parent, &window);
  EXPECT_EQ(announced, 0);
  ExpectExampleGraph1Restored();

  AnswerGenerator(GeneratorParameters{.nodes = 4});
  complete->trigger();
  // Switching to the build mode, filling the lists and drawing reach the subscribers as one
  // announcement, not one for each.
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(Form().RadioGroup1->ItemIndex(), 2);
  // isHidden asks only about the button itself, so the answer does not depend on whether its
  // window is on the screen.
  EXPECT_FALSE(Form().Button1->isHidden());
  EXPECT_EQ(program.Store.NodeList, (platform::TextList{"0", "1", "2", "3"}));
  EXPECT_EQ(program.Store.EdgeList, (platform::TextList{"0-1", "0-2", "0-3", "1-2", "1-3", "2-3"}));
  EXPECT_EQ(program.Current.Drawing(), graph::KnownDrawing::BuildMode);
  ASSERT_EQ(window.CliqueList->count(), 1);
  EXPECT_EQ(window.CliqueRows->index(0).data().toString(), QStringLiteral("(0-1-2-3)"));
  // Kept as the picture the first undo has to bring back.
  const QImage complete4 = Drawing();

  // In the build mode it replaces the graph built so far, as the drawing's menu does.
  AnswerGenerator(GeneratorParameters{.nodes = 3});
  window.Menu->Generate[static_cast<std::size_t>(GeneratorKind::Path)]->trigger();
  EXPECT_EQ(program.Store.EdgeList, (platform::TextList{"0-1", "1-2"}));
  // A path of three nodes has no triangle, so each of its two edges is a maximal clique.
  EXPECT_EQ(window.CliqueList->count(), 2);

  // The drawing's undo takes each back, to the empty grid of the build mode chosen.
  Form().BuildMenu1->Undo->trigger();
  EXPECT_EQ(Drawing(), complete4);
  Form().BuildMenu1->Undo->trigger();
  EXPECT_EQ(program.Store.NodeList, platform::TextList{});
  // The second undo ends at an empty grid and not at example graph 1, which was chosen before the
  // build mode.
  EXPECT_EQ(Drawing(), graph::EmptyGrid(true).picture.Image());
}

TEST_F(WindowHandouts, AGeneratorOfTheExactWindowAfterAnImportIsUndoneToTheImportedGraph) {
  ChooseItem(2);
  BuildSmallGraph();
  // The answers are the names for picture, nodes and edges, in that order. Picture and node list
  // can share the name "g" because the export gives them different endings.
  AnswerDialogs(folder.Path("g"), folder.Path("g"), folder.Path("g-edges"));
  Click(Form().BitBtn5);
  // Leaves the build mode and enters it again, so that the graph checked below comes from the
  // import and not from what was built.
  ChooseItem(0);
  ChooseItem(2);
  AnswerDialogs(folder.Path("g.bmp"), folder.Path("g.txt"), folder.Path("g-edges.txt"));
  Click(Form().BitBtn4);
  ASSERT_EQ(program.Store.EdgeList, (platform::TextList{"0-1", "1-2"}));
  // Undo has to restore this picture as well as the lists, so it is taken before the generator
  // draws over it.
  const QImage imported = Drawing();

  klikan::ExactSolutionWindow& window = Exact();
  AnswerGenerator(GeneratorParameters{.nodes = 4});
  window.Menu->Generate[static_cast<std::size_t>(GeneratorKind::Complete)]->trigger();
  ASSERT_EQ(program.Store.NodeList, (platform::TextList{"0", "1", "2", "3"}));

  Form().BuildMenu1->Undo->trigger();
  EXPECT_EQ(program.Store.NodeList, (platform::TextList{"0", "1", "2"}));
  EXPECT_EQ(program.Store.EdgeList, (platform::TextList{"0-1", "1-2"}));
  EXPECT_EQ(Drawing(), imported);
  Form().BuildMenu1->Redo->trigger();
  EXPECT_EQ(program.Store.NodeList, (platform::TextList{"0", "1", "2", "3"}));
}

TEST_F(WindowHandouts, TheReplayGoesOnPaperWithTheDrawingAndItsMarksAndTheStepAsShown) {
  klikan::SearchReplayWindow& window = Replay();
  for (int i = 0; i < 3; ++i) window.StepClick();
  common::HandoutEntries& handout = *window.Handout;
  // The window's menu opens over its lists as anywhere in it.
  QWidget* list = window.RecordedList->viewport();
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                          list->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(list, &event);
  // The save action can sit in several menus, so all that hold it are looked at. Each open one is
  // also closed, which means a second call would count none.
  const auto shownMenus = [&handout] {
    int shown = 0;
    for (QObject* holder : handout.Save->associatedObjects()) {
      auto* menu = qobject_cast<QMenu*>(holder);
      if (menu != nullptr && menu->isVisible()) {
        ++shown;
        menu->hide();
      }
    }
    return shown;
  };
  EXPECT_EQ(shownMenus(), 1);

  SaveAs(handout, "schritt.png");
  SaveAs(handout, "schritt.svg");
  SaveAs(handout, "schritt.pdf");
  PrintTo(handout, "schritt-gedruckt.pdf");
  EXPECT_TRUE(dialogs.Messages().empty());

  const QImage png = Png("schritt.png");
  EXPECT_EQ(png.width(), 2200);
  // 8 * 4 * 13 = 416, so the text below the 1200 rows of the drawing has to take more than 416
  // rows.
  EXPECT_GT(png.height(), 1200 + 8 * 4 * 13);
  // K in its colour on the drawing, four dots a screen pixel.
  const QRect drawing(0, 0, 2200, 1200);
  EXPECT_TRUE(Holds(png, drawing, Rgb(klikan::ReplayCliqueMark.colour)));
  EXPECT_TRUE(Holds(png, drawing, Rgb(klikan::ReplayCandidateMark.colour)));
  // The candidate under test on the same colour in the line of B.
  EXPECT_TRUE(
      Holds(png, {0, 1200, 2200, png.height() - 1200}, Rgb(klikan::ReplayCandidateMark.colour)));

  const std::string svg = ReadBytes(folder.Path("schritt.svg"));
  for (const QLabel* label : {window.StepLabel, window.StartLabel, window.CliqueLabel}) {
    // Compared as plain text, which fits only while the labels hold no character such as & or <
    // that SVG has to escape.
    EXPECT_NE(svg.find(">" + label->text().toStdString() + "<"), std::string::npos)
        << label->text().toStdString();
  }
  EXPECT_NE(svg.find(">Schritt 3 von "), std::string::npos);
  EXPECT_NE(svg.find(">Kandidaten B:<"), std::string::npos);
  EXPECT_NE(svg.find(">Gefundene Cliquen:<"), std::string::npos);
  EXPECT_EQ(ReadBytes(folder.Path("schritt.pdf")).substr(0, 5), "%PDF-");
  EXPECT_EQ(PageCount(ReadBytes(folder.Path("schritt-gedruckt.pdf"))), 1);
  // Absent while the places are known; only with this does finding it in the next file mean
  // anything.
  EXPECT_EQ(svg.find(">Die Knotenplätze der Zeichnung sind unbekannt.<"), std::string::npos);

  // Over a drawing whose node places are unknown the paper says so, as the window does.
  {
    // Drawing and announcement are changed within one batch, and the block ends it before the save
    // below.
    const graph::CurrentGraph::Batch batch(program.Current);
    program.Current.SetDrawing(graph::KnownDrawing::None);
    program.Current.Announce(graph::Change::Picture);
  }
  SaveAs(handout, "unbekannt.svg");
  EXPECT_NE(ReadBytes(folder.Path("unbekannt.svg"))
                .find(">Die Knotenplätze der Zeichnung sind unbekannt.<"),
            std::string::npos);
}

}  // namespace
