// SPDX-License-Identifier: MIT
#pragma once

#include "graph/CurrentGraph.h"

namespace platform {
class PictureBox;
}

namespace klikan {

// Paints what is chosen in the current graph over the main window's drawing,
// and takes it away when the choice goes; the picture itself never holds it.
class DrawingMarks {
 public:
  DrawingMarks(graph::CurrentGraph& current, platform::PictureBox& surface);

  // Paints the choice again: taking the canvas for a step that was then
  // refused dropped the overlay, though nothing changed.
  void Show();

 private:
  // The drawing's accessible description: the graph and its marks in words.
  void Describe();

  graph::CurrentGraph& current_;
  platform::PictureBox& surface_;
  graph::CurrentGraph::Subscription subscription_;
};

}  // namespace klikan
