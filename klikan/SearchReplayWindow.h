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
#include "platform/Dialogs.h"
#include "platform/Random.h"

namespace platform {
class Announcer;
}  // namespace platform

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace common {
class HandoutEntries;
}

namespace platform {
class Lamp;
}

namespace klikan {

// Replays the search "Berechnen!" runs on the current graph, one adjacency test
// at a time, without touching it, and explains every move. While shown it
// starts again whenever the graph changes, and marks K, the candidate and the
// edge a rejected candidate misses on the main drawing. The same search may be
// replayed with the nodes taken in another order.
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
  // The order chosen in OrderBox: the list's, a new shuffle, or the one of ManualOrderList.
  void OrderChosen(int index);
  void ManualOrderChanged();
  void ProtocolClick();

  const cliques::SearchReplay& Replay() const { return replay_; }
  bool Running() const { return timer_.isActive(); }
  int StepInterval() const { return timer_.interval(); }
  // Node names to mark on the drawing: none while the window is hidden or
  // before the first step.
  std::vector<std::string> MarkedClique() const;
  std::optional<std::string> MarkedCandidate() const;
  // The places of NodeList in the order the replay takes them; empty for the list's own.
  const std::vector<std::size_t>& Order() const { return order_; }

  QFrame* Panel;
  QLabel* StepLabel;
  QLabel* StartLabel;
  // Legend: the colours K and the candidate have on the drawing.
  platform::Lamp* CliqueLamp;
  QLabel* CliqueLabel;
  platform::Lamp* CandidateLamp;
  QLabel* CandidatesLabel;
  QListWidget* CandidatesList;
  // Holds the two below, one under the other.
  QScrollArea* ExplanationArea;
  // The question of the step; before it, where a round begins, how it begins.
  QLabel* QuestionLabel;
  // The answer and every move it leads to.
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
  QLabel* OrderLabel;
  QComboBox* OrderBox;
  QListWidget* ManualOrderList;
  // Says when the order chosen finds a larger clique than the list's order.
  QLabel* NoteLabel;
  // Says when the marks cannot be shown on the drawing.
  QLabel* PlacesLabel;
  QPushButton* ProtocolButton;
  // "Bild speichern …" and "Drucken …" of the drawing and the step, in the window's context menu.
  common::HandoutEntries* Handout;
  platform::FileDialog ProtocolDialog{platform::FileDialog::Kind::Save, "ProtocolDialog",
                                      "Tabelle (*.csv)|*.csv|Webseite zum Drucken (*.html)|*.html",
                                      ""};

  // What a screen reader says at each step.
  platform::Announcer* ResultAnnouncer;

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
  void FillManualOrder();
  void ShowPlaces();

  graph::CurrentGraph& current_;
  platform::Dialogs& dialogs_;
  platform::Random& random_;
  std::vector<std::size_t> order_;
  // What the order chosen finds beyond the list's order, for the end of the replay.
  QString largerNote_;
  cliques::SearchReplay replay_;
  // The names of the replay's nodes as the window shows them.
  std::vector<QString> nodeNames_;
  QTimer timer_;
  graph::CurrentGraph::Subscription subscription_;
};

}  // namespace klikan
