// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QImage>

namespace common {

// The icons of the two programs at any square size, drawn to scale from one design
// of 32 x 32 units: klikan's is a clique of four, klikbau's a graph taking shape on
// the grid of positions.
QImage KlikanIcon(int size);
QImage KlikbauIcon(int size);

// The same at the sizes a window's title bar and task bar ask for.
QIcon KlikanWindowIcon();
QIcon KlikbauWindowIcon();

}  // namespace common
