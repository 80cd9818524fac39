// SPDX-License-Identifier: MIT
#include "Editing.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "Drawing.h"
#include "EditRules.h"
#include "platform/UpDown.h"

namespace graph {

namespace {

const std::string ErrorCaption = "Cliquen-Problem: Error";

}  // namespace

void ShowPosition(const EditTools& tools, const GraphStore& store) {
  const int position = tools.positionSelector->Position();
  QString text = QString::number(position);
  if (store.PositionUsed[static_cast<std::size_t>(position)] == 1) text += '!';
  tools.positionDisplay->setText(text);
}

void AddNode(const EditTools& tools, GraphStore& store, platform::PictureBox& surface,
             platform::Dialogs& dialogs) {
  const int position = tools.positionSelector->Position();
  if (store.PositionUsed[static_cast<std::size_t>(position)] == 1) {
    dialogs.Message("Position schon belegt!", ErrorCaption);
    return;
  }
  const std::optional<int> number = NewNodeNumber(store);
  if (!number) {
    dialogs.Message("Keine freie Knotennummer von 0 bis 14!", ErrorCaption);
    return;
  }
  const std::string name = std::to_string(*number);
  store.NodePosition[static_cast<std::size_t>(*number)] = position;
  store.NodeList.Add(name);
  store.PositionUsed[static_cast<std::size_t>(position)] = 1;
  tools.positionDisplay->setText(tools.positionDisplay->text() + '!');
  DrawNode(store, surface, position, name);
}

void DeleteFreePositions(const EditTools& tools, const GraphStore& store,
                         platform::PictureBox& surface) {
  EraseFreeLabels(store, surface);
  tools.eraseButton->setEnabled(false);
  tools.edgeButton->setEnabled(true);
  tools.firstEndSelector->setEnabled(true);
  tools.secondEndSelector->setEnabled(true);
}

void ShowEdgeEnd(const EditTools& tools, EdgeEnd end) {
  const bool first = end == EdgeEnd::First;
  const platform::UpDown* selector = first ? tools.firstEndSelector : tools.secondEndSelector;
  QLineEdit* display = first ? tools.firstEndDisplay : tools.secondEndDisplay;
  display->setText(QString::number(selector->Position()));
}

void AddEdge(const EditTools& tools, GraphStore& store, platform::PictureBox& surface,
             platform::Dialogs& dialogs) {
  const int first = tools.firstEndSelector->Position();
  const int second = tools.secondEndSelector->Position();
  std::optional<std::string> edge = NewEdgeText(store, first, second);
  if (!edge) {
    dialogs.Message("Ungültige Kante!", ErrorCaption);
    return;
  }
  store.EdgeList.Add(std::move(*edge));
  DrawEdge(store, surface, store.NodePosition[static_cast<std::size_t>(first)],
           store.NodePosition[static_cast<std::size_t>(second)]);
}

}  // namespace graph
