// SPDX-License-Identifier: MIT
#include "klikan/CliqueCheckWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>
#include <vector>

#include "BuildModeFixture.h"
#include "graph/ExamplePictures.h"
#include "graph/GraphText.h"
#include "klikan/MarkColours.h"
#include "klikan/MenuWindows.h"
#include "klikan/UnknownPlaces.h"
#include "platform/Announcer.h"
#include "platform/PictureBox.h"
#include "support/TempFolder.h"

namespace {

using testsupport::BuildModeTest;
using testsupport::Rgb;

// The main window on example graph 1, "Clique prüfen …" opened from its menu.
class CliqueCheck : public BuildModeTest {
 protected:
  // Puts graph 1 in place before the window opens, so a test can type or click at once. The ASSERT
  // sits in Open because googletest's fatal assertions need a function returning void and do not
  // compile in a constructor.
  CliqueCheck() {
    ChooseItem(0);
    Open();
  }

  // Also called by a test to open the window again after closing it. A missing menu entry ends
  // this function before the null pointer is used, but the calling test goes on.
  void Open() {
    QAction* entry = MenuEntry(QStringLiteral("Clique prüfen …"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
  }

  // The lookup is repeated on each call and its result is dereferenced unchecked, so Open must
  // have succeeded first.
  klikan::CliqueCheckWindow& Window() {
    return *program.Windows->Find<klikan::CliqueCheckWindow>();
  }

  // Replaces the whole text: the Backspace removes the selection, which is also what makes
  // Type("") leave an empty field. The keys arrive one by one, so "0 9" passes through "0" and "0
  // " on its way, and the window judges the text without Enter being pressed.
  void Type(const char* text) {
    Window().NodesEdit->selectAll();
    QTest::keyClick(Window().NodesEdit, Qt::Key_Backspace);
    QTest::keyClicks(Window().NodesEdit, QString::fromUtf8(text));
  }

  // The order of the labels here is the order of the expected sentences in the cases. A label
  // without text still yields "", so the result has five entries whatever was typed.
  std::vector<std::string> Sentences() {
    std::vector<std::string> lines;
    for (QLabel* label : {Window().SetLabel, Window().CliqueLabel, Window().MissingLabel,
                          Window().MaximalLabel, Window().LargestLabel}) {
      lines.push_back(label->text().toStdString());
    }
    return lines;
  }

  // The missing edges drawn, each as "from-to".
  std::vector<std::string> MarkedGaps() {
    std::vector<std::string> gaps;
    // Reads the choice shared by all views, whoever owns it. The result is empty both for a clique
    // and when nothing is chosen.
    for (const graph::MarkedGap& gap : program.Current.Chosen().gaps) {
      gaps.push_back(gap.from + "-" + gap.to);
    }
    return gaps;
  }
};

TEST_F(CliqueCheck, TellsWhatATypedSetOfNodesIs) {
  struct Case {
    const char* typed;
    std::vector<std::string> sentences;
    std::vector<std::string> gaps;
  };
  // The cases run on one window without a reset, so each must also clear what the one before it
  // left. "(4-3-1-0)" gives the same result as "0 1 3 4": brackets and separators are dropped and
  // the nodes are put in the graph's order. For "7 3 4" the pairs 3-4 and 4-7 are edges and 3-7 is
  // not, which gives the single gap; "0 1 2" has only 0-1 of its three pairs.
  const std::vector<Case> cases{
      {"0 1 3 4",
       {"Gewählt: (0-1-3-4)", "Eine Clique: je zwei der Knoten sind verbunden.", "",
        "Maximal: lässt sich nicht erweitern.", "Eine größte Clique: keine hat mehr Knoten."},
       {}},
      {"(4-3-1-0)",
       {"Gewählt: (0-1-3-4)", "Eine Clique: je zwei der Knoten sind verbunden.", "",
        "Maximal: lässt sich nicht erweitern.", "Eine größte Clique: keine hat mehr Knoten."},
       {}},
      {"0, 1, 3",
       {"Gewählt: (0-1-3)", "Eine Clique: je zwei der Knoten sind verbunden.", "",
        "Nicht maximal: Knoten 4 lässt sich hinzufügen.", "Keine größte: die größte hat 4 Knoten."},
       {}},
      {"2 4 5",
       {"Gewählt: (2-4-5)", "Eine Clique: je zwei der Knoten sind verbunden.", "",
        "Maximal: lässt sich nicht erweitern.", "Keine größte: die größte hat 4 Knoten."},
       {}},
      {"7 3 4",
       {"Gewählt: (3-4-7)", "Keine Clique: es fehlt eine Kante.", "Es fehlen: 3-7", "", ""},
       {"3-7"}},
      {"0 1 2",
       {"Gewählt: (0-1-2)", "Keine Clique: es fehlen 2 Kanten.", "Es fehlen: 0-2, 1-2", "", ""},
       {"0-2", "1-2"}},
      {"6",
       {"Gewählt: (6)", "Eine Clique: ein einzelner Knoten ist immer eine.", "",
        "Nicht maximal: Knoten 7 lässt sich hinzufügen.", "Keine größte: die größte hat 4 Knoten."},
       {}},
      {"", {"Noch kein Knoten gewählt.", "", "", "", ""}, {}},
      // No node 1: the "-" belongs to what was typed.
      {"-1", {"Den Knoten „-1“ gibt es nicht.", "", "", "", ""}, {}},
      {"0 9", {"Den Knoten „9“ gibt es nicht.", "", "", "", ""}, {}},
  };
  for (const Case& c : cases) {
    Type(c.typed);
    EXPECT_EQ(Sentences(), c.sentences) << c.typed;
    EXPECT_EQ(MarkedGaps(), c.gaps) << c.typed;
    // Ownership is told by address. After "6" has been marked, the empty text has to give the
    // choice up again, as do the unknown names after it.
    const bool marked = program.Current.Chosen().owner == &Window();
    EXPECT_EQ(marked, c.sentences[0].starts_with("Gewählt")) << c.typed;
    if (marked) {
      // Cuts the prefix off the label's sentence and compares the rest with the marked group, so
      // that label and drawing cannot differ. Both strings are UTF-8 and the length is in bytes:
      // "Gewählt: " is 10 bytes because the "ä" takes two. A choice without a group makes at(0)
      // throw, which fails the test.
      EXPECT_EQ(graph::FormatClique(program.Current.Chosen().groups.at(0).members),
                c.sentences[0].substr(std::string("Gewählt: ").size()))
          << c.typed;
    }
  }
  // The last case named an unknown node, and its text still stands as typed for the user to
  // correct.
  EXPECT_EQ(Window().NodesEdit->text(), QStringLiteral("0 9"));
}

// A screen reader hears the verdict as it appears, wherever the focus is.
TEST_F(CliqueCheck, SaysEachVerdictInOneAnnouncement) {
  // What is said joins the sentences that are not empty and leaves out the "Gewählt" one. The list
  // of missing edges gets a full stop here that its label does not have.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"0 1 3 4",
       "Eine Clique: je zwei der Knoten sind verbunden. Maximal: lässt sich nicht erweitern. "
       "Eine größte Clique: keine hat mehr Knoten."},
      {"7 3 4", "Keine Clique: es fehlt eine Kante. Es fehlen: 3-7."},
      {"0 9", "Den Knoten „9“ gibt es nicht."},
      {"", "Noch kein Knoten gewählt."},
  };
  for (const auto& [typed, said] : cases) {
    Type(typed);
    // Equality, not a search for a part: what was said for the half-typed texts before the last
    // key must not be left in front of the verdict.
    EXPECT_EQ(Window().ResultAnnouncer->Said().toStdString(), said) << typed;
  }
}

// Names that hold a blank, a "-" or a "," are typed whole or chosen from the list.
TEST_F(CliqueCheck, NamesThatCannotBeTypedApartAreChosenFromTheList) {
  testsupport::TempFolder folder;
  testsupport::WriteBytes(folder.Path("n.txt"), "rot-blau\r\nA B\r\nx,y\r\n");
  // The edge "A B-rot-blau" holds two hyphens, so it can be split correctly only with the node
  // names at hand.
  testsupport::WriteBytes(folder.Path("e.txt"), "A B-rot-blau\r\nA B-x,y\r\n");
  AnswerDialogs(std::nullopt, folder.Path("n.txt"), folder.Path("e.txt"));
  Click(Form().BitBtn4);
  QCoreApplication::processEvents();
  QComboBox* list = Window().NodeBox;
  // Three nodes make four entries, as entry 0 is not a node; the first node is at index 1.
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->itemText(1), QStringLiteral("rot-blau"));
  // Emits the signal itself, because QComboBox sends activated for a user's choice and not when
  // setCurrentIndex is called.
  list->activated(1);
  list->activated(2);
  EXPECT_EQ(Window().SetLabel->text(), QStringLiteral("Gewählt: (rot-blau-A B)"));
  // The file has the edge as "A B-rot-blau" while the set lists rot-blau first: the direction of
  // an edge does not matter.
  EXPECT_EQ(Window().CliqueLabel->text(),
            QStringLiteral("Eine Clique: je zwei der Knoten sind verbunden."));
  EXPECT_EQ(list->currentIndex(), 0);
  // The whole text is tried as a name before it is split; otherwise "x,y" would become x and y,
  // neither of which is a node.
  Type("x,y");
  EXPECT_EQ(Window().SetLabel->text(), QStringLiteral("Gewählt: (x,y)"));
  Type("rot-blau");
  EXPECT_EQ(Window().SetLabel->text(), QStringLiteral("Gewählt: (rot-blau)"));
}

TEST_F(CliqueCheck, AClickOnANodeTakesItInOrOutAndTheMissingEdgesAreDrawnDashed) {
  for (int node : {0, 1, 2}) {
    // The offset shows that a click need not hit the centre of the disc.
    QTest::mouseClick(Form().Image1, Qt::LeftButton, {}, Example1Node(node) + QPoint(10, 12));
  }
  EXPECT_EQ(Window().SetLabel->text(), QStringLiteral("Gewählt: (0-1-2)"));
  EXPECT_EQ(Window().NodesEdit->text(), QStringLiteral("0 1 2"));
  EXPECT_EQ(ShownAtNode(0), Rgb(klikan::CheckMark.colour));
  EXPECT_EQ(ShownAtNode(2), Rgb(klikan::CheckMark.colour));
  EXPECT_EQ(ShownAtNode(3), qRgb(255, 255, 255));
  // The gaps 0-2 and 1-2 run along the top row between the discs, dashed.
  int gapPixels = 0;
  // Looks at 41 pixels of one row. A dashed line leaves some of them uncoloured, so the test asks
  // for more than 10 and not for all.
  for (int x = 303; x < 344; ++x) {
    if (ShownAt({x, 61}) == Rgb(klikan::MissingEdgeColour)) ++gapPixels;
  }
  EXPECT_GT(gapPixels, 10);
  int dashedLayers = 0;
  // The pixels cannot tell the two gaps apart where they share a row, but the overlay can: it has
  // one dashed layer for each missing edge.
  for (const platform::OverlayLayer& layer : Form().Image1->GetOverlay()) {
    if (layer.dashed && layer.colour == klikan::MissingEdgeColour) ++dashedLayers;
  }
  EXPECT_EQ(dashedLayers, 2);
  // A second click on node 1 removes it, and the gap 1-2 goes with it, leaving 0-2.
  QTest::mouseClick(Form().Image1, Qt::LeftButton, {}, Example1Node(1));
  EXPECT_EQ(Window().SetLabel->text(), QStringLiteral("Gewählt: (0-2)"));
  EXPECT_EQ(MarkedGaps(), (std::vector<std::string>{"0-2"}));
  // A click beside every node changes nothing.
  QTest::mouseClick(Form().Image1, Qt::LeftButton, {}, QPoint(120, 110));
  EXPECT_EQ(Window().SetLabel->text(), QStringLiteral("Gewählt: (0-2)"));
}

TEST_F(CliqueCheck, AnotherViewsChoiceTakesTheSetAwayAndClosingTakesTheMark) {
  Type("0 1");
  Click(Form().BitBtn6);
  // The search fills the found list but leaves the typed set marked, so it is the row chosen next
  // that takes the set away.
  ASSERT_EQ(program.Current.Chosen().owner, &Window());
  Form().ListBox1->setCurrentRow(2);
  EXPECT_TRUE(Window().Chosen().empty());
  EXPECT_TRUE(Window().NodesEdit->text().isEmpty());
  EXPECT_EQ(Window().SetLabel->text(), QStringLiteral("Noch kein Knoten gewählt."));
  Type("5 8");
  // Without a mark to begin with, the empty overlay after closing would prove nothing.
  ASSERT_FALSE(Form().Image1->GetOverlay().empty());
  Window().CloseButton->click();
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
  Open();
  EXPECT_TRUE(Window().Chosen().empty());
}

// "0" on 7, "1" on 2, "2" on 11, the edges 0-1 and 1-2: the set 0-1-2 lacks
// 0-2 until the edge is drawn.
TEST_F(CliqueCheck, FollowsTheGraphAsItGrows) {
  ChooseItem(2);
  BuildSmallGraph();
  Type("0 1 2");
  EXPECT_EQ(Window().CliqueLabel->text(), QStringLiteral("Keine Clique: es fehlt eine Kante."));
  EXPECT_EQ(MarkedGaps(), (std::vector<std::string>{"0-2"}));
  // The set is not typed again: the window judges the nodes it holds anew when the graph changes,
  // and it stays the owner of the choice.
  JoinNodes(0, 2);
  EXPECT_EQ(Window().CliqueLabel->text(),
            QStringLiteral("Eine Clique: je zwei der Knoten sind verbunden."));
  EXPECT_EQ(Window().LargestLabel->text(),
            QStringLiteral("Eine größte Clique: keine hat mehr Knoten."));
  EXPECT_EQ(program.Current.Chosen().owner, &Window());
  EXPECT_TRUE(MarkedGaps().empty());
  EXPECT_TRUE(Window().PlacesLabel->text().isEmpty());
}

TEST_F(CliqueCheck, SaysWhenTheDrawingsNodePlacesAreUnknown) {
  testsupport::TempFolder folder;
  ChooseItem(2);
  BuildSmallGraph();
  // The export is given names without an ending; the import below reads graph.txt and edges.txt.
  AnswerDialogs(folder.Path("graph"), folder.Path("graph"), folder.Path("edges"));
  Click(Form().BitBtn5);
  ASSERT_TRUE(graph::BuiltInPicture().SaveToBitmap(folder.Path("other.bmp")));
  // The nodes and edges come back with a picture other than the one saved with them, so the places
  // of the nodes cannot be known.
  AnswerDialogs(folder.Path("other.bmp"), folder.Path("graph.txt"), folder.Path("edges.txt"));
  Click(Form().BitBtn4);
  EXPECT_EQ(Window().PlacesLabel->text(), klikan::UnknownPlacesSentence());
  // The verdict needs only nodes and edges and is still given; the mark needs places and is left
  // out.
  Type("0 1");
  EXPECT_EQ(Window().CliqueLabel->text(),
            QStringLiteral("Eine Clique: je zwei der Knoten sind verbunden."));
  EXPECT_TRUE(Form().Image1->GetOverlay().empty());
}

}  // namespace
