// SPDX-License-Identifier: MIT
#include "platform/BitBtn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

namespace {

using platform::Glyph;

// Each glyph and the standard picture of Qt's style whose look it has.
const std::vector<std::pair<Glyph, QStyle::StandardPixmap>>& StylePictures() {
  static const std::vector<std::pair<Glyph, QStyle::StandardPixmap>> pictures{
      {Glyph::Ok, QStyle::SP_DialogApplyButton},    {Glyph::Retry, QStyle::SP_BrowserReload},
      {Glyph::Close, QStyle::SP_DialogCloseButton}, {Glyph::Help, QStyle::SP_MessageBoxQuestion},
      {Glyph::Ignore, QStyle::SP_ArrowForward},     {Glyph::No, QStyle::SP_DialogNoButton},
  };
  return pictures;
}

QImage Picture(const QIcon& icon, int size) {
  return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// An icon theme whose every picture that the style would take for these
// glyphs is plain magenta.
class MagentaTheme {
 public:
  MagentaTheme() {
    const QString root = folder_.filePath(QStringLiteral("Magenta"));
    QDir().mkpath(root + QStringLiteral("/16x16/actions"));
    QFile index(root + QStringLiteral("/index.theme"));
    index.open(QIODevice::WriteOnly);
    index.write(
        "[Icon Theme]\nName=Magenta\nDirectories=16x16/actions\n\n"
        "[16x16/actions]\nSize=16\nType=Fixed\n");
    index.close();
    QImage magenta(16, 16, QImage::Format_ARGB32);
    magenta.fill(Qt::magenta);
    for (const char* name : {"dialog-ok-apply", "view-refresh", "window-close", "dialog-close",
                             "dialog-question", "go-next", "dialog-cancel"}) {
      magenta.save(root + QStringLiteral("/16x16/actions/") + QLatin1String(name) +
                   QStringLiteral(".png"));
    }
    QIcon::setThemeSearchPaths({folder_.path()});
    QIcon::setThemeName(QStringLiteral("Magenta"));
  }
  ~MagentaTheme() { QIcon::setThemeName(QString()); }

 private:
  QTemporaryDir folder_;
};

TEST(BitBtn, GlyphsAreTheStylesOwnPicturesAndNoIconThemeChangesThem) {
  // The theme is installed before the first button is made: a glyph taken from
  // the style would now be magenta, and the icons made once would stay so.
  // An icon keeps a picture it has read at its size, so each size is read once.
  std::vector<QImage> themed;
  {
    const MagentaTheme theme;
    QWidget window;
    for (const auto& [glyph, pixmap] : StylePictures()) {
      const QIcon icon = platform::MakeBitBtn(glyph, QStringLiteral("x"), &window)->icon();
      EXPECT_TRUE(icon.name().isEmpty()) << static_cast<int>(glyph);
      themed.push_back(Picture(icon, 16));
    }
  }
  QIcon::setThemeName(QStringLiteral("KeinSolchesThema"));
  QWidget window;
  for (std::size_t i = 0; i < StylePictures().size(); ++i) {
    const auto& [glyph, pixmap] = StylePictures()[i];
    // Without a theme the style paints its own pictures.
    EXPECT_EQ(themed[i], Picture(window.style()->standardIcon(pixmap), 16))
        << static_cast<int>(glyph);
    EXPECT_NE(themed[i].pixel(7, 8), QColor(Qt::magenta).rgba()) << static_cast<int>(glyph);
    const QIcon icon = platform::MakeBitBtn(glyph, QStringLiteral("x"), &window)->icon();
    const QList<QSize> sizes = window.style()->standardIcon(pixmap).availableSizes();
    ASSERT_FALSE(sizes.isEmpty()) << static_cast<int>(glyph);
    for (const QSize size : sizes) {
      if (size.width() == 16) continue;
      EXPECT_EQ(Picture(icon, size.width()),
                Picture(window.style()->standardIcon(pixmap), size.width()))
          << static_cast<int>(glyph) << " at " << size.width();
    }
  }
  QIcon::setThemeName(QString());
}

}  // namespace
