// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "HandoutSheet.h"
#include "WindowDialogs.h"

class QPrinter;

namespace common {

// A picture shown on screen goes onto paper four times as large, each screen
// pixel a sharp square: 550 pixels become 18.6 cm at 300 dots per inch, the
// width of an A4 page within its margins.
inline constexpr int HandoutScale = 4;
inline constexpr int HandoutDotsPerInch = 300;

// The picture as it goes into a file or onto paper.
QImage HandoutImage(const QImage& shown);

enum class HandoutFormat { Png, Svg, Pdf };
// The sheet as the bytes of a file: PNG, SVG or PDF (A4 pages). A picture, PNG
// or SVG, holds one page. Nothing where it cannot be painted.
std::optional<std::string> HandoutBytes(const HandoutSheet& sheet, HandoutFormat format);

// Saves the sheet as PNG, SVG or PDF by the name's ending; a name with none of
// them gets ".png". The message of a failure, or nothing.
std::optional<std::string> SaveHandout(const HandoutSheet& sheet, std::string fileName);
// The sheet on the printer's pages from the top, as wide as a page allows.
void PrintHandout(QPrinter& printer, const HandoutSheet& sheet);

// The dialog of "Bild speichern …", then the file; a failure is told in a message.
void SaveHandoutAsChosen(const HandoutSheet& sheet, platform::Dialogs& dialogs,
                         platform::FileDialog& dialog);

// "Drucken …": the print dialog, then the pages; printed into a file, they are
// saved as a PDF, and a failure is told in a message.
void PrintAsChosen(const HandoutSheet& sheet, WindowDialogs& dialogs, QWidget* parent);

// Whether a file's name ends so, letter case ignored.
bool NameEndsWith(const std::string& name, const std::string& ending);

// The file dialog of "Bild speichern …".
platform::FileDialog HandoutDialog();

}  // namespace common
