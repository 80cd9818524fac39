// SPDX-License-Identifier: MIT
#include "klikan/WorkGrowthWindow.h"

#include <gtest/gtest.h>

#include <QAbstractAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDate>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BuildModeFixture.h"
#include "klikan/MenuWindows.h"
#include "platform/Announcer.h"
#include "platform/Contrast.h"
#include "platform/QtColour.h"
#include "support/GiveUp.h"
#include "support/TempFolder.h"
#include "support/TestClock.h"

namespace {

// klikan with the growth of the work opened from the drawing's menu, set to a
// short run: n = 5 to 8, two graphs each, p = 0.5, seed 11.
class WorkGrowth : public testsupport::BuildModeTest {
 protected:
  WorkGrowth() {
    QAction* entry = MenuEntry(QStringLiteral("Wie wächst der Aufwand? …"));
    EXPECT_NE(entry, nullptr);
    if (entry != nullptr) entry->trigger();
    Window().FirstSpin->setValue(5);
    Window().LastSpin->setValue(8);
    Window().GraphsSpin->setValue(2);
    Window().SeedSpin->setValue(11);
    Window().MeasuringClock = &clock;
    Window().Today = [] { return QDate(2027, 1, 4); };
    // Every graph shown as it comes, unless a test paces the window itself.
    Window().StatusPace = platform::Pace(paceClock, std::chrono::milliseconds(0));
  }

  // Looks the window up anew on each call and dereferences the result, so the menu entry must have
  // opened it before.
  klikan::WorkGrowthWindow& Window() { return *program.Windows->Find<klikan::WorkGrowthWindow>(); }

  // What paces the status line; the searches' own clock stands still below.
  testsupport::TestClock paceClock;

  // The run measures on a thread of its own; its graphs reach the window
  // through the event loop.
  bool AwaitEnd() {
    return QTest::qWaitFor([this] { return !Window().Running(); }, testsupport::GiveUpMs);
  }
  bool AwaitShown(int graphs) {
    return QTest::qWaitFor([this, graphs] { return Window().ProgressBar->value() == graphs; },
                           testsupport::GiveUpMs);
  }

  // Gives just the x values of the points, which are the n that were measured. The tests use it to
  // see that the series stop at the same n.
  std::vector<double> Ns(const QLineSeries* series) {
    std::vector<double> ns;
    for (const QPointF& p : series->points()) ns.push_back(p.x());
    return ns;
  }

  // The titles come in the order in which the chart returns its axes, and the tests compare that
  // order too.
  static std::vector<QString> AxisTitles(const QChartView* view) {
    std::vector<QString> titles;
    for (const QAbstractAxis* axis : view->chart()->axes()) titles.push_back(axis->titleText());
    return titles;
  }

  // Stands still, and every search takes no time.
  struct StillClock : platform::Clock {
    TimePoint Now() const override { return {}; }
  } clock;

  const std::string header =
      "Knoten n;Graphen;Kantenwahrscheinlichkeit p;Startwert;Verbindungstests Greedy-Suche;"
      "Verbindungstests exakte Suche;Verbindungstests alle Teilmengen;Teilmengen 2^n;"
      "ms Greedy-Suche;ms exakte Suche;ms alle Teilmengen;Greedy findet eine größte Clique (%);"
      "mittlere Lücke (Knoten)\r\n";
  // The means of the two graphs of seed 11 for n = 5 and 6, counted apart from the program.
  const std::string firstTwoRows =
      "5;2;0,5;11;47;65,5;24;32;0;0;0;100;0\r\n"
      "6;2;0,5;11;62;94,5;46,5;64;0;0;0;100;0\r\n";
};

TEST_F(WorkGrowth, StoppedHalfwayKeepsThePointsItHasMeasured) {
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Cliquen-Problem: Wie wächst der Aufwand?"));
  Window().MeasureByHand();
  Click(Window().StartButton);
  EXPECT_TRUE(Window().Running());
  EXPECT_FALSE(Window().SeedSpin->isEnabled());
  // Two points and one graph of the third, then stopped. No graph is measured
  // in the handler: each is shown once the event loop brings it.
  Window().AllowGraphs(5);
  EXPECT_EQ(Window().ProgressBar->value(), 0);
  ASSERT_TRUE(AwaitShown(5));
  Click(Window().StopButton);
  EXPECT_FALSE(Window().Running());
  EXPECT_TRUE(Window().StartButton->isEnabled());
  EXPECT_EQ(Window().ProgressBar->value(), 5);
  EXPECT_EQ(Window().ProgressBar->maximum(), 8);
  EXPECT_EQ(Window().StatusLabel->text(),
            QStringLiteral("Angehalten: 2 Punkte bleiben, n = 5 bis 6."));
  for (const QLineSeries* series :
       {Window().GreedySeries, Window().ExactSeries, Window().SubsetSeries, Window().PowerSeries,
        Window().FoundSeries, Window().GapSeries})
    EXPECT_EQ(Ns(series), (std::vector<double>{5, 6})) << series->name().toStdString();
  EXPECT_EQ(Window().CsvText(), header + firstTwoRows);
  // A stopped run measures nothing more.
  Window().AllowGraphs(3);
  QCoreApplication::processEvents();
  EXPECT_EQ(Window().ProgressBar->value(), 5);
  // Started again, it measures from the start.
  Click(Window().StartButton);
  Window().AllowGraphs(2);
  ASSERT_TRUE(AwaitShown(2));
  EXPECT_EQ(Window().CsvText(), header + firstTwoRows.substr(0, firstTwoRows.find('\n') + 1));
}

// However fast the graphs are measured, the bar and the status change a few
// times a second, so that a screen reader is not flooded; the end is shown
// and said at once. Ten graphs a point; the test's clock stands still unless moved.
TEST_F(WorkGrowth, ShowsItsProgressFourTimesASecondAndSaysTheEnd) {
  Window().StatusPace = platform::Pace(paceClock, std::chrono::milliseconds(250));
  Window().GraphsSpin->setValue(10);
  Window().MeasureByHand();
  Click(Window().StartButton);
  QSignalSpy values(Window().ProgressBar, &QProgressBar::valueChanged);
  const auto pointsDone = [this](int points) {
    return QTest::qWaitFor(
        [this, points] {
          const std::string csv = Window().CsvText();
          return std::count(csv.begin(), csv.end(), '\n') == points + 1;
        },
        testsupport::GiveUpMs);
  };
  // The first graph is shown, the nine after it within the same moment are not.
  Window().AllowGraphs(10);
  ASSERT_TRUE(pointsDone(1));
  EXPECT_EQ(Window().ProgressBar->value(), 1);
  EXPECT_EQ(Window().StatusLabel->text(), QStringLiteral("Misst n = 5: Graph 2 von 10 …"));
  // A quarter of a second on, the next graph is shown.
  paceClock.At(std::chrono::milliseconds(250));
  Window().AllowGraphs(1);
  ASSERT_TRUE(AwaitShown(11));
  EXPECT_EQ(Window().StatusLabel->text(), QStringLiteral("Misst n = 6: Graph 2 von 10 …"));
  // The end at once, though no time has passed.
  Window().AllowGraphs(29);
  ASSERT_TRUE(AwaitEnd());
  EXPECT_EQ(Window().ProgressBar->value(), 40);
  EXPECT_EQ(values.count(), 3);
  EXPECT_EQ(Window().StatusLabel->text(), QStringLiteral("Fertig: 4 Punkte, n = 5 bis 8."));
  EXPECT_EQ(Window().ResultAnnouncer->Said(), QStringLiteral("Fertig: 4 Punkte, n = 5 bis 8."));

  Click(Window().StartButton);
  Click(Window().StopButton);
  EXPECT_EQ(Window().ResultAnnouncer->Said(),
            QStringLiteral("Angehalten, bevor ein Punkt fertig war."));
}

// Each line stands out from the charts' white by 3 : 1 at least.
TEST_F(WorkGrowth, TheChartsLinesCanBeSeen) {
  for (QChartView* view : {Window().WorkChartView, Window().QualityChartView}) {
    for (QAbstractSeries* series : view->chart()->series()) {
      const QColor line = static_cast<QLineSeries*>(series)->color();
      EXPECT_GE(platform::ContrastRatio(platform::FromQColor(line), platform::clWhite),
                platform::MarkContrast)
          << series->name().toStdString();
    }
  }
}

TEST_F(WorkGrowth, RunsToTheEndThroughTheEventLoopAndDrawsTwoChartsWithGermanAxes) {
  Click(Window().StartButton);
  ASSERT_TRUE(AwaitEnd());
  EXPECT_EQ(Window().StatusLabel->text(), QStringLiteral("Fertig: 4 Punkte, n = 5 bis 8."));
  EXPECT_EQ(Ns(Window().ExactSeries), (std::vector<double>{5, 6, 7, 8}));
  // All three in one unit, drawn as powers of ten: 2^8 = 10^2.408.
  EXPECT_NEAR(Window().PowerSeries->points().back().y(), 2.40824, 1e-5);
  EXPECT_NEAR(Window().SubsetSeries->points().back().y(), 2.31069, 1e-5);  // 204.5 tests
  EXPECT_EQ(AxisTitles(Window().WorkChartView),
            (std::vector<QString>{QStringLiteral("Knoten n"),
                                  QStringLiteral("Verbindungstests (logarithmisch)")}));
  auto* work =
      qobject_cast<QCategoryAxis*>(Window().WorkChartView->chart()->axes(Qt::Vertical).front());
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(work->categoriesLabels(), (QStringList{QStringLiteral("1"), QStringLiteral("10"),
                                                   QStringLiteral("100"), QStringLiteral("1000")}));
  EXPECT_EQ(Window().UnitLabel->text(),
            QStringLiteral("Aufwand gezählt in Verbindungstests: ein Test fragt, ob zwei Knoten "
                           "durch eine Kante verbunden sind."));
  EXPECT_EQ(Window().CsvText(), header + firstTwoRows +
                                    "7;2;0,5;11;183,5;150,5;120,5;128;0;0;0;100;0\r\n"
                                    "8;2;0,5;11;178,5;180,5;204,5;256;0;0;0;100;0\r\n");
  EXPECT_EQ(AxisTitles(Window().QualityChartView),
            (std::vector<QString>{QStringLiteral("Knoten n"),
                                  QStringLiteral("Anteil der Graphen in Prozent"),
                                  QStringLiteral("Lücke in Knoten")}));
  EXPECT_TRUE(Window().WorkChartView->chart()->legend()->isVisible());
  EXPECT_TRUE(Window().QualityChartView->chart()->legend()->isVisible());
  // The same seed gives the same run.
  const std::string first = Window().CsvText();
  Click(Window().StartButton);
  ASSERT_TRUE(AwaitEnd());
  EXPECT_EQ(Window().CsvText(), first);
}

TEST_F(WorkGrowth, SavesTheChartsAsPngAndSvgAndTheNumbersAsCsv) {
  Click(Window().StartButton);
  ASSERT_TRUE(AwaitEnd());
  const testsupport::TempFolder folder;
  dialogs.Answer(folder.Path("aufwand"));
  Click(Window().SaveCsvButton);
  EXPECT_EQ(testsupport::ReadBytes(folder.Path("aufwand.csv")), Window().CsvText());
  dialogs.Answer(folder.Path("aufwand.png"));
  Click(Window().SavePngButton);
  EXPECT_EQ(testsupport::ReadBytes(folder.Path("aufwand.png")).substr(0, 8), "\x89PNG\r\n\x1A\n");
  dialogs.Answer(folder.Path("aufwand"));
  Click(Window().SaveSvgButton);
  const std::string svg = testsupport::ReadBytes(folder.Path("aufwand.svg"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("Knoten n"), std::string::npos);
  // What produced the charts stands below them, and in the file's description.
  const QString caption = QStringLiteral(
      "Zufallsgraphen mit n = 5 bis 8 Knoten, Kantenwahrscheinlichkeit p = 0,50, "
      "2 Graphen je n, Startwert 11; gemessen am 04.01.2027.");
  EXPECT_TRUE(Window().Caption().startsWith(caption + QLatin1Char('\n')));
  EXPECT_NE(svg.find(caption.toStdString()), std::string::npos);
  const QImage png(QString::fromStdString(folder.Path("aufwand.png")));
  EXPECT_TRUE(png.text(QStringLiteral("Description")).startsWith(caption));
  EXPECT_EQ(png.height(), Window().Charts->height() + 40);
  EXPECT_TRUE(dialogs.Messages().empty());
  // A folder that is not there: a message, and no file.
  dialogs.Answer(folder.Path("fehlt/aufwand"));
  Click(Window().SaveCsvButton);
  ASSERT_EQ(dialogs.Messages().size(), 1U);
  EXPECT_EQ(dialogs.Messages()[0].caption, "Cliquen-Problem: Fehler");
  EXPECT_EQ(
      dialogs.Messages()[0].text.rfind(
          "Speichern gescheitert!\nDie Datei \"" + folder.Path("fehlt/aufwand.csv") + "\"", 0),
      0U);
  // Cancelled: nothing is written.
  dialogs.Answer(std::nullopt);
  Click(Window().SaveCsvButton);
  EXPECT_EQ(dialogs.Messages().size(), 1U);
}

TEST_F(WorkGrowth, DenseGraphsEndTheRangeWhereTheExactListingGetsTooSlow) {
  Window().LastSpin->setValue(100);
  EXPECT_TRUE(Window().RangeLabel->text().isEmpty());
  Window().ChanceSpin->setValue(0.9);
  EXPECT_EQ(Window().LastSpin->maximum(), 60);
  EXPECT_EQ(Window().LastSpin->value(), 60);
  EXPECT_EQ(Window().RangeLabel->text(),
            QStringLiteral("Bei p = 0,90 reicht n nur bis 60: darüber braucht die exakte Liste für "
                           "einen Punkt mehr als einige Sekunden."));
  Window().ChanceSpin->setValue(0.5);
  EXPECT_EQ(Window().LastSpin->maximum(), 100);
  EXPECT_TRUE(Window().RangeLabel->text().isEmpty());
}

}  // namespace
