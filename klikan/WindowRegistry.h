// SPDX-License-Identifier: MIT
#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "ViewContext.h"

namespace klikan {

// Where a window stands as it opens on a screen of one size.
struct WindowPlace {
  QSize screen;
  QPoint topLeft;
};

// A window of the context menu of the main window's drawing and list, as the
// menu and the tests know it.
struct WindowDescriptor {
  // The entry's rank in the menu; the smallest comes first.
  int order;
  // The entry as the menu shows it, "&" before its access key.
  QString caption;
  // Where the window opens on each screen size the program is tried on.
  std::vector<WindowPlace> places;
  std::type_index kind;
  std::function<std::unique_ptr<QWidget>(const ViewContext&)> make;
  // Run on the window each time it is opened, before it is shown.
  std::function<void(QWidget&)> opened;
  // Opens it from anywhere in the main window as well; none for most windows.
  QKeySequence shortcut = {};

  // The letter after "&", lower case.
  QChar AccessKey() const;
};

// What a window registers with, from its own .cpp; opened may be none.
template <class Window>
WindowDescriptor DescribeWindow(int order, QString caption, std::vector<WindowPlace> places,
                                void (Window::*opened)() = nullptr) {
  return {order,
          std::move(caption),
          std::move(places),
          std::type_index(typeid(Window)),
          [](const ViewContext& context) -> std::unique_ptr<QWidget> {
            return std::make_unique<Window>(context);
          },
          [opened](QWidget& window) {
            if (opened != nullptr) (static_cast<Window&>(window).*opened)();
          }};
}

// One static object of this type in a window's .cpp puts it in the menu.
class WindowRegistration {
 public:
  explicit WindowRegistration(WindowDescriptor descriptor);
};

// Every registered window, in the menu's order.
const std::vector<WindowDescriptor>& RegisteredWindows();

}  // namespace klikan
