// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to show a window of the main window's
// size (1220 x 679 with its frame, 1204 x 640 inside) with one button, built
// and linked as klikan is.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "QuitAfterLastPaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1204, 640);
  new QPushButton(QStringLiteral("Schließen"), &window);
  const benchsupport::QuitAfterLastPaint quit(window);
  window.show();
  return app.exec();
}
