// SPDX-License-Identifier: MIT
// klikan's start-up as its main() does it, ending once the main window is on the screen.
#include <QApplication>

#include "QuitAfterFirstPaint.h"
#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "platform/QtTranslation.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::InstallGermanQtTexts();
  klikan::Program program;
  const benchsupport::QuitAfterFirstPaint quit(*program.Form1);
  program.ShowMainWindow();
  return app.exec();
}
