// SPDX-License-Identifier: MIT
#include "QuestionMark.h"

#include <QPainter>
#include <QPainterPath>

namespace klikan {

QImage QuestionMarkBitmap() {
  QImage bitmap(177, 337, QImage::Format_Mono);
  bitmap.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  bitmap.fill(0);

  QPainter painter(&bitmap);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The hook: an arc of 230 degrees that bends down into the stem.
  QPainterPath hook;
  hook.moveTo(22, 98);
  hook.arcTo(QRectF(22, 52, 76, 76), 180, -230);
  hook.quadTo(60, 140, 60, 178);
  hook.lineTo(60, 222);
  painter.setPen(QPen(Qt::color1, 24, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  painter.drawPath(hook);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::color1);
  painter.drawEllipse(QPointF(60, 276), 17, 17);
  return bitmap;
}

}  // namespace klikan
