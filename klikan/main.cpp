// SPDX-License-Identifier: MIT
#include <QApplication>

#include "Program.h"
#include "platform/QtTranslation.h"

// Installs the German Qt texts before the program object exists, then runs the event loop.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  platform::InstallGermanQtTexts();
  klikan::Program program;
  program.ShowMainWindow();
  return app.exec();
}
