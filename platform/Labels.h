// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "platform/Layout.h"

class QFontMetrics;
class QLabel;
class QLineEdit;
class QWidget;

namespace platform {

// A static text in "Courier New".
QLabel* MakeLabel(const QString& text, QWidget* parent, FontSpec font);
// A disabled edit in "Courier New" that shows a value the program sets.
QLineEdit* MakeDisplay(const QString& text, QWidget* parent, FontSpec font);

// The text, or as many of its words as fit into the width followed by "…";
// words end at a blank and after a "-", so a clique text is cut between members.
QString ElidedAtWord(const QString& text, const QFontMetrics& metrics, int width);
struct WrappedText {
  QString text;
  bool whole;
};
// The text in one row of the width, or in two broken at a "\n" where
// ElidedAtWord would cut, the second row cut as ElidedAtWord cuts.
WrappedText WrappedAtWord(const QString& text, const QFontMetrics& metrics, int width);
// Shows the text cut to the label's width, the whole of it as the tooltip when cut.
void SetElidedText(QLabel* label, const QString& text);
// Shows the text in at most two rows of the label's width, the whole of it as
// the tooltip when cut.
void SetWrappedText(QLabel* label, const QString& text);
// The whole text SetElidedText or SetWrappedText was given.
QString FullText(const QLabel* label);

}  // namespace platform
