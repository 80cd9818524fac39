// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "ExpectedVisits.h"
#include "VisitChartBox.h"
#include "graph/CurrentGraph.h"
#include "graph/GraphStore.h"
#include "platform/TextList.h"
#include "platform/TrackBar.h"

namespace platform {
class Announcer;
}  // namespace platform

class QAction;
class QContextMenuEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace common {
class HandoutEntries;
class WindowDialogs;
}  // namespace common

namespace platform {
class Lamp;
class Progress;
class Random;
class UpDown;
}  // namespace platform

namespace heuristic {

// The heuristic window: the number of walk steps as factor times a power of
// ten, the walk on the main window's graph and its chart.
class TForm6 : public QWidget {
  Q_OBJECT

 public:
  TForm6(graph::CurrentGraph& current, platform::Progress& progress, platform::Random& random,
         common::WindowDialogs& dialogs, QWidget* parent = nullptr);

  // At creation: 100 steps, and the generator seeded once more.
  void FormCreate();
  // The factor spinner: shows the factor and the number of steps.
  void UpDown1Click();
  // The power slider: shows the power, the number of steps and the lamp.
  void TrackBar1Change();
  // The power spinner: moves the slider with it.
  void UpDown2Click();
  // "Ausführen": the random walk, drawn as a bar chart of its visit counts.
  void BitBtn1Click();
  // "Reset": 100 steps, no chart, the lamp red.
  void BitBtn2Click();
  // The chart's context menu, at the place clicked.
  void Image1ContextPopup(const QPoint& position);
  // "Erwartungswerte einblenden": the expected values over the next chart, or none.
  void MenuExpectedValuesClick(bool checked);

  // 10 to the power p, for p >= 1.
  static std::int32_t PowerOfTen(int p);

  std::int32_t Iterations = 100;

  QFrame* Panel1;
  QLabel* StaticText5;
  VisitChartBox* Image1;
  QLabel* StaticText11;
  QGroupBox* GroupBox1;
  QLabel* StaticText12;
  QLabel* Label1;
  QLabel* StaticText1;
  QLabel* StaticText2;
  QLabel* Label2;
  platform::TrackBar* TrackBar1;
  QLabel* StaticText6;
  QLabel* StaticText7;
  QLabel* StaticText8;
  QLabel* StaticText9;
  QLabel* StaticText10;
  platform::UpDown* UpDown2;
  QLabel* StaticText4;
  QLabel* Label3;
  platform::UpDown* UpDown1;
  QLabel* StaticText3;
  platform::Lamp* Shape1;
  QGroupBox* GroupBox2;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QPushButton* BitBtn3;
  // The chart's context menu, beyond the window's given controls.
  QMenu* PopupMenu1;
  QAction* MenuExpectedValues;
  // Under the legend: what the red markers are, or, while they are asked for
  // but not shown, when they come.
  QLabel* ExpectedNote;
  // "Bild speichern …" and "Drucken …" of the chart in its menu.
  common::HandoutEntries* Handout;

  // What a screen reader says when the walk is done.
  platform::Announcer* ResultAnnouncer;

 protected:
  // The menu key opens the chart's menu wherever the focus is in the window.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateControls();
  void NameControls();
  void ConnectHandlers();
  // Iterations = factor * 10^power from the controls, and its label.
  void ShowIterations();
  void MarkExpectedValues(const platform::TextList& visitCounts, std::uint32_t start);
  void ShowExpectedNote();
  // The chart's accessible description: its counts, and the expected values while shown.
  void DescribeChart();
  // The end of a walk in words: how long it was, and the node visited most often.
  void SayWalkDone();

  const graph::AnalysisStore& store_;
  graph::CurrentGraph& current_;
  platform::Progress& progress_;
  platform::Random& random_;
  common::WindowDialogs& dialogs_;
  // What the chart shows, for its description; no names while it shows none.
  platform::TextList chartNames_;
  platform::TextList chartCounts_;
  std::int32_t chartSteps_ = 0;
  std::optional<ExpectedVisits> chartExpected_;
  // The expected values shown belong to the walk on the graph as it was.
  graph::CurrentGraph::Subscription subscription_;
};

}  // namespace heuristic
