// SPDX-License-Identifier: MIT
#include "klikan/Unit2.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <array>

#include "klikan/QuestionMark.h"
#include "platform/PictureBox.h"

namespace {

// The help text as the users' handbook gives it; several lines end with a blank.
constexpr std::array<const char*, 55> HelpLines = {
    "Berechnung maximaler Cliquen in einem ungerichteten Graphen",
    "-------------------------------------------------------------------",
    "",
    "",
    "",
    "Cliquenproblem:",
    "--------------------------",
    "Das Cliquen-Problem ist ein NP-hartes Entscheidungsproblem: \"Gibt ",
    "es in dem ungerichteten Graphen G Cliquen der Größe beziehungsweise ",
    "des Grades k?\"",
    "",
    "",
    "Graphentheorie:",
    "--------------------------",
    "Ein Graph G ist gekennzeichnet durch ein Zwei-Tupel G=(V, E). Die ",
    "Elemente aus V heißen Knoten und die Elemente aus E werden Kanten ",
    "genannt.",
    "Sei jede Kante e= {v1, v2} ein ungeordnetes Paar, so ist der Graph ",
    "ungerichtet. Daraus folgt, es existiert keine Differenzierung ",
    "zwischen Initialisierung und Finalisierung einer Kante. ",
    "Zwei Knoten sind adjazent, wenn sie durch eine Kante e ",
    "(Teilelemente der Menge E) miteinander verbunden sind. Das Attribut ",
    "des Grades eines Knotens wird durch die Anzahl der vom Knoten ",
    "ausgehenden Kanten bestimmt. Der Grad des Knotens ist damit eng ",
    "assoziiert mit der Entscheidungsfindung k-großer Cliquen.",
    "",
    "Ein Teilgraph C von G wird Clique genannt, wenn folgende zwei ",
    "Bedingungen erfüllt sind:",
    "- C ist eine Teilmenge der Knotenmenge des ungerichteten ",
    "Graphen G.",
    "- Der von G induzierte Untergraph C ist vollständig.",
    "Ein Graph ist vollständig, wenn alle seine Knoten paarweise ",
    "adjazent sind.",
    "",
    "Bedienungsanleitung:",
    "-----------------------------------",
    "",
    "Graphen-Auswahl:",
    "In -Graphen-Auswahl- können Sie zwischen zwei Beispielen eines ",
    "Graphen auswählen oder selbst einen Graphen erstellen.",
    "Um selbst einen Graphen erstellen zu können, wählen Sie in -",
    "Graphen-Auswahl- den entsprechenden Punkt aus. Weiter rechts sehen ",
    "Sie -Graphen-Werkzeuge-, mit denen Sie den Graph erstellen können.",
    "Sie können Graphen auch importieren beziehungsweise exportieren.",
    "",
    "Cliquen-Berechnung:",
    "Die gefundenen Cliquen werden in der dunkelblauen Liste angezeigt.",
    "Klicken Sie auf -Redundanz vermeiden-, wenn Sie Wiederholungen von ",
    "Cliquen vermeiden wollen.",
    "Mit -Aufsteigend- beziehungsweise -Absteigend- werden die Cliquen ",
    "der Größe nach sortiert.",
    "In -Cliquen-Problem- können Sie mit Hilfe von -k- auswählen, welche ",
    "Mindestgröße zur positiven Beantwortung der Entscheidungsfrage ",
    "notwendig ist.",
    "",
};

// Shows the form and handles the pending events first, so that the layout and the scroll ranges
// are settled before a test reads them. Tests of the form's initial state use a plain TEST
// instead, because this fixture has already made the form visible.
struct ShownHelp : ::testing::Test {
  ShownHelp() {
    form.show();
    QApplication::processEvents();
  }
  // The bar of the outer box; the memo inside has a bar of its own, which must stay without a
  // range.
  QScrollBar* Scroll() const { return form.ScrollBox1->verticalScrollBar(); }
  klikan::TForm2 form;
};

TEST(TForm2, StartsHiddenWithItsLayout) {
  klikan::TForm2 form;
  EXPECT_TRUE(form.isHidden());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Cliquen-Problem: Hilfe"));
  EXPECT_FALSE(form.windowIcon().isNull());
  EXPECT_EQ(form.pos(), QPoint(399, 167));
  EXPECT_EQ(form.Panel1->geometry(), QRect(8, 8, 657, 353));
  EXPECT_EQ(form.ScrollBox1->geometry(), QRect(8, 8, 505, 305));
  EXPECT_EQ(form.ScrollBox1->widget(), form.TMemo1);
  // The memo is far taller than the box of 305 around it, which is why the box scrolls and the
  // memo does not.
  EXPECT_EQ(form.TMemo1->geometry(), QRect(0, 0, 481, 985));
  EXPECT_EQ(form.TMemo1->font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(form.Image1->geometry(), QRect(520, 8, 121, 337));
  EXPECT_EQ(form.BitBtn1->text(), QStringLiteral("S&chließen"));
  EXPECT_EQ(form.BitBtn1->geometry(), QRect(8, 320, 97, 25));
}

TEST(TForm2, ShowsTheHelpTextThenTheContactBlock) {
  klikan::TForm2 form;
  const QStringList lines = form.TMemo1->toPlainText().split(u'\n');
  // 55 lines of HelpLines, 5 for the views and 3 for the contact make 63; the index ranges below
  // rest on this split.
  ASSERT_EQ(lines.size(), 63);
  for (std::size_t i = 0; i < HelpLines.size(); ++i) {
    // The comparison is exact, blanks at the line ends included. The table holds UTF-8, so umlauts
    // need the conversion.
    EXPECT_EQ(lines[static_cast<int>(i)], QString::fromUtf8(HelpLines[i])) << "line " << i + 1;
  }
  // One short line for each view beyond the given ones, then the contact.
  const QStringList views{
      QStringLiteral("Ein Klick auf eine Clique einer Liste markiert sie im Graphen."),
      QStringLiteral("Rechtsklick auf Graph oder Liste: Menü mit weiteren Ansichten."),
      QStringLiteral("-Exakte Lösung-: alle maximalen Cliquen, Fehlendes markiert."),
      QStringLiteral("-Suche Schritt für Schritt-: jeder Test der Suche einzeln."),
      QStringLiteral("Rechtsklick auf das Diagramm der Heuristik: Erwartungswerte.")};
  EXPECT_EQ(lines.mid(55, 5), views);
  // The wording of the contact lines is left open; they just must not be blank.
  for (int i = 60; i < 63; ++i) EXPECT_FALSE(lines[i].trimmed().isEmpty()) << "line " << i + 1;
}

TEST_F(ShownHelp, ScrollsTheWholeMemoWhichHoldsTheWholeText) {
  EXPECT_FALSE(form.TMemo1->verticalScrollBar()->isVisible());
  EXPECT_FALSE(form.TMemo1->horizontalScrollBar()->isVisible());
  // The memo needs no scrolling of its own, so the box reaches the text's end.
  EXPECT_EQ(form.TMemo1->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(form.ScrollBox1->horizontalScrollBar()->maximum(), 0);
  // A scroll range ends where the last part of the content fills the viewport: with a viewport 300
  // high, the maximum would be 985 - 300 = 685.
  EXPECT_EQ(Scroll()->maximum(), 985 - form.ScrollBox1->viewport()->height());
}

TEST_F(ShownHelp, WrapsALineLongerThanTheMemo) {
  QTextCursor cursor(form.TMemo1->document());
  cursor.movePosition(QTextCursor::End);
  // The run of 200 letters has no blank to break at, so wrapping at word ends alone would leave it
  // on one overlong line.
  cursor.insertText(QString(200, u'x'));
  QApplication::processEvents();
  const QTextBlock last = form.TMemo1->document()->lastBlock();
  EXPECT_GT(last.layout()->lineCount(), 1);
  EXPECT_EQ(form.ScrollBox1->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ShownHelp, TheWheelOverTheMemoScrollsTheBox) {
  QWidget* viewport = form.TMemo1->viewport();
  const QPointF at(50, 50);
  // An angle delta of -120 is one notch of a common mouse wheel, turned towards the user, which
  // scrolls down.
  QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  // Only a wheel turn from the window system travels on to the parents.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  // The event goes to the memo's viewport, as it would under a real pointer. The memo has nothing
  // to scroll, so the turn has to pass up to the box.
  QApplication::sendEvent(viewport, &wheel);
  EXPECT_GT(Scroll()->value(), 0);
}

TEST_F(ShownHelp, TheScrollBoxFollowsTheCaret) {
  form.TMemo1->setFocus();
  QTest::keyClick(form.TMemo1, Qt::Key_End, Qt::ControlModifier);
  const QRect caret = form.TMemo1->cursorRect();
  // cursorRect() counts from the memo's viewport, so the point is mapped to the memo first. The
  // memo is the box's content widget, so its y can be compared directly with the box's scroll
  // value.
  const int caretTop = form.TMemo1->viewport()->mapTo(form.TMemo1, caret.topLeft()).y();
  EXPECT_GE(caretTop, Scroll()->value());
  EXPECT_LE(caretTop + caret.height(), Scroll()->value() + form.ScrollBox1->viewport()->height());
  // Without this check a caret that never left the first line would pass too, since it is in view
  // at scroll value 0.
  EXPECT_GT(Scroll()->value(), 0);
}

TEST_F(ShownHelp, KeepsItsScrollPositionAndCaretWhenClosed) {
  // Moves the caret off position 0, so that a caret put back to the start on closing would be
  // noticed.
  form.TMemo1->moveCursor(QTextCursor::Down);
  const int caret = form.TMemo1->textCursor().position();
  // 300 is well inside the range: the box is 305 high, so at least 985 - 305 = 680 can be
  // scrolled.
  Scroll()->setValue(300);
  QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
  EXPECT_TRUE(form.isHidden());
  form.show();
  EXPECT_EQ(Scroll()->value(), 300);
  EXPECT_EQ(form.TMemo1->textCursor().position(), caret);
  // The window's own close box hides it the same way.
  EXPECT_TRUE(form.close());
  EXPECT_TRUE(form.isHidden());
  form.show();
  EXPECT_EQ(Scroll()->value(), 300);
}

TEST(QuestionMark, IsATwoColourBitmapWithTheWholeMarkInItsLeft121Columns) {
  const QImage bitmap = klikan::QuestionMarkBitmap();
  ASSERT_EQ(bitmap.size(), QSize(177, 337));
  EXPECT_EQ(bitmap.depth(), 1);
  // The order of the two colours matters: index 1 is black, and the loop below looks for that
  // index.
  EXPECT_EQ(bitmap.colorTable(), QList<QRgb>({qRgb(255, 255, 255), qRgb(0, 0, 0)}));
  QRect black;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      // Grows the bounding rectangle of the black pixels one pixel at a time; uniting the empty
      // start value with the first pixel gives that pixel alone.
      if (bitmap.pixelIndex(x, y) == 1) black |= QRect(x, y, 1, 1);
    }
  }
  // A white margin all round: nothing of the mark is cut off at the visible edge.
  EXPECT_TRUE(QRect(1, 1, 119, 335).contains(black))
      << black.x() << "," << black.y() << " " << black.width() << "x" << black.height();
  // A large mark, not a speck.
  EXPECT_GT(black.width(), 60);
  EXPECT_GT(black.height(), 200);
}

TEST_F(ShownHelp, ShowsThePictureUnscaledFromItsTopLeftCorner) {
  const QImage bitmap = klikan::QuestionMarkBitmap();
  // Paints the picture widget into an image. It is 121 wide and the bitmap 177, so scaling to fit
  // or centring would shift pixels against the bitmap.
  const QImage shown = form.Image1->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(121, 337));
  // Differences are summed and checked once, so a wrong picture gives one failure instead of up to
  // 121 x 337 = 40 777.
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      // pixel() looks up the colour behind an index, so the two-colour bitmap can be compared with
      // the grabbed image. The loop runs over the shown size, which leaves out bitmap columns 121
      // to 176.
      if (shown.pixel(x, y) != bitmap.pixel(x, y)) ++differing;
    }
  }
  EXPECT_EQ(differing, 0);
}

}  // namespace
