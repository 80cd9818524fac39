#include "Unit6.h"

#include "platform/Layout.h"

namespace heuristic {

TForm6::TForm6(graph::AnalysisStore& store, platform::Progress& progress, platform::Random& random,
               QWidget* parent)
    : QWidget(parent, Qt::Window), store_(store), progress_(progress), random_(random) {
  setWindowTitle(QStringLiteral("Cliquen-Problem: Heuristik"));
  platform::PlaceWindow(this, 167, 157, 1071, 498);
}

}  // namespace heuristic
