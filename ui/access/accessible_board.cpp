// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/access/accessible_board.h"

#include "ui/access/board_narration.h"
#include "ui/texts/narration_texts.h"

namespace {

// One position of the board; it has no object of its own.
class TAccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // Keeps a reference to the board, so a cell must not outlive it; the board's destructor sees to
  // that.
  TAccessibleCell(TAccessibleBoard& board, TBoardPosition at) : board_(board), at_(at) {}

  bool isValid() const override { return board_.isValid(); }
  // Without an object a cell can't be the source of an event; TBoardNarration::Send names the
  // board area and the cell's index instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_.window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return &board_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::Cell; }
  // The cast to the base matters: Qt takes the returned void* as a table cell interface, which
  // lies at another address than the cell's first base. TAccessibleBoard::indexOfChild relies on
  // this answer as well.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return board_.Narration().CellName(at_);
    if (t == QAccessible::Description) return TBoardNarration::CellDescription(at_);
    return {};
  }

  QRect rect() const override {
    const TPixel corner = TileCorner(at_);
    // TileCorner counts from the board area's corner, while Qt expects screen coordinates, so the
    // board's place on the screen is added.
    return QRect(corner.X, corner.Y, TileSize, TileSize).translated(board_.rect().topLeft());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    // Both must hold: the board area has the focus and the keyboard position is this cell.
    // Otherwise a cell would claim the focus while another widget has it.
    state.focused = board_.state().focused && board_.Narration().Focus() == at_;
    return state;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return at_.Col; }
  int rowIndex() const override { return at_.Row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return &board_; }

 private:
  TAccessibleBoard& board_;
  const TBoardPosition at_;
};

}  // namespace

TAccessibleBoard::TAccessibleBoard(QWidget* boardArea, const TBoardNarration& narration)
    : QAccessibleWidget(boardArea, QAccessible::Pane), narration_(narration) {}

TAccessibleBoard::~TAccessibleBoard() {
  // The cells point back to this board, so they leave the cache with it. An id of 0 marks a cell
  // that was never asked for.
  for (const QAccessible::Id id : cells_)
    if (id) QAccessible::deleteAccessibleInterface(id);
}

QString TAccessibleBoard::text(QAccessible::Text t) const {
  // The help text describes the table as a whole; its other texts come from the widget.
  if (t == QAccessible::Description) return TNarrationTexts::Help();
  return QAccessibleWidget::text(t);
}

int TAccessibleBoard::childCount() const { return CellCount; }

QAccessibleInterface* TAccessibleBoard::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // A reference into the array, so the id stored below is found by the next call.
  QAccessible::Id& id = cells_[index];
  if (!id) {
    // This method is const, but a cell hands the board out as its non-const parent.
    auto* self = const_cast<TAccessibleBoard*>(this);
    // Registering passes ownership to Qt's cache and gives the id by which the destructor removes
    // the cell.
    id = QAccessible::registerAccessibleInterface(new TAccessibleCell(*self, CellAtIndex(index)));
  }
  return QAccessible::accessibleInterface(id);
}

int TAccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
  // tableCellInterface() isn't const in Qt, hence the cast; null stays null.
  const QAccessibleTableCellInterface* cell =
      child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
  // Rejects null, objects that are no cells and cells of another table, whose position would
  // otherwise pass for one here.
  if (!cell || child->parent() != this) return -1;
  // A position is written column first, whereas cellAt takes the row first; swapping them would
  // name another cell.
  return CellIndex({cell->columnIndex(), cell->rowIndex()});
}

QAccessibleInterface* TAccessibleBoard::childAt(int x, int y) const {
  // Readers ask in screen coordinates; TileAt wants pixels of the board area. A point on no tile
  // gives null.
  const QPoint pixel = QPoint(x, y) - rect().topLeft();
  const std::optional<TBoardPosition> at = TileAt({pixel.x(), pixel.y()});
  return at ? cellAt(at->Row, at->Col) : nullptr;
}

QAccessibleInterface* TAccessibleBoard::focusChild() const {
  // While the focus is elsewhere the keyboard position still exists, but it isn't reported.
  if (!state().focused) return nullptr;
  const TBoardPosition at = narration_.Focus();
  return cellAt(at.Row, at.Col);
}

void* TAccessibleBoard::interface_cast(QAccessible::InterfaceType type) {
  // The table is a second base, so it needs its own cast; other interfaces are left to the widget.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* TAccessibleBoard::cellAt(int row, int column) const {
  // Checked before the index is formed, since a column or row out of range could still yield the
  // index of some other cell.
  if (!OnBoard({column, row})) return nullptr;
  return child(CellIndex({column, row}));
}
