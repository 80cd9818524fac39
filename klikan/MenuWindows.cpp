// SPDX-License-Identifier: MIT
#include "MenuWindows.h"

#include "ContextMenu.h"
#include "platform/WindowFront.h"

namespace klikan {

// Opens windows by their registered descriptors and keeps each one for reuse. Menu entries and
// calls by kind meet in the private Open, which asks Find first and makes a window only if there
// is none.
MenuWindows::MenuWindows(const ViewContext& context) : context_(context) {}

MenuWindows::~MenuWindows() = default;

void MenuWindows::OfferIn(ContextMenu& menu) {
  // The entries hold references to the descriptors, so the registered list must stay in place as
  // long as the menu can be used.
  for (const WindowDescriptor& descriptor : RegisteredWindows())
    menu.AddEntry(
        descriptor.caption, [this, &descriptor] { Open(descriptor); }, descriptor.shortcut);
}

QWidget* MenuWindows::Find(std::type_index kind) const {
  for (const Made& made : made_) {
    if (made.kind == kind) return made.window.get();
  }
  return nullptr;
}

QWidget* MenuWindows::Open(std::type_index kind) {
  for (const WindowDescriptor& descriptor : RegisteredWindows()) {
    if (descriptor.kind != kind) continue;
    Open(descriptor);
    return Find(kind);
  }
  return nullptr;
}

void MenuWindows::Open(const WindowDescriptor& descriptor) {
  QWidget* window = Find(descriptor.kind);
  if (window == nullptr) {
    std::unique_ptr<QWidget> made = descriptor.make(context_);
    // Only the main window keeps the program running.
    made->setAttribute(Qt::WA_QuitOnClose, false);
    // The plain pointer is taken before the move below empties made.
    window = made.get();
    made_.push_back({descriptor.kind, std::move(made)});
  }
  descriptor.opened(*window);
  platform::ShowInFront(window);
}

}  // namespace klikan
