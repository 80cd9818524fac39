// SPDX-License-Identifier: MIT
// Draws the buttons' stock glyphs once, as Qt's own style paints them without
// an icon theme, so that the programs never look one up:
// MakeGlyphPictures <folder> writes <folder>/<glyph>-<size>.png for every size
// the style has, and <folder>/glyphs.qrc, which lists them as
// ":/glyphs/<glyph>/<size>.png". The files are stored uncompressed (and
// compiled in so), which makes reading them at start-up cheaper.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <cstdio>

#include "platform/Glyph.h"

namespace {

QStyle::StandardPixmap PixmapOf(platform::Glyph glyph) {
  switch (glyph) {
    case platform::Glyph::Ok:
      return QStyle::SP_DialogApplyButton;
    case platform::Glyph::Retry:
      return QStyle::SP_BrowserReload;
    case platform::Glyph::Close:
      return QStyle::SP_DialogCloseButton;
    case platform::Glyph::Help:
      return QStyle::SP_MessageBoxQuestion;
    case platform::Glyph::Ignore:
      return QStyle::SP_ArrowForward;
    case platform::Glyph::No:
      return QStyle::SP_DialogNoButton;
  }
  return QStyle::SP_CustomBase;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  // Not aware of the desktop, the style takes its own pictures, whatever
  // icon theme the machine that builds has.
  QApplication::setDesktopSettingsAware(false);
  QApplication app(argc, argv);
  QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "%s: cannot make the folder\n", argv[1]);
    return 1;
  }
  QString list = QStringLiteral("<RCC>\n  <qresource prefix=\"/glyphs\">\n");
  for (const platform::Glyph glyph : platform::AllGlyphs) {
    const QString name = platform::GlyphFolder(glyph).section(QLatin1Char('/'), -1);
    const QIcon icon = style->standardIcon(PixmapOf(glyph));
    if (icon.availableSizes().isEmpty()) {
      std::fprintf(stderr, "the style has no picture for %s\n", qPrintable(name));
      return 1;
    }
    for (const QSize size : icon.availableSizes()) {
      const QString file = QStringLiteral("%1-%2.png").arg(name).arg(size.width());
      if (!icon.pixmap(size).save(folder.filePath(file), "PNG", 100)) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(folder.filePath(file)));
        return 1;
      }
      list += QStringLiteral("    <file alias=\"%1/%2.png\">%3</file>\n")
                  .arg(name)
                  .arg(size.width())
                  .arg(file);
    }
  }
  list += QStringLiteral("  </qresource>\n</RCC>\n");
  QFile qrc(folder.filePath(QStringLiteral("glyphs.qrc")));
  if (!qrc.open(QIODevice::WriteOnly) || qrc.write(list.toUtf8()) < 0 || !qrc.flush()) {
    std::fprintf(stderr, "%s: cannot write\n", qPrintable(qrc.fileName()));
    return 1;
  }
  return 0;
}
