#include "Unit1.h"

#include "platform/Layout.h"

namespace klikbau {

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Graphen erstellen"));
  platform::PlaceWindow(this, 104, 177, 928, 443);
}

}  // namespace klikbau
