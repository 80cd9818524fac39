// SPDX-License-Identifier: MIT
#pragma once

#include "Dialogs.h"

namespace platform {

// Made at a program's start: puts right what saves ended midway left behind
// and says in one message what it did; while it lives, a later save that finds
// such a save says so the same way.
class SaveRecoveryNotice {
 public:
  explicit SaveRecoveryNotice(Dialogs& dialogs);
  ~SaveRecoveryNotice();
  SaveRecoveryNotice(const SaveRecoveryNotice&) = delete;
  SaveRecoveryNotice& operator=(const SaveRecoveryNotice&) = delete;
};

}  // namespace platform
