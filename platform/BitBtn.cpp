// SPDX-License-Identifier: MIT
#include "BitBtn.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <array>

namespace platform {

namespace {

QStyle::StandardPixmap PixmapOf(Glyph glyph) {
  switch (glyph) {
    case Glyph::Ok:
      return QStyle::SP_DialogApplyButton;
    case Glyph::Retry:
      return QStyle::SP_BrowserReload;
    case Glyph::Close:
      return QStyle::SP_DialogCloseButton;
    case Glyph::Help:
      return QStyle::SP_MessageBoxQuestion;
    case Glyph::Ignore:
      return QStyle::SP_ArrowForward;
    case Glyph::No:
      return QStyle::SP_DialogNoButton;
  }
  return QStyle::SP_CustomBase;
}

// Reading a standard icon loads its picture files; every window's buttons
// share the few there are, read once while the application lives.
class StandardIcons : public QObject {
 public:
  explicit StandardIcons(QObject* application) : QObject(application) {
    setObjectName(QStringLiteral("StandardIcons"));
  }

  const QIcon& Of(Glyph glyph, const QStyle& style) {
    const auto i = static_cast<std::size_t>(glyph);
    if (icons_[i].isNull()) icons_[i] = style.standardIcon(PixmapOf(glyph));
    return icons_[i];
  }

  static StandardIcons& Instance() {
    QObject* application = QCoreApplication::instance();
    auto* icons = application->findChild<QObject*>(QStringLiteral("StandardIcons"),
                                                   Qt::FindDirectChildrenOnly);
    return icons != nullptr ? *static_cast<StandardIcons*>(icons) : *new StandardIcons(application);
  }

 private:
  std::array<QIcon, static_cast<std::size_t>(Glyph::No) + 1> icons_;
};

}  // namespace

QPushButton* MakeBitBtn(Glyph glyph, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setIcon(StandardIcons::Instance().Of(glyph, *button->style()));
  return button;
}

}  // namespace platform
