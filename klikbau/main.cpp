// SPDX-License-Identifier: MIT
#include <QApplication>

#include "Unit1.h"
#include "common/QtWindowDialogs.h"
#include "platform/QtTranslation.h"
#include "platform/SaveRecoveryNotice.h"

// Starts the builder: the dialogs come before the form, which keeps a reference to them, so their
// owner is set afterwards.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::InstallGermanQtTexts();
  common::QtWindowDialogs dialogs(nullptr);
  klikbau::TForm1 form(dialogs);
  dialogs.SetOwner(&form);
  form.show();
  const platform::SaveRecoveryNotice recovery(dialogs);
  return app.exec();
}
