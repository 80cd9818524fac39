// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractListModel>
#include <QFontMetrics>
#include <QListView>
#include <QString>
#include <cstddef>
#include <vector>

#include "cliques/ExactCliques.h"

namespace klikan {

// What a row of a clique the found list lacks ends with, on screen and on paper.
inline constexpr char MissingFromListNote[] = "  fehlt in der Liste";

// The rows of the exact listing, each made only when a view asks for it: the
// 6 561 cliques of a graph of 32 KiB names would otherwise be laid out whole,
// gigabytes of text, before the first of them is shown. A row names each member
// by its start and its end and is cut between members to the list's width.
class ExactCliqueRows : public QAbstractListModel {
 public:
  explicit ExactCliqueRows(QObject* parent) : QAbstractListModel(parent) {}

  // The cliques of listing, each marked where missing says so, to be cut to
  // width in metrics' font; listing must outlive the rows or the next Clear.
  void Show(const cliques::MaximalCliqueList& listing, std::vector<bool> missing,
            const QFontMetrics& metrics, int width);
  void Clear();
  // How many rows were made so far, each counted once.
  std::size_t RowsMade() const { return rowsMade_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QString Line(std::size_t row) const;

  const cliques::MaximalCliqueList* listing_ = nullptr;
  std::vector<bool> missing_;
  std::vector<QString> shownNames_;
  QFontMetrics metrics_{QFont()};
  int width_ = 0;
  mutable std::vector<bool> made_;
  mutable std::size_t rowsMade_ = 0;
};

// A list of rows with one current row, as the window's list box had it.
class RowListView : public QListView {
  Q_OBJECT

 public:
  explicit RowListView(QWidget* parent);
  void setModel(QAbstractItemModel* model) override;

  int count() const;
  int currentRow() const;
  // -1 for none.
  void setCurrentRow(int row);

 signals:
  void currentRowChanged(int row);
};

}  // namespace klikan
