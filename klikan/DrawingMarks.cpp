// SPDX-License-Identifier: MIT
#include "DrawingMarks.h"

#include <QAbstractItemModel>
#include <QListWidget>
#include <QTimer>
#include <optional>

#include "ExactSolutionWindow.h"
#include "MarkColours.h"
#include "SearchReplayWindow.h"
#include "cliques/CliqueDecision.h"
#include "cliques/CliqueList.h"
#include "graph/CliqueMark.h"
#include "platform/PictureBox.h"

namespace klikan {

DrawingMarks::DrawingMarks(graph::AnalysisStore& store, platform::PictureBox& surface,
                           QListWidget& list, QObject* parent)
    : QObject(parent), store_(store), surface_(surface), list_(list) {
  connect(&list_, &QListWidget::currentRowChanged, this, &DrawingMarks::ListChoiceChanged);
  QAbstractItemModel* rows = list_.model();
  connect(rows, &QAbstractItemModel::rowsInserted, this, &DrawingMarks::ListOrPictureChanged);
  connect(rows, &QAbstractItemModel::rowsRemoved, this, &DrawingMarks::ListOrPictureChanged);
  connect(rows, &QAbstractItemModel::modelReset, this, &DrawingMarks::ListOrPictureChanged);
  connect(&surface_, &platform::PictureBox::PictureChanged, this,
          &DrawingMarks::ListOrPictureChanged);
  // The window takes its controls down one by one; what is left must not follow the rest.
  for (QObject* control : {static_cast<QObject*>(&surface_), static_cast<QObject*>(&list_)}) {
    connect(control, &QObject::destroyed, this, [this, rows] {
      disconnect(rows, nullptr, this, nullptr);
      disconnect(&list_, nullptr, this, nullptr);
      disconnect(&surface_, nullptr, this, nullptr);
    });
  }
}

void DrawingMarks::SetDrawing(graph::KnownDrawing drawing) {
  drawing_ = drawing;
  surface_.ClearOverlay();
}

void DrawingMarks::Mark(const std::vector<MarkedNodes>& groups) {
  replayMarked_ = false;
  platform::Overlay overlay;
  for (const MarkedNodes& group : groups) {
    platform::OverlayLayer layer = graph::CliqueMark(group.members, drawing_, store_, group.colour);
    if (!layer.spots.empty()) overlay.push_back(std::move(layer));
  }
  surface_.SetOverlay(std::move(overlay));
}

void DrawingMarks::ChooseFirstOfAtLeast(std::size_t k) {
  for (std::size_t i = 0; i < store_.CliqueList.Count(); ++i) {
    if (cliques::CliqueSize(store_.CliqueList[i]) < k) continue;
    const int row = static_cast<int>(i);
    list_.setCurrentRow(row);
    list_.scrollToItem(list_.item(row));
    return;
  }
  ClearListChoice();
}

void DrawingMarks::ClearListChoice() {
  list_.setCurrentRow(-1);
}

void DrawingMarks::Follow(ExactSolutionWindow& window) {
  exact_ = &window;
  connect(exact_, &ExactSolutionWindow::ChoiceChanged, this, [this] {
    const std::optional<platform::TextList> members = exact_->ChosenMembers();
    if (!members) {
      surface_.ClearOverlay();
      return;
    }
    ClearListChoice();
    Mark({{*members, ExactMarkColour}});
  });
}

void DrawingMarks::Follow(SearchReplayWindow& window) {
  replay_ = &window;
  connect(replay_, &SearchReplayWindow::MarksChanged, this, [this] {
    const std::optional<std::string> candidate = replay_->MarkedCandidate();
    if (!candidate) {
      if (replayMarked_) surface_.ClearOverlay();
      replayMarked_ = false;
      return;
    }
    ClearListChoice();
    if (exact_ != nullptr) exact_->ClearChoice();
    platform::TextList clique;
    for (const std::string& member : replay_->MarkedClique()) clique.Add(member);
    Mark({{clique, ReplayCliqueMarkColour},
          {platform::TextList{*candidate}, ReplayCandidateMarkColour}});
    replayMarked_ = true;
  });
}

void DrawingMarks::ListChoiceChanged() {
  const int row = list_.currentRow();
  if (row < 0 || static_cast<std::size_t>(row) >= store_.CliqueList.Count()) {
    surface_.ClearOverlay();
    return;
  }
  if (exact_ != nullptr) exact_->ClearChoice();
  Mark({{cliques::CliqueMembers(store_.CliqueList[static_cast<std::size_t>(row)]),
         FoundMarkColour}});
}

void DrawingMarks::ListOrPictureChanged() {
  ClearListChoice();
  surface_.ClearOverlay();
  // After the handler that changes things is done, when the graph is whole again.
  if (exact_ == nullptr || refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, [this] {
    refreshPending_ = false;
    if (exact_->isVisible()) exact_->Refresh();
  });
}

}  // namespace klikan
