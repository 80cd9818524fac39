// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "cliques/ExactCliques.h"
#include "graph/GraphStore.h"
#include "platform/TextList.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace klikan {

// Every maximal clique of the graph in the store, largest first, each marked
// where the found list lacks it.
class ExactSolutionWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ExactSolutionWindow(const graph::AnalysisStore& store, QWidget* parent = nullptr);

  // Lists the graph and the found list as they are now.
  void Refresh();
  // Leaves no entry chosen, without asking for a mark.
  void ClearChoice();
  // The members of the entry chosen, if one is.
  std::optional<platform::TextList> ChosenMembers() const;

  QFrame* Panel;
  QLabel* HeadingLabel;
  QListWidget* CliqueList;
  QLabel* LargestLabel;
  QLabel* MissingLabel;
  QPushButton* CloseButton;

 signals:
  // An entry was chosen, or the choice was cleared.
  void ChoiceChanged();

 protected:
  // Its mark goes with the window.
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void ShowSentence(const QString& sentence);

  const graph::AnalysisStore& store_;
  std::optional<cliques::MaximalCliqueList> listing_;
  bool clearing_ = false;
};

}  // namespace klikan
