// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GrowthRun.h"
#include "ViewContext.h"
#include "cliques/WorkGrowth.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Pace.h"

namespace platform {
class Announcer;
}  // namespace platform

class QChartView;
class QDoubleSpinBox;
class QLabel;
class QCategoryAxis;
class QLineSeries;
class QPainter;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QValueAxis;

namespace klikan {

// How the work of the greedy search and of the exact listing grows with the
// size of random graphs, and how often the greedy answer falls short. A run
// measures its graphs on a thread of its own and shows each as it comes, so
// the window stays usable and can be stopped, keeping every point completed.
class WorkGrowthWindow : public QWidget {
  Q_OBJECT

 public:
  explicit WorkGrowthWindow(const ViewContext& context, QWidget* parent = nullptr);
  ~WorkGrowthWindow() override;

  // The range of n ends where the exact listing gets too slow for the p chosen.
  void ChanceSpinChange();
  void StartButtonClick();
  void StopButtonClick();
  // Shows where the run stands after one more graph; the run calls it.
  void ShowMeasured(const cliques::WorkGrowth& measured);
  // For tests: the runs started from now on measure only the graphs that
  // AllowGraphs lets them.
  void MeasureByHand();
  void AllowGraphs(int graphs);
  void SavePngClick();
  void SaveSvgClick();
  void SaveCsvClick();
  bool Running() const;
  // The numbers behind the charts, one line per point.
  std::string CsvText() const;
  // What produced the charts, as a saved picture of them says below them.
  QString Caption() const;
  // The day a saved picture names, and the clock that times the searches.
  std::function<QDate()> Today = [] { return QDate::currentDate(); };
  const platform::Clock* MeasuringClock = &platform::TheSteadyClock;

  QSpinBox* FirstSpin;
  QSpinBox* LastSpin;
  QDoubleSpinBox* ChanceSpin;
  QSpinBox* GraphsSpin;
  QSpinBox* SeedSpin;
  QPushButton* StartButton;
  QPushButton* StopButton;
  QProgressBar* ProgressBar;
  QLabel* StatusLabel;
  // Where the range ends for the p chosen, and why.
  QLabel* RangeLabel;
  // What the work is counted in.
  QLabel* UnitLabel;
  // Up to which n every subset was checked.
  QLabel* SubsetLabel;
  QWidget* Charts;
  QChartView* WorkChartView;
  QChartView* QualityChartView;
  QLineSeries* GreedySeries;
  QLineSeries* ExactSeries;
  QLineSeries* SubsetSeries;
  QLineSeries* PowerSeries;
  QLineSeries* FoundSeries;
  QLineSeries* GapSeries;
  QPushButton* SavePngButton;
  QPushButton* SaveSvgButton;
  QPushButton* SaveCsvButton;
  QPushButton* CloseButton;
  // How often a run shows its progress; tests give it a clock of their own.
  platform::Pace StatusPace;

  platform::FileDialog SavePngDialog{platform::FileDialog::Kind::Save, "SavePngDialog",
                                     "PNG-Bild *.png|*.png", ""};
  platform::FileDialog SaveSvgDialog{platform::FileDialog::Kind::Save, "SaveSvgDialog",
                                     "SVG-Bild *.svg|*.svg", ""};
  platform::FileDialog SaveCsvDialog{platform::FileDialog::Kind::Save, "SaveCsvDialog",
                                     "CSV-Datei *.csv|*.csv", ""};

  // What a screen reader says when a run ends or is stopped.
  platform::Announcer* ResultAnnouncer;

 protected:
  // A run ends with its window.
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void CreateCharts();
  void SetRunning(bool running);
  void ShowPoint(const cliques::GrowthPoint& point);
  void ShowStatus();
  void SetXRange(int first, int last);
  // The work axis from 1 to 10^exponent.
  void SetWorkTop(int exponent);
  void PaintSaved(QPainter& painter) const;
  // The charts' accessible descriptions: the range measured and its last point in words.
  void DescribeCharts();
  // Writes the bytes to the chosen file, with the extension added where it is missing.
  void Save(platform::FileDialog& dialog, const QString& extension, const std::string& bytes);

  platform::Dialogs& dialogs_;
  // Where the run stands, as last shown.
  std::unique_ptr<cliques::WorkGrowth> growth_;
  std::unique_ptr<GrowthRun> run_;
  // Stopped runs finish the graph they were measuring before they go.
  std::vector<std::unique_ptr<GrowthRun>> endingRuns_;
  int allowedAtStart_ = GrowthRun::Unlimited;
  bool running_ = false;
  cliques::GrowthSettings settings_;
  std::size_t pointsShown_ = 0;
  bool stopped_ = false;
  QValueAxis* workAxisX_;
  QCategoryAxis* workAxisY_;
  QValueAxis* qualityAxisX_;
  QValueAxis* gapAxis_;
};

}  // namespace klikan
