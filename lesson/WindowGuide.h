// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "Stations.h"

namespace lesson {

// One window beyond the given ones: its menu entry and what it shows.
struct GuideLine {
  std::string caption;
  std::string line;
};

// Every window of the drawing's menu, in the menu's order; each is opened by
// a right click on the drawing or the list, or by the menu key.
const std::vector<GuideLine>& WindowGuide();
// The line of a window a station opens.
const GuideLine& GuideOf(LessonWindow window);
// How any of them is opened.
inline constexpr const char* HowToOpen =
    "Rechtsklick auf die Zeichnung oder die Liste, oder die Menütaste, öffnet diese Fenster:";

}  // namespace lesson
