// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <cstddef>
#include <vector>

#include "graph/GraphStore.h"
#include "graph/NodeLayout.h"
#include "platform/Colours.h"
#include "platform/TextList.h"

class QListWidget;

namespace platform {
class PictureBox;
}

namespace klikan {

class ExactSolutionWindow;
class SearchReplayWindow;

// Nodes to mark in one colour; the edges among them are marked with them.
struct MarkedNodes {
  platform::TextList members;
  platform::Colour colour;
};

// The marks over the main window's drawing. The entry chosen in the found list
// is marked; a change of the list or of the picture takes the mark away.
class DrawingMarks : public QObject {
  Q_OBJECT

 public:
  DrawingMarks(graph::AnalysisStore& store, platform::PictureBox& surface, QListWidget& list,
               QObject* parent);

  // What the surface shows from now on; the mark goes with the old picture.
  void SetDrawing(graph::KnownDrawing drawing);
  graph::KnownDrawing Drawing() const { return drawing_; }

  // Marks the groups over the drawing, later ones on top; nodes it does not show stay unmarked.
  void Mark(const std::vector<MarkedNodes>& groups);
  // Chooses the first entry of the found list with at least k members, or none.
  void ChooseFirstOfAtLeast(std::size_t k);
  void ClearListChoice();
  // The window is kept up to date while shown, and what is chosen there is marked.
  void Follow(ExactSolutionWindow& window);
  // The replay's clique and candidate are marked at every step, until it closes.
  void Follow(SearchReplayWindow& window);

 private:
  void ListChoiceChanged();
  void ListOrPictureChanged();

  graph::AnalysisStore& store_;
  platform::PictureBox& surface_;
  QListWidget& list_;
  graph::KnownDrawing drawing_ = graph::KnownDrawing::None;
  ExactSolutionWindow* exact_ = nullptr;
  SearchReplayWindow* replay_ = nullptr;
  // Whether the overlay shows the replay's step, which its closing takes away.
  bool replayMarked_ = false;
  bool refreshPending_ = false;
};

}  // namespace klikan
