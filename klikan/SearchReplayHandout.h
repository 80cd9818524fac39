// SPDX-License-Identifier: MIT
#pragma once

#include "ViewContext.h"
#include "common/HandoutEntries.h"

namespace klikan {

class SearchReplayWindow;

// The main drawing with the replay's marks, and under it the step as the
// window shows it: K, the candidates in their looks, the question and its
// answer, the cliques recorded so far.
common::HandoutSheet SearchReplaySheet(const SearchReplayWindow& window, const QImage& drawing);

// The window's context menu with "Bild speichern …" and "Drucken …" of that sheet.
common::HandoutEntries* OfferReplayHandout(SearchReplayWindow& window, const ViewContext& context);

}  // namespace klikan
