#include <QApplication>

#include "Program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  klikan::Program program;
  program.ShowMainWindow();
  // Closing the main window ends the program, whatever other window is open.
  QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
  return app.exec();
}
