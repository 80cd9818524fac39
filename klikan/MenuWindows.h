// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "ViewContext.h"

namespace klikan {

class ContextMenu;

// The windows the context menu of the main window's drawing and list opens.
// Each is made the first time it is opened and lives until the program ends;
// a window learns of every change through the current graph, never from here.
class MenuWindows {
 public:
  explicit MenuWindows(const ViewContext& context);
  ~MenuWindows();

  // Adds one entry per window, in the menu's order.
  void OfferIn(ContextMenu& menu);

  // The window of that kind, if it has been opened.
  template <class Window>
  Window* Find() const {
    for (const Made& made : made_) {
      if (made.kind == std::type_index(typeid(Window)))
        return static_cast<Window*>(made.window.get());
    }
    return nullptr;
  }

 private:
  struct Made {
    std::type_index kind;
    std::unique_ptr<QWidget> window;
  };

  // An entry that opens the window, made on first use; opened is run on it
  // before it is shown, each time.
  template <class Window>
  void Offer(ContextMenu& menu, const QString& caption, std::function<void(Window&)> opened);

  ViewContext context_;
  std::vector<Made> made_;
};

}  // namespace klikan
