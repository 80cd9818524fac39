// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "ExactCliqueRows.h"
#include "ViewContext.h"
#include "cliques/ExactCliques.h"
#include "graph/CurrentGraph.h"
#include "platform/TextList.h"

class QFrame;
class QLabel;
class QPushButton;

namespace klikan {

class ExactSolutionMenu;

// Every maximal clique of the current graph, largest first, each marked where
// the found list lacks it, and below them in words how far the list falls short
// and what that means for the k "Beantworten!" was asked about. While shown it
// follows every change of the graph and the list; the entry chosen is marked on
// the main drawing.
class ExactSolutionWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ExactSolutionWindow(const ViewContext& context, QWidget* parent = nullptr);

  // Lists the graph and the found list as they are now.
  void Refresh();
  // The members of the entry chosen, if one is.
  std::optional<platform::TextList> ChosenMembers() const;
  // The list's rows whole, as the list shows them cut to its width.
  std::size_t RowCount() const;
  std::string FullText(std::size_t row) const;
  platform::TextList FullTexts() const;

  QFrame* Panel;
  QLabel* HeadingLabel;
  QLabel* MeaningLabel;
  RowListView* CliqueList;
  ExactCliqueRows* CliqueRows;
  QLabel* LargestLabel;
  QLabel* ListLabel;
  // How many entries of the list are no cliques of the graph as it is.
  QLabel* StaleLabel;
  QLabel* AnswerLabel;
  QLabel* EvidenceLabel;
  QLabel* MissingLabel;
  // How names that differ only in letter case were read, where the graph has such.
  QLabel* LetterCaseLabel;
  QLabel* PlacesLabel;
  QPushButton* CloseButton;
  // The list as a picture, on paper or as text, and the generators.
  ExactSolutionMenu* Menu;

 protected:
  // Its mark goes with the window.
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void ShowSentence(const QString& sentence);
  // Moves each sentence below the rows of the ones above it.
  void StackSentences();
  void ShowGap();
  void ShowPlaces();
  void Heard(graph::Changes what);
  void RowChosen();
  // Leaves no entry chosen, without marking or unmarking anything.
  void DropChoice();

  graph::CurrentGraph& current_;
  std::optional<cliques::MaximalCliqueList> listing_;
  std::vector<bool> missing_;
  // Which entries of the found list are cliques of the graph as it is.
  std::vector<bool> cliqueNow_;
  bool dropping_ = false;
  graph::CurrentGraph::Subscription subscription_;
};

}  // namespace klikan
