// SPDX-License-Identifier: MIT
#pragma once

#include "EditSteps.h"
#include "Editing.h"
#include "GraphStore.h"
#include "platform/Canvas.h"

namespace graph {

// Does the step with the editing operation its tool runs; a step that the
// operation refuses gives its message and changes nothing.
EditView Apply(GraphStore& store, platform::Canvas& canvas, const EditStep& step);

}  // namespace graph
