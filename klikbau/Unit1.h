// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <memory>

#include "common/BuildHistory.h"
#include "common/EditTools.h"
#include "common/Handout.h"
#include "common/WindowDialogs.h"
#include "graph/GraphStore.h"
#include "platform/PictureFormats.h"
#include "platform/Random.h"

class QFrame;
class QContextMenuEvent;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace common {
class BuildMenu;
}

namespace platform {
class PictureBox;
class UpDown;
}  // namespace platform

namespace klikbau {

// The one window of the graph builder. It owns the program's graph.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(common::WindowDialogs& dialogs, QWidget* parent = nullptr);

  void FormCreate();
  void UpDown1Click();
  void BitBtn4Click();
  void BitBtn6Click();
  void UpDown2Click();
  void UpDown3Click();
  void BitBtn5Click();
  void BitBtn3Click();
  void BitBtn2Click();

  graph::GraphStore Store;

  QFrame* Panel1;
  platform::PictureBox* Image1;
  QLabel* StaticText1;
  QGroupBox* GroupBox1;
  QGroupBox* GroupBox4;
  QLabel* StaticText3;
  QLineEdit* Edit1;
  platform::UpDown* UpDown1;
  QPushButton* BitBtn4;
  QLabel* StaticText6;
  QPushButton* BitBtn6;
  QGroupBox* GroupBox3;
  QLabel* StaticText4;
  QLineEdit* Edit2;
  platform::UpDown* UpDown2;
  QLabel* StaticText5;
  QLineEdit* Edit3;
  platform::UpDown* UpDown3;
  QPushButton* BitBtn5;
  QGroupBox* GroupBox2;
  QPushButton* BitBtn3;
  QPushButton* BitBtn2;
  QPushButton* BitBtn1;
  QLabel* StaticText2;

  platform::FileDialog SavePictureDialog1{platform::FileDialog::Kind::Save, "SavePictureDialog1",
                                          platform::PictureFormatFilter(), ""};
  platform::FileDialog SaveDialog1{platform::FileDialog::Kind::Save, "SaveDialog1", "", ""};

  // Beyond the given window: the drawing's context menu, for undo, the
  // generators and the handout.
  QMenu* ContextMenu1;
  common::BuildMenu* BuildMenu1;
  QAction* SavePicture;
  QAction* PrintPicture;
  platform::FileDialog HandoutDialog1 = common::HandoutDialog();

 protected:
  // Return and Enter run the default button "Export" unless another button has the focus.
  void keyPressEvent(QKeyEvent* event) override;
  // The menu key opens the drawing's menu from anywhere in the window.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void CreateControls();
  void NameControls();
  void ConnectHandlers();
  void CreateContextMenu();
  void OpenContextMenu(std::optional<QPoint> place);
  // After a change by the window's own tools.
  void Edited();
  // The drawing's accessible description: the graph in words.
  void DescribeDrawing();

  common::WindowDialogs& dialogs_;
  // The builder's one source of chance, seeded from the clock at start.
  platform::Random random_;
  common::EditTools editTools_;
  std::unique_ptr<common::BuildHistory> history_;
};

}  // namespace klikbau
