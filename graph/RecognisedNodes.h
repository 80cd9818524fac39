// SPDX-License-Identifier: MIT
#pragma once

#include "GridPlaces.h"
#include "platform/Picture.h"

namespace graph {

// Finds the nodes a picture shows as the programs draw them: on a grid
// position, the disc and the name exactly as DrawNode paints them, crossed at
// most by black lines. A position where no name or more than one fits, and a
// name that fits on more than one position, stay unknown.
GridPlaces RecogniseNodes(const platform::Picture& picture);

}  // namespace graph
