// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <optional>
#include <string>
#include <vector>

#include "graph/ExampleGraphs.h"
#include "klikan/ContextMenu.h"
#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "platform/Colours.h"
#include "platform/FileIo.h"
#include "platform/PictureBox.h"
#include "platform/RadioGroup.h"
#include "platform/UpDown.h"
#include "support/ScriptedWindowDialogs.h"

namespace testsupport {

inline QRgb Rgb(platform::Colour colour) {
  return qRgb(colour.r, colour.g, colour.b);
}

// klikan with its main window shown and the graph selection on "Graph
// erstellen", driven through its real controls.
class BuildModeTest : public ::testing::Test {
 protected:
  // The program files are read from programFolder.
  explicit BuildModeTest(std::string programFolder = platform::ProgramFolder())
      : program(&dialogs, std::move(programFolder)) {
    program.ShowMainWindow();
    ChooseItem(2);
  }

  klikan::TForm1& Form() { return *program.Form1; }

  static void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

  void ChooseItem(int item) { Click(Form().RadioGroup1->Item(item)); }

  // Steps the spinner arrow by arrow, as a user does.
  static void StepTo(platform::UpDown* spinner, int value) {
    while (spinner->Position() < value) Click(spinner->UpButton());
    while (spinner->Position() > value) Click(spinner->DownButton());
  }

  void PlaceNode(int position) {
    StepTo(Form().UpDown4, position);
    Click(Form().Button1);
  }

  void JoinNodes(int first, int second) {
    StepTo(Form().UpDown2, first);
    StepTo(Form().UpDown3, second);
    Click(Form().Button2);
  }

  // Nodes "0" on 7, "1" on 2, "2" on 11, and the edges "0-1" and "1-2".
  void BuildSmallGraph() {
    PlaceNode(7);
    PlaceNode(2);
    PlaceNode(11);
    Click(Form().BitBtn11);
    JoinNodes(0, 1);
    JoinNodes(2, 1);
  }

  QImage Drawing() { return Form().Image1->PictureOrBlank().Image(); }

  // The drawing surface as the user sees it, marks over the picture included.
  QRgb ShownAt(QPoint point) {
    return Form().Image1->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(point);
  }

  // Grid points of the nodes "0" to "8" of example graph 1 in its picture file.
  static QPoint Example1Node(int node) { return {172 + 101 * (node % 3), 60 + 90 * (node / 3)}; }
  // A point inside the disc of a node at a grid point, white in the picture itself.
  static QPoint InsideDisc(QPoint centre) { return centre + QPoint(-15, -15); }
  // The mark's colour inside the disc, white where it has none. A mark in a
  // pattern leaves pixels white, so the corner of a small square is looked at.
  QRgb ShownAtNode(int node) {
    const QImage shown = Form().Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint corner = InsideDisc(Example1Node(node));
    for (int dy = 0; dy < 6; ++dy) {
      for (int dx = 0; dx < 6; ++dx) {
        const QRgb pixel = shown.pixel(corner + QPoint(dx, dy));
        if (pixel != qRgb(255, 255, 255)) return pixel;
      }
    }
    return qRgb(255, 255, 255);
  }

  // The entry of the drawing's and the list's context menu with this text.
  QAction* MenuEntry(const QString& text) {
    for (QAction* action : Form().ContextMenu1->Menu().actions()) {
      if (QString(action->text()).remove(QLatin1Char('&')) == text) return action;
    }
    return nullptr;
  }

  // Answers the next three file dialogs; nothing stands for "cancel".
  void AnswerDialogs(std::optional<std::string> picture, std::optional<std::string> nodes,
                     std::optional<std::string> edges) {
    dialogs.Answer(std::move(picture));
    dialogs.Answer(std::move(nodes));
    dialogs.Answer(std::move(edges));
  }

  // Example graph 1 as after choosing it by hand, every build control hidden.
  void ExpectExampleGraph1Restored() {
    EXPECT_EQ(Form().Store.NodeList, graph::ExampleGraph1().nodes);
    EXPECT_EQ(Form().Store.EdgeList, graph::ExampleGraph1().edges);
    EXPECT_EQ(Form().Store.NodeCount, 9);
    EXPECT_EQ(Form().Store.EdgeCount, 13);
    EXPECT_EQ(Form().RadioGroup1->ItemIndex(), 0);
    for (QWidget* control : std::initializer_list<QWidget*>{
             Form().GroupBox7, Form().Button1, Form().Button2, Form().BitBtn4, Form().BitBtn5,
             Form().BitBtn11, Form().Label1, Form().Label2, Form().Label3, Form().Edit4,
             Form().Edit5, Form().Edit6, Form().UpDown2, Form().UpDown3, Form().UpDown4}) {
      EXPECT_TRUE(control->isHidden()) << control->metaObject()->className();
    }
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const ScriptedWindowDialogs::Shown& shown : dialogs.Messages())
      texts.push_back(shown.text);
    return texts;
  }

  ScriptedWindowDialogs dialogs;
  klikan::Program program;
};

}  // namespace testsupport
