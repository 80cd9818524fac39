// SPDX-License-Identifier: MIT
#include "EditTools.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "platform/PictureBox.h"
#include "platform/UpDown.h"

namespace common {

namespace {

void ShowInControls(const EditTools& tools, const graph::EditView& view) {
  if (view.positionText) tools.positionDisplay->setText(QString::fromStdString(*view.positionText));
  if (view.eraseEnabled) tools.eraseButton->setEnabled(*view.eraseEnabled);
  if (view.edgeToolsEnabled) {
    for (QWidget* tool :
         {static_cast<QWidget*>(tools.edgeButton), static_cast<QWidget*>(tools.firstEndSelector),
          static_cast<QWidget*>(tools.secondEndSelector)}) {
      tool->setEnabled(*view.edgeToolsEnabled);
    }
  }
}

void Show(const EditTools& tools, const graph::EditView& view, platform::Dialogs& dialogs) {
  if (view.message) dialogs.Message(*view.message, graph::EditMessageCaption);
  ShowInControls(tools, view);
}

}  // namespace

void ShowPosition(const EditTools& tools, const graph::GraphStore& store) {
  const std::string text = graph::PositionText(store, tools.positionSelector->Position());
  tools.positionDisplay->setText(QString::fromStdString(text));
}

void AddNode(const EditTools& tools, graph::GraphStore& store, platform::PictureBox& surface,
             platform::Dialogs& dialogs) {
  platform::Canvas canvas = surface.DrawOnPicture();
  Show(tools, graph::AddNode(store, canvas, tools.positionSelector->Position()), dialogs);
}

void DeleteFreePositions(const EditTools& tools, const graph::GraphStore& store,
                         platform::PictureBox& surface) {
  platform::Canvas canvas = surface.DrawOnPicture();
  ShowInControls(tools, graph::DeleteFreePositions(store, canvas));
}

void ShowEdgeEnd(const EditTools& tools, graph::EdgeEnd end) {
  const bool first = end == graph::EdgeEnd::First;
  const platform::UpDown* selector = first ? tools.firstEndSelector : tools.secondEndSelector;
  QLineEdit* display = first ? tools.firstEndDisplay : tools.secondEndDisplay;
  display->setText(QString::number(selector->Position()));
}

void AddEdge(const EditTools& tools, graph::GraphStore& store, platform::PictureBox& surface,
             platform::Dialogs& dialogs) {
  platform::Canvas canvas = surface.DrawOnPicture();
  Show(tools,
       graph::AddEdge(store, canvas, tools.firstEndSelector->Position(),
                      tools.secondEndSelector->Position()),
       dialogs);
}

}  // namespace common
