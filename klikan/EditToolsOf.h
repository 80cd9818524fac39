// SPDX-License-Identifier: MIT
#pragma once

#include "graph/Editing.h"

namespace klikan {

class TForm1;

// The main window's controls in their roles in the tool group "Graphen-Werkzeuge".
graph::EditTools EditToolsOf(const TForm1& form);

}  // namespace klikan
