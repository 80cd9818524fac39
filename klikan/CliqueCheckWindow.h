// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ViewContext.h"
#include "graph/CurrentGraph.h"

namespace platform {
class Announcer;
}  // namespace platform

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class PictureBox;
}

namespace klikan {

// A set of nodes chosen by hand, by clicks on the main drawing or by typing
// their names, checked for being a clique: which edges it lacks (drawn dashed
// on the drawing), whether it can grow, and whether any clique is larger.
class CliqueCheckWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CliqueCheckWindow(const ViewContext& context, QWidget* parent = nullptr);

  // No node chosen.
  void StartOver();
  // Takes the node into the set, or out of it.
  void Toggle(const std::string& name);
  // The nodes chosen, in the order of the node list.
  const std::vector<std::string>& Chosen() const { return chosen_; }

  QFrame* Panel;
  QLabel* HeadingLabel;
  QLabel* HowLabel;
  QLineEdit* NodesEdit;
  // The graph's nodes to choose from, after a first entry that chooses none.
  QComboBox* NodeBox;
  QLabel* SetLabel;
  QLabel* CliqueLabel;
  QLabel* MissingLabel;
  QLabel* MaximalLabel;
  QLabel* LargestLabel;
  QLabel* PlacesLabel;
  QPushButton* CloseButton;

  // What a screen reader says when a verdict appears.
  platform::Announcer* ResultAnnouncer;

 protected:
  // A click on a node of the main drawing toggles it while the window is shown.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Its mark goes with the window.
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void Heard(graph::Changes what);
  void Typed();
  void NodeBoxChosen(int index);
  // The list's names follow the graph's.
  void FillNodeBox();
  // Keeps only the chosen names the graph still has, in its order.
  void Tidy();
  // Shows the verdict on the set chosen and says it.
  void Check();
  void ShowVerdict();
  void SayVerdict();
  std::optional<std::size_t> LargestSize();

  graph::CurrentGraph& current_;
  platform::PictureBox& drawing_;
  std::vector<std::string> chosen_;
  std::vector<std::string> nodeBoxNames_;
  std::optional<std::size_t> largest_;
  std::uint64_t largestRevision_ = 0;
  graph::CurrentGraph::Subscription subscription_;
};

}  // namespace klikan
