// SPDX-License-Identifier: MIT
#include "platform/GroupBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace {

QImage Painted(QWidget& box, const QSize& size) {
  box.resize(size);
  return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(GroupBox, PaintsInBandsWhatAQGroupBoxPaints) {
  struct Case {
    QString title;
    QSize size;
  };
  // Taller and shorter than a band, a title or none, a height that is no
  // multiple of the band, disabled.
  for (const Case& c :
       {Case{QStringLiteral("Graphen"), QSize(569, 529)},
        Case{QStringLiteral("Programmsteuerung"), QSize(313, 57)}, Case{QString(), QSize(201, 105)},
        Case{QStringLiteral("Ausgabe"), QSize(345, 3 * platform::GroupBox::BandRows + 1)}}) {
    for (const bool enabled : {true, false}) {
      QGroupBox plain(c.title);
      platform::GroupBox banded(c.title, nullptr);
      plain.setEnabled(enabled);
      banded.setEnabled(enabled);
      EXPECT_EQ(Painted(banded, c.size), Painted(plain, c.size))
          << c.title.toStdString() << " " << c.size.height() << (enabled ? "" : " disabled");
    }
  }
}

}  // namespace
