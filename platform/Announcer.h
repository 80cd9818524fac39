// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>

class QLabel;

namespace platform {

// Tells a screen reader a result as it appears, wherever the focus is: a
// notification of the window that is never seen and is shown anew with each
// text, which is how a screen reader learns that it has something to say.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* window);

  void Say(const QString& text);
  // Says what the labels show, one sentence each, the empty ones left out.
  void SayShown(std::initializer_list<const QLabel*> labels);
  // The last text said, as a screen reader reads it.
  QString Said() const { return accessibleName(); }
};

}  // namespace platform
