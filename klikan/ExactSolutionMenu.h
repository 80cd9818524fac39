// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <vector>

#include "ViewContext.h"
#include "common/HandoutEntries.h"
#include "common/WindowDialogs.h"

class QAction;
class QMenu;

namespace klikan {

class ContextMenu;
class ExactSolutionWindow;

// The exact window's context menu: its list and sentences as a picture or on
// paper, the list as text, and the generators of the drawing's menu.
class ExactSolutionMenu : public QObject {
  Q_OBJECT

 public:
  ExactSolutionMenu(ExactSolutionWindow& window, const ViewContext& context);

  // What the window shows, every row of the list whole.
  common::HandoutSheet Sheet() const;
  // "Liste speichern …": the rows whole, one a line.
  void SaveListClick();

  ContextMenu* Popup;
  common::HandoutEntries* Handout;
  QMenu* Generators;
  std::vector<QAction*> Generate;
  platform::FileDialog ListDialog{platform::FileDialog::Kind::Save, "ExactListDialog",
                                  "Text-Datei (*.txt)|*.txt", ""};

 private:
  ExactSolutionWindow& window_;
  common::WindowDialogs& dialogs_;
};

}  // namespace klikan
