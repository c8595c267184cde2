#pragma once
// Cell editors of TqdGrid: a line edit (digits, "." and "-" only in number
// and date columns) with the cell button of a lookup column. The first change
// the user types is reported to the grid: it starts the row edit. Typing
// stops at the column's input length.
#include <QStyledItemDelegate>

class TqdGridCells;

class TqdGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TqdGridDelegate(TqdGridCells *cells, QObject *parent);

    // Text cells are drawn directly (background, clipped single-line text),
    // which keeps scrolling a large grid quick; check boxes as Qt draws them.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // The line edit of an editor made here.
    static class QLineEdit *LineEditOf(QWidget *editor);
    // The key filter of number and date cells: digits, "." and "-"; control
    // characters keep their effect.
    static bool AcceptsChar(std::uint8_t dataType, QChar c);
    // The most characters a cell of the column takes while typing (0: no
    // limit): a text column's Length; a number column's whole digits, and a
    // point and its decimals when Length has a decimal digit (5.2: 8).
    static int InputLength(std::uint8_t dataType, double length);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TqdGridCells *m_grid;
};
