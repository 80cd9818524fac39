// SPDX-License-Identifier: MIT
// klikan's start-up as its main() does it, ending once the main window is painted whole.
#include <QApplication>

#include "QuitAfterLastPaint.h"
#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "platform/QtTranslation.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::InstallGermanQtTexts();
  klikan::Program program;
  const benchsupport::QuitAfterLastPaint quit(*program.Form1);
  program.ShowMainWindow();
  return app.exec();
}
