// SPDX-License-Identifier: MIT
#include "ListBoxLines.h"

#include <QListWidget>
#include <QStringList>

#include "TextCodec.h"

namespace platform {

void ShowLines(QListWidget& box, const TextList& lines) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.Count()));
  for (const std::string& line : lines) texts << ToQString(line);
  box.clear();
  box.addItems(texts);
}

}  // namespace platform
