// SPDX-License-Identifier: MIT
#pragma once

class QListView;

namespace platform {

// Yellow on navy, the found cliques' colours. The selected row is inverted and
// a yellow frame shows the focus, both of them clear against the navy.
void MakeNavyList(QListView* list, int rowHeight = 0);

}  // namespace platform
