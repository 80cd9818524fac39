// SPDX-License-Identifier: MIT
#include "WorkGrowthWindow.h"
#include "WindowRegistry.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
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
#include "platform/Labels.h"
#include "platform/Layout.h"
#include "platform/Random.h"
#include "platform/SaveReasons.h"
#include "platform/TextCodec.h"

namespace klikan {

namespace {

using platform::Place;

const platform::SteadyClock TheSteadyClock;
// A few times a second: as often as anyone reads the progress.
constexpr std::chrono::milliseconds StatusInterval{250};

constexpr int SmallestGraph = 5;
constexpr int LargestGraph = 100;

QLineSeries* Series(const QString& name, QChart* chart) {
  auto* series = new QLineSeries(chart);
  series->setName(name);
  series->setPointsVisible(true);
  chart->addSeries(series);
  return series;
}

QChart* MakeChart(const QString& title) {
  auto* chart = new QChart();
  chart->setTitle(title);
  chart->legend()->setVisible(true);
  chart->legend()->setAlignment(Qt::AlignBottom);
  QFont small = chart->legend()->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  chart->legend()->setFont(small);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

void Attach(QChart* chart, QAbstractAxis* axis, Qt::Alignment side,
            std::initializer_list<QLineSeries*> series) {
  chart->addAxis(axis, side);
  for (QLineSeries* s : series) s->attachAxis(axis);
}

std::string Number(double value) {
  return QString::number(value, 'g', 12).toStdString();
}

}  // namespace

namespace {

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
  CreateControls();
  ResultAnnouncer = new platform::Announcer(this);
  CreateCharts();
  // A new seed for every window, shown so that a run can be repeated.
  SeedSpin->setValue(static_cast<int>(1 + context.random.Below(999999)));
  connect(ChanceSpin, &QDoubleSpinBox::valueChanged, this, &WorkGrowthWindow::ChanceSpinChange);
  connect(StartButton, &QPushButton::clicked, this, &WorkGrowthWindow::StartButtonClick);
  connect(StopButton, &QPushButton::clicked, this, &WorkGrowthWindow::StopButtonClick);
  connect(SavePngButton, &QPushButton::clicked, this, &WorkGrowthWindow::SavePngClick);
  connect(SaveSvgButton, &QPushButton::clicked, this, &WorkGrowthWindow::SaveSvgClick);
  connect(SaveCsvButton, &QPushButton::clicked, this, &WorkGrowthWindow::SaveCsvClick);
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  platform::CloseOnEscape(this);
  SetRunning(false);
  StatusLabel->setText(QStringLiteral("Noch nicht gemessen."));
}

WorkGrowthWindow::~WorkGrowthWindow() = default;

void WorkGrowthWindow::CreateControls() {
  QFrame* panel = Place(platform::MakePanel(this), 8, 8, 868, 685);
  const auto label = [panel](const QString& text, int x, int y, int width) {
    return Place(platform::MakeLabel(text, panel, {.pixels = 13}), x, y + 2, width, 21);
  };
  const auto spin = [panel](int x, int y, int width, int low, int high, int value) {
    auto* made = Place(new QSpinBox(panel), x, y, width, 25);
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
  platform::NameAfter(ChanceSpin, chanceLabel);
  ChanceSpin->setRange(0.1, 0.9);
  ChanceSpin->setSingleStep(0.05);
  ChanceSpin->setDecimals(2);
  ChanceSpin->setValue(0.5);
  StartButton = Place(new QPushButton(QStringLiteral("&Start"), panel), 760, 10, 100, 25);
  StopButton = Place(new QPushButton(QStringLiteral("&Anhalten"), panel), 760, 40, 100, 25);
  ProgressBar = Place(new QProgressBar(panel), 286, 42, 180, 21);
  ProgressBar->setAccessibleName(QStringLiteral("Fortschritt der Messung"));
  StatusLabel = Place(platform::MakeLabel(QString(), panel, {.pixels = 11}), 474, 42, 280, 21);
  RangeLabel = Place(platform::MakeLabel(QString(), panel, {.pixels = 11}), 8, 70, 852, 21);
  Charts = Place(new QWidget(panel), 8, 96, 852, 546);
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
  QChart* work = MakeChart(QStringLiteral("Aufwand je Graph (Mittelwert)"));
  GreedySeries = Series(QStringLiteral("Greedy: Adjazenztests"), work);
  ExactSeries = Series(QStringLiteral("Exakt: Aufrufe"), work);
  PowerSeries = Series(QStringLiteral("2ⁿ (alle Teilmengen)"), work);
  workAxisX_ = new QValueAxis(work);
  workAxisX_->setTitleText(QStringLiteral("Knoten n"));
  workAxisX_->setLabelFormat(QStringLiteral("%d"));
  workAxisY_ = new QLogValueAxis(work);
  workAxisY_->setTitleText(QStringLiteral("Anzahl (logarithmisch)"));
  // A tick at every thousandfold: up to 2^100, tenfold ticks would crowd out their labels,
  // which the chart then leaves out.
  workAxisY_->setBase(1000);
  workAxisY_->setLabelFormat(QStringLiteral("%.0e"));
  Attach(work, workAxisX_, Qt::AlignBottom, {GreedySeries, ExactSeries, PowerSeries});
  Attach(work, workAxisY_, Qt::AlignLeft, {GreedySeries, ExactSeries, PowerSeries});

  QChart* quality = MakeChart(QStringLiteral("Wie gut ist die Greedy-Suche?"));
  FoundSeries = Series(QStringLiteral("Greedy findet größte Clique (%)"), quality);
  GapSeries = Series(QStringLiteral("mittlere Lücke (Knoten)"), quality);
  qualityAxisX_ = new QValueAxis(quality);
  qualityAxisX_->setTitleText(QStringLiteral("Knoten n"));
  qualityAxisX_->setLabelFormat(QStringLiteral("%d"));
  auto* percentAxis = new QValueAxis(quality);
  percentAxis->setTitleText(QStringLiteral("Anteil der Graphen in Prozent"));
  percentAxis->setRange(0, 100);
  gapAxis_ = new QValueAxis(quality);
  gapAxis_->setTitleText(QStringLiteral("Lücke in Knoten"));
  gapAxis_->setRange(0, 1);
  Attach(quality, qualityAxisX_, Qt::AlignBottom, {FoundSeries, GapSeries});
  Attach(quality, percentAxis, Qt::AlignLeft, {FoundSeries});
  Attach(quality, gapAxis_, Qt::AlignRight, {GapSeries});

  WorkChartView = Place(new QChartView(work, Charts), 0, 0, 424, 546);
  QualityChartView = Place(new QChartView(quality, Charts), 428, 0, 424, 546);
  for (QChartView* view : {WorkChartView, QualityChartView})
    platform::GiveRole(view, QAccessible::Graphic);
  for (QChartView* view : {WorkChartView, QualityChartView}) {
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(view->chart()->title());
  }
  DescribeCharts();
  workAxisX_->setRange(SmallestGraph, LargestGraph);
  qualityAxisX_->setRange(SmallestGraph, LargestGraph);
  workAxisY_->setRange(1, 1000);
}

void WorkGrowthWindow::ChanceSpinChange() {
  const int percent = static_cast<int>(std::lround(ChanceSpin->value() * 100));
  const int largest = cliques::LargestMeasuredNodes(percent);
  FirstSpin->setMaximum(largest);
  LastSpin->setMaximum(largest);
  if (largest == LargestGraph) {
    RangeLabel->clear();
    return;
  }
  RangeLabel->setText(QStringLiteral("Bei p = %1 reicht n nur bis %2: darüber braucht die exakte "
                                     "Liste für einen Punkt mehr als einige Sekunden.")
                          .arg(ChanceSpin->value(), 0, 'f', 2)
                          .arg(largest));
}

bool WorkGrowthWindow::Running() const {
  return running_;
}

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
  allowedAtStart_ = 0;
}

void WorkGrowthWindow::AllowGraphs(int graphs) {
  if (run_) run_->Allow(graphs);
}

void WorkGrowthWindow::StartButtonClick() {
  settings_ = {.firstNodes = std::min(FirstSpin->value(), LastSpin->value()),
               .lastNodes = std::max(FirstSpin->value(), LastSpin->value()),
               .percent = static_cast<int>(std::lround(ChanceSpin->value() * 100)),
               .graphsPerPoint = GraphsSpin->value(),
               .seed = static_cast<std::uint32_t>(SeedSpin->value())};
  growth_ = std::make_unique<cliques::WorkGrowth>(settings_);
  std::erase_if(endingRuns_, [](const std::unique_ptr<GrowthRun>& run) { return run->Ended(); });
  if (run_) endingRuns_.push_back(std::move(run_));
  run_ = std::make_unique<GrowthRun>(
      *growth_, [this](const cliques::WorkGrowth& measured) { ShowMeasured(measured); },
      allowedAtStart_);
  pointsShown_ = 0;
  stopped_ = false;
  for (QLineSeries* series : {GreedySeries, ExactSeries, PowerSeries, FoundSeries, GapSeries})
    series->clear();
  workAxisX_->setRange(settings_.firstNodes,
                       std::max(settings_.lastNodes, settings_.firstNodes + 1));
  qualityAxisX_->setRange(workAxisX_->min(), workAxisX_->max());
  workAxisY_->setRange(1, 1000);
  gapAxis_->setRange(0, 1);
  ProgressBar->setRange(0, growth_->GraphsInAll());
  SetRunning(true);
  ShowStatus();
}

void WorkGrowthWindow::StopButtonClick() {
  if (!Running()) return;
  stopped_ = true;
  run_->Stop();
  SetRunning(false);
  ShowStatus();
  ResultAnnouncer->SayShown({StatusLabel});
}

void WorkGrowthWindow::ShowMeasured(const cliques::WorkGrowth& measured) {
  *growth_ = measured;
  while (pointsShown_ < growth_->Points().size()) ShowPoint(growth_->Points()[pointsShown_++]);
  if (!growth_->Finished()) {
    if (StatusPace.Due()) ShowStatus();
    return;
  }
  SetRunning(false);
  ShowStatus();
  ResultAnnouncer->SayShown({StatusLabel});
}

void WorkGrowthWindow::ShowPoint(const cliques::GrowthPoint& point) {
  const double n = point.nodes;
  // A logarithmic axis shows no zero: a graph without edges costs the greedy search nothing.
  if (point.MeanGreedyTests() > 0) GreedySeries->append(n, point.MeanGreedyTests());
  ExactSeries->append(n, point.MeanExactCalls());
  PowerSeries->append(n, std::ldexp(1.0, point.nodes));
  FoundSeries->append(n, point.FoundLargestPercent());
  GapSeries->append(n, point.MeanGap());
  double top = 10;
  for (QLineSeries* series : {GreedySeries, ExactSeries, PowerSeries}) {
    for (const QPointF& p : series->points()) top = std::max(top, p.y());
  }
  workAxisY_->setRange(1, std::pow(1000.0, std::ceil(std::log10(top) / 3)));
  gapAxis_->setRange(0, std::max(1.0, std::ceil(std::max(gapAxis_->max(), point.MeanGap()))));
}

void WorkGrowthWindow::DescribeCharts() {
  const QLocale german(QLocale::German);
  const auto number = [&german](double value) { return german.toString(value, 'g', 4); };
  if (!growth_ || growth_->Points().empty()) {
    for (QChartView* view : {WorkChartView, QualityChartView})
      view->setAccessibleDescription(QStringLiteral("Noch keine Punkte."));
    return;
  }
  const cliques::GrowthPoint& last = growth_->Points().back();
  const QString range = QStringLiteral("n = %1 bis %2. Bei n = %2: ")
                            .arg(growth_->Points().front().nodes)
                            .arg(last.nodes);
  WorkChartView->setAccessibleDescription(
      range + QStringLiteral("Greedy %1 Adjazenztests, exakt %2 Aufrufe, 2ⁿ = %3.")
                  .arg(number(last.MeanGreedyTests()), number(last.MeanExactCalls()),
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
  if (growth_->Finished()) {
    StatusLabel->setText(QStringLiteral("Fertig: %1 Punkte, n = %2 bis %3.")
                             .arg(points)
                             .arg(settings_.firstNodes)
                             .arg(settings_.lastNodes));
  } else if (stopped_) {
    StatusLabel->setText(points == 0
                             ? QStringLiteral("Angehalten, bevor ein Punkt fertig war.")
                             : QStringLiteral("Angehalten: %1 Punkte bleiben, n = %2 bis %3.")
                                   .arg(points)
                                   .arg(settings_.firstNodes)
                                   .arg(growth_->Points().back().nodes));
  } else {
    StatusLabel->setText(QStringLiteral("Misst n = %1: Graph %2 von %3 …")
                             .arg(growth_->NextNodes())
                             .arg(growth_->GraphsMeasured() % settings_.graphsPerPoint + 1)
                             .arg(settings_.graphsPerPoint));
  }
}

void WorkGrowthWindow::hideEvent(QHideEvent* event) {
  StopButtonClick();
  QWidget::hideEvent(event);
}

std::string WorkGrowthWindow::CsvText() const {
  std::string text =
      "n,Graphen,p,Adjazenztests der Greedy-Suche,Aufrufe der exakten Suche,2^n,"
      "Greedy findet eine größte Clique (%),mittlere Lücke (Knoten)\r\n";
  if (!growth_) return text;
  for (const cliques::GrowthPoint& point : growth_->Points()) {
    text += std::to_string(point.nodes) + "," + std::to_string(point.graphs) + "," +
            Number(settings_.percent / 100.0) + "," + Number(point.MeanGreedyTests()) + "," +
            Number(point.MeanExactCalls()) + "," + Number(std::ldexp(1.0, point.nodes)) + "," +
            Number(point.FoundLargestPercent()) + "," + Number(point.MeanGap()) + "\r\n";
  }
  return text;
}

void WorkGrowthWindow::Save(platform::FileDialog& dialog, const QString& extension,
                            const std::string& bytes) {
  const std::optional<std::string> chosen = dialogs_.Execute(dialog);
  if (!chosen) return;
  std::string path = *chosen;
  if (!platform::ToQString(path).endsWith(extension, Qt::CaseInsensitive))
    path += platform::FromQString(extension);
  std::string error;
  if (!platform::SaveFile(path, bytes, &error)) {
    dialogs_.Message(platform::SaveFailedMessage(path, error), "Cliquen-Problem: Fehler");
  }
}

void WorkGrowthWindow::SavePngClick() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Charts->grab().save(&buffer, "PNG");
  Save(SavePngDialog, QStringLiteral(".png"), bytes.toStdString());
}

void WorkGrowthWindow::SaveSvgClick() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(Charts->size());
  svg.setViewBox(QRect(QPoint(0, 0), Charts->size()));
  svg.setTitle(windowTitle());
  QPainter painter(&svg);
  Charts->render(&painter);
  painter.end();
  Save(SaveSvgDialog, QStringLiteral(".svg"), bytes.toStdString());
}

void WorkGrowthWindow::SaveCsvClick() {
  Save(SaveCsvDialog, QStringLiteral(".csv"), CsvText());
}

}  // namespace klikan
