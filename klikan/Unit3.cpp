#include "Unit3.h"

#include "platform/Layout.h"

namespace klikan {

TForm3::TForm3(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Version"));
  platform::PlaceWindow(this, 192, 125, 481, 244);
}

}  // namespace klikan
