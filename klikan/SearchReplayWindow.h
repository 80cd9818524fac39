// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "ViewContext.h"
#include "cliques/SearchReplay.h"
#include "graph/CurrentGraph.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace platform {
class Lamp;
}

namespace klikan {

// Replays the search "Berechnen!" runs on the current graph, one adjacency test
// at a time, without touching it. While shown it starts again whenever the
// graph changes, and marks K and the candidate on the main drawing.
class SearchReplayWindow : public QWidget {
  Q_OBJECT

 public:
  explicit SearchReplayWindow(const ViewContext& context, QWidget* parent = nullptr);

  // Records the search on the graph as it is now and goes back before its first step.
  void StartOver();

  void StepClick();
  void NextCliqueClick();
  void ToEndClick();
  void RunClick();
  void SpeedChange();
  void TimerTick();

  const cliques::SearchReplay& Replay() const { return replay_; }
  bool Running() const { return timer_.isActive(); }
  int StepInterval() const { return timer_.interval(); }
  // Node names to mark on the drawing: none while the window is hidden or
  // before the first step.
  std::vector<std::string> MarkedClique() const;
  std::optional<std::string> MarkedCandidate() const;

  QFrame* Panel;
  QLabel* StepLabel;
  QLabel* StartLabel;
  // Legend: the colours K and the candidate have on the drawing.
  platform::Lamp* CliqueLamp;
  QLabel* CliqueLabel;
  platform::Lamp* CandidateLamp;
  QLabel* CandidatesLabel;
  QListWidget* CandidatesList;
  QLabel* QuestionLabel;
  QLabel* AnswerLabel;
  QLabel* RecordedLabel;
  QListWidget* RecordedList;
  QPushButton* StepButton;
  QPushButton* NextCliqueButton;
  QPushButton* ToEndButton;
  QPushButton* RestartButton;
  QPushButton* RunButton;
  QLabel* SpeedLabel;
  QSpinBox* SpeedBox;
  QPushButton* CloseButton;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void ConnectHandlers();
  void Pause();
  void ShowStep();
  void ShowNoStepYet();
  void ShowCurrentStep();
  void ShowRecorded();
  QString NodeName(std::uint32_t node) const;
  void ShowMarks();

  graph::CurrentGraph& current_;
  cliques::SearchReplay replay_;
  // The names of the replay's nodes as the window shows them.
  std::vector<QString> nodeNames_;
  QTimer timer_;
  graph::CurrentGraph::Subscription subscription_;
};

}  // namespace klikan
