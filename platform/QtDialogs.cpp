// SPDX-License-Identifier: MIT
#include "QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "TextCodec.h"

namespace platform {

namespace {

// "Text-Datei *.txt|*txt" becomes Qt's "Text-Datei *.txt (*txt)"; a description
// without a pattern, such as "*bmp", is taken as its own pattern.
QStringList QtFilters(const std::string& filter) {
  QStringList parts = ToQString(filter).split('|');
  QStringList result;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts[i];
    const QString pattern = i + 1 < parts.size() ? parts[i + 1] : description;
    result << QStringLiteral("%1 (%2)").arg(description, pattern);
  }
  return result;
}

}  // namespace

void QtDialogs::Message(const std::string& text, const std::string& caption) {
  QMessageBox box(QMessageBox::NoIcon, ToQString(caption), ToQString(text), QMessageBox::Ok,
                  owner_);
  box.exec();
}

std::optional<std::string> QtDialogs::Execute(FileDialog& dialog) {
  QFileDialog box(owner_);
  box.setOption(QFileDialog::DontUseNativeDialog);
  box.setAcceptMode(dialog.kind == FileDialog::Kind::Save ? QFileDialog::AcceptSave
                                                          : QFileDialog::AcceptOpen);
  box.setFileMode(dialog.kind == FileDialog::Kind::Save ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
  // A save dialog replaces an existing file without asking.
  box.setOption(QFileDialog::DontConfirmOverwrite);
  if (!dialog.filter.empty()) box.setNameFilters(QtFilters(dialog.filter));
  if (!dialog.fileName.empty()) box.selectFile(ToQString(dialog.fileName));
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
  dialog.fileName = FromQString(box.selectedFiles().front());
  return dialog.fileName;
}

}  // namespace platform
