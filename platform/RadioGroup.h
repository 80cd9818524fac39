// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QRadioButton;

namespace platform {

// A captioned group of exclusive items. ItemIndex -1 selects none. Choosing
// another item, by a click or from code, fires Click; choosing none, or the
// item already chosen, fires nothing.
class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  QRadioButton* Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  int ItemCount() const { return static_cast<int>(buttons_.size()); }

 signals:
  void Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Select(int index);
  // Tab reaches the group at its chosen item, the first while none is chosen.
  void TabToChosen();

  std::vector<QRadioButton*> buttons_;
  QButtonGroup* group_;
  int index_ = -1;
};

}  // namespace platform
