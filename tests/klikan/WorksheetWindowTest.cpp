// SPDX-License-Identifier: MIT
#include "klikan/WorksheetWindow.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <filesystem>

#include "support/TempFolder.h"
#include "support/Views.h"

namespace {

// The text of one page of a PDF as pdftotext reads it, blanks and line ends
// made one blank each.
QString PageText(const std::string& pdf, int page) {
  QProcess reader;
  // The same number as first and last page limits the reader to one page, and the final dash sends
  // the text to standard output.
  reader.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), QString::fromStdString(pdf), QStringLiteral("-")});
  // A reader that cannot be started, takes over 30 seconds or ends with an error yields this
  // marker instead of text. It also stands for a page that does not exist, which the first test
  // uses to count pages.
  if (!reader.waitForFinished(30000) || reader.exitCode() != 0) return QStringLiteral("(unread)");
  return QString::fromUtf8(reader.readAllStandardOutput())
      .replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "))
      .trimmed();
}

// A worksheet window with seed, size and date fixed, so that the printed text can be compared word
// for word. A test gives the scripted dialogs their answer before it clicks, because the click
// asks for the file name and writes the file in one go.
class Worksheet : public ::testing::Test {
 protected:
  Worksheet() {
    window.SeedSpin->setValue(4711);
    window.NodesSpin->setValue(8);
    // Replaces the calendar; the sheet prints this day as 04.01.2027.
    window.Today = [] { return QDate(2027, 1, 4); };
  }

  // Must stand before the window, which is built from its context.
  testsupport::Views views;
  klikan::WorksheetWindow window{views.Context()};
  testsupport::TempFolder folder;
};

TEST_F(Worksheet, APdfOfASeedHoldsItsTasksAndOnAPageOfTheirOwnTheirSolutions) {
  // The name is given without an ending, and the file is expected as blatt.pdf.
  views.dialogs.Answer(folder.Path("blatt"));
  QTest::mouseClick(window.SaveButton, Qt::LeftButton);
  const std::string pdf = folder.Path("blatt.pdf");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // The line for the pupil's answer, 50 underscores, which follows each of the five tasks.
  const QString answer = QStringLiteral(" Antwort: ") + QString(50, u'_');
  EXPECT_EQ(PageText(pdf, 1).toStdString(),
            (QStringLiteral("Arbeitsblatt: Cliquen (Startwert 4711) Ein Zufallsgraph mit 8 Knoten; "
                            "jede Kante ist mit Wahrscheinlichkeit 1/2 da. Datum: 04.01.2027 "
                            "1. Finde eine Clique mit 4 Knoten.") +
             answer + QStringLiteral(" 2. Sind die Knoten 2, 5 und 7 eine Clique?") + answer +
             QStringLiteral(" 3. Welche Cliquen notiert „Berechnen!“ mit dem Startknoten 0, in "
                            "welcher Reihenfolge?") +
             answer +
             QStringLiteral(" 4. Wie viele Knotenpaare muss man prüfen, um zu wissen, ob 5 "
                            "Knoten eine Clique sind?") +
             answer +
             QStringLiteral(" 5. Mache aus (b ∨ ¬c) ∧ (a ∨ ¬b) ∧ (a ∨ ¬c) einen Graphen: ein "
                            "Knoten je Literal, eine Kante zwischen Literalen verschiedener "
                            "Klauseln, die sich nicht widersprechen. Hat er eine Clique mit 3 "
                            "Knoten?") +
             answer)
                .toStdString());
  // Task 5 can be recounted by hand: three clauses of two literals give 6 nodes. Each of the 3
  // pairs of clauses has 2·2 = 4 possible edges, 12 in all, and only b with ¬b contradict each
  // other, which leaves 11.
  EXPECT_EQ(PageText(pdf, 2).toStdString(),
            "Lösungen Arbeitsblatt: Cliquen (Startwert 4711) "
            "1. Zum Beispiel (0-1-2-5). Keine Clique hat mehr als 4 Knoten. "
            "2. Nein: es fehlt die Kante 2-7. "
            "3. (0-1-2-5), (0-1-2), (0-1-3), (0-1). "
            "4. 10, eins für jedes Paar: 5·4/2. "
            "5. Der Graph hat 6 Knoten und 11 Kanten. Ja: a = falsch, b = falsch, c = falsch "
            "macht jede Klausel wahr; aus jeder Klausel ein wahres Literal ist die Clique.");
  // pdftotext fails for a page beyond the last, so the marker here shows that the sheet ends after
  // two pages.
  EXPECT_EQ(PageText(pdf, 3), QStringLiteral("(unread)"));
  EXPECT_TRUE(views.dialogs.Messages().empty());
}

TEST_F(Worksheet, TheTeachersChoiceOfTasksAndSizeMakesTheSheet) {
  window.NodesSpin->setValue(5);
  // The boxes count from 0, so this and the next line drop tasks 2 and 4.
  window.TaskBoxes[1]->setChecked(false);
  window.TaskBoxes[3]->setChecked(false);
  views.dialogs.Answer(folder.Path("kurz.pdf"));
  window.SaveButton->click();
  const QString first = PageText(folder.Path("kurz.pdf"), 1);
  EXPECT_TRUE(first.contains(QStringLiteral("Ein Zufallsgraph mit 5 Knoten")))
      << first.toStdString();
  // The three tasks left are numbered anew: the fifth becomes 3, and no 4 may appear.
  EXPECT_TRUE(first.contains(QStringLiteral(" 3. Mache aus "))) << first.toStdString();
  EXPECT_FALSE(first.contains(QStringLiteral(" 4. "))) << first.toStdString();
  EXPECT_FALSE(first.contains(QStringLiteral("Sind die Knoten"))) << first.toStdString();
}

TEST_F(Worksheet, FewerThanThreeTasksAreRefusedInAWordAndWriteNothing) {
  // Two of the five tasks stay ticked, one fewer than the sheet needs.
  for (int i : {0, 1, 2}) window.TaskBoxes[static_cast<std::size_t>(i)]->setChecked(false);
  EXPECT_EQ(window.ProblemLabel->text(), QStringLiteral("Bitte drei bis fünf Aufgaben wählen."));
  EXPECT_FALSE(window.SaveButton->isEnabled());
  EXPECT_FALSE(window.PrintButton->isEnabled());
  views.dialogs.Answer(folder.Path("leer.pdf"));
  // Called directly because a disabled button ignores clicks. The handler itself has to refuse,
  // even with a file name waiting in the dialogs.
  window.SaveClick();
  EXPECT_FALSE(std::filesystem::exists(folder.Path("leer.pdf")));
  // Back at three tasks, the smallest number allowed, the message goes and saving is possible
  // again.
  window.TaskBoxes[0]->setChecked(true);
  EXPECT_EQ(window.ProblemLabel->text(), QString());
  EXPECT_TRUE(window.SaveButton->isEnabled());
}

TEST_F(Worksheet, AFileThatCannotBeWrittenIsToldInAMessage) {
  // The temporary folder has no subfolder of this name, and the last check makes sure that saving
  // does not create one.
  views.dialogs.Answer(folder.Path("fehlt/blatt.pdf"));
  window.SaveButton->click();
  ASSERT_EQ(views.dialogs.Messages().size(), 1u);
  EXPECT_EQ(views.dialogs.Messages()[0].caption, "Cliquen-Problem: Fehler");
  EXPECT_EQ(views.dialogs.Messages()[0].text,
            "Speichern gescheitert!\nDie Datei \"" + folder.Path("fehlt/blatt.pdf") +
                "\" kann nicht geschrieben werden.\nDie Datei oder ihr Ordner fehlt.");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("fehlt")));
}

TEST_F(Worksheet, PrintsTheSameTwoPagesAndEscapeClosesIt) {
  // The printer is directed into a file, so the printed pages can be read back like a saved sheet.
  views.dialogs.AnswerPrinter(folder.Path("gedruckt.pdf"));
  window.PrintButton->click();
  EXPECT_TRUE(PageText(folder.Path("gedruckt.pdf"), 2).startsWith(QStringLiteral("Lösungen ")));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
