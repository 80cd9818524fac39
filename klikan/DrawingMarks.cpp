// SPDX-License-Identifier: MIT
#include "DrawingMarks.h"

#include "graph/CliqueMark.h"
#include "platform/PictureBox.h"

namespace klikan {

DrawingMarks::DrawingMarks(graph::CurrentGraph& current, platform::PictureBox& surface)
    : current_(current),
      surface_(surface),
      subscription_(current.Subscribe([this](graph::Changes what) {
        if (what.Has(graph::Change::Choice) || what.Has(graph::Change::Picture)) Show();
      })) {}

void DrawingMarks::Show() {
  const graph::Choice& chosen = current_.Chosen();
  platform::Overlay overlay;
  for (const graph::MarkedNodes& group : chosen.groups) {
    platform::OverlayLayer layer =
        graph::CliqueMark(group.members, current_.Drawing(), current_.Store(),
                          current_.RecognisedPlaces(), group.style);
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

}  // namespace klikan
