// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// Qt's painting leaves the processor's wide vector registers marked as in use,
// and until they are cleared every loop after it ran at half its speed here
// (the walk of "Ausführen" took 41 ms instead of 21). A long computation calls
// this before it starts, and again after anything that may have painted.
void ClearWideVectorState();

}  // namespace platform
