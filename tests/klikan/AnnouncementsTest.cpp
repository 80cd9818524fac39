// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QString>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "CliqueWindow.h"
#include "platform/Announcer.h"
#include "platform/UpDown.h"

namespace {

// A screen reader is told each result as it appears, in words.
class Announcements : public testsupport::CliqueWindow {
 protected:
  // Runs a search, two answers and a search on an emptied graph in a row, and checks the sentence
  // the announcer holds after each.
  std::string Said() { return Form().Announcer1->Said().toStdString(); }
};

TEST_F(Announcements, TheSearchSaysHowManyCliquesItFoundAndTheAnswerSaysBothFields) {
  struct Case {
    std::function<void()> act;
    std::string said;
  };
  // The cases share one window and build on each other, so their order counts: three clicks raise
  // k from 1 to 4, the size of the largest clique; the fourth makes it 5 and the answer no.
  const std::vector<Case> cases{
      {[this] { SearchExampleGraph2(); }, "12 Cliquen gefunden."},
      {[this] {
         for (int i = 0; i < 3; ++i) Click(Form().UpDown1->UpButton());
         Click(Form().BitBtn7);
       },
       "Existenz: Ja, maximale Clique 4"},
      {[this] {
         Click(Form().UpDown1->UpButton());
         Click(Form().BitBtn7);
       },
       "Existenz: Nein, maximale Clique 4"},
      {[this] {
         Click(Form().BitBtn8);
         Click(Form().BitBtn6);
       },
       "Keine Clique gefunden."},
  };
  for (const Case& c : cases) {
    c.act();
    EXPECT_EQ(Said(), c.said);
  }
}

}  // namespace
