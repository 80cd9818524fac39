// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>

namespace platform {

// Texts cross into the window library here and nowhere else. Valid UTF-8 is
// decoded as such, anything else as Latin-1, so that any byte shows as a character.
// The graph's own bytes never travel back through a QString: lists stay the source.
QString ToQString(const std::string& text);
// File names and other texts typed by the user, as UTF-8.
std::string FromQString(const QString& text);

}  // namespace platform
