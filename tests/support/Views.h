// SPDX-License-Identifier: MIT
#pragma once

#include "graph/CurrentGraph.h"
#include "graph/GraphStore.h"
#include "klikan/ViewContext.h"
#include "platform/PictureBox.h"
#include "platform/Random.h"
#include "support/RecordingProgress.h"
#include "support/ScriptedWindowDialogs.h"

namespace testsupport {

// What a window of the context menu is made from, without the main window.
struct Views {
  // Without a main window there is no build mode to build in.
  klikan::ViewContext Context() {
    return {current,
            drawing,
            dialogs,
            random,
            progress,
            [](const graph::EditSteps&) {},
            [](graph::GeneratorKind, QWidget*) {},
            [](int) {},
            [](int) {},
            [] {},
            [] {},
            [](std::type_index) -> QWidget* { return nullptr; }};
  }

  graph::AnalysisStore store;
  graph::CurrentGraph current{store};
  platform::PictureBox drawing{nullptr};
  ScriptedWindowDialogs dialogs;
  platform::Random random;
  RecordingProgress progress;
};

}  // namespace testsupport
