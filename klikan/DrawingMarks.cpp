// SPDX-License-Identifier: MIT
#include "DrawingMarks.h"

#include "graph/CliqueMark.h"
#include "graph/DrawingDescription.h"
#include "platform/PictureBox.h"
#include "platform/ShownText.h"

namespace klikan {

// Turns the current choice into an overlay on the drawing and into words for its accessible
// description. The subscription drives both: Show runs when the choice or the picture changes,
// Describe also when only the graph does. Both read the choice afresh and keep nothing.
// subscription_ is declared last, so the references its callback uses are set before it can run.
DrawingMarks::DrawingMarks(graph::CurrentGraph& current, platform::PictureBox& surface)
    : current_(current),
      surface_(surface),
      subscription_(current.Subscribe([this](graph::Changes what) {
        if (what.Has(graph::Change::Choice) || what.Has(graph::Change::Picture)) Show();
        if (what.Has(graph::Change::Graph) || what.Has(graph::Change::Picture) ||
            what.Has(graph::Change::Choice)) {
          Describe();
        }
      })) {
  Describe();
}

void DrawingMarks::Show() {
  const graph::Choice& chosen = current_.Chosen();
  platform::Overlay overlay;
  for (const graph::MarkedNodes& group : chosen.groups) {
    platform::OverlayLayer layer =
        graph::CliqueMark(group.members, current_.Drawing(), current_.Store(),
                          current_.RecognisedPlaces(), group.style);
    // Layers without spots are left out, as are gaps without lines below, so that an empty overlay
    // means there is nothing to paint and the old one is cleared.
    if (!layer.spots.empty()) overlay.push_back(std::move(layer));
  }
  for (const graph::MarkedGap& gap : chosen.gaps) {
    platform::OverlayLayer layer =
        graph::GapMark(gap.from, gap.to, current_.Drawing(), current_.Store(),
                       current_.RecognisedPlaces(), gap.colour);
    if (!layer.lines.empty()) overlay.push_back(std::move(layer));
  }
  if (overlay.empty()) {
    surface_.ClearOverlay();
  } else {
    surface_.SetOverlay(std::move(overlay));
  }
}

void DrawingMarks::Describe() {
  const graph::AnalysisStore& store = current_.Store();
  // Over a drawing whose node places are unknown nothing is marked.
  const bool marksShown = current_.Drawing() != graph::KnownDrawing::None;
  surface_.setAccessibleDescription(QString::fromStdString(
      graph::DescribeDrawing(store.NodeList, store.EdgeList,
                             marksShown ? &current_.Chosen() : nullptr, platform::ShownName)));
}

}  // namespace klikan
