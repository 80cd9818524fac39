// SPDX-License-Identifier: MIT
// Imported names may be 32 KiB long: the windows show such texts cut, while
// the lists keep them and save them whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>
#include <string>

#include "BuildModeFixture.h"
#include "graph/ExamplePictures.h"
#include "klikan/ExactSolutionWindow.h"
#include "klikan/MenuWindows.h"
#include "support/TempFolder.h"

namespace {

using testsupport::BuildModeTest;
using testsupport::ReadBytes;
using testsupport::TempFolder;
using testsupport::WriteBytes;

class LongTexts : public BuildModeTest {
 protected:
  // A triangle imported as klikbau would write it.
  void ImportTriangle(const std::string& a, const std::string& b, const std::string& c) {
    WriteBytes(folder.Path("n.txt"), a + "\r\n" + b + "\r\n" + c + "\r\n");
    WriteBytes(folder.Path("e.txt"),
               a + "-" + b + "\r\n" + b + "-" + c + "\r\n" + a + "-" + c + "\r\n");
    ASSERT_TRUE(graph::BuiltInPicture().SaveToBitmap(folder.Path("g.bmp")));
    AnswerDialogs(folder.Path("g.bmp"), folder.Path("n.txt"), folder.Path("e.txt"));
    Click(Form().BitBtn4);
    ASSERT_EQ(Form().Store.NodeList.Count(), 3U);
  }

  std::string Saved() {
    dialogs.Answer(folder.Path("liste"));
    Click(Form().BitBtn9);
    return ReadBytes(folder.Path("liste.txt"));
  }

  TempFolder folder;
};

TEST_F(LongTexts, TheFoundListShowsThemCutAndSavesThemByteForByte) {
  // A byte that is no UTF-8 in one name, which the list shows as Latin-1.
  const std::string x = std::string(100, 'x') + "0";
  const std::string y = std::string(100, 'y') + "\xE9";
  ImportTriangle(x, y, "z");
  Click(Form().BitBtn6);
  QListWidget* list = Form().ListBox1;
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text().toStdString(),
            "(" + std::string(30, 'x') + "…" + std::string(28, 'y') + "é-z)");
  EXPECT_EQ(list->item(2)->text().toStdString(),
            "(z-" + std::string(28, 'x') + "…" + std::string(30, 'y') + "é)");
  EXPECT_EQ(Saved(),
            "(" + x + "-" + y + "-z)\r\n(" + y + "-" + x + "-z)\r\n(z-" + x + "-" + y + ")\r\n");
  // Normalised where each entry stands, and the repeats gone.
  Click(Form().Button3);
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(Saved(), "(" + x + "-" + y + "-z)\r\n");
  Click(Form().BitBtn6);
  Click(Form().Button5);
  EXPECT_EQ(Saved(), "(" + x + "-" + y + "-z)\r\n(" + x + "-" + y + "-z)\r\n(" + x + "-" + y +
                         "-z)\r\n(" + x + "-" + y + "-z)\r\n");
}

// Three nodes in each of 8 parts, every node joined to every node of the
// other parts: 3^8 maximal cliques, of which the list shows a screenful.
TEST_F(LongTexts, TheExactWindowMakesOnlyTheRowsItShows) {
  program.Current.Change(graph::Change::Graph, [](graph::AnalysisStore& store) {
    store.NodeList = {};
    store.EdgeList = {};
    for (int i = 0; i < 24; ++i) store.NodeList.Add(std::to_string(i));
    for (int a = 0; a < 24; ++a) {
      for (int b = a + 1; b < 24; ++b) {
        if (a / 3 != b / 3) store.EdgeList.Add(std::to_string(a) + "-" + std::to_string(b));
      }
    }
  });
  ASSERT_NE(MenuEntry(QStringLiteral("Exakte Lösung …")), nullptr);
  MenuEntry(QStringLiteral("Exakte Lösung …"))->trigger();
  auto& window = *program.Windows->Find<klikan::ExactSolutionWindow>();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  ASSERT_EQ(window.CliqueList->count(), 6561);
  // The list shows 15 rows of 18 pixels at a time.
  EXPECT_GE(window.CliqueRows->RowsMade(), 15U);
  EXPECT_LE(window.CliqueRows->RowsMade(), 32U);
  window.CliqueList->setCurrentRow(6560);
  window.CliqueList->viewport()->repaint();
  EXPECT_LE(window.CliqueRows->RowsMade(), 64U);
  EXPECT_EQ(window.CliqueRows->index(0).data().toString(), QStringLiteral("(0-3-6-9-12-15-18-21)"));
}

}  // namespace
