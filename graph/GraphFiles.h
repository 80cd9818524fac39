// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>

#include "GraphStore.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"

namespace graph {

// A node file or edge file may hold no more lines than a one-byte count covers.
inline constexpr std::size_t MaxFileLines = 255;
// Names and edge texts are short; a longer line means the file is no graph
// file, and refusing it bounds what reading it may cost.
inline constexpr std::size_t MaxLineBytes = 64 * 1024;

// Writes the picture, NodeList and EdgeList to three files, each chosen in its
// own dialog: pictureDialog for the bitmap, textDialog for the two lists. A
// cancelled dialog or a file that cannot be written skips only that file.
void ExportGraph(const GraphStore& store, const platform::Picture& picture,
                 platform::Dialogs& dialogs, platform::FileDialog& pictureDialog,
                 platform::FileDialog& textDialog);

// Reads a picture and NodeList and EdgeList from three chosen files. The
// picture goes to showPicture as soon as it is read, before the lists are
// chosen; one that cannot be loaded is not handed over. The import succeeds
// when both lists are non-empty. Otherwise it says so, puts the lists of
// example graph 1 back and returns false; showing that graph's picture and
// leaving the build mode is the window's part.
[[nodiscard]] bool ImportGraph(AnalysisStore& store, platform::Dialogs& dialogs,
                               platform::FileDialog& pictureDialog,
                               platform::FileDialog& textDialog,
                               const std::function<void(platform::Picture)>& showPicture);

}  // namespace graph
