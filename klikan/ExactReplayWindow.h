// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <cstddef>
#include <optional>

#include "ViewContext.h"
#include "cliques/ExactRecording.h"
#include "graph/CurrentGraph.h"

namespace platform {
class Announcer;
}  // namespace platform

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace klikan {

// Shows the exact listing of all maximal cliques one move at a time: R, P, X,
// the pivot, each clique as it is reported, and what the answer costs beside
// the greedy search and trying every subset. While shown it starts again
// whenever the graph changes, and marks R on the main drawing.
class ExactReplayWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ExactReplayWindow(const ViewContext& context, QWidget* parent = nullptr);

  // Records the listing on the graph as it is now and goes back before its first move.
  void StartOver();
  void StepClick();
  void NextCliqueClick();
  void ToEndClick();

  const cliques::ExactRecording& Recording() const { return *recording_; }
  // Moves shown, from 0 (none yet) to every move recorded.
  std::size_t Position() const { return position_; }

  QFrame* Panel;
  QLabel* StepLabel;
  // Holds R, P, X and the explanation, one under the other.
  QScrollArea* MoveArea;
  QLabel* CliqueLabel;
  QLabel* CandidatesLabel;
  QLabel* ExcludedLabel;
  QLabel* ExplanationLabel;
  QLabel* ReportedLabel;
  QListWidget* ReportedList;
  // The calls, the greedy search's adjacency tests and the subsets, a line each.
  QLabel* WorkLabel;
  // Says when R cannot be marked on the drawing.
  QLabel* PlacesLabel;
  QPushButton* StepButton;
  QPushButton* NextCliqueButton;
  QPushButton* ToEndButton;
  QPushButton* RestartButton;
  QPushButton* CloseButton;

  // What a screen reader says at each step.
  platform::Announcer* ResultAnnouncer;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void ShowStep();
  void ShowMarks();
  void ShowPlaces();

  graph::CurrentGraph& current_;
  std::optional<cliques::ExactRecording> recording_;
  std::size_t position_ = 0;
  graph::CurrentGraph::Subscription subscription_;
};

}  // namespace klikan
