// SPDX-License-Identifier: MIT
#include "BitBtn.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <array>

// The glyphs' pictures are compiled into this library; naming them here keeps
// the linker from leaving them out.
static void LoadGlyphPictures() {
  Q_INIT_RESOURCE(glyphs);
}

namespace platform {

namespace {

// A glyph's pictures, one per size, as the icon's files, given their sizes as
// the style gives its own: the icon then picks the same picture for a size.
QIcon GlyphIcon(Glyph glyph) {
  QIcon icon;
  const QDir folder(GlyphFolder(glyph));
  for (const QString& file : folder.entryList(QDir::Files)) {
    const int size = file.section(QLatin1Char('.'), 0, 0).toInt();
    icon.addFile(folder.filePath(file), QSize(size, size));
  }
  return icon;
}

// Every window's buttons share the few glyphs there are, made once while the
// application lives.
class StandardIcons : public QObject {
 public:
  explicit StandardIcons(QObject* application) : QObject(application) {
    setObjectName(QStringLiteral("StandardIcons"));
    LoadGlyphPictures();
  }

  const QIcon& Of(Glyph glyph) {
    const auto i = static_cast<std::size_t>(glyph);
    if (icons_[i].isNull()) icons_[i] = GlyphIcon(glyph);
    return icons_[i];
  }

  static StandardIcons& Instance() {
    QObject* application = QCoreApplication::instance();
    auto* icons = application->findChild<QObject*>(QStringLiteral("StandardIcons"),
                                                   Qt::FindDirectChildrenOnly);
    return icons != nullptr ? *static_cast<StandardIcons*>(icons) : *new StandardIcons(application);
  }

 private:
  std::array<QIcon, AllGlyphs.size()> icons_;
};

}  // namespace

QPushButton* MakeBitBtn(Glyph glyph, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setIcon(StandardIcons::Instance().Of(glyph));
  return button;
}

}  // namespace platform
