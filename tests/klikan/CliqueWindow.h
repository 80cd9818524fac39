// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <string>

#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "platform/ListBoxLines.h"
#include "platform/RadioGroup.h"
#include "platform/TextList.h"
#include "support/ScriptedWindowDialogs.h"

namespace testsupport {

// The analysis program with its main window shown, driven through its controls.
class CliqueWindow : public ::testing::Test {
 protected:
  CliqueWindow() { program.ShowMainWindow(); }

  klikan::TForm1& Form() { return *program.Form1; }

  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Example graph 2 searched once: its twelve clique texts in the list.
  void SearchExampleGraph2() {
    Form().RadioGroup1->SetItemIndex(1);
    Click(Form().BitBtn6);
  }

  // The list buttons are enabled by a search; this one runs on no graph at
  // all, so the list then holds exactly what the test puts there.
  void ListOf(const platform::TextList& cliques) {
    Click(Form().BitBtn8);
    Click(Form().BitBtn6);
    program.Current.Change({},
                           [&cliques](graph::AnalysisStore& store) { store.CliqueList = cliques; });
    platform::ShowLines(*Form().ListBox1, cliques);
  }

  platform::TextList Shown() {
    platform::TextList lines;
    for (int i = 0; i < Form().ListBox1->count(); ++i) {
      lines.Add(Form().ListBox1->item(i)->text().toStdString());
    }
    return lines;
  }

  ScriptedWindowDialogs dialogs;
  klikan::Program program{&dialogs};
};

}  // namespace testsupport
