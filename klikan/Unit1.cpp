#include "Unit1.h"

#include "platform/Layout.h"

namespace klikan {

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Cliquen-Problem"));
  platform::PlaceWindow(this, -5, 262, 1220, 679);
}

}  // namespace klikan
