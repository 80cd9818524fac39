// SPDX-License-Identifier: MIT
#include "UpDown.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <algorithm>

namespace platform {

namespace {

// Focus shows as a frame this wide around the arrows, which shrink to make room.
constexpr int FocusFrame = 2;

// A screen reader hears the spinner as one spin button with its position.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  // Qt's base class takes the role here, so the spinner is announced as a spin button without
  // overriding role().
  explicit UpDownAccessible(UpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast must run before the pointer becomes void*: the value interface is the second base,
    // and only static_cast shifts the address to it.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(Control()->Position());
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return Control()->Position(); }
  // Goes through StepTo and not SetPosition, so a change made with assistive technology is clamped
  // and fires Click like a user's own.
  void setCurrentValue(const QVariant& value) override { Control()->StepTo(value.toInt()); }
  QVariant maximumValue() const override { return Control()->Maximum(); }
  QVariant minimumValue() const override { return Control()->Minimum(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  // The cast holds because the constructor accepts nothing but an UpDown.
  UpDown* Control() const { return static_cast<UpDown*>(widget()); }
};

// Qt calls this with a class name from the meta-object, namespace included, so the string must
// follow any rename of the class. Null leaves other objects to the remaining factories.
QAccessibleInterface* UpDownInterface(const QString& className, QObject* object) {
  if (className == QLatin1String("platform::UpDown") && object != nullptr) {
    return new UpDownAccessible(static_cast<UpDown*>(object));
  }
  return nullptr;
}

}  // namespace

// Needs minimum <= maximum, as std::clamp does. The buttons are children of this widget, so Qt
// deletes them with it.
UpDown::UpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent),
      min_(minimum),
      max_(maximum),
      position_(std::clamp(position, minimum, maximum)),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
  // A static local is initialised once, so the factory is installed with the first spinner and not
  // again for later ones.
  static const bool installed = (QAccessible::installFactory(UpDownInterface), true);
  (void)installed;
  setFocusPolicy(Qt::TabFocus);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {up_, down_}) {
    // A held arrow keeps emitting clicked, and each one takes another Step.
    button->setAutoRepeat(true);
    // The buttons take no focus, so the arrow keys reach this widget's keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
  }
  connect(up_, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::NameArrows(const QString& subject) {
  setAccessibleName(subject);
  up_->setAccessibleName(subject + QStringLiteral(" erhöhen"));
  down_->setAccessibleName(subject + QStringLiteral(" verringern"));
}

// Announces even when the clamped position equals the old one, unlike Step.
void UpDown::SetPosition(int position) {
  position_ = std::clamp(position, min_, max_);
  Announce();
}

void UpDown::StepTo(int position) {
  // With a range of 0 to 10 and position 4, StepTo(20) becomes Step(+6), one change and one Click.
  Step(std::clamp(position, min_, max_) - position_);
}

void UpDown::Step(int delta) {
  const int next = std::clamp(position_ + delta, min_, max_);
  // At a limit the clamp gives back the old position, so there is neither an announcement nor a
  // Click.
  if (next == position_) return;
  // Stored before the announcement and the signal, so that listeners asking for Position() get the
  // new value.
  position_ = next;
  Announce();
  emit Click();
}

void UpDown::Announce() {
  QAccessibleValueChangeEvent event(this, position_);
  QAccessible::updateAccessibility(&event);
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up) {
    Step(+1);
  } else if (event->key() == Qt::Key_Down) {
    Step(-1);
  } else {
    QWidget::keyPressEvent(event);
  }
}

void UpDown::focusInEvent(QFocusEvent* event) {
  // Qt has already updated hasFocus() when this event arrives, so PlaceArrows picks the new
  // margin.
  PlaceArrows();
  update();
  QWidget::focusInEvent(event);
}

void UpDown::focusOutEvent(QFocusEvent* event) {
  PlaceArrows();
  update();
  QWidget::focusOutEvent(event);
}

void UpDown::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  // Fills the whole widget; the buttons are painted on top, so only the margin left by PlaceArrows
  // shows as a frame.
  QPainter(this).fillRect(rect(), palette().highlight());
}

void UpDown::resizeEvent(QResizeEvent*) {
  PlaceArrows();
}

void UpDown::PlaceArrows() {
  const int margin = hasFocus() ? FocusFrame : 0;
  const QRect inside = rect().adjusted(margin, margin, -margin, -margin);
  // An odd height gives its spare pixel to the lower arrow: a focused spinner 21 high has 17
  // inside, split into 8 and 9.
  const int half = inside.height() / 2;
  up_->setGeometry(inside.x(), inside.y(), inside.width(), half);
  down_->setGeometry(inside.x(), inside.y() + half, inside.width(), inside.height() - half);
}

}  // namespace platform
