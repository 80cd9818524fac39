// SPDX-License-Identifier: MIT
#include "WorkGrowthWindow.h"
#include "WindowRegistry.h"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "platform/Accessible.h"
#include "platform/Announcer.h"
#include "platform/BitBtn.h"
#include "platform/EscapeCloses.h"
#include "platform/FileIo.h"
#include "platform/GermanNumbers.h"
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "platform/QtColour.h"
#include "platform/Random.h"
#include "platform/SaveReasons.h"
#include "platform/TextCodec.h"

namespace klikan {

namespace {

using platform::Place;

const platform::SteadyClock TheSteadyClock;
// A few times a second: as often as anyone reads the progress.
constexpr std::chrono::milliseconds StatusInterval{250};

// Both n spin boxes start with these bounds. ChanceSpinChange also compares LargestGraph with the
// limit for the chosen p, to tell whether that limit cuts the range at all.
constexpr int SmallestGraph = 5;
constexpr int LargestGraph = 100;

// Dark enough on the chart's white to be seen, 3 : 1 at least; the chart
// library's own colours reach only 2 to 3 : 1.
QLineSeries* Series(const QString& name, platform::Colour colour, QChart* chart) {
  auto* series = new QLineSeries(chart);
  series->setName(name);
  series->setColor(platform::ToQColor(colour));
  // A line needs two points, so without visible point marks the first measured value of a run
  // would not show.
  series->setPointsVisible(true);
  chart->addSeries(series);
  return series;
}

QChart* MakeChart(const QString& title) {
  // Made without a parent: the QChartView that CreateCharts puts around the chart takes ownership
  // of it.
  auto* chart = new QChart();
  chart->setTitle(title);
  chart->legend()->setVisible(true);
  chart->legend()->setAlignment(Qt::AlignBottom);
  QFont small = chart->legend()->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  chart->legend()->setFont(small);
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->setLocale(QLocale(QLocale::German, QLocale::Germany));
  // Without this the value axes would ignore the German locale set above.
  chart->setLocalizeNumbers(true);
  return chart;
}

void Attach(QChart* chart, QAbstractAxis* axis, Qt::Alignment side,
            std::initializer_list<QLineSeries*> series) {
  // A series can only be attached to an axis once both belong to the same chart. Series has added
  // the lines already, so the axis is added here before the loop.
  chart->addAxis(axis, side);
  for (QLineSeries* s : series) s->attachAxis(axis);
}

// The work axis is drawn in powers of ten: each series holds the exponent of its count.
double Exponent(double count) {
  // 1000 tests give 3. A count of 0 would give minus infinity, which no axis can show; ShowPoint
  // therefore checks the greedy and the subset mean before it calls this.
  return std::log10(count);
}

QString Count(std::uint64_t count) {
  return QString::fromStdString(platform::GroupedNumber(count));
}

QString Decimal(double value, int decimals) {
  return QString::fromStdString(platform::DecimalComma(value, decimals));
}

// How many caption lines a saved chart carries below the charts, and their height.
constexpr int CaptionHeight = 40;

}  // namespace

namespace {

// Constructing this static object is what puts the window in the menu, at rank 60 and with access
// key "w". No opened function is given, so nothing extra runs when the window is opened. The three
// places repeat the corner that the constructor passes to PlaceWindow.
const WindowRegistration Registration{DescribeWindow<WorkGrowthWindow>(
    60, QStringLiteral("&Wie wächst der Aufwand? …"),
    {{{1920, 1080}, {60, 20}}, {{1366, 768}, {60, 20}}, {{1024, 768}, {60, 20}}})};

}  // namespace

WorkGrowthWindow::WorkGrowthWindow(const ViewContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window),
      StatusPace(TheSteadyClock, StatusInterval),
      dialogs_(context.dialogs) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Wie wächst der Aufwand?"));
  setFont(platform::SansSerif({.pixels = 11}));
  platform::PlaceWindow(this, 60, 20, 900, 740);
  // CreateCharts puts its views into the Charts widget made here, and the connections and
  // SetRunning below use the controls made here, so this call has to come first.
  CreateControls();
  ResultAnnouncer = new platform::Announcer(this);
  CreateCharts();
  // A new seed for every window, shown so that a run can be repeated.
  SeedSpin->setValue(static_cast<int>(1 + context.random.Below(999999)));
  // ChanceSpin received its 0.5 before this connection, so ChanceSpinChange runs only for later
  // changes of p.
  connect(ChanceSpin, &QDoubleSpinBox::valueChanged, this, &WorkGrowthWindow::ChanceSpinChange);
  connect(StartButton, &QPushButton::clicked, this, &WorkGrowthWindow::StartButtonClick);
  connect(StopButton, &QPushButton::clicked, this, &WorkGrowthWindow::StopButtonClick);
  connect(SavePngButton, &QPushButton::clicked, this, &WorkGrowthWindow::SavePngClick);
  connect(SaveSvgButton, &QPushButton::clicked, this, &WorkGrowthWindow::SaveSvgClick);
  connect(SaveCsvButton, &QPushButton::clicked, this, &WorkGrowthWindow::SaveCsvClick);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  platform::CloseOnEscape(this);
  SetRunning(false);
  // Set directly, because ShowStatus returns at once as long as no run has been started.
  StatusLabel->setText(QStringLiteral("Noch nicht gemessen."));
}

WorkGrowthWindow::~WorkGrowthWindow() = default;

// Lays out the panel at fixed pixel positions: the settings in two rows, four lines of text, the
// charts, and the save and close buttons at the bottom. The panel is the parent of these controls
// and so deletes them.
void WorkGrowthWindow::CreateControls() {
  QFrame* panel = Place(platform::MakePanel(this), 8, 8, 868, 685);
  const auto label = [panel](const QString& text, int x, int y, int width) {
    // A label is 21 pixels high and an input 25, so the 2 pixels centre the label beside an input
    // placed at the same y.
    return Place(platform::MakeLabel(text, panel, {.pixels = 13}), x, y + 2, width, 21);
  };
  const auto spin = [panel](int x, int y, int width, int low, int high, int value) {
    auto* made = Place(new QSpinBox(panel), x, y, width, 25);
    // The range must come before the value: a new QSpinBox ends at 99 and would cut the 100 of
    // LastSpin down to it.
    made->setRange(low, high);
    made->setValue(value);
    return made;
  };
  QLabel* fromLabel = label(QStringLiteral("Knoten n von"), 8, 10, 96);
  FirstSpin = spin(106, 10, 52, SmallestGraph, LargestGraph, SmallestGraph);
  platform::NameAfter(FirstSpin, fromLabel);
  label(QStringLiteral("bis"), 164, 10, 26);
  LastSpin = spin(192, 10, 52, SmallestGraph, LargestGraph, LargestGraph);
  // "bis" alone would not say of what.
  LastSpin->setAccessibleName(QStringLiteral("Knoten n bis"));
  QLabel* graphsLabel = label(QStringLiteral("Graphen je n"), 256, 10, 96);
  GraphsSpin = spin(354, 10, 52, 1, 100, 20);
  platform::NameAfter(GraphsSpin, graphsLabel);
  QLabel* seedLabel = label(QStringLiteral("Startwert"), 418, 10, 72);
  SeedSpin = spin(492, 10, 90, 0, 999999, 1);
  platform::NameAfter(SeedSpin, seedLabel);
  QLabel* chanceLabel = label(QStringLiteral("Kantenwahrscheinlichkeit p"), 8, 40, 206);
  ChanceSpin = Place(new QDoubleSpinBox(panel), 216, 40, 60, 25);
  ChanceSpin->setLocale(QLocale(QLocale::German, QLocale::Germany));
  platform::NameAfter(ChanceSpin, chanceLabel);
  // Together with the two decimals this keeps p a whole number of percent from 10 to 90, the form
  // in which settings_ holds it.
  ChanceSpin->setRange(0.1, 0.9);
  ChanceSpin->setSingleStep(0.05);
  ChanceSpin->setDecimals(2);
  ChanceSpin->setValue(0.5);
  StartButton = Place(new QPushButton(QStringLiteral("&Start"), panel), 760, 10, 100, 25);
  StopButton = Place(new QPushButton(QStringLiteral("&Anhalten"), panel), 760, 40, 100, 25);
  // Its range is set in StartButtonClick, as the number of graphs depends on the settings of the
  // run.
  ProgressBar = Place(new QProgressBar(panel), 286, 42, 180, 21);
  ProgressBar->setAccessibleName(QStringLiteral("Fortschritt der Messung"));
  StatusLabel = Place(platform::MakeLabel(QString(), panel, {.pixels = 11}), 8, 70, 852, 19);
  RangeLabel = Place(platform::MakeLabel(QString(), panel, {.pixels = 11}), 8, 90, 852, 19);
  // Caption repeats this text, so a saved picture explains its unit as well.
  UnitLabel = Place(platform::MakeLabel(QStringLiteral("Aufwand gezählt in Verbindungstests: "
                                                       "ein Test fragt, ob zwei Knoten durch eine "
                                                       "Kante verbunden sind."),
                                        panel, {.pixels = 11}),
                    8, 110, 852, 19);
  // Being empty has a meaning here: ShowPoint takes it as the sign that the limit for checking all
  // subsets has not been reported in this run.
  SubsetLabel = Place(platform::MakeLabel(QString(), panel, {.pixels = 11}), 8, 130, 852, 19);
  // This widget is what the picture files show. PaintSaved renders it whole, and its 852 x 490
  // pixels set their size, so a control placed inside it would appear in them too.
  Charts = Place(new QWidget(panel), 8, 152, 852, 490);
  SavePngButton =
      Place(new QPushButton(QStringLiteral("Als &PNG speichern …"), panel), 8, 652, 150, 25);
  SaveSvgButton =
      Place(new QPushButton(QStringLiteral("Als S&VG speichern …"), panel), 166, 652, 150, 25);
  SaveCsvButton =
      Place(new QPushButton(QStringLiteral("&Zahlen als CSV …"), panel), 324, 652, 150, 25);
  CloseButton =
      Place(platform::MakeBitBtn(platform::Glyph::Close, QStringLiteral("S&chließen"), panel), 763,
            652, 97, 25);
}

void WorkGrowthWindow::CreateCharts() {
  QChart* work = MakeChart(QStringLiteral("Verbindungstests je Graph (Mittelwert)"));
  GreedySeries = Series(QStringLiteral("Greedy"), platform::clNavy, work);
  ExactSeries = Series(QStringLiteral("Exakt"), {220, 0, 0}, work);
  SubsetSeries = Series(QStringLiteral("Alle Teilmengen"), {0, 127, 0}, work);
  PowerSeries = Series(QStringLiteral("2ⁿ"), {112, 112, 112}, work);
  // setPen replaces the whole pen, so the colour is read back from the series. The thin dashed
  // line sets the computed curve apart from the three measured ones.
  PowerSeries->setPen(QPen(PowerSeries->color(), 1, Qt::DashLine));
  workAxisX_ = new QValueAxis(work);
  workAxisX_->setTitleText(QStringLiteral("Knoten n"));
  workAxisX_->setLabelFormat(QStringLiteral("%.0f"));
  // The axis itself is linear, as the series already hold exponents. A category axis lets
  // SetWorkTop write a power of ten at each whole exponent instead of the bare number.
  workAxisY_ = new QCategoryAxis(work);
  workAxisY_->setTitleText(QStringLiteral("Verbindungstests (logarithmisch)"));
  // The default would centre each label between two values; here it has to stand at its own
  // exponent.
  workAxisY_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  const std::initializer_list<QLineSeries*> workSeries{GreedySeries, ExactSeries, SubsetSeries,
                                                       PowerSeries};
  Attach(work, workAxisX_, Qt::AlignBottom, workSeries);
  Attach(work, workAxisY_, Qt::AlignLeft, workSeries);

  QChart* quality = MakeChart(QStringLiteral("Wie gut ist die Greedy-Suche?"));
  FoundSeries =
      Series(QStringLiteral("Greedy findet größte Clique (%)"), platform::clNavy, quality);
  GapSeries = Series(QStringLiteral("mittlere Lücke (Knoten)"), {220, 0, 0}, quality);
  qualityAxisX_ = new QValueAxis(quality);
  qualityAxisX_->setTitleText(QStringLiteral("Knoten n"));
  qualityAxisX_->setLabelFormat(QStringLiteral("%.0f"));
  // A local is enough, since this scale stays at 0 to 100. The gap axis is a member because
  // ShowPoint widens it and StartButtonClick resets it.
  auto* percentAxis = new QValueAxis(quality);
  percentAxis->setTitleText(QStringLiteral("Anteil der Graphen in Prozent"));
  percentAxis->setRange(0, 100);
  percentAxis->setLabelFormat(QStringLiteral("%.0f"));
  gapAxis_ = new QValueAxis(quality);
  gapAxis_->setTitleText(QStringLiteral("Lücke in Knoten"));
  gapAxis_->setRange(0, 1);
  // Both lines share the nodes below, but percent and gap differ in unit and size, so each line
  // gets its own vertical axis: percent on the left, gap on the right.
  Attach(quality, qualityAxisX_, Qt::AlignBottom, {FoundSeries, GapSeries});
  Attach(quality, percentAxis, Qt::AlignLeft, {FoundSeries});
  Attach(quality, gapAxis_, Qt::AlignRight, {GapSeries});

  // Two views of 424 pixels with 4 between them fill the 852 of the Charts widget.
  WorkChartView = Place(new QChartView(work, Charts), 0, 0, 424, Charts->height());
  QualityChartView = Place(new QChartView(quality, Charts), 428, 0, 424, Charts->height());
  for (QChartView* view : {WorkChartView, QualityChartView})
    platform::GiveRole(view, QAccessible::Graphic);
  for (QChartView* view : {WorkChartView, QualityChartView}) {
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(view->chart()->title());
  }
  // No run exists yet, so this gives both views the text for charts without points.
  DescribeCharts();
  SetXRange(SmallestGraph, LargestGraph);
  SetWorkTop(3);
}

void WorkGrowthWindow::SetXRange(int first, int last) {
  for (QValueAxis* axis : {workAxisX_, qualityAxisX_}) {
    axis->setRange(first, last);
    // Ticks at round n: every 5, 10 or 20 nodes, as the range needs.
    const int span = last - first;
    // The default 5 to 100 spans 95 and gets step 20, while 5 to 30 spans 25 and gets step 5.
    const int step = span <= 10 ? 1 : span <= 25 ? 5 : span <= 50 ? 10 : 20;
    axis->setTickType(QValueAxis::TicksDynamic);
    // Dynamic ticks are counted from the anchor. From 0 they fall on multiples of the step, so 5
    // to 100 is marked at 20, 40, 60, 80 and 100 and not at 25, 45 and so on.
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
  }
}

void WorkGrowthWindow::SetWorkTop(int exponent) {
  // The old labels have to go first, because a category axis refuses a label it already has and a
  // value not above its last one. categoriesLabels returns a list of its own, so removing while
  // looping over it does no harm.
  for (const QString& label : workAxisY_->categoriesLabels()) workAxisY_->remove(label);
  // No more than about ten labels, so that none is left out.
  const int step = std::max(1, (exponent + 9) / 10);
  // Exponent 10 gives step 1 and eleven labels, 11 gives step 2 and the labels 0 to 10, and 31
  // gives step 4 and the labels 0 to 28. The top of the axis may thus have no label.
  for (int k = 0; k <= exponent; k += step)
    workAxisY_->append(QString::fromStdString(platform::PowerOfTenLabel(k)), k);
  workAxisY_->setStartValue(0);
  workAxisY_->setRange(0, exponent);
}

void WorkGrowthWindow::ChanceSpinChange() {
  // Rounded, not cut off: 0.29 * 100 is slightly below 29 in floating point and would become 28.
  const int percent = static_cast<int>(std::lround(ChanceSpin->value() * 100));
  const int largest = cliques::LargestMeasuredNodes(percent);
  // Lowering a maximum also pulls down a larger value in the box. With a limit of 60 a 100 becomes
  // 60, and it stays 60 when the limit rises again.
  FirstSpin->setMaximum(largest);
  LastSpin->setMaximum(largest);
  if (largest == LargestGraph) {
    RangeLabel->clear();
    return;
  }
  RangeLabel->setText(QStringLiteral("Bei p = %1 reicht n nur bis %2: darüber braucht die exakte "
                                     "Liste für einen Punkt mehr als einige Sekunden.")
                          .arg(Decimal(ChanceSpin->value(), 2))
                          .arg(largest));
}

bool WorkGrowthWindow::Running() const {
  return running_;
}

// Start and stop are enabled in turn, and the settings are locked while a run goes on. The save
// buttons are left alone, so the points measured so far can be saved during a run.
void WorkGrowthWindow::SetRunning(bool running) {
  StartButton->setEnabled(!running);
  StopButton->setEnabled(running);
  for (QWidget* setting :
       std::initializer_list<QWidget*>{FirstSpin, LastSpin, ChanceSpin, GraphsSpin, SeedSpin}) {
    setting->setEnabled(!running);
  }
  running_ = running;
}

void WorkGrowthWindow::MeasureByHand() {
  // Takes effect at the next start, where allowedAtStart_ is handed to the new GrowthRun; a run
  // already made is not touched. AllowGraphs then passes further numbers on to that run.
  allowedAtStart_ = 0;
}

void WorkGrowthWindow::AllowGraphs(int graphs) {
  if (run_) run_->Allow(graphs);
}

void WorkGrowthWindow::StartButtonClick() {
  // The two ends may be entered in either order: 40 to 10 is measured as 10 to 40. From here on
  // the texts and files use this copy, so changing the inputs after a run does not alter what is
  // said about it.
  settings_ = {.firstNodes = std::min(FirstSpin->value(), LastSpin->value()),
               .lastNodes = std::max(FirstSpin->value(), LastSpin->value()),
               .percent = static_cast<int>(std::lround(ChanceSpin->value() * 100)),
               .graphsPerPoint = GraphsSpin->value(),
               .seed = static_cast<std::uint32_t>(SeedSpin->value())};
  // This is the window's own state of the measurement, from which the status, the descriptions and
  // the CSV text are made. ShowMeasured overwrites it with each report.
  growth_ = std::make_unique<cliques::WorkGrowth>(settings_, *MeasuringClock);
  // The previous run is not destroyed here but parked in endingRuns_, until a later start finds
  // that it has ended. Clearing out comes before parking, so the run parked now stays at least
  // until the next start.
  std::erase_if(endingRuns_, [](const std::unique_ptr<GrowthRun>& run) { return run->Ended(); });
  if (run_) endingRuns_.push_back(std::move(run_));
  run_ = std::make_unique<GrowthRun>(
      *growth_, [this](const cliques::WorkGrowth& measured) { ShowMeasured(measured); },
      allowedAtStart_);
  // Counts the points already drawn. It has to return to 0 together with the clearing of the
  // series, or ShowMeasured would skip the first points of the new run.
  pointsShown_ = 0;
  stopped_ = false;
  for (QLineSeries* series :
       {GreedySeries, ExactSeries, SubsetSeries, PowerSeries, FoundSeries, GapSeries})
    series->clear();
  // A run over a single n, such as 20 to 20, would leave the axis without width; it is shown as 20
  // to 21.
  SetXRange(settings_.firstNodes, std::max(settings_.lastNodes, settings_.firstNodes + 1));
  SetWorkTop(3);
  SubsetLabel->clear();
  // ShowPoint only widens this axis, so a large gap in the last run would otherwise keep it wide.
  gapAxis_->setRange(0, 1);
  // Progress counts graphs, not points, so the bar also moves while one point is being measured.
  ProgressBar->setRange(0, growth_->GraphsInAll());
  SetRunning(true);
  ShowStatus();
}

void WorkGrowthWindow::StopButtonClick() {
  // hideEvent calls this whether or not a run is going on. Before the first start run_ is null,
  // and the check keeps it from being used; running_ is set to true only after run_ has been made.
  if (!Running()) return;
  // Set before ShowStatus, which chooses its sentence by this flag.
  stopped_ = true;
  run_->Stop();
  SetRunning(false);
  ShowStatus();
  ResultAnnouncer->SayShown({StatusLabel});
}

// Called by the run with the whole measurement so far, not just the news. One report may bring
// several new points: with 4 drawn and 6 present, those at index 4 and 5 are added.
void WorkGrowthWindow::ShowMeasured(const cliques::WorkGrowth& measured) {
  *growth_ = measured;
  while (pointsShown_ < growth_->Points().size()) ShowPoint(growth_->Points()[pointsShown_++]);
  if (!growth_->Finished()) {
    // Only the status waits for the pace; new points have been drawn by now. The final report does
    // not pass through here, so the closing sentence appears however soon it follows the last
    // update.
    if (StatusPace.Due()) ShowStatus();
    return;
  }
  // The announcer is given the label, so ShowStatus has to write the final sentence into it first.
  SetRunning(false);
  ShowStatus();
  ResultAnnouncer->SayShown({StatusLabel});
}

void WorkGrowthWindow::ShowPoint(const cliques::GrowthPoint& point) {
  const double n = point.nodes;
  // A logarithmic axis shows no zero: a graph without edges costs the greedy search nothing.
  if (point.MeanGreedyTests() > 0) GreedySeries->append(n, Exponent(point.MeanGreedyTests()));
  ExactSeries->append(n, Exponent(point.MeanExactTests()));
  if (point.subsetsChecked && point.MeanSubsetTests() > 0)
    SubsetSeries->append(n, Exponent(point.MeanSubsetTests()));
  // The logarithm of 2 to the power n is n * log10(2), so the power itself is not needed: n = 100
  // gives about 30.1.
  PowerSeries->append(n, point.nodes * std::log10(2.0));
  FoundSeries->append(n, point.FoundLargestPercent());
  GapSeries->append(n, point.MeanGap());
  // The top is sought anew over all four lines. With a highest value of 30.1 the axis ends at 31;
  // below 3 it still ends at 3, the height with which a run begins.
  double top = 1;
  for (QLineSeries* series : {GreedySeries, ExactSeries, SubsetSeries, PowerSeries}) {
    for (const QPointF& p : series->points()) top = std::max(top, p.y());
  }
  SetWorkTop(std::max(3, static_cast<int>(std::ceil(top))));
  // Written once in a run, at the first point whose subsets were not checked; after that the label
  // is no longer empty. A largest checked n of 0 means that no point had its subsets checked, so
  // the sentence names this point's n instead.
  if (!point.subsetsChecked && SubsetLabel->text().isEmpty()) {
    SubsetLabel->setText(
        growth_->LargestSubsetsChecked() == 0
            ? QStringLiteral("Alle Teilmengen prüfen: schon bei n = %1 mehr als %2 "
                             "Verbindungstests je Graph, darum nicht weiter gemessen.")
                  .arg(point.nodes)
                  .arg(Count(cliques::EverySubsetBudget))
            : QStringLiteral("Alle Teilmengen prüfen: gemessen bis n = %1, darüber mehr als %2 "
                             "Verbindungstests je Graph.")
                  .arg(growth_->LargestSubsetsChecked())
                  .arg(Count(cliques::EverySubsetBudget)));
  }
  // The current end of the axis takes part in the maximum, so it does not shrink during a run: a
  // gap of 1.3 sets it to 2, and a later 0.4 leaves it there.
  gapAxis_->setRange(0, std::max(1.0, std::ceil(std::max(gapAxis_->max(), point.MeanGap()))));
}

// Puts the curves into words for screen readers: the range of n and the figures of the last point.
// ShowStatus calls it, so during a run the words are renewed at the pace of the status.
void WorkGrowthWindow::DescribeCharts() {
  const QLocale german(QLocale::German);
  // Four significant digits keep large counts short, as 'g' changes to a power of ten where the
  // plain number would be longer.
  const auto number = [&german](double value) { return german.toString(value, 'g', 4); };
  if (!growth_ || growth_->Points().empty()) {
    for (QChartView* view : {WorkChartView, QualityChartView})
      view->setAccessibleDescription(QStringLiteral("Noch keine Punkte."));
    return;
  }
  const cliques::GrowthPoint& last = growth_->Points().back();
  // The second arg fills both places marked %2, so the last n is given twice.
  const QString range = QStringLiteral("n = %1 bis %2. Bei n = %2: ")
                            .arg(growth_->Points().front().nodes)
                            .arg(last.nodes);
  // Without checked subsets this is empty, and its clause drops out of the sentence below.
  const QString subsets =
      last.subsetsChecked
          ? QStringLiteral(", alle Teilmengen %1").arg(number(last.MeanSubsetTests()))
          : QString();
  WorkChartView->setAccessibleDescription(
      range + QStringLiteral("Verbindungstests: Greedy %1, exakt %2%3; 2ⁿ = %4.")
                  .arg(number(last.MeanGreedyTests()), number(last.MeanExactTests()), subsets,
                       number(std::ldexp(1.0, last.nodes))));
  QualityChartView->setAccessibleDescription(
      range + QStringLiteral("Greedy findet die größte Clique in %1 % der Graphen, mittlere "
                             "Lücke %2 Knoten.")
                  .arg(number(last.FoundLargestPercent()), number(last.MeanGap())));
}

void WorkGrowthWindow::ShowStatus() {
  if (!growth_) return;
  ProgressBar->setValue(growth_->GraphsMeasured());
  DescribeCharts();
  const int points = static_cast<int>(growth_->Points().size());
  // Finished is asked before stopped_, so a complete measurement is reported as done in either
  // case.
  if (growth_->Finished()) {
    StatusLabel->setText(QStringLiteral("Fertig: %1 Punkte, n = %2 bis %3.")
                             .arg(points)
                             .arg(settings_.firstNodes)
                             .arg(settings_.lastNodes));
  } else if (stopped_) {
    // The last n comes from the last complete point, not from the settings, as the run ended
    // before reaching them.
    StatusLabel->setText(points == 0
                             ? QStringLiteral("Angehalten, bevor ein Punkt fertig war.")
                             : QStringLiteral("Angehalten: %1 Punkte bleiben, n = %2 bis %3.")
                                   .arg(points)
                                   .arg(settings_.firstNodes)
                                   .arg(growth_->Points().back().nodes));
  } else {
    // With 20 graphs for each point and 45 measured, 45 % 20 + 1 gives graph 6 of 20. The divisor
    // cannot be 0, because GraphsSpin starts at 1.
    StatusLabel->setText(QStringLiteral("Misst n = %1: Graph %2 von %3 …")
                             .arg(growth_->NextNodes())
                             .arg(growth_->GraphsMeasured() % settings_.graphsPerPoint + 1)
                             .arg(settings_.graphsPerPoint));
  }
}

void WorkGrowthWindow::hideEvent(QHideEvent* event) {
  // Closing the window hides it, so no run goes on for a window that nobody sees. The points
  // measured so far are kept.
  StopButtonClick();
  QWidget::hideEvent(event);
}

std::string WorkGrowthWindow::CsvText() const {
  using platform::SpreadsheetNumber;
  std::string text = platform::CsvLine(
      {"Knoten n", "Graphen", "Kantenwahrscheinlichkeit p", "Startwert",
       "Verbindungstests Greedy-Suche", "Verbindungstests exakte Suche",
       "Verbindungstests alle Teilmengen", "Teilmengen 2^n", "ms Greedy-Suche", "ms exakte Suche",
       "ms alle Teilmengen", "Greedy findet eine größte Clique (%)", "mittlere Lücke (Knoten)"});
  // Before the first run the text is the heading line alone.
  if (!growth_) return text;
  for (const cliques::GrowthPoint& point : growth_->Points()) {
    // Subsets that were not checked leave their cells empty. A 0 would read as a measured value,
    // and leaving the cells out would shift the columns after them.
    const bool subsets = point.subsetsChecked;
    text += platform::CsvLine(
        {std::to_string(point.nodes), std::to_string(point.graphs),
         SpreadsheetNumber(settings_.percent / 100.0), std::to_string(settings_.seed),
         SpreadsheetNumber(point.MeanGreedyTests()), SpreadsheetNumber(point.MeanExactTests()),
         subsets ? SpreadsheetNumber(point.MeanSubsetTests()) : "",
         SpreadsheetNumber(std::ldexp(1.0, point.nodes)),
         SpreadsheetNumber(point.MeanGreedyMilliseconds()),
         SpreadsheetNumber(point.MeanExactMilliseconds()),
         subsets ? SpreadsheetNumber(point.MeanSubsetMilliseconds()) : "",
         SpreadsheetNumber(point.FoundLargestPercent()), SpreadsheetNumber(point.MeanGap())});
  }
  return text;
}

QString WorkGrowthWindow::Caption() const {
  const QString date = Today().toString(QStringLiteral("dd.MM.yyyy"));
  return QStringLiteral(
             "Zufallsgraphen mit n = %1 bis %2 Knoten, Kantenwahrscheinlichkeit p = "
             "%3, %4 Graphen je n, Startwert %5; gemessen am %6.\n%7")
      .arg(settings_.firstNodes)
      .arg(settings_.lastNodes)
      .arg(Decimal(settings_.percent / 100.0, 2))
      .arg(settings_.graphsPerPoint)
      .arg(settings_.seed)
      .arg(date, UnitLabel->text());
}

// Used for both PNG and SVG, so the two show the same picture. The caption goes below the charts,
// so the target must be CaptionHeight taller than the Charts widget.
void WorkGrowthWindow::PaintSaved(QPainter& painter) const {
  Charts->render(&painter);
  painter.setPen(Qt::black);
  painter.setFont(font());
  painter.drawText(QRect(8, Charts->height(), Charts->width() - 16, CaptionHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, Caption());
}

// The callers make the bytes before the dialog opens, so the file holds the state at the click
// even if a run goes on meanwhile. Cancelling the dialog ends this without a message.
void WorkGrowthWindow::Save(platform::FileDialog& dialog, const QString& extension,
                            const std::string& bytes) {
  const std::optional<std::string> chosen = dialogs_.Execute(dialog);
  if (!chosen) return;
  std::string path = *chosen;
  // "kurve" becomes "kurve.png", "kurve.PNG" stays as it is, and "kurve.txt" becomes
  // "kurve.txt.png".
  if (!platform::ToQString(path).endsWith(extension, Qt::CaseInsensitive))
    path += platform::FromQString(extension);
  std::string error;
  if (!platform::SaveFile(path, bytes, &error)) {
    dialogs_.Message(platform::SaveFailedMessage(path, error), "Cliquen-Problem: Fehler");
  }
}

void WorkGrowthWindow::SavePngClick() {
  QImage picture(Charts->width(), Charts->height() + CaptionHeight, QImage::Format_RGB32);
  // A new QImage has undefined pixels, and the caption strip is not painted over by the charts.
  picture.fill(Qt::white);
  {
    // The inner block ends the painter before the picture is changed further and written.
    QPainter painter(&picture);
    PaintSaved(painter);
  }
  // The caption is also stored as text inside the PNG, where programs can read it without looking
  // at the picture.
  picture.setText(QStringLiteral("Description"), Caption());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  Save(SavePngDialog, QStringLiteral(".png"), bytes.toStdString());
}

void WorkGrowthWindow::SaveSvgClick() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  const QSize size(Charts->width(), Charts->height() + CaptionHeight);
  svg.setSize(size);
  // With the view box equal to the size, one unit of the drawing is one pixel, and the coordinates
  // in PaintSaved hold unchanged.
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(windowTitle());
  svg.setDescription(Caption());
  QPainter painter(&svg);
  PaintSaved(painter);
  // The generator completes the document only when painting ends, so bytes must not be read before
  // this.
  painter.end();
  Save(SaveSvgDialog, QStringLiteral(".svg"), bytes.toStdString());
}

void WorkGrowthWindow::SaveCsvClick() {
  Save(SaveCsvDialog, QStringLiteral(".csv"), CsvText());
}

}  // namespace klikan
