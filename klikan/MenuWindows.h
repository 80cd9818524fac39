// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <memory>
#include <typeindex>
#include <vector>

#include "ViewContext.h"
#include "WindowRegistry.h"

namespace klikan {

class ContextMenu;

// The windows the context menu of the main window's drawing and list opens.
// Each is made the first time it is opened and lives until the program ends;
// a window learns of every change through the current graph, never from here.
class MenuWindows {
 public:
  explicit MenuWindows(const ViewContext& context);
  ~MenuWindows();

  // Adds one entry per registered window, in the menu's order.
  void OfferIn(ContextMenu& menu);

  // Opens the registered window of that kind as its entry does; none where
  // no window of that kind is registered.
  QWidget* Open(std::type_index kind);

  // The window of that kind, if it has been opened.
  QWidget* Find(std::type_index kind) const;
  template <class Window>
  Window* Find() const {
    return static_cast<Window*>(Find(std::type_index(typeid(Window))));
  }

 private:
  struct Made {
    std::type_index kind;
    std::unique_ptr<QWidget> window;
  };

  // Makes the window on first use and runs its opening step each time.
  void Open(const WindowDescriptor& descriptor);

  ViewContext context_;
  std::vector<Made> made_;
};

}  // namespace klikan
