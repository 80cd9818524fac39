// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;

namespace platform {

// Whether a key press types a character, as the classic desktop counts it:
// anything with text, Backspace and Enter included. Delete, Tab and the
// navigation keys type none; nor do copy and select-all, which change no text.
bool TypesCharacter(const QKeyEvent& event);

}  // namespace platform
