// SPDX-License-Identifier: MIT
#include "ExactCliqueRows.h"

#include <QItemSelectionModel>
#include <utility>

#include "platform/Labels.h"
#include "platform/ShownText.h"

namespace klikan {

// Feeds the exact listing to a list view, building a row's text only when data is asked for it.
// Show borrows the listing and resets the model, and rowCount and data answer from it until Clear
// drops the pointer. missing needs one entry per clique, as Line indexes it by row. RowListView
// adds a current row given as a plain number.
void ExactCliqueRows::Show(const cliques::MaximalCliqueList& listing, std::vector<bool> missing,
                           const QFontMetrics& metrics, int width) {
  beginResetModel();
  listing_ = &listing;
  missing_ = std::move(missing);
  shownNames_.clear();
  for (const std::string& name : listing.Names())
    shownNames_.push_back(platform::ShownText(name, platform::ShownNameLength));
  metrics_ = metrics;
  width_ = width;
  made_.assign(listing.Count(), false);
  rowsMade_ = 0;
  endResetModel();
}

void ExactCliqueRows::Clear() {
  beginResetModel();
  listing_ = nullptr;
  missing_.clear();
  shownNames_.clear();
  made_.clear();
  rowsMade_ = 0;
  endResetModel();
}

int ExactCliqueRows::rowCount(const QModelIndex& parent) const {
  // The list is flat, so a valid parent, which is itself a row, has no children.
  return parent.isValid() || listing_ == nullptr ? 0 : static_cast<int>(listing_->Count());
}

QString ExactCliqueRows::Line(std::size_t row) const {
  // Only counts the row; the text is not kept and is built again at the next request.
  if (!made_[row]) {
    made_[row] = true;
    ++rowsMade_;
  }
  QString line = QStringLiteral("(");
  const std::vector<std::uint32_t> members = listing_->MemberIds(row);
  for (std::size_t m = 0; m < members.size(); ++m) {
    if (m > 0) line += QLatin1Char('-');
    line += shownNames_[members[m]];
  }
  line += QLatin1Char(')');
  if (missing_[row]) line += QLatin1String(MissingFromListNote);
  return line;
}

QVariant ExactCliqueRows::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || listing_ == nullptr || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  const QString line = Line(static_cast<std::size_t>(index.row()));
  const QString shown = platform::ElidedAtWord(line, metrics_, width_);
  if (role == Qt::DisplayRole) return shown;
  // The whole line is offered as a tip only where the shown one was cut.
  return shown == line ? QVariant() : QVariant(line);
}

RowListView::RowListView(QWidget* parent) : QListView(parent) {}

void RowListView::setModel(QAbstractItemModel* model) {
  QListView::setModel(model);
  // The base call installs a new selection model, so the connection has to come after it and be
  // made again for each model.
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
}

int RowListView::count() const {
  return model() == nullptr ? 0 : model()->rowCount();
}

int RowListView::currentRow() const {
  // Without a current row the index is invalid, and its row is -1.
  return currentIndex().row();
}

void RowListView::setCurrentRow(int row) {
  if (row < 0) {
    // Qt keeps the current index and the selection apart, so both are cleared.
    selectionModel()->clearCurrentIndex();
    selectionModel()->clearSelection();
    return;
  }
  setCurrentIndex(model()->index(row, 0));
}

}  // namespace klikan
