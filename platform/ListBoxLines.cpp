// SPDX-License-Identifier: MIT
#include "ListBoxLines.h"

#include <QListWidget>
#include <QStringList>

#include "ShownText.h"

namespace platform {

// Collects the shown form of each entry first, then swaps the box's lines, so that row n stands
// for entry n.
void ShowLines(QListWidget& box, const TextList& lines) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.Count()));
  for (const std::string& line : lines) texts << ShownText(line, ShownLineLength);
  box.clear();
  box.addItems(texts);
}

}  // namespace platform
