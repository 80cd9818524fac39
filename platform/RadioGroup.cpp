// SPDX-License-Identifier: MIT
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
  // Unnamed, a group within a group box would be read out by the box's title.
  setAccessibleName(caption);
  group_->setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_->addButton(button, i);
    buttons_.push_back(button);
  }
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) { Select(id); });
}

void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= ItemCount()) {
    // An exclusive group cannot be emptied; lift the rule while clearing.
    group_->setExclusive(false);
    for (QRadioButton* button : buttons_) button->setChecked(false);
    group_->setExclusive(true);
    index_ = -1;
    TabToChosen();
    return;
  }
  Item(index)->setChecked(true);
  Select(index);
}

void RadioGroup::Select(int index) {
  if (index == index_) return;
  index_ = index;
  TabToChosen();
  emit Click();
}

void RadioGroup::TabToChosen() {
  for (int i = 0; i < ItemCount(); ++i) {
    const bool stop = index_ < 0 ? i == 0 : i == index_;
    Item(i)->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  // Items share the room below the caption evenly, as the classic group does.
  const int top = 16;
  const int room = height() - top - 4;
  const int step = buttons_.empty() ? 0 : room / static_cast<int>(buttons_.size());
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setGeometry(8, top + static_cast<int>(i) * step, width() - 16, step);
  }
}

}  // namespace platform
