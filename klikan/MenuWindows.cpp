// SPDX-License-Identifier: MIT
#include "MenuWindows.h"

#include "CliqueCheckWindow.h"
#include "ContextMenu.h"
#include "ExactReplayWindow.h"
#include "ExactSolutionWindow.h"
#include "ReductionWindow.h"
#include "SearchReplayWindow.h"
#include "WorkGrowthWindow.h"
#include "platform/WindowFront.h"

namespace klikan {

// Connects menu entries with windows that are made on demand. OfferIn gives each window type a
// caption and a function that prepares it, and Offer wraps both in a menu action. When the action
// runs, it looks the window up by type, makes and keeps it if there is none yet, prepares it and
// brings it to the front. The actions hold this object's address, so it has to stay in place while
// they can be triggered.
MenuWindows::MenuWindows(const ViewContext& context) : context_(context) {}

MenuWindows::~MenuWindows() = default;

void MenuWindows::OfferIn(ContextMenu& menu) {
  Offer<ExactSolutionWindow>(menu, QStringLiteral("Exakte Lösung …"),
                             [](ExactSolutionWindow& window) { window.Refresh(); });
  Offer<SearchReplayWindow>(menu, QStringLiteral("Suche Schritt für Schritt …"),
                            [](SearchReplayWindow& window) { window.StartOver(); });
  Offer<ExactReplayWindow>(menu, QStringLiteral("Exakte Suche Schritt für Schritt …"),
                           [](ExactReplayWindow& window) { window.StartOver(); });
  Offer<CliqueCheckWindow>(menu, QStringLiteral("&Clique prüfen …"),
                           [](CliqueCheckWindow& window) { window.StartOver(); });
  Offer<ReductionWindow>(menu, QStringLiteral("Reduktion: Formel → Graph …"),
                         [](ReductionWindow&) {});
  Offer<WorkGrowthWindow>(menu, QStringLiteral("Wie wächst der Aufwand? …"),
                          [](WorkGrowthWindow&) {});
}

template <class Window>
void MenuWindows::Offer(ContextMenu& menu, const QString& caption,
                        std::function<void(Window&)> opened) {
  menu.AddEntry(caption, [this, opened = std::move(opened)] {
    Window* window = Find<Window>();
    if (window == nullptr) {
      auto made = std::make_unique<Window>(context_);
      // Only the main window keeps the program running.
      made->setAttribute(Qt::WA_QuitOnClose, false);
      // Taken before the move in the next statement, which leaves made empty.
      window = made.get();
      made_.push_back({std::type_index(typeid(Window)), std::move(made)});
    }
    // Runs on each choice of the entry, even if the window is already open, so a replay in
    // progress goes back to its start.
    opened(*window);
    platform::ShowInFront(window);
  });
}

}  // namespace klikan
