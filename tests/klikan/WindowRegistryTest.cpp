// SPDX-License-Identifier: MIT
#include "klikan/WindowRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTest>

#include "klikan/ContextMenu.h"
#include "klikan/MenuWindows.h"
#include "klikan/Program.h"
#include "klikan/Unit1.h"
#include "support/ScriptedWindowDialogs.h"

namespace {

using klikan::RegisteredWindows;
using klikan::WindowDescriptor;

// Holds the list of registered windows against the context menu of the main form and against the
// windows that menu opens. The fixture shows the main window first, then a test opens the menu
// with a keyboard event and sends it an access key. The window is then looked up in the program by
// the descriptor's kind, so caption, key and kind of one entry are checked together.
struct WindowRegistry : ::testing::Test {
  WindowRegistry() { program.ShowMainWindow(); }

  QMenu& Menu() { return program.Form1->ContextMenu1->Menu(); }

  void OpenMenuByKey() {
    QListWidget* list = program.Form1->ListBox1;
    // The event takes the same point twice, first in the list's own coordinates and then in screen
    // coordinates. sendEvent delivers it before it returns, so a caller can look at the menu at
    // once.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(20, 20),
                            list->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(list, &event);
  }

  // Declared before the program, which is given its address: members are built in this order and
  // destroyed in reverse.
  testsupport::ScriptedWindowDialogs dialogs;
  klikan::Program program{&dialogs};
};

// The menu's windows as they were before any was added: a new one may come
// anywhere, these keep their order, captions and keys.
TEST_F(WindowRegistry, TheMenusWindowsKeepTheirCaptionsInTheirOrder) {
  const QStringList given{QStringLiteral("&Exakte Lösung …"),
                          QStringLiteral("&Suche Schritt für Schritt …"),
                          QStringLiteral("E&xakte Suche Schritt für Schritt …"),
                          QStringLiteral("&Clique prüfen …"),
                          QStringLiteral("&Reduktion: Formel → Graph …"),
                          QStringLiteral("&Wie wächst der Aufwand? …")};
  QStringList registered;
  for (const WindowDescriptor& descriptor : RegisteredWindows()) {
    // Captions not in the given list are skipped, so an added window passes, while one that is
    // missing, renamed, doubled or moved makes the lists differ.
    if (given.contains(descriptor.caption)) registered << descriptor.caption;
  }
  EXPECT_EQ(registered, given);
}

TEST_F(WindowRegistry, EachWindowHasAnAccessKeyOfItsOwn) {
  QSet<QChar> keys;
  for (const WindowDescriptor& descriptor : RegisteredWindows()) {
    const QChar key = descriptor.AccessKey();
    EXPECT_TRUE(key.isLetter()) << descriptor.caption.toStdString();
    EXPECT_FALSE(keys.contains(key)) << descriptor.caption.toStdString();
    keys.insert(key);
  }
}

TEST_F(WindowRegistry, EachMenuEntryOpensItsWindowByItsAccessKey) {
  // With an empty registry the loop would check nothing and the test would still pass.
  ASSERT_FALSE(RegisteredWindows().empty());
  for (const WindowDescriptor& descriptor : RegisteredWindows()) {
    OpenMenuByKey();
    ASSERT_TRUE(Menu().isVisible());
    QTest::keyClick(&Menu(), descriptor.AccessKey().toLatin1());
    EXPECT_FALSE(Menu().isVisible()) << descriptor.caption.toStdString();
    QWidget* window = program.Windows->Find(descriptor.kind);
    ASSERT_NE(window, nullptr) << descriptor.caption.toStdString();
    EXPECT_TRUE(window->isVisible()) << descriptor.caption.toStdString();
  }
}

}  // namespace
