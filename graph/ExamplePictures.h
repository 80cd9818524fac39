// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Picture.h"

namespace graph {

// Example graph 1 as the drawing surface carries it before any file is loaded:
// 394 x 300, black on white, the names in large digits.
platform::Picture BuiltInPicture();

// The pictures of the example graph files: the graph on the grid in the look of
// the build mode, with the graph's name in the top-left corner.
platform::Picture ExampleGraph1Picture();
platform::Picture ExampleGraph2Picture();

}  // namespace graph
