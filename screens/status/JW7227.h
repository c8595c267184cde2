#pragma once
// TfJW7227 "공장출고예정일-[JW7227]": one factory-release date for every row
// selected on the status board, in selection order: the line's MAKDAT, the
// "33" event when the line has none, a change note when the date changed,
// and the row's cell. A past date stops the run at that row (rows done stay
// written). No transaction, as every edit of the board.
#include <QDialog>

class QPushButton;
class TqdCalEdit;
namespace Grid {
class View;
}

class TfJW7227 : public QDialog {
    Q_OBJECT
public:
    TfJW7227(QWidget *owner, Grid::View *board);

    // "등록": answers true when every selected row was written (the dialog closed).
    bool Save();

    TqdCalEdit *YEADAT_MR = nullptr;
    QPushButton *cxButton2 = nullptr, *cxButton1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Grid::View *m_board;
};
