// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to show a window of the main window's
// size with one button, built and linked as klikan is.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "QuitAfterFirstPaint.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(1220, 679);
  new QPushButton(QStringLiteral("Schließen"), &window);
  const benchsupport::QuitAfterFirstPaint quit(window);
  window.show();
  return app.exec();
}
