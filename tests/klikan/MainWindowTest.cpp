// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "graph/ExamplePictures.h"
#include "heuristic/Unit6.h"
#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "klikan/Unit2.h"
#include "klikan/Unit3.h"
#include "klikan/Unit4.h"
#include "platform/FileIo.h"
#include "platform/Lamp.h"
#include "platform/Picture.h"
#include "platform/PictureBox.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"
#include "support/GiveUp.h"
#include "support/PicturePixels.h"
#include "support/ScriptedWindowDialogs.h"
#include "support/TempFolder.h"

namespace {

using graph::TextList;
using platform::clBlack;
using platform::clGreen;
using platform::clRed;
using platform::clWhite;

// Runs the whole program behind its main window with scripted dialogs and checks what clicks do to
// the store, the list, the lamps, the buttons and the picture. The fixture starts the program in
// its constructor, so a test begins with example graph 1 loaded and any start-up messages already
// recorded. Two derived fixtures start the same program on folders whose files are missing or
// damaged. The application's icon is shared by all tests of the process and is therefore cleared
// between them.
const TextList Graph1Nodes{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
// Order and spelling count, since the store is compared entry by entry: "3-1" would not match
// "1-3".
const TextList Graph1Edges{"0-1", "0-4", "0-3", "3-1", "3-4", "4-1", "4-5",
                           "4-2", "4-7", "2-5", "5-8", "8-7", "6-7"};
const TextList Graph2Nodes{"0", "1", "2", "3", "4"};
const TextList Graph2Edges{"0-1", "0-4", "0-3", "0-2", "3-1", "3-4", "4-1", "1-2"};
// The first node of an entry is where its search started: two entries each for 0, 1 and 2, three
// each for 3 and 4, twelve in all. The same clique comes back from several starts, as in (0-1-2),
// (1-0-2) and (2-0-1), and smaller ones such as (2-0) are listed too.
const QStringList Graph2Cliques{"(0-1-2)", "(0-1-3-4)", "(1-0-2)",   "(1-0-3-4)",
                                "(2-0-1)", "(2-0)",     "(3-0-1-4)", "(3-0-1)",
                                "(3-0)",   "(4-0-1-3)", "(4-0-1)",   "(4-0)"};

// Reads the file independently of the program. If that fails the result is a null image, which
// equals no picture that has pixels, so the comparison fails.
QImage FilePicture(const std::string& folder, const std::string& name) {
  const auto picture = platform::Picture::LoadFromFile(folder + name);
  return picture ? picture->Image() : QImage();
}

class MainWindow : public ::testing::Test {
 protected:
  // Called without a folder for the ordinary tests, while the derived fixtures pass their own. The
  // program gets the member folder_, because the parameter has been moved from by then.
  explicit MainWindow(std::string folder = platform::ProgramFolder())
      : folder_(std::move(folder)), program(&dialogs, folder_) {
    program.ShowMainWindow();
  }

  // Every application gets its icon only from its own start-up.
  static void SetUpTestSuite() { QApplication::setWindowIcon(QIcon()); }
  // Must be cleared here and not in SetUp: the constructor runs before SetUp and has already
  // started the program, so clearing there would wipe the icon that the tests look at.
  void TearDown() override { QApplication::setWindowIcon(QIcon()); }

  klikan::TForm1& Form() { return *program.Form1; }
  // Clicks the radio button itself instead of setting the index, so a click on the item already
  // chosen can be tested as well.
  void Choose(int item) { QTest::mouseClick(Form().RadioGroup1->Item(item), Qt::LeftButton); }
  void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Gives the blank picture when the box holds none; HasPicture tells the two apart.
  QImage Shown() { return Form().Image1->PictureOrBlank().Image(); }

  QStringList ListBoxTexts() {
    QStringList texts;
    for (int i = 0; i < Form().ListBox1->count(); ++i) texts << Form().ListBox1->item(i)->text();
    return texts;
  }

  // The tools that belong to the build mode, shown and hidden together when the graph selection
  // changes.
  std::vector<QWidget*> BuildControls() {
    klikan::TForm1& f = Form();
    return {f.GroupBox7, f.Button1, f.Button2, f.BitBtn4, f.BitBtn5, f.BitBtn11, f.Label1, f.Label2,
            f.Label3,    f.Edit4,   f.Edit5,   f.Edit6,   f.UpDown2, f.UpDown3,  f.UpDown4};
  }

  void ExpectLampsAre(platform::Colour colour) {
    for (platform::Lamp* lamp : {Form().Shape1, Form().Shape2, Form().Shape3}) {
      EXPECT_EQ(lamp->BrushColour(), colour);
    }
  }

  void ExpectListButtonsEnabled(bool enabled) {
    for (QPushButton* button : {Form().BitBtn7, Form().Button3, Form().Button4, Form().Button5}) {
      EXPECT_EQ(button->isEnabled(), enabled) << button->text().toStdString();
    }
  }

  // Compares the separately stored counts with the lists too, and expects the tools of the build
  // mode to be out of sight.
  void ExpectExampleGraph(const TextList& nodes, const TextList& edges) {
    EXPECT_EQ(Form().Store.NodeList, nodes);
    EXPECT_EQ(Form().Store.EdgeList, edges);
    EXPECT_EQ(Form().Store.NodeCount, nodes.Count());
    EXPECT_EQ(Form().Store.EdgeCount, edges.Count());
    for (QWidget* control : BuildControls()) EXPECT_FALSE(control->isVisible());
  }

  // Expects exactly these messages in this order. The messages pile up from the start of the
  // program, so a later call has to repeat the earlier names. The size is asserted first, because
  // the loop indexes both lists.
  void ExpectMessagesNaming(const std::vector<std::string>& names) {
    const auto messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Looks for the name in quotation marks, so a longer name that merely contains it does not
      // count.
      EXPECT_NE(messages[i].text.find('"' + names[i] + '"'), std::string::npos) << messages[i].text;
      EXPECT_EQ(messages[i].caption, "Cliquen-Problem: Fehler");
    }
  }

  std::string folder_;
  // Declared before the program, which is handed its address: members are built in this order and
  // destroyed in reverse, so the dialogs outlive the program.
  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program;
};

TEST_F(MainWindow, StartsWithExampleGraph1AndOnlyItsWindowShown) {
  EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Cliquen-Problem"));
  EXPECT_EQ(Form().windowTitle(), QStringLiteral("Cliquen-Problem"));
  EXPECT_TRUE(Form().isVisible());
  for (QWidget* other : std::vector<QWidget*>{program.Form2.get(), program.Form3.get(),
                                              program.Form4.get(), program.Form6.get()}) {
    EXPECT_FALSE(other->isVisible());
  }
  EXPECT_EQ(Form().RadioGroup1->ItemIndex(), 0);
  EXPECT_TRUE(Form().RadioGroup1->Item(0)->isChecked());
  ExpectExampleGraph(Graph1Nodes, Graph1Edges);
  EXPECT_TRUE(Form().BitBtn10->isVisible());
  ExpectLampsAre(clRed);
  ExpectListButtonsEnabled(false);
  EXPECT_EQ(Form().Edit1->text(), QStringLiteral("1"));
  EXPECT_EQ(Form().ListBox1->count(), 0);
  EXPECT_TRUE(Form().Store.CliqueList.Empty());
  EXPECT_EQ(Shown(), FilePicture(folder_, "beispiel-graph_01.bmp"));
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  // Neither a message nor a file dialog may appear when all program files can be read.
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindow, SecondItemLoadsExampleGraph2) {
  // Fills the list first, so that the empty one expected below is the work of the change of graph.
  Click(Form().BitBtn6);
  Choose(1);
  ExpectExampleGraph(Graph2Nodes, Graph2Edges);
  EXPECT_TRUE(Form().Store.CliqueList.Empty());
  EXPECT_EQ(Form().ListBox1->count(), 0);
  EXPECT_EQ(Shown(), FilePicture(folder_, "beispiel-graph_02.bmp"));
}

// Checks the empty store and the state of the tools, then examines the drawn grid pixel by pixel.
TEST_F(MainWindow, ThirdItemOpensTheBuildModeOnAFramedGrid) {
  Choose(2);
  EXPECT_TRUE(Form().Store.NodeList.Empty());
  EXPECT_TRUE(Form().Store.EdgeList.Empty());
  EXPECT_EQ(Form().Store.NodeCount, 0);
  EXPECT_EQ(Form().Store.EdgeCount, 0);
  for (QWidget* control : BuildControls()) EXPECT_TRUE(control->isVisible());
  EXPECT_TRUE(Form().BitBtn11->isEnabled());
  EXPECT_FALSE(Form().Button2->isEnabled());
  EXPECT_FALSE(Form().UpDown2->isEnabled());
  EXPECT_FALSE(Form().UpDown3->isEnabled());
  EXPECT_EQ(Form().Edit6->text(), QStringLiteral("0"));
  EXPECT_EQ(Form().UpDown4->Position(), 0);
  for (std::uint8_t used : Form().Store.PositionUsed) EXPECT_EQ(used, 0);

  const platform::Picture& picture = Form().Image1->PictureOrBlank();
  ASSERT_EQ(picture.Width(), 550);
  ASSERT_EQ(picture.Height(), 300);
  EXPECT_EQ(picture.Pixel(0, 0), clBlack);
  EXPECT_EQ(picture.Pixel(549, 299), clBlack);
  EXPECT_EQ(picture.Pixel(1, 1), clWhite);
  // Every label within the 15 x 15 cell at its grid point; no ink elsewhere but the frame.
  std::set<testsupport::Pixel> ink = testsupport::InkOf(picture);
  // Five columns by three rows: label 7 is in column 2 of row 1, so its cell starts at x = 71 +
  // 202 = 273 and y = 60 + 90 = 150. The steps of 101 and 90 are wider than a cell, so no two
  // cells overlap.
  for (int p = 0; p < 15; ++p) {
    const int x = 71 + 101 * (p % 5);
    const int y = 60 + 90 * (p / 5);
    std::size_t inCell = 0;
    for (int i = x; i < x + 15; ++i) {
      // erase returns 1 for a pixel that was ink and 0 otherwise. It counts the label and at the
      // same time takes it out of the set, so that only ink outside the cells is left for the loop
      // below.
      for (int j = y; j < y + 15; ++j) inCell += ink.erase({i, j});
    }
    EXPECT_GT(inCell, 0u) << "label " << p;
  }
  for (const auto& [x, y] : ink) {
    EXPECT_TRUE(x == 0 || x == 549 || y == 0 || y == 299) << x << ", " << y;
  }
}

TEST_F(MainWindow, GoingBackFromTheBuildModeHidesEveryTool) {
  Choose(2);
  Choose(0);
  ExpectExampleGraph(Graph1Nodes, Graph1Edges);
  // Stricter than the check in ExpectExampleGraph: isVisible is also false when merely a parent is
  // hidden, while isHidden says that the control itself was.
  for (QWidget* control : BuildControls()) EXPECT_TRUE(control->isHidden());
  EXPECT_EQ(Shown(), FilePicture(folder_, "beispiel-graph_01.bmp"));
}

TEST_F(MainWindow, ClickingTheSelectedItemChangesNothing) {
  Click(Form().BitBtn6);
  // Set by hand as a mark: loading a graph turns the lamps red, so a lamp still green shows that
  // nothing was loaded.
  Form().Shape1->SetBrushColour(clGreen);
  Choose(0);
  EXPECT_EQ(Form().Store.CliqueList.Count(), 19u);
  EXPECT_EQ(Form().ListBox1->count(), 19);
  EXPECT_EQ(Form().Shape1->BrushColour(), clGreen);
}

TEST_F(MainWindow, AnotherItemAfterASearchEmptiesTheListAndKeepsTheButtons) {
  Click(Form().BitBtn6);
  Form().Shape2->SetBrushColour(clGreen);
  Choose(1);
  EXPECT_TRUE(Form().Store.CliqueList.Empty());
  EXPECT_EQ(Form().ListBox1->count(), 0);
  ExpectLampsAre(clRed);
  // The buttons stay enabled although the list is now empty; only the reset disables them again.
  ExpectListButtonsEnabled(true);
}

// Gives the fields and lamps values other than their defaults first, so that each default found
// afterwards must come from the reset.
TEST_F(MainWindow, ResetLeavesNoGraphAndTheFirstItemLoadsItAgain) {
  Click(Form().BitBtn6);
  Choose(2);
  Form().Edit1->setText(QStringLiteral("5"));
  Form().UpDown1->SetPosition(5);
  Form().Edit2->setText(QStringLiteral("Ja"));
  Form().Edit3->setText(QStringLiteral("4"));
  Form().Edit4->setText(QStringLiteral("3"));
  Form().UpDown2->SetPosition(3);
  Form().Shape3->SetBrushColour(clGreen);

  Click(Form().BitBtn8);
  // No item is chosen, which is a state of its own beside the three graphs.
  EXPECT_EQ(Form().RadioGroup1->ItemIndex(), -1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Form().RadioGroup1->Item(i)->isChecked());
  EXPECT_FALSE(Form().Image1->HasPicture());
  EXPECT_EQ(Form().ListBox1->count(), 0);
  EXPECT_TRUE(Form().Store.NodeList.Empty());
  EXPECT_TRUE(Form().Store.EdgeList.Empty());
  EXPECT_TRUE(Form().Store.CliqueList.Empty());
  EXPECT_EQ(Form().Store.NodeCount, 0);
  EXPECT_EQ(Form().Store.EdgeCount, 0);
  // k goes back to 1, while the fields of the build mode below go back to 0.
  EXPECT_EQ(Form().Edit1->text(), QStringLiteral("1"));
  EXPECT_EQ(Form().UpDown1->Position(), 1);
  EXPECT_TRUE(Form().Edit2->text().isEmpty());
  EXPECT_TRUE(Form().Edit3->text().isEmpty());
  ExpectListButtonsEnabled(false);
  ExpectLampsAre(clRed);
  EXPECT_EQ(Form().Edit4->text(), QStringLiteral("0"));
  EXPECT_EQ(Form().Edit5->text(), QStringLiteral("0"));
  EXPECT_EQ(Form().UpDown2->Position(), 0);
  EXPECT_EQ(Form().UpDown3->Position(), 0);
  // Shorter than BuildControls: BitBtn11, Label2, Edit6 and UpDown4 are not checked at this point.
  // They are covered after the first item is chosen again.
  for (QWidget* control :
       std::vector<QWidget*>{Form().GroupBox7, Form().Button1, Form().Button2, Form().BitBtn4,
                             Form().BitBtn5, Form().Edit4, Form().Edit5, Form().Label1,
                             Form().Label3, Form().UpDown2, Form().UpDown3}) {
    EXPECT_TRUE(control->isHidden());
  }
  // The search on no graph still enables the buttons and shows the empty list.
  Click(Form().BitBtn6);
  EXPECT_EQ(Form().ListBox1->count(), 0);
  ExpectListButtonsEnabled(true);

  // With no item chosen, the click on the first one is a change again and so loads its graph.
  Choose(0);
  ExpectExampleGraph(Graph1Nodes, Graph1Edges);
  EXPECT_EQ(Shown(), FilePicture(folder_, "beispiel-graph_01.bmp"));
}

TEST_F(MainWindow, SearchOnExampleGraph2ListsItsTwelveCliquesAndAgainTwice) {
  Choose(1);
  // The search must turn this lamp red again.
  Form().Shape1->SetBrushColour(clGreen);
  Click(Form().BitBtn6);
  EXPECT_EQ(ListBoxTexts(), Graph2Cliques);
  EXPECT_EQ(Form().Store.CliqueList.Count(), 12u);
  ExpectListButtonsEnabled(true);
  ExpectLampsAre(clRed);
  EXPECT_FALSE(program.Form4->isVisible());

  // A second search appends to the list instead of replacing it: the same twelve follow once more,
  // which makes 24.
  Click(Form().BitBtn6);
  EXPECT_EQ(ListBoxTexts(), Graph2Cliques + Graph2Cliques);
  EXPECT_EQ(Form().Store.CliqueList.Count(), 24u);
}

// With two more windows open, closing the main window alone would not make Qt quit as it does
// after the last window. The button has to end the program itself.
TEST_F(MainWindow, CloseButtonEndsTheProgramWhileAnotherWindowIsOpen) {
  program.Form2->show();
  program.Form6->show();
  // Queued so that the click happens inside exec, when there is an event loop to end.
  QTimer::singleShot(0, [this] { Click(Form().BitBtn3); });
  QTimer deadline;
  deadline.setSingleShot(true);
  // If the button does not end the loop, this does after the time limit, and its exit code 1 fails
  // the test instead of letting it hang.
  QObject::connect(&deadline, &QTimer::timeout, [] { QApplication::exit(1); });
  deadline.start(testsupport::GiveUpMs);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(Form().isVisible());
}

TEST_F(MainWindow, EveryTextFitsItsControl) {
  for (const QLabel* label : Form().findChildren<QLabel*>()) {
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
        << label->text().toStdString();
  }
  for (const QRadioButton* item : Form().findChildren<QRadioButton*>()) {
    QStyleOptionButton option;
    option.initFrom(item);
    // The style tells how much room is left for the text beside the round indicator; the full
    // width of the button would be too generous.
    const QRect room = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
    EXPECT_LE(QFontMetrics(item->font()).horizontalAdvance(item->text()), room.width())
        << item->text().toStdString();
  }
}

// Program files that cannot be read are named in a message and leave a usable window.
class MainWindowWithoutProgramFiles : public MainWindow {
 protected:
  // The folder is static because the base class needs its path before any member of this class is
  // built.
  MainWindowWithoutProgramFiles() : MainWindow(files.Path("")) {}
  inline static testsupport::TempFolder files;
};

TEST_F(MainWindowWithoutProgramFiles, KeepsTheBuiltInPictureAndShowsABlankOne) {
  // The second picture is not named yet: it is read only when its item is chosen.
  ExpectMessagesNaming({"icon.ico", "beispiel-graph_01.bmp"});
  EXPECT_TRUE(QApplication::windowIcon().isNull());
  // The window keeps its own built-in icon.
  EXPECT_FALSE(Form().windowIcon().isNull());
  // The missing picture does not affect the graph: nodes and edges are complete, and the search
  // below finds its 19 cliques.
  ExpectExampleGraph(Graph1Nodes, Graph1Edges);
  EXPECT_EQ(Shown(), graph::BuiltInPicture().Image());
  EXPECT_EQ(Shown().size(), QSize(394, 300));
  Click(Form().BitBtn6);
  EXPECT_EQ(Form().ListBox1->count(), 19);

  Choose(1);
  ExpectMessagesNaming({"icon.ico", "beispiel-graph_01.bmp", "beispiel-graph_02.bmp"});
  ExpectExampleGraph(Graph2Nodes, Graph2Edges);
  // Only example graph 1 has a built-in picture to fall back on; for the second a blank one of the
  // grid's size is shown.
  EXPECT_EQ(Shown().size(), QSize(550, 300));
  EXPECT_TRUE(testsupport::InkOf(Form().Image1->PictureOrBlank()).empty());

  // Goes through the build mode, which draws its own picture, to see that the built-in one is
  // still there afterwards.
  Choose(2);
  Choose(0);
  EXPECT_EQ(Shown(), graph::BuiltInPicture().Image());
}

// A damaged icon, a picture cut short and a folder in place of a picture.
class MainWindowWithDamagedProgramFiles : public MainWindow {
 protected:
  MainWindowWithDamagedProgramFiles() : MainWindow(files.Path("")) {}

  // Hides the function of the base class, and GoogleTest calls only this one, so the icon is
  // cleared by the explicit call. It runs before the first fixture is built, so the damaged files
  // are in place when the program starts.
  static void SetUpTestSuite() {
    MainWindow::SetUpTestSuite();
    testsupport::WriteBytes(files.Path("icon.ico"), "kein Bild");
    const std::string picture =
        testsupport::ReadBytes(platform::ProgramFolder() + "beispiel-graph_01.bmp");
    testsupport::WriteBytes(files.Path("beispiel-graph_01.bmp"),
                            picture.substr(0, picture.size() / 2));
    // The name exists, but opening it as a picture must fail, unlike a name that is simply
    // missing.
    std::filesystem::create_directory(files.Path("beispiel-graph_02.bmp"));
  }

  // Static, as SetUpTestSuite fills it before there is any fixture object.
  inline static testsupport::TempFolder files;
};

// A file that is there but unreadable must lead to the same messages and the same pictures as one
// that is missing.
TEST_F(MainWindowWithDamagedProgramFiles, ReportsEachAndCarriesOn) {
  ExpectMessagesNaming({"icon.ico", "beispiel-graph_01.bmp"});
  EXPECT_EQ(Shown(), graph::BuiltInPicture().Image());
  Choose(1);
  ExpectMessagesNaming({"icon.ico", "beispiel-graph_01.bmp", "beispiel-graph_02.bmp"});
  ExpectExampleGraph(Graph2Nodes, Graph2Edges);
  EXPECT_TRUE(testsupport::InkOf(Form().Image1->PictureOrBlank()).empty());
}

}  // namespace
