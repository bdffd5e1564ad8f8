// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <array>

#include "game/board_geometry.h"

class TBoardNarration;

// The board area as screen readers see it: a table of BoardHeight rows and BoardWidth columns,
// one cell a position, told by TBoardNarration.
class TAccessibleBoard : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // `narration` is kept by reference and must outlive this object.
  TAccessibleBoard(QWidget* boardArea, const TBoardNarration& narration);
  ~TAccessibleBoard() override;

  // The cells read their names and the focused position through this.
  const TBoardNarration& Narration() const { return narration_; }

  QString text(QAccessible::Text t) const override;
  // The children are the cells alone, numbered by CellIndex; empty positions count too.
  int childCount() const override;
  // Makes the cell on the first request and returns the same one afterwards; null for an index
  // outside 0 to CellCount - 1.
  QAccessibleInterface* child(int index) const override;
  // The reverse of child(); -1 for anything that isn't a cell of this board.
  int indexOfChild(const QAccessibleInterface* child) const override;
  // Takes screen coordinates, as Qt passes them.
  QAccessibleInterface* childAt(int x, int y) const override;
  // The cell at the keyboard position, or null while the board area lacks the focus.
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // Null for a position off the board.
  QAccessibleInterface* cellAt(int row, int column) const override;
  // Cells can't be selected: the counts here are 0, the lists empty, and requests to select or
  // unselect are refused with false.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return BoardWidth; }
  int rowCount() const override { return BoardHeight; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Nothing to renew: the table's size is constant and a cell reads its texts anew at each
  // request.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  const TBoardNarration& narration_;
  // Made on first use; the cache of accessible objects owns them once they are registered.
  mutable std::array<QAccessible::Id, CellCount> cells_{};
};
