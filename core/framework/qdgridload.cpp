// TqdGrid: the row buffer, loading from a dataset, display, sorting by
// heading and the clipboard copy.
#include "core/framework/qdgridhost.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdgridmodel.h"
#include "core/framework/areastatements.h"
#include "platform/text/numberformat.h"
#include "platform/net/queryman.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <algorithm>
#include <numeric>

namespace {

// Qt keeps override cursors on a stack, so each constructor call needs its restore. The destructor
// gives it on every way out, also when one load runs inside another's scope.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

// False for the empty text as well, so an unset date never reaches the number mask. "20240115"
// passes, "2024-01-15" does not.
bool allDigits(const QString &s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar ch) { return ch.isDigit(); });
}

} // namespace

// Every column starts with one unset row, although the grid may show none. The buffer's length is
// therefore not the count of shown rows; m_rows is.
void TqdGrid::AllocBuffer()
{
    Buffer = QVector<TqdGridColumn>(Cols(), TqdGridColumn(1));
    Snapshot = QVector<QVariant>(Cols());
}

void TqdGrid::AppendBufferRow()
{
    for (auto &col : Buffer)
        col.append(QVariant());
}

// Called while m_rows still holds the count before the removal, because the columns are first cut
// to that length. The only row left is blanked and not removed, so a column keeps at least one
// row.
void TqdGrid::DeleteBufferRow(int r)
{
    if (!Buffer.isEmpty() && Buffer[0].size() == 1) {
        for (auto &col : Buffer)
            col[0] = QVariant();
        return;
    }
    for (auto &col : Buffer) {
        // With m_rows at 4 and 6 rows held, the two rows not yet shown are dropped first, and
        // removing row 1 then leaves 3. With m_rows at 0 the held length stands.
        const qsizetype rows = m_rows > 0 ? m_rows : col.size();
        col.resize(std::min(col.size(), rows));
        if (r < 0 || r >= col.size())
            continue;
        col.remove(r);
        // An unassigned value moving up becomes the empty text.
        for (qsizetype i = r; i < col.size(); ++i)
            if (!std::as_const(col)[i].isValid())
                col[i] = QString();
    }
}

void TqdGrid::ClearRows()
{
    // These two entry types, when no entry area is linked, keep one blank row on show.
    // m_recordCount stays 0 beside it, so the two counts differ here on purpose.
    const bool keepRow = (m_gridAttr.EntryType == etOutARec || m_gridAttr.EntryType == etOutBatch)
                         && !m_gridAttr.LinkWorkR;
    // Row edit numbers start at 1, so 0 means that no row is being edited.
    m_rowEditRow = 0;
    m_model->reset([this, keepRow] {
        m_recordCount = 0;
        AllocBuffer();
        m_rows = keepRow ? 1 : 0;
    });
}

// Unlike ClearRows, this leaves the snapshot alone, and in the entry types that keep rows it
// leaves m_rows alone too.
void TqdGrid::DeleteAllRows()
{
    const bool keepRows = (m_gridAttr.EntryType == etOutARec || m_gridAttr.EntryType == etOutBatch)
                          && !m_gridAttr.LinkWorkR;
    m_rowEditRow = 0;
    m_model->reset([this, keepRows] {
        m_recordCount = 0;
        for (auto &col : Buffer)
            col = TqdGridColumn(1);
        if (!keepRows)
            m_rows = 0;
    });
}

// Column and row count from 0 and are not checked, so both must lie inside the buffer.
void TqdGrid::SetCell(const QVariant &value, int c, int r)
{
    Buffer[c][r] = value;
    refreshCell(c, r);
}

QVariant TqdGrid::GetCell(int c, int r) const { return Buffer[c][r]; }

// A row appended to the buffer is unknown to the model until ShowBuffer or ShowAppended announces
// it, so a change in such a row sends no signal.
void TqdGrid::refreshCell(int c, int r)
{
    if (r < m_rows)
        m_model->cellChanged(r, c);
}

void TqdGrid::refreshRow(int r)
{
    if (r >= 0 && r < m_rows)
        m_model->rowChanged(r);
}

// The snapshot is the row as it was before an edit. KeyChanged compares against it, and BuildSql
// takes the WHERE keys of an edited row from it, so it must be taken before the cells change.
void TqdGrid::takeSnapshot(int r)
{
    Snapshot = QVector<QVariant>(Cols());
    for (int c = 0; c < Cols() && c < Buffer.size(); ++c)
        Snapshot[c] = Buffer[c].value(r);
}

// Both callers size the columns before this runs. Fields are matched by exact name, and the first
// match wins.
void TqdGrid::fillRows(Net::TQueryMan &ds, int firstRow, bool)
{
    // The cells read the fetched rows in place: the dataset shares them.
    const auto data = std::make_shared<const Net::DataSet>(ds.Data());
    const int n = data->rowCount();
    for (int c = 0; c < Cols(); ++c) {
        const TqdGridColAttr *col = m_colAttrs.GetItem(c);
        int field = -1;
        for (int i = 0; i < data->columnCount(); ++i)
            if (data->columns()[i].name == col->FieldName) {
                field = i;
                break;
            }
        TqdGridColumn &out = Buffer[c];
        if (col->ColKind == 5) {
            out.setRowNumbers(firstRow, n);
        } else if (field < 0) {
            // A column whose name is not in the dataset shows 0 or empty text in the new rows, so
            // a load does not fail on it.
            out.setConstant(col->DataType == dttNumber ? QVariant(0.0) : QVariant(QString()), firstRow, n);
        } else {
            out.setSource(data, field, col->DataType == dttNumber ? TqdGridColumn::Kind::Number
                                                                   : TqdGridColumn::Kind::Text,
                          firstRow);
        }
    }
}

// Takes row 0 as the current row: its snapshot, the first column that is not hidden, and the
// linked entry area all follow it. The state ends as browse even when there are no rows.
void TqdGrid::afterShow(int n)
{
    if (TqdGridHost *link = linkArea())
        link->SetRecordCount(n);
    if (n > 0) {
        takeSnapshot(0);
        for (int c = 0; c < Cols(); ++c)
            if (!isColumnHidden(c)) {
                setCurrentIndex(m_model->index(0, c));
                break;
            }
        RowToLinkWorkR(1);
    }
    SetStateMode(smBrowse);
}

// A null or inactive dataset leaves a cleared grid and returns 0. m_loading stays set, and
// m_focused off, until afterShow has moved the current cell.
int TqdGrid::LoadFromDataSet(Net::TQueryMan *dataSet)
{
    const bool focused = m_focused;
    m_focused = false;
    m_loading = true;
    WaitCursor wait;
    ClearRows();
    int n = 0;
    if (dataSet && dataSet->Active()) {
        n = dataSet->RecordCount();
        m_model->reset([this, n, dataSet] {
            m_rows = n;
            m_recordCount = n;
            // An empty result still keeps one buffer row, as AllocBuffer does.
            for (auto &col : Buffer)
                col.resize(std::max(n, 1));
            fillRows(*dataSet, 0, false);
        });
    }
    afterShow(n);
    m_loading = false;
    m_focused = focused;
    return n;
}

// Adds the rows below those on show without touching the current cell or the snapshot. A null,
// inactive or empty dataset changes nothing.
int TqdGrid::AppendFromDataSet(Net::TQueryMan *dataSet)
{
    if (!dataSet || !dataSet->Active())
        return m_rows;
    const int n = dataSet->RecordCount();
    if (n == 0)
        return m_rows;
    const int old = m_rows;
    m_loading = true;
    // With 50 rows shown and 20 fetched, rows 50 to 69 are announced. Resizing to old + n also
    // takes up the spare blank row of an empty grid, where old is 0.
    m_model->rowsAppended(old, old + n - 1, [this, old, n, dataSet] {
        for (auto &col : Buffer)
            col.resize(old + n);
        m_rows = old + n;
        m_recordCount = m_rows;
        fillRows(*dataSet, old, true);
    });
    m_loading = false;
    if (TqdGridHost *link = linkArea())
        link->SetRecordCount(m_recordCount);
    return m_rows;
}

// Takes the row count from the first buffer column, so rows put in with AppendBufferRow become
// visible here. The current cell goes back to the first row through afterShow.
int TqdGrid::ShowBuffer()
{
    WaitCursor wait;
    const int n = Buffer.isEmpty() ? 0 : int(Buffer[0].size());
    m_rowEditRow = 0;
    m_loading = true;
    m_model->reset([this, n] {
        m_rows = n;
        m_recordCount = n;
    });
    afterShow(n);
    m_loading = false;
    return n;
}

int TqdGrid::ShowAppended()
{
    const int n = Buffer.isEmpty() ? 0 : int(Buffer[0].size());
    // Only a plain growth can be announced as inserted rows: something is shown, the counts agree,
    // rows were added and no row is in edit. With 10 shown and 13 held, rows 10 to 12 are
    // announced, and the current cell stays.
    if (m_rows == 0 || m_recordCount != m_rows || n <= m_rows || m_rowEditRow != 0)
        return ShowBuffer();
    const int old = m_rows;
    m_model->rowsAppended(old, n - 1, [this, n] {
        m_rows = n;
        m_recordCount = n;
    });
    if (TqdGridHost *link = linkArea())
        link->SetRecordCount(n);
    return n;
}

QString TqdGrid::displayText(int c, int r) const
{
    const TqdGridColAttr *col = m_colAttrs.GetItem(c);
    // The kept blank row of an empty grid shows nothing while browsing. Once entry begins, the
    // same row shows its defaults, such as 0 in a number column.
    if (!col || (m_recordCount == 0 && GetStateMode() == smBrowse))
        return {};
    const QVariant v = c < Buffer.size() && r < Buffer[c].size() ? Buffer[c][r] : QVariant();
    QString text;
    switch (col->DataType) {
    case dttNumber: {
        if (!v.isValid()) {
            text = QStringLiteral("0");
            break;
        }
        const double d = v.toDouble();
        text = col->Mask.isEmpty() ? SqlNumberText(d) : FormatNumber(col->Mask, d);
        break;
    }
    case dttDate:
        text = v.toString();
        // A date held as digits, such as 20240115, goes through the mask as a number. Text that
        // already has separators is shown as it is.
        if (allDigits(text) && !col->Mask.isEmpty())
            text = FormatFloat(col->Mask, text.toDouble());
        break;
    case dttCheck:
        // The model ticks the box on exactly "1". An unset cell gives "0" and so stays unticked.
        text = v.toString() == QLatin1String("Y") ? QStringLiteral("1") : QStringLiteral("0");
        break;
    default:
        text = v.toString();
    }
    // The hook gets numbers that start at 1 and may replace the text. It runs each time a text is
    // asked for, also for the clipboard, and for a check column its answer decides the tick.
    if (OnCellLoaded) {
        QVariant shown = text;
        OnCellLoaded(const_cast<TqdGrid *>(this), c + 1, r + 1, shown);
        text = shown.toString();
    }
    return text;
}

QString TqdGrid::CellText(int colNo, int dataRow) const { return displayText(colNo - 1, dataRow - 1); }

// When this holds, the first column keeps its values in place while the other columns are
// reordered. One heading is pinned in both directions, the other only for an ascending sort.
bool TqdGrid::pinnedFirstColumn(bool descending) const
{
    const TqdGridColAttr *first = m_colAttrs.GetItem(0);
    if (!first || first->KeyKind == 0 || first->SaveKind != 2 || first->SortFlag != 1)
        return false;
    const QString heading = m_headings.value(0).trimmed();
    return heading == QStringLiteral("행번") || (!descending && heading == QStringLiteral("순번"));
}

// Sorts row numbers and not the rows, then applies that order to the columns. Keys 30, 10, 20
// ascending give the order 1, 2, 0. Rows with equal keys may land in any order, since std::sort is
// not stable.
void TqdGrid::SortColumn(int c, bool descending)
{
    if (c < 0 || c >= Buffer.size())
        return;
    const int n = int(Buffer[c].size());
    const bool numeric = m_colAttrs.GetItem(c)->DataType == dttNumber;
    const TqdGridColumn &key = Buffer[c];
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Each key is read once, not at every comparison.
    std::vector<double> numbers;
    std::vector<QString> texts;
    if (numeric) {
        numbers.reserve(size_t(n));
        for (int r = 0; r < n; ++r)
            numbers.push_back(key[r].toDouble());
    } else {
        texts.reserve(size_t(n));
        for (int r = 0; r < n; ++r)
            texts.push_back(key[r].toString());
    }
    auto less = [&](int a, int b) {
        if (numeric)
            return numbers[size_t(a)] < numbers[size_t(b)];
        return texts[size_t(a)] < texts[size_t(b)];
    };
    // Descending swaps the operands and does not negate the result: equal keys must compare false
    // both ways, or std::sort has undefined behaviour.
    std::sort(order.begin(), order.end(), [&](int a, int b) { return descending ? less(b, a) : less(a, b); });
    const int firstMoved = pinnedFirstColumn(descending) ? 1 : 0;
    for (int col = firstMoved; col < Buffer.size(); ++col)
        Buffer[col].reorder(order);
}

// The order matters: the sort reads the picture from before the click, then the picture moves on.
// From spNone the rows sort ascending and the mark becomes spDown; the next click sorts descending
// and sets spUp; the third leaves the rows and clears the mark.
void TqdGrid::headingClicked(int section)
{
    doHeadingUp(section + 1);
    doHeadingClick(section + 1);
}

void TqdGrid::doHeadingClick(int colNo)
{
    if (GetStateMode() != smBrowse || !SortEnabled || colNo < 1 || colNo > m_sortPictures.size())
        return;
    TSortPicture &p = m_sortPictures[colNo - 1];
    p = p == spNone ? spDown : p == spDown ? spUp : spNone;
    m_model->headingsChanged();
}

void TqdGrid::doHeadingUp(int colNo)
{
    const int held = Buffer.isEmpty() ? 0 : int(Buffer[0].size());
    if (held < 2 || GetStateMode() != smBrowse || !SortEnabled || colNo < 1 || colNo > m_sortPictures.size())
        return;
    for (int i = 0; i < m_sortPictures.size(); ++i)
        if (i != colNo - 1)
            m_sortPictures[i] = spNone;
    // ShowBuffer overwrites the snapshot with the first row, so the old one is kept here, both to
    // find the row again and to be put back.
    const QVector<QVariant> kept = Snapshot;
    const TSortPicture picture = m_sortPictures[colNo - 1];
    if (picture != spUp)
        SortColumn(colNo - 1, picture == spDown);
    // Read before ShowBuffer, which moves the current cell. Without a current cell the column is
    // -1, hence the floor of 0.
    const int column = std::max(0, currentIndex().column());
    ShowBuffer();
    Snapshot = kept;
    // m_rows stands for not found. The first row that equals the snapshot in every column is
    // taken.
    int found = m_rows;
    for (int r = 0; r < m_rows; ++r) {
        bool same = true;
        for (int c = 0; c < Cols() && same; ++c)
            same = Buffer[c].value(r) == kept.value(c);
        if (same) {
            found = r;
            break;
        }
    }
    if (found < m_rows) {
        // ShowBuffer has already cleared m_loading, so it is set again around this move.
        m_loading = true;
        setCurrentIndex(m_model->index(found, column));
        m_loading = false;
        scrollTo(m_model->index(found, column), PositionAtTop);
    }
    viewport()->update();
}

QString TqdGrid::ClipboardText() const
{
    // A tab or line break inside a cell would split it into further cells or rows when pasted, so
    // they are removed.
    auto clean = [](QString s) {
        s.remove(QLatin1Char('\r'));
        s.remove(QLatin1Char('\n'));
        s.remove(QLatin1Char('\t'));
        return s;
    };
    QString out;
    for (int i = 1; i <= Cols(); ++i)
        if (GetColAttr(i)->Visible)
            out += (i >= 2 ? QStringLiteral("\t") : QString()) + clean(m_headings.value(i - 1));
    out += QStringLiteral("\r\n");
    for (int r = 1; r <= m_rows; ++r) {
        for (int k = 1; k <= Cols(); ++k) {
            if (!GetColAttr(k)->Visible)
                continue;
            QString v = clean(CellText(k, r));
            if (v.isEmpty())
                v = QStringLiteral(" ");
            out += (k >= 2 ? QStringLiteral("\t") : QString()) + v;
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

void TqdGrid::CopyToClipboard()
{
    QClipboard *cb = QGuiApplication::clipboard();
    cb->clear();
    cb->setText(ClipboardText());
}
