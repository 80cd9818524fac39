// SPDX-License-Identifier: MIT
#pragma once

namespace platform {

// Qt labels its own dialogs and standard buttons; the program speaks German
// whatever the system's locale, so they do too. Installed once per process.
void InstallGermanQtTexts();

}  // namespace platform
