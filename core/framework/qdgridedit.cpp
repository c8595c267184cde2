// TqdGrid: the editing cycle in the cells (row edit, cell edit, end of cell
// edit, undo, the offered new row), cell popups, code lookups and row checks.
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/qdgridhost.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdgriddelegate.h"
#include "core/framework/qdgridmodel.h"
#include "core/util/dates.h"
#include "core/util/gridexpr.h"
#include "platform/net/queryman.h"

#include <QLineEdit>
#include <QPointer>
#include <cmath>

namespace {

// The current row as the column formulas see it.
class GridRow : public TExprRow {
public:
    GridRow(const TqdGrid &grid, int r) : m_grid(grid), m_r(r) {}
    // colNo is 1-based. nullopt means there is no such column, while a row outside the column
    // gives an unassigned variant.
    std::optional<QVariant> cellByNo(int colNo) const override
    {
        if (colNo < 1 || colNo > m_grid.Buffer.size())
            return std::nullopt;
        return m_grid.Buffer[colNo - 1].value(m_r);
    }
    std::optional<QVariant> cellByField(const QString &fieldName) const override
    {
        const int c = m_grid.ColIndexByName(fieldName);
        if (c < 0)
            return std::nullopt;
        return m_grid.Buffer[c].value(m_r);
    }

private:
    const TqdGrid &m_grid;
    int m_r;
};

// The largest number an AutoSerial column of this Length may take: as many
// nines as its whole part, then a point and as many nines as its first
// decimal digit (3 gives 999, 5.2 gives 99999.99).
double LengthToMaxValue(double length)
{
    const int whole = int(std::floor(length));
    // Rounds the first decimal digit the way InputLength() does, so the limit and the typing
    // length agree: 5.2 gives two decimals.
    const int decimals = int(std::lround((length - whole) * 10)) % 10;
    QString text = whole > 0 ? QString(whole, QLatin1Char('9')) : QStringLiteral("0");
    if (decimals > 0)
        text += QLatin1Char('.') + QString(decimals, QLatin1Char('9'));
    return text.toDouble();
}

bool isBlank(const QVariant &v) { return !v.isValid() || v.toString().trimmed().isEmpty(); }

} // namespace

void TqdGrid::userChanged(int, int dataRow)
{
    // The editor reports every keystroke; only the first may take the snapshot, or undo would
    // return to a half-typed row.
    if (!RowEditing())
        startRowEdit(dataRow);
}

void TqdGrid::startRowEdit(int dataRow)
{
    if (!entryInGrid())
        return;
    bool cancel = false;
    if (OnStartRowEdit)
        OnStartRowEdit(this, dataRow, cancel);
    m_rowEditRow = dataRow;
    const TStateMode state = GetStateMode();
    // Every row edit starts from its own snapshot, the row before its first
    // change: what undo, cancel, the changed-key test and the keys of UPDATE
    // and DELETE read, whatever state an earlier row or the screen left.
    takeSnapshot(dataRow - 1);
    const TqdGridColAttr *col = m_colAttrs.GetItem(currentIndex().column());
    // Typing does not change an AutoSerial cell: it gets its snapshot value back, and the state
    // mode stays as it was.
    if (col && col->AutoSerial) {
        const int c = currentIndex().column();
        Buffer[c][dataRow - 1] = Snapshot.value(c);
        return;
    }
    // The single row of a grid in gmEdit counts as a new record when it is first typed in, unless
    // the grid type is gtEditNoInsert. In the other cases browsing turns into smEdit, and a state
    // already set, such as smInsert for an offered row, is kept.
    if (m_gridMode == gmEdit && m_rows == 1 && state == smBrowse) {
        if (m_gridAttr.GridType == gtEditNoInsert) {
            SetStateMode(smEdit);
        } else {
            SetStateMode(smInsert);
            m_gridMode = gmEditInsert;
        }
    } else if (state == smBrowse) {
        SetStateMode(smEdit);
    }
}

bool TqdGrid::cellEdited(int colNo, int dataRow, const QVariant &editorValue)
{
    // Returning false refuses the value: for an unknown column, an AutoSerial one, or one without
    // a buffer.
    const TqdGridColAttr *col = GetColAttr(colNo);
    const int c = colNo - 1, r = dataRow - 1;
    if (!col || col->AutoSerial || c >= Buffer.size())
        return false;
    // Columns are grown together, so that the row exists in all of them.
    if (Buffer[c].size() <= r)
        for (auto &b : Buffer)
            b.resize(r + 1);
    QString text = editorValue.toString();
    // Values are stored as text without their separators: "1,234" becomes "1234" and "2024-01-31"
    // becomes "20240131". Check boxes store "Y" or "N".
    switch (col->DataType) {
    case dttNumber: Buffer[c][r] = text.remove(QLatin1Char(',')); break;
    case dttDate: Buffer[c][r] = text.remove(QLatin1Char('-')); break;
    case dttCheck: Buffer[c][r] = editorValue.toInt() == 1 ? QStringLiteral("Y") : QStringLiteral("N"); break;
    default: Buffer[c][r] = text;
    }
    // The column right of a code column holds the code's name. It is blanked at once, as it
    // belongs to the old code; endCellEdit() looks up the new one.
    if (col->ColKind == 0 && col->PopKind == 1 && c + 1 < Cols()) {
        Buffer[c + 1][r] = QString();
        refreshCell(c + 1, r);
    }
    refreshCell(c, r);
    if (OnCellEdit)
        OnCellEdit(this, colNo, dataRow, true);
    return true;
}

void TqdGrid::endCellEdit(int colNo, int dataRow, bool &cancel)
{
    const TqdGridColAttr *col = GetColAttr(colNo);
    const int c = colNo - 1, r = dataRow - 1;
    if (!col || c >= Buffer.size() || r >= Buffer[c].size())
        return;
    QString t = Buffer[c][r].toString();
    const bool codeColumn = col->ColKind == 0 && col->PopKind == 1;
    // An emptied number cell becomes 0, in the text as well, so the number test further down
    // accepts it.
    if (col->DataType == dttNumber && t.trimmed().isEmpty()) {
        t = QStringLiteral("0");
        Buffer[c][r] = 0.0;
        refreshCell(c, r);
    }
    // An emptied code is allowed: its name goes too, and the return skips both the lookup and
    // OnEndCellEdit.
    if (codeColumn && t.isEmpty()) {
        if (c + 1 < Cols()) {
            Buffer[c + 1][r] = QString();
            refreshCell(c + 1, r);
        }
        return;
    }
    if (codeColumn && !col->PopupSql.isEmpty()) {
        // An empty name stands for an unknown code as well as for a failed query; both reject the
        // entry.
        const QString name = CheckPopupCode(connection(), col->PopupSql, dataRow, colNo);
        if (!name.isEmpty()) {
            if (c + 1 < Cols())
                SetCell(name, c + 1, r);
        } else {
            // The local text must be cleared too, or the text branch below would write the
            // rejected code back into the cell.
            t.clear();
            Buffer[c][r] = QString();
            if (c + 1 < Cols())
                SetCell(QString(), c + 1, r);
            refreshCell(c, r);
            // Cancelling keeps the editor open on the rejected code.
            cancel = true;
        }
    }
    if (col->DataType == dttNumber) {
        bool ok = false;
        QString(t).remove(QLatin1Char(',')).toDouble(&ok);
        // Text that is no number is replaced by 0 before the formulas run, so they do not compute
        // with it.
        if (!ok) {
            Buffer[c][r] = 0.0;
            refreshCell(c, r);
        }
        recomputeFormulas(c, r);
    } else if (col->DataType == dttText) {
        // A plain double quote is stored as its full-width form.
        t.replace(QLatin1Char('"'), QStringLiteral("＂"));
        SetCell(t, c, r);
    }
    // The handler sees cancel as the code check left it and may change it either way.
    if (OnEndCellEdit)
        OnEndCellEdit(this, colNo, dataRow, cancel);
}

void TqdGrid::recomputeFormulas(int c, int r)
{
    // Works from left to right on the live buffer, so the order of the columns matters when one
    // formula uses another's result. The edited column is skipped, which keeps the typed number
    // from being replaced by its own formula.
    for (int i = 0; i < Cols(); ++i) {
        const TqdGridColAttr *col = m_colAttrs.GetItem(i);
        if (i == c || col->DataType != dttNumber || col->Formula.isEmpty())
            continue;
        try {
            SetCell(CalcGridExpr(GridRow(*this, r), col->Formula), i, r);
        } catch (const std::exception &) {
            // A formula over a cell that holds no number yet keeps its value.
        }
    }
}

void TqdGrid::undoCellEdit(int colNo, int dataRow)
{
    const int c = colNo - 1, r = dataRow - 1;
    // The snapshot describes the row being edited, so without a row edit there is nothing to go
    // back to.
    if (!RowEditing() || c < 0 || c >= Buffer.size() || r >= Buffer[c].size())
        return;
    Buffer[c][r] = Snapshot.value(c);
    refreshCell(c, r);
}

void TqdGrid::undoRowEdit()
{
    // The row must be worked out before m_rowEditRow is cleared below; without a row edit the
    // current row is taken.
    const int r = (RowEditing() ? m_rowEditRow : CurrentDataRow()) - 1;
    if (r >= 0)
        for (int c = 0; c < Buffer.size(); ++c)
            if (r < Buffer[c].size())
                Buffer[c][r] = Snapshot.value(c);
    const TStateMode state = GetStateMode();
    m_rowEditRow = 0;
    // An offered new row is taken away altogether; removePendingRow() also frees the master and
    // returns to browsing.
    if (HasPendingRow()) {
        removePendingRow();
        return;
    }
    refreshRow(r);
    if (state != smBrowse) {
        enableMaster();
        SetStateMode(smBrowse);
    }
}

bool TqdGrid::endRowEdit()
{
    const int row = m_rowEditRow;
    // In browse mode nothing is left to save, so leaving the row needs no question and no handler.
    if (GetStateMode() == smBrowse) {
        m_rowEditRow = 0;
        return true;
    }
    bool cancel = false;
    if (OnEndRowEdit)
        OnEndRowEdit(this, row, cancel);
    // False tells the caller to stay on the row; m_rowEditRow is kept, so the edit goes on.
    if (cancel)
        return false;
    // The screen's handler saves the row it is left (PostRow / SaveRow end
    // the row edit); a row it neither saved nor refused is settled here.
    if (m_rowEditRow == row && GetStateMode() != smBrowse && !settleUnsavedRow(row))
        return false;
    m_rowEditRow = 0;
    if (m_gridAttr.GridType == gtEditNoInsert && row == m_rows)
        takeSnapshot(row - 1);
    return true;
}

// A row left unsaved: an edited row goes back to its snapshot; a typed new
// row is saved or dropped as the user answers (Cancel stays on the row).
bool TqdGrid::settleUnsavedRow(int dataRow)
{
    const int r = dataRow - 1;
    // Only the last row can be the offered one; any other row existed before the edit and can be
    // restored.
    if (!(HasPendingRow() && dataRow == m_rows)) {
        for (int c = 0; c < Buffer.size(); ++c)
            if (r < Buffer[c].size())
                Buffer[c][r] = Snapshot.value(c);
        m_rowEditRow = 0;
        refreshRow(r);
        enableMaster();
        SetStateMode(smBrowse);
        return true;
    }
    switch (ShowMsgDialog(QStringLiteral("입력한 행이 저장되지 않았습니다. 저장하시겠습니까?"), mtConfirmation,
                          mbYes | mbNo | mbCancel, window(), QStringLiteral("저장확인"))) {
    case mrYes:
        // PostRow() does the saving; when it fails, the user is told and stays on the row with the
        // typed values.
        if (PostRow())
            return true;
        ShowMsgDialog(QStringLiteral("데이타가 저장이 안되었습니다"), mtError, mbOK, window(),
                      QStringLiteral("저장확인"));
        return false;
    case mrNo:
        removePendingRow();
        return true;
    default:
        return false;
    }
}

void TqdGrid::appendPendingRow()
{
    const int old = m_rows;
    // The count changes inside the callback handed to the model, and rowCountChanged() fills the
    // row afterwards. With 3 rows, the new one has index 3.
    m_model->rowsAppended(old, old, [this, old] { m_rows = old + 1; });
    rowCountChanged(old, m_rows);
}

void TqdGrid::removePendingRow()
{
    // Only the offered new row goes: a loaded row is never cut here.
    const int old = m_rows;
    if (!HasPendingRow())
        return;
    m_rowEditRow = 0;
    // m_rows is lowered first because the columns are cut to it. Taking the minimum leaves a
    // shorter column as it is instead of growing it.
    m_model->rowsRemoved(old - 1, old - 1, [this, old] {
        m_rows = old - 1;
        for (auto &col : Buffer)
            col.resize(std::min<int>(int(col.size()), m_rows));
    });
    enableMaster();
    SetStateMode(smBrowse);
    if (OnRowCountChanged)
        OnRowCountChanged(this, old, m_rows);
}

void TqdGrid::rowCountChanged(int oldCount, int newCount)
{
    // Loading changes the row count as well, but its rows are not new entries and must not get
    // default values.
    if (m_loading || !entryInGrid() || m_gridAttr.EntryType == 4)
        return;
    // Only growth while the grid has the focus offers a row for entry; other changes are just
    // reported.
    if (m_focused && newCount == m_rows && newCount > oldCount) {
        const int r = m_rows - 1;
        for (auto &col : Buffer)
            col.resize(m_rows);
        for (int c = 0; c < Cols(); ++c) {
            const TqdGridColAttr *col = m_colAttrs.GetItem(c);
            // ColKind 5 number columns count on from the row above: after 7 comes 8, and the first
            // row gets 1.
            if (col->ColKind == 5 && col->DataType == dttNumber)
                Buffer[c][r] = r > 0 ? Buffer[c][r - 1].toInt() + 1 : 1;
            else if (col->DataType == dttText)
                Buffer[c][r] = QString();
            else if (col->DataType == dttNumber)
                Buffer[c][r] = 0.0;
        }
        for (int c = 0; c < Cols(); ++c) {
            const TqdGridColAttr *col = m_colAttrs.GetItem(c);
            if (!col->AutoSerial || !col->Visible || col->KeyKind != 0)
                continue;
            // The new row already holds its default here, which counts as 0 and so does not
            // disturb the search for the largest number.
            const double next = NextColumnSerial(c + 1, col->Length);
            if (next < 0) {
                // The column's numbers are used up: the row goes again.
                m_model->rowsRemoved(r, r, [this] {
                    m_rows -= 1;
                    for (auto &b : Buffer)
                        b.resize(std::max(1, m_rows));
                });
                // Leaves before the state changes to smInsert and before OnRowCountChanged, as no
                // row was added in the end.
                return;
            }
            Buffer[c][r] = SqlNumberText(next);
        }
        // A detail row carries its master's key.
        for (int c = 0; c < Cols(); ++c)
            if (m_colAttrs.GetItem(c)->KeyKind == 1)
                Buffer[c][r] = MasterKeyValue(m_colAttrs.GetItem(c)->FieldName);
        refreshRow(r);
        SetStateMode(smInsert);
        // Taken last, so the snapshot includes the defaults, serial numbers and master keys just
        // filled in.
        takeSnapshot(r);
    }
    if (OnRowCountChanged)
        OnRowCountChanged(this, oldCount, newCount);
}

double TqdGrid::NextColumnSerial(int colNo, double length) const
{
    const double limit = LengthToMaxValue(length);
    double largest = 0;
    const int c = colNo - 1;
    // Being const, this reads through the const column[r], so the scan does not give every loaded
    // cell a value of its own.
    if (c >= 0 && c < Buffer.size())
        for (qsizetype r = 0; r < Buffer[c].size(); ++r) {
            const QVariant &v = Buffer[c][r];
            // Blank cells count as 0, and values above the limit are passed over. With Length 3,
            // the values 5, 12 and 1000 give 13.
            const double d = isBlank(v) ? 0.0 : std::floor(v.toString().toDouble());
            if (d <= limit && d > largest)
                largest = d;
        }
    // -1 means used up: with Length 3, that is once 999 is taken. A Length of 0 has a limit of 0
    // and so never yields a number.
    return largest >= limit ? -1 : largest + 1;
}

bool TqdGrid::NewRecord()
{
    // Rows shown without any record behind them are dropped first, so that the new row becomes row
    // 1.
    if (m_recordCount == 0 && GetStateMode() != smInsert && m_rows > 0)
        setRows(0);
    setFocus();
    // Set by hand because rowCountChanged() fills a new row only when this is true.
    m_focused = true;
    // When a new row is already on offer, no second one is asked for.
    const bool offered = GetStateMode() == smInsert && m_rows > m_recordCount;
    if (!offered)
        for (int i = 0; i < Cols(); ++i) {
            const TqdGridColAttr *col = m_colAttrs.GetItem(i);
            // Entry starts in the first column the user can see and write to, one row past the
            // end.
            if (col->Visible && !col->ReadOnly) {
                GotoCell(i + 1, m_rows + 1);
                break;
            }
        }
    SetStateMode(smInsert);
    return true;
}

int TqdGrid::CancelEdit()
{
    setFocus();
    // The editor goes first, without committing, so its text cannot reach the buffer after the row
    // is restored. The qualified call skips any override in TqdGrid.
    if (m_editor)
        QTableView::closeEditor(m_editor, QAbstractItemDelegate::RevertModelCache);
    const TStateMode state = GetStateMode();
    // Must be read before m_rowEditRow is cleared.
    const int r = (RowEditing() ? m_rowEditRow : CurrentDataRow()) - 1;
    m_rowEditRow = 0;
    if (state == smInsert) {
        // Only a row beyond the loaded records is removed; a loaded row stays even in smInsert.
        if (m_rows > m_recordCount)
            removePendingRow();
    } else if (state == smEdit && r >= 0) {
        for (int c = 0; c < Buffer.size(); ++c)
            if (r < Buffer[c].size())
                Buffer[c][r] = Snapshot.value(c);
        refreshRow(r);
    }
    enableMaster();
    SetStateMode(smBrowse);
    return 1;
}

void TqdGrid::commitOpenEditor()
{
    if (!m_editor)
        return;
    // A copy is kept because committing runs the whole end-of-edit chain, during which m_editor
    // may change.
    QWidget *editor = m_editor;
    commitData(editor);
    // The flag asks for the editor to stay open after this commit; it counts once and is cleared
    // here.
    if (m_keepEditor)
        m_keepEditor = false;
    else
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TqdGrid::buttonClicked(int colNo, int dataRow)
{
    if (OnButtonClick)
        OnButtonClick(this, colNo, dataRow);
    // After the handler, the button does the same as F1 in the cell.
    cellPopup(QStringLiteral("F1"));
}

void TqdGrid::cellPopup(const QString &key)
{
    const int dataRow = CurrentDataRow(), colNo = CurrentDataCol();
    const TqdGridColAttr *col = GetColAttr(colNo);
    // F2 reaches this point too but opens nothing: only F1 on a ColKind 0 column does.
    if (!entryInGrid() || dataRow < 1 || !col || col->ColKind != 0 || key != QLatin1String("F1"))
        return;
    const int c = colNo - 1, r = dataRow - 1;
    // The popup is a window of its own: the cell editor loses the focus to it
    // and may be closed and freed before the popup answers.
    const QPointer<QLineEdit> edit = m_editor ? TqdGridDelegate::LineEditOf(m_editor) : nullptr;
    if (col->PopKind == 1) {
        // Table J104 is split by code kind: a CodeKind of "05" asks for "J104-05".
        const QString table = col->PopupTable == QLatin1String("J104") ? QStringLiteral("J104-") + col->CodeKind
                                                                        : col->PopupTable;
        QString code = edit ? edit->text() : CellText(colNo, dataRow), name;
        // A handler set on this grid wins over the shared hook. Mind the argument order: the
        // handler takes code then name, the hook name then code.
        const bool chosen = GridPopup ? GridPopup(this, table, code, name)
                          : LookupHooks().GridPopup
                              && LookupHooks().GridPopup(connection(), col->PopupSql, this, table, name, code);
        if (!chosen)
            return;
        // Starts the row edit before the cell changes, so that the snapshot still holds the old
        // code.
        userChanged(colNo, dataRow);
        SetCell(code, c, r);
        if (edit) {
            edit->setText(code);
            // Clears the typed mark, so closing the editor does not send the code through
            // cellEdited() again, which would blank the name set just below.
            edit->setProperty("tvChanged", false);
        }
        if (c + 1 < Cols())
            SetCell(name, c + 1, r);
    } else if (col->PopKind == 2) {
        QString picked;
        if (!LookupHooks().GridCalendarPopup || !LookupHooks().GridCalendarPopup(this, picked))
            return;
        userChanged(colNo, dataRow);
        SetCell(picked, c, r);
        if (edit) {
            // The editor shows the cell's display text and not the picked string itself.
            edit->setText(CellText(colNo, dataRow));
            edit->setProperty("tvChanged", false);
        }
    }
}

TqdGridLookupHooks &TqdGrid::LookupHooks()
{
    // One set of hooks serves all grids and is created on first use. Callers test a hook before
    // calling it, so an unset one turns its popup off.
    static TqdGridLookupHooks hooks;
    return hooks;
}

QString TqdGrid::CheckPopupCode(Net::TRequest *connection, const TLookupSql &lookupSql, int dataRow, int colNo)
{
    try {
        // Thrown to share the catch below: a missing connection or hook gives the same message and
        // empty result as a failed query.
        if (!connection || !LookupHooks().LookupName)
            throw std::runtime_error("no connection");
        return LookupHooks().LookupName(connection, lookupSql, CellText(colNo, dataRow));
    } catch (const std::exception &) {
        MessageBox(this, QStringLiteral("Popup Query Error!"), QString());
        return {};
    }
}

bool TqdGrid::validationMessage(int colNo, int dataRow, const QString &text, const QString &title)
{
    ShowMsgDialog(text, mtError, mbOK, window(), title);
    // Marks the jump back to the faulty cell as the grid's own, for just as long as the move
    // lasts.
    m_movingBack = true;
    setCurrentIndex(m_model->index(dataRow - 1, colNo - 1));
    m_movingBack = false;
    return false;
}

bool TqdGrid::ValidateRow(int dataRow)
{
    // Text still in an open editor must reach the buffer first, or the old value would be checked.
    commitOpenEditor();
    for (int i = 1; i <= Cols(); ++i) {
        const TqdGridColAttr *col = GetColAttr(i);
        if (!col)
            continue;
        const QString v = CellText(i, dataRow);
        // Codes are looked up again here, one query per filled code cell. The first failing column
        // ends the check, so the user sees one message at a time.
        if (col->ColKind == 0 && col->PopKind == 1 && !v.isEmpty() && !col->PopupSql.isEmpty()
            && CheckPopupCode(connection(), col->PopupSql, dataRow, i).isEmpty())
            return validationMessage(i, dataRow, col->Caption + QStringLiteral(" 칼럼의 코드값은 유효하지 않습니다."),
                                     QStringLiteral("코드Error"));
        if (col->ColKind == 0 && col->PopKind == 2 && !v.isEmpty() && !IsValidDate(v))
            return validationMessage(i, dataRow, col->Caption + QStringLiteral(" 칼럼의 날짜값은 유효하지 않습니다."),
                                     QStringLiteral("날짜Error"));
        // A hidden column is not demanded, since the user could not fill it in; blanks alone count
        // as empty.
        if (col->Required && col->Visible && col->DataType != dttCheck && v.trimmed().isEmpty())
            return validationMessage(i, dataRow, col->Caption + QStringLiteral(" 칼럼은 필수입력입니다."),
                                     QStringLiteral("필수입력Error"));
    }
    return true;
}
