#include "Unit2.h"

#include "platform/Layout.h"

namespace klikan {

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Hilfe"));
  platform::PlaceWindow(this, 399, 167, 689, 410);
}

}  // namespace klikan
