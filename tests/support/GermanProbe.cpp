// SPDX-License-Identifier: MIT
// Preloaded into a program as its own main starts it: once the program's event
// loop runs, clicks the visible button named by KLIK_PROBE_BUTTON, prints the
// texts of the first file dialog that opens, one a line, closes every dialog
// that opens and ends the program. Nothing of the program is changed.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

void PrintTexts(const QWidget& dialog) {
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) std::printf("%s\n", label->text().toUtf8().constData());
  }
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (!button->text().isEmpty()) std::printf("%s\n", button->text().toUtf8().constData());
  }
  std::fflush(stdout);
}

QPushButton* VisibleButton(const QString& text) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      if (button->text() == text && button->isVisible()) return button;
    }
  }
  return nullptr;
}

void Probe() {
  QPushButton* button = VisibleButton(qEnvironmentVariable("KLIK_PROBE_BUTTON"));
  if (button == nullptr) {
    QCoreApplication::exit(2);
    return;
  }
  // Turns with every pass of the dialogs' own event loops.
  auto* closer = new QTimer(QCoreApplication::instance());
  QObject::connect(closer, &QTimer::timeout, [printed = false]() mutable {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (!printed && qobject_cast<QFileDialog*>(dialog) != nullptr) {
      PrintTexts(*dialog);
      printed = true;
    }
    dialog->reject();
  });
  closer->start(0);
  button->click();
  QCoreApplication::quit();
}

void ScheduleProbe() {
  QTimer::singleShot(0, Probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleProbe)
