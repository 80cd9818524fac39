// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QKeyEvent>
#include <filesystem>
#include <functional>
#include <set>

#include "CliqueWindow.h"
#include "klikan/Unit4.h"
#include "platform/Colours.h"
#include "platform/Lamp.h"
#include "support/TempFolder.h"
#include "support/Unprivileged.h"

namespace {

using platform::clGreen;
using platform::clRed;
using platform::Colour;
using platform::TextList;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

// Checks what the buttons of the clique list do to it: dropping repeats, sorting by length,
// setting the lamps and saving to a text file. A typical test fills the list by a search or hands
// it in, clicks, and compares both the stored list and the list box, since the two have to change
// together. The constants here are one graph's list at its successive stages, so a test can name
// the state it expects. The save tests queue the dialog's answer before the click, because the
// click itself runs the dialog, and then read the folder back.
const TextList Example2Found{"(0-1-2)",   "(0-1-3-4)", "(1-0-2)", "(1-0-3-4)", "(2-0-1)", "(2-0)",
                             "(3-0-1-4)", "(3-0-1)",   "(3-0)",   "(4-0-1-3)", "(4-0-1)", "(4-0)"};
// Members are respelled in rising order and the first of equal spellings keeps its place: (1-0-2)
// becomes (0-1-2) and drops out, while (2-0), sixth in the found list, becomes (0-2) and moves up
// to third.
const TextList Example2Distinct{"(0-1-2)", "(0-1-3-4)", "(0-2)", "(0-1-3)",
                                "(0-3)",   "(0-1-4)",   "(0-4)"};
const TextList Example2DistinctUp{"(0-2)",   "(0-3)",   "(0-4)",    "(0-1-2)",
                                  "(0-1-3)", "(0-1-4)", "(0-1-3-4)"};
// Not the reverse of the rising list: within one length the earlier entry still comes first, so
// this ends in (0-4) and not in (0-2).
const TextList Example2DistinctDown{"(0-1-3-4)", "(0-1-2)", "(0-1-3)", "(0-1-4)",
                                    "(0-2)",     "(0-3)",   "(0-4)"};
// Sorting respells the members too but drops nothing. The twelve texts give three pairs, five
// triples and four quadruples; (0-1-2) stands here three times, from (0-1-2), (1-0-2) and (2-0-1).
const TextList Example2AllUp{"(0-2)",     "(0-3)",     "(0-4)",     "(0-1-2)",
                             "(0-1-2)",   "(0-1-2)",   "(0-1-3)",   "(0-1-4)",
                             "(0-1-3-4)", "(0-1-3-4)", "(0-1-3-4)", "(0-1-3-4)"};

enum class Press { Repeats, Up, Down };

struct Sequence {
  // Becomes part of the test's name, so it has to be unique within the suite and may hold only
  // letters, digits and underscores.
  const char* label;
  // Clicked in this order on one window with no new search in between; left empty, the case checks
  // the search result itself, from which the others start.
  std::vector<Press> presses;
  TextList expected;
};

// GoogleTest finds this by the argument's type and prints the label in place of the raw bytes of
// the struct.
void PrintTo(const Sequence& s, std::ostream* os) {
  *os << s.label;
}

class ListButtons : public testsupport::CliqueWindow,
                    public ::testing::WithParamInterface<Sequence> {
 protected:
  QAbstractButton* ButtonFor(Press press) {
    switch (press) {
      case Press::Repeats:
        return Form().Button3;
      case Press::Up:
        return Form().Button4;
      case Press::Down:
        return Form().Button5;
    }
    return nullptr;
  }
};

TEST_P(ListButtons, RewriteListAndListBoxAlike) {
  SearchExampleGraph2();
  for (Press press : GetParam().presses) Click(ButtonFor(press));
  EXPECT_EQ(Form().Store.CliqueList, GetParam().expected);
  EXPECT_EQ(Shown(), GetParam().expected);
}

// The last case gives the same list as repeatsThenUp: dropping repeats keeps the first of each, so
// a sorted list stays sorted. A second press of the same sort changes nothing, because entries of
// one length are not swapped.
INSTANTIATE_TEST_SUITE_P(
    Example2, ListButtons,
    ::testing::Values(
        Sequence{"found", {}, Example2Found},
        Sequence{"repeats", {Press::Repeats}, Example2Distinct},
        Sequence{"repeatsThenUp", {Press::Repeats, Press::Up}, Example2DistinctUp},
        Sequence{"repeatsThenDown", {Press::Repeats, Press::Down}, Example2DistinctDown},
        Sequence{"upKeepsAllTwelve", {Press::Up}, Example2AllUp},
        Sequence{"upTwice", {Press::Up, Press::Up}, Example2AllUp},
        Sequence{"upThenRepeatsKeepsTheOrder", {Press::Up, Press::Repeats}, Example2DistinctUp}),
    [](const auto& info) { return std::string(info.param.label); });

// Each of the three results starts from cliques, not from the result before it.
struct GivenList {
  const char* label;
  TextList cliques;
  TextList afterRepeats;
  TextList afterUp;
  TextList afterDown;
};

void PrintTo(const GivenList& g, std::ostream* os) {
  *os << g.label;
}

class GivenLists : public testsupport::CliqueWindow,
                   public ::testing::WithParamInterface<GivenList> {};

TEST_P(GivenLists, EachButtonGivesItsList) {
  const GivenList& g = GetParam();
  const std::vector<std::pair<QAbstractButton*, TextList>> presses{
      {Form().Button3, g.afterRepeats}, {Form().Button4, g.afterUp}, {Form().Button5, g.afterDown}};
  for (const auto& [button, expected] : presses) {
    // Set afresh for each button, as the one before has rewritten the list; without this the sorts
    // would start from a list already free of repeats.
    ListOf(g.cliques);
    Click(button);
    EXPECT_EQ(Form().Store.CliqueList, expected) << button->text().toStdString();
    EXPECT_EQ(Shown(), expected) << button->text().toStdString();
  }
}

// Members are ordered as text, not as numbers: "10" and "12" come before "4". Length means
// characters as well: (10-11-12) has ten and (0-1-2-3) nine, so the clique of four nodes counts as
// the shorter one.
INSTANTIATE_TEST_SUITE_P(
    Lists, GivenLists,
    ::testing::Values(
        GivenList{"twoDigitNames", {"(12-4-10)"}, {"(10-12-4)"}, {"(10-12-4)"}, {"(10-12-4)"}},
        GivenList{"twoSpellingsOfOneClique",
                  {"(4-10-12)", "(12-10-4)"},
                  {"(10-12-4)"},
                  {"(10-12-4)", "(10-12-4)"},
                  {"(10-12-4)", "(10-12-4)"}},
        GivenList{"lengthNotMembers",
                  {"(10-11-12)", "(0-1-2-3)"},
                  {"(10-11-12)", "(0-1-2-3)"},
                  {"(0-1-2-3)", "(10-11-12)"},
                  {"(10-11-12)", "(0-1-2-3)"}},
        GivenList{"equalLengthsKeepTheirOrder",
                  {"(3-1)", "(2-0)"},
                  {"(1-3)", "(0-2)"},
                  {"(1-3)", "(0-2)"},
                  {"(1-3)", "(0-2)"}},
        GivenList{"oneEntry", {"(2-0)"}, {"(0-2)"}, {"(0-2)"}, {"(0-2)"}},
        GivenList{"empty", {}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

class CliqueListWindow : public testsupport::CliqueWindow {};

TEST_F(CliqueListWindow, FourteenSearchesOnExampleGraph1AreProcessedInFull) {
  for (int run = 0; run < 14; ++run) Click(Form().BitBtn6);
  // One run finds 19 texts, 9 pairs, 6 triples and 4 quadruples, and each search appends to the
  // list: 14 x 19 = 266. A wrong count stops the test here, before the long comparisons.
  ASSERT_EQ(Form().Store.CliqueList.Count(), 266u);
  // A copy, because the buttons below rewrite the store and each has to start from the unprocessed
  // list.
  const TextList found = Form().Store.CliqueList;

  Click(Form().Button3);
  EXPECT_EQ(Form().Store.CliqueList,
            (TextList{"(0-1-3-4)", "(0-1-3)", "(0-1)", "(2-4-5)", "(2-4)", "(0-3)", "(0-1-4)",
                      "(0-4)", "(2-5)", "(6-7)", "(4-7)", "(5-8)"}));
  EXPECT_EQ(Shown(), Form().Store.CliqueList);

  // Puts the 266 found texts back; after Button3 only twelve are left.
  program.Current.Change({}, [&found](graph::AnalysisStore& store) { store.CliqueList = found; });
  Click(Form().Button4);
  // Within one length the texts keep the order of the fourteen runs.
  const TextList pairs{"(0-1)", "(0-1)", "(2-4)", "(0-3)", "(0-4)",
                       "(2-5)", "(6-7)", "(4-7)", "(5-8)"};
  // Repeats within one group are wanted: one run finds the same triple from several starting
  // nodes, and sorting keeps them all.
  const TextList triples{"(0-1-3)", "(0-1-3)", "(2-4-5)", "(0-1-3)", "(0-1-4)", "(2-4-5)"};
  const TextList quadruples{"(0-1-3-4)", "(0-1-3-4)", "(0-1-3-4)", "(0-1-3-4)"};
  TextList up;
  // Groups outside and runs inside: first 14 x 9 = 126 pairs, then 84 triples, then 56 quadruples.
  // The loops the other way round would describe fourteen lists sorted one by one.
  for (const TextList* group : {&pairs, &triples, &quadruples}) {
    for (int run = 0; run < 14; ++run) {
      for (const std::string& clique : *group) up.Add(clique);
    }
  }
  EXPECT_EQ(Form().Store.CliqueList, up);
  EXPECT_EQ(Shown(), up);

  program.Current.Change({}, [&found](graph::AnalysisStore& store) { store.CliqueList = found; });
  Click(Form().Button5);
  ASSERT_EQ(Form().Store.CliqueList.Count(), 266u);
  EXPECT_EQ(Form().Store.CliqueList[0], "(0-1-3-4)");
  // The last pair of the fourteenth run, since falling order also keeps the found order within one
  // length.
  EXPECT_EQ(Form().Store.CliqueList[265], "(5-8)");
  EXPECT_EQ(Form().ListBox1->count(), 266);
}

// The steps build on each other, so their order matters: each expects the lamps as the step before
// left them, apart from what its own action changes.
TEST_F(CliqueListWindow, LampsFollowTheButtonsPressed) {
  struct Step {
    const char* action;
    std::function<void()> act;
    Colour shape1, shape2, shape3;
  };
  // The two sorts exclude each other, while Shape1 stays green beside either. A new search,
  // another graph or the reset turns all three red; a sort on an empty list still lights its lamp.
  const std::vector<Step> steps{
      {"Berechnen!", [&] { Click(Form().BitBtn6); }, clRed, clRed, clRed},
      {"Redundanz vermeiden", [&] { Click(Form().Button3); }, clGreen, clRed, clRed},
      {"Aufsteigend", [&] { Click(Form().Button4); }, clGreen, clGreen, clRed},
      {"Absteigend", [&] { Click(Form().Button5); }, clGreen, clRed, clGreen},
      {"Redundanz vermeiden again", [&] { Click(Form().Button3); }, clGreen, clRed, clGreen},
      {"Berechnen! again", [&] { Click(Form().BitBtn6); }, clRed, clRed, clRed},
      {"Absteigend first", [&] { Click(Form().Button5); }, clRed, clRed, clGreen},
      {"graph selection", [&] { Form().RadioGroup1->SetItemIndex(1); }, clRed, clRed, clRed},
      {"Aufsteigend on the empty list", [&] { Click(Form().Button4); }, clRed, clGreen, clRed},
      {"Reset", [&] { Click(Form().BitBtn8); }, clRed, clRed, clRed},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Form().Shape1->BrushColour(), step.shape1) << step.action;
    EXPECT_EQ(Form().Shape2->BrushColour(), step.shape2) << step.action;
    EXPECT_EQ(Form().Shape3->BrushColour(), step.shape3) << step.action;
  }
}

TEST_F(CliqueListWindow, TypingNeitherEditsNorSearchesTheList) {
  SearchExampleGraph2();
  QListWidget* box = Form().ListBox1;
  box->setFocus();
  // Row 5 is away from row 1, where the typed text would lead, so a jump would show in the current
  // row.
  box->setCurrentRow(5);
  // Without the filter, keyboard search would jump to "(0-1-3-4)".
  QTest::keyClicks(box, QStringLiteral("(0-1-3"));
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClick(box, Qt::Key_Backspace);
  EXPECT_EQ(box->currentRow(), 5);
  EXPECT_EQ(Shown(), Example2Found);
  EXPECT_EQ(Form().Store.CliqueList, Example2Found);
  // Moving through the list is no typing and still works.
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(box->currentRow(), 6);
}

class SaveButton : public testsupport::CliqueWindow {
 protected:
  // Every file and folder below the root, by its path relative to it.
  std::set<std::string> FilesIn(const std::filesystem::path& root) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      names.insert(std::filesystem::relative(entry.path(), root).string());
    }
    return names;
  }

  TempFolder folder;
};

TEST_F(SaveButton, WritesTheShownLinesWithCrLfOverAnOldFile) {
  SearchExampleGraph2();
  Click(Form().Button3);
  // Longer than the 59 bytes written below, so old content left behind the new text would show in
  // the comparison.
  WriteBytes(folder.Path("cliques.txt"), std::string(500, 'x'));
  dialogs.Answer(folder.Path("cliques"));
  Click(Form().BitBtn9);
  EXPECT_EQ(ReadBytes(folder.Path("cliques.txt")),
            "(0-1-2)\r\n(0-1-3-4)\r\n(0-2)\r\n(0-1-3)\r\n(0-3)\r\n(0-1-4)\r\n(0-4)\r\n");
  // Just the one file: nothing else may be left beside it after the save.
  EXPECT_EQ(FilesIn(folder.Root()), std::set<std::string>{"cliques.txt"});
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "SaveDialog1");
  EXPECT_EQ(dialogs.shown[0].caption, "Text-Datei *.txt|*txt");
  // The dialog keeps the name as chosen; the ending is added only for the file.
  EXPECT_EQ(Form().SaveDialog1.fileName, folder.Path("cliques"));
}

TEST_F(SaveButton, KeepsEveryByteOfTheTexts) {
  // One byte, 0xE4, which the list box shows as Latin-1. It sorts behind 'b' (0x62), so bytes
  // compare as unsigned values; as a signed char it would be negative and come first.
  ListOf({"(\xE4-b)"});
  Click(Form().Button3);
  EXPECT_EQ(Form().ListBox1->item(0)->text(), QStringLiteral("(b-\u00E4)"));
  dialogs.Answer(folder.Path("latin"));
  Click(Form().BitBtn9);
  // Still one byte in the file; writing the text as UTF-8 would give two, C3 A4.
  EXPECT_EQ(ReadBytes(folder.Path("latin.txt")), "(b-\xE4)\r\n");
}

TEST_F(SaveButton, AppendsTxtEvenToANameEndingInIt) {
  SearchExampleGraph2();
  dialogs.Answer(folder.Path("list.txt"));
  Click(Form().BitBtn9);
  EXPECT_EQ(FilesIn(folder.Root()), std::set<std::string>{"list.txt.txt"});
  EXPECT_EQ(ReadBytes(folder.Path("list.txt.txt")), Example2Found.ToText());
}

TEST_F(SaveButton, EmptyListGivesAnEmptyFile) {
  SearchExampleGraph2();
  // Choosing a graph empties the clique list, so there is nothing left to write, not even a line
  // end.
  Form().RadioGroup1->SetItemIndex(0);
  dialogs.Answer(folder.Path("empty"));
  Click(Form().BitBtn9);
  ASSERT_TRUE(std::filesystem::exists(folder.Path("empty.txt")));
  EXPECT_EQ(std::filesystem::file_size(folder.Path("empty.txt")), 0u);
}

TEST_F(SaveButton, CancelWritesNothing) {
  SearchExampleGraph2();
  // No value stands for a cancelled dialog, which is neither a save nor an error to report.
  dialogs.Answer(std::nullopt);
  Click(Form().BitBtn9);
  EXPECT_TRUE(FilesIn(folder.Root()).empty());
  EXPECT_TRUE(dialogs.Messages().empty());
}

struct Unwritable {
  const char* label;
  // Runs before the files are listed and before the rights are dropped, so it may create what
  // blocks the save. The name it returns lacks ".txt", which the button adds.
  std::function<std::string(const TempFolder&)> prepare;  // returns the name to choose
};

void PrintTo(const Unwritable& u, std::ostream* os) {
  *os << u.label;
}

class UnwritableTarget : public SaveButton, public ::testing::WithParamInterface<Unwritable> {};

// Root may write anywhere, so the save is tried by a user without root's rights.
TEST_P(UnwritableTarget, IsReportedAndLeavesNoFile) {
  SearchExampleGraph2();
  Click(Form().Button4);
  const TextList before = Form().Store.CliqueList;
  const std::string chosen = GetParam().prepare(folder);
  // Taken after prepare, so the folders it made belong to the expected state.
  const std::set<std::string> filesBefore = FilesIn(folder.Root());
  testsupport::AsUnprivilegedUser(folder.Root(), [&] {
    dialogs.Answer(chosen);
    Click(Form().BitBtn9);

    const auto messages = dialogs.Messages();
    // Leaves only this lambda when it fails, but keeps messages[0] from being read when there is
    // none.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Cliquen-Problem: Fehler");
    // The message names the file with its added ending, not just the name chosen.
    EXPECT_NE(messages[0].text.find(chosen + ".txt"), std::string::npos) << messages[0].text;
    EXPECT_EQ(Form().Store.CliqueList, before);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(FilesIn(folder.Root()), filesBefore);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Targets, UnwritableTarget,
    ::testing::Values(Unwritable{"folder",
                                 [](const TempFolder& f) {
                                   // A folder already holds the very name the save would use.
                                   std::filesystem::create_directory(f.Path("taken.txt"));
                                   return f.Path("taken");
                                 }},
                      Unwritable{"vanishedFolder",
                                 [](const TempFolder& f) { return f.Path("gone/cliques"); }},
                      Unwritable{"noAccess",
                                 [](const TempFolder& f) {
                                   // Mode 0555 lets the folder be listed and entered but nothing
                                   // be created in it; FilesIn can still walk it without root's
                                   // rights.
                                   std::filesystem::create_directory(f.Path("locked"));
                                   ::chmod(f.Path("locked").c_str(), 0555);
                                   return f.Path("locked/cliques");
                                 }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
