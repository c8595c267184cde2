#pragma once
// What the grid's table model and cell delegate see of the grid: its rows,
// columns and display texts, and the editing cycle their cell edits report
// to. TqdGrid implements this and owns the model and the delegate; they call
// back through it only, so neither depends on the grid.
#include "core/util/colors.h"

#include <QString>
#include <QVariant>
#include <cstdint>

class QWidget;
class TqdGridColAttr;

enum TSortPicture : std::uint8_t { spNone, spDown, spUp };

class TqdGridCells {
public:
    // Rows and columns shown; a column's record (0-based, null when none).
    virtual int CellRows() const = 0;
    virtual int CellCols() const = 0;
    virtual const TqdGridColAttr *CellColumn(int c) const = 0;
    // The display text of buffer column c, row r (0-based).
    virtual QString CellDisplay(int c, int r) const = 0;
    // The colours of buffer column c, row r (0-based): background and font
    // colour come in as the column's (clNone: the view's own) and go out as
    // the cell is to be painted.
    virtual void CellColours(int c, int r, TColor &background, TColor &foreground) const = 0;
    // A column's heading and sort picture (0-based).
    virtual QString CellHeading(int c) const = 0;
    virtual TSortPicture CellSortPicture(int c) const = 0;
    // True when the grid takes entry in its cells (an editing grid mode).
    virtual bool CellsEditable() const = 0;
    // The current column (0-based, -1 when none).
    virtual int CellCurrentColumn() const = 0;
    // The editing cycle (column numbers and data rows 1-based): the user's
    // first change of a cell, the editor's value taken, the end of the edit
    // (cancel keeps the editor), the cell button, F1/F2, an editor opened.
    virtual void CellUserChanged(int colNo, int dataRow) = 0;
    virtual bool CellEdited(int colNo, int dataRow, const QVariant &value) = 0;
    virtual void CellEditEnded(int colNo, int dataRow, bool &cancel) = 0;
    virtual void CellButtonClicked(int colNo, int dataRow) = 0;
    virtual void CellPopupKey(const QString &key) = 0;
    virtual void CellEditorOpened(QWidget *editor) = 0;

protected:
    ~TqdGridCells() = default;
};
