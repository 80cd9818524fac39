// SPDX-License-Identifier: MIT
#include "SaveRecoveryNotice.h"

#include <string>
#include <vector>

#include "FileIo.h"

namespace platform {

namespace {

void Tell(Dialogs& dialogs, const std::vector<std::string>& done) {
  // A start with nothing to report shows no dialog.
  if (done.empty()) return;
  std::string text;
  for (const std::string& sentence : done) text += (text.empty() ? "" : "\n") + sentence;
  dialogs.Message(text, "Cliquen-Problem: Meldung");
}

}  // namespace

SaveRecoveryNotice::SaveRecoveryNotice(Dialogs& dialogs) {
  Tell(dialogs, RecoverInterruptedSaves());
  // The listener keeps a reference to dialogs, so dialogs must outlive this object.
  SetRecoveryListener([&dialogs](const std::vector<std::string>& done) { Tell(dialogs, done); });
}

SaveRecoveryNotice::~SaveRecoveryNotice() {
  // Without this, a later save could call a listener whose dialogs are already gone.
  SetRecoveryListener(nullptr);
}

}  // namespace platform
