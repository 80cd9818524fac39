// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>
#include <utility>

#include "graph/CurrentGraph.h"

namespace klikan {

// How a replay keeps up with the current graph: while shown it starts again
// when the graph changes (a hidden one starts over when it is opened again),
// and it says anew whether its marks can be shown when the graph or the
// picture changes.
inline graph::CurrentGraph::Subscription FollowForReplay(QWidget& window,
                                                         graph::CurrentGraph& current,
                                                         std::function<void()> startOver,
                                                         std::function<void()> showPlaces) {
  return current.Subscribe([&window, startOver = std::move(startOver),
                            showPlaces = std::move(showPlaces)](graph::Changes what) {
    if (what.Has(graph::Change::Graph) && window.isVisible()) startOver();
    if (what.Has(graph::Change::Graph) || what.Has(graph::Change::Picture)) showPlaces();
  });
}

}  // namespace klikan
