// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <string>

namespace platform {

// How many characters of a node's name a window shows, and of a line of a list.
inline constexpr qsizetype ShownNameLength = 32;
inline constexpr qsizetype ShownLineLength = 64;

// The text as a window shows it: whole up to longest characters, beyond that
// its start and its end around "…". An imported name may be 32 KiB long and a
// clique text of them megabytes; laying such texts out whole would stall a
// window, while the start and the end tell them apart well enough. Only the
// bytes at both ends are decoded; the encoding is chosen for the whole text,
// as ToQString chooses it.
QString ShownText(const std::string& text, qsizetype longest);
// A name as a window shows it, as UTF-8.
std::string ShownName(const std::string& name);

}  // namespace platform
