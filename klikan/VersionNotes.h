// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace klikan {

// The version window's notes, line by line.
QStringList VersionNoteLines();

}  // namespace klikan
