// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <functional>
#include <optional>
#include <string>

#include "platform/Dialogs.h"

class QPrinter;
class QWidget;

namespace common {

// A picture shown on screen goes onto paper four times as large, each screen
// pixel a sharp square: 550 pixels become 18.6 cm at 300 dots per inch, the
// width of an A4 page within its margins.
inline constexpr int HandoutScale = 4;
inline constexpr int HandoutDotsPerInch = 300;

// The picture as it goes into a file or onto paper.
QImage HandoutImage(const QImage& shown);

// Writes the picture as PNG, SVG or PDF (an A4 page), by the name's ending;
// a name with none of them gets ".png". The message of a failure, or nothing.
std::optional<std::string> SaveHandout(const QImage& shown, std::string fileName);
// The picture on the printer's first page, at the top, as wide as the page allows.
void PrintHandout(QPrinter& printer, const QImage& shown);

// The dialog of "Bild speichern …", then the file; a failure is told in a message.
void SaveHandoutAsChosen(const QImage& shown, platform::Dialogs& dialogs,
                         platform::FileDialog& dialog);

// Shows the print dialog and waits; false when the user cancels. Tests put a
// scripted answer in its place.
using AskPrinter = std::function<bool(QPrinter& printer, QWidget* parent)>;
bool AskInPrintDialog(QPrinter& printer, QWidget* parent);
// "Drucken …": the print dialog, then the page.
void PrintAsChosen(const QImage& shown, const AskPrinter& ask, QWidget* parent);

// The file dialog of "Bild speichern …".
platform::FileDialog HandoutDialog();

}  // namespace common
