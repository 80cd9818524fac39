// SPDX-License-Identifier: MIT
#include <QApplication>

#include "Program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  klikan::Program program;
  program.ShowMainWindow();
  return app.exec();
}
