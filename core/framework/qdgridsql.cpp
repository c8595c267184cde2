// TqdGrid: the statements of the current row (INSERT, UPDATE, DELETE and the
// duplicate test, every value bound), the saves built on them, and the entry
// of rows through a linked data area.
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdgridhost.h"
#include "core/framework/qdboundedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdgridmodel.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/servertransaction.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"

#include <QGuiApplication>

namespace {

// Kinds 0 and 1 both identify the row in WHERE, while KeyChanged looks at kind 0 only.
bool isKey(const TqdGridColAttr *col) { return col->KeyKind <= 1; }

// A cell as a statement value: a number column's number, a date's eight
// digits, a check box's "Y" or "N", any other column's text.
QVariant statementValue(const TqdGridColAttr *col, const QVariant &v)
{
    switch (col->DataType) {
    case dttNumber: return v.toString().remove(QLatin1Char(',')).trimmed().toDouble();
    case dttDate: return v.toString().remove(QLatin1Char('-')).trimmed();
    case dttCheck: return v.toString() == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N");
    // An unset cell is sent as empty text, not as NULL.
    default: return v.isValid() ? v.toString() : QString();
    }
}

} // namespace

// The navigator's connection, which the grid shares with its parent area.
Net::TRequest *TqdGrid::connection() const { return m_parentArea ? m_parentArea->Connection() : nullptr; }

// Counts from 0. The row in edit goes before the current row, and a negative result means there is
// no row to work on.
int TqdGrid::statementRow() const { return (RowEditing() ? m_rowEditRow : CurrentDataRow()) - 1; }

// Writes the defaults into the buffer itself, so the grid and the snapshot taken after a save hold
// what was stored. Only columns of SaveKind 0 are filled.
void TqdGrid::normaliseRow(int r)
{
    for (int c = 0; c < Cols() && c < Buffer.size(); ++c) {
        const TqdGridColAttr *col = m_colAttrs.GetItem(c);
        if (col->SaveKind != 0 || r < 0 || r >= Buffer[c].size())
            continue;
        QVariant &v = Buffer[c][r];
        if (col->DataType == dttNumber && (!v.isValid() || v.toString().trimmed().isEmpty()))
            v = 0.0;
        else if (!v.isValid())
            v = QString();
    }
}

// Reads the row and the state at the moment of the call, so it must run before the state changes
// or the row leaves the buffer. Without a row the statement is empty, which execStatement and
// TestKey treat as failure.
TqdStatement TqdGrid::BuildSql(int kind) const
{
    TqdStatement st;
    const int r = statementRow();
    if (r < 0)
        return st;
    const bool editing = GetStateMode() == smEdit;
    auto cell = [&](int c) { return statementValue(m_colAttrs.GetItem(c), Buffer[c].value(r)); };
    auto before = [&](int c) { return statementValue(m_colAttrs.GetItem(c), Snapshot.value(c)); };
    // Keys of UPDATE and DELETE: the stored row is the one before the edit.
    auto keyConditions = [&] {
        QStringList conds;
        for (int c = 0; c < Cols(); ++c) {
            const TqdGridColAttr *col = m_colAttrs.GetItem(c);
            // If a key was edited from 5 to 7, the condition still binds 5 while the SET part
            // binds 7. Outside the edit state the cell itself is the stored value.
            if (col->SaveKind == 0 && isKey(col))
                conds << col->FieldName + QLatin1Char('=') + st.Bind(editing ? before(c) : cell(c));
        }
        return conds.join(QStringLiteral(" and "));
    };
    switch (kind) {
    case skInsert: {
        QStringList cols, vals;
        for (int c = 0; c < Cols(); ++c)
            if (m_colAttrs.GetItem(c)->SaveKind == 0) {
                cols << m_colAttrs.GetItem(c)->FieldName;
                vals << st.Bind(cell(c));
            }
        st.Sql = QStringLiteral("INSERT INTO ") + m_tableName + QStringLiteral(" (") + cols.join(QLatin1Char(','))
                 + QStringLiteral(") VALUES(") + vals.join(QLatin1Char(',')) + QLatin1Char(')');
        break;
    }
    case skUpdate: {
        QStringList sets;
        for (int c = 0; c < Cols(); ++c)
            if (m_colAttrs.GetItem(c)->SaveKind == 0)
                sets << m_colAttrs.GetItem(c)->FieldName + QLatin1Char('=') + st.Bind(cell(c));
        // The SET values are bound before keyConditions binds its own, in the same order as they
        // stand in the text.
        st.Sql = QStringLiteral("UPDATE ") + m_tableName + QStringLiteral(" SET ") + sets.join(QLatin1Char(','));
        st.Sql += QStringLiteral(" WHERE ") + keyConditions();
        break;
    }
    case skDelete:
        // A row still being inserted is not in the table yet, so there is nothing to delete.
        if (GetStateMode() == smInsert)
            return {};
        st.Sql = QStringLiteral("DELETE FROM ") + m_tableName + QStringLiteral("  WHERE ");
        st.Sql += keyConditions();
        break;
    // Asks for the key as it is now in the cells, not for the one before the edit. It takes key
    // columns of every SaveKind, unlike the WHERE of UPDATE and DELETE, and trims text keys.
    case skKeyTest: {
        st.Sql = QStringLiteral("Select * From ") + m_tableName + QStringLiteral(" Where");
        bool first = true;
        for (int c = 0; c < Cols(); ++c) {
            const TqdGridColAttr *col = m_colAttrs.GetItem(c);
            if (!isKey(col))
                continue;
            QVariant v = cell(c);
            if (col->DataType == dttText)
                v = v.toString().trimmed();
            st.Sql += (first ? QString() : QStringLiteral(" and")) + QLatin1Char(' ') + col->FieldName
                      + QStringLiteral(" = ") + st.Bind(v);
            first = false;
        }
        break;
    }
    default:
        break;
    }
    return st;
}

// True means the statement ran, not that it touched a row; a caller that needs to know passes
// affected. That count is left unset on failure, so callers start it at 0.
bool TqdGrid::execStatement(const TqdStatement &st, int, qint64 *affected) const
{
    Net::TRequest *conn = connection();
    if (!conn || st.IsEmpty())
        return false;
    try {
        Net::TQueryMan q(conn);
        st.ApplyTo(q);
        q.ExecSQL();
        if (affected)
            *affected = q.RowsAffected();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// A test that could not be made is Failed and not Free, so SaveRow stops and does not insert on an
// unanswered question.
TqdKeyTest TqdGrid::TestKey() const
{
    Net::TRequest *conn = connection();
    const TqdStatement st = BuildSql(skKeyTest);
    if (!conn || st.IsEmpty())
        return TqdKeyTest::Failed;
    try {
        Net::TQueryMan q(conn);
        st.ApplyTo(q);
        q.Open();
        return q.RecordCount() > 0 ? TqdKeyTest::Found : TqdKeyTest::Free;
    } catch (const std::exception &) {
        return TqdKeyTest::Failed;
    }
}

// Both sides are compared as statement values, so "1,000" against 1000 is no change. Without a row
// the answer is false.
bool TqdGrid::KeyChanged() const
{
    const int r = statementRow();
    for (int c = 0; c < Cols() && r >= 0; ++c) {
        const TqdGridColAttr *col = m_colAttrs.GetItem(c);
        if (col->KeyKind == 0 && statementValue(col, Buffer[c].value(r)) != statementValue(col, Snapshot.value(c)))
            return true;
    }
    return false;
}

// The server counts only rows whose values changed: an UPDATE that found its
// row but wrote the same values reports none. Zero is a failure unless the
// key stayed and the row is there.
bool TqdGrid::updateRow()
{
    qint64 affected = 0;
    if (!execStatement(BuildSql(skUpdate), skUpdate, &affected))
        return false;
    if (affected > 0)
        return true;
    // With a changed key, a row found under the new key may be another one, so it would prove
    // nothing about this update.
    if (GetStateMode() == smEdit && KeyChanged())
        return false;
    return TestKey() == TqdKeyTest::Found;
}

// A changed key: the old row deleted and the new one inserted as one unit
// (run again after a conflict with another writer).
bool TqdGrid::replaceRow()
{
    return TServerTransaction::Run(connection(), [this] {
        qint64 deleted = 0;
        // The DELETE uses the snapshot's key and the INSERT the cells, which needs the edit state.
        // If the old row is already gone, deleted is 0 and nothing is inserted. No grid state
        // changes here, so a second run builds the same statements.
        return execStatement(BuildSql(skDelete), skDelete, &deleted) && deleted > 0
            && execStatement(BuildSql(skInsert), skInsert);
    });
}

void TqdGrid::removeRow(int r)
{
    if (r < 0 || r >= m_rows)
        return;
    m_rowEditRow = 0;
    // DeleteBufferRow trims to m_rows, so the count may drop only after it. The record count stops
    // at 0, because a kept blank row can be on show with no record behind it.
    m_model->rowsRemoved(r, r, [this, r] {
        DeleteBufferRow(r);
        m_rows -= 1;
        m_recordCount = std::max(0, m_recordCount - 1);
    });
    if (TqdGridHost *link = linkArea())
        link->SetRecordCount(m_recordCount);
}

// Runs the statement without a duplicate test. After an insert or update, ending the row edit is
// left to the caller; a delete finishes the change of state itself.
bool TqdGrid::ExecuteSql(int kind)
{
    // Taken first, because removeRow clears the row edit number from which it may come.
    const int r = statementRow();
    switch (kind) {
    case skInsert:
        normaliseRow(r);
        if (!execStatement(BuildSql(skInsert), skInsert))
            return false;
        ++m_recordCount;
        return true;
    case skUpdate:
        normaliseRow(r);
        return updateRow();
    case skDelete: {
        const TStateMode state = GetStateMode();
        if (state == smInsert || !execStatement(BuildSql(skDelete), skDelete))
            return false;
        // The row is gone from the table: it leaves the grid too, also when
        // it was being edited.
        removeRow(r);
        if (state == smEdit) {
            enableMaster();
            SetStateMode(smBrowse);
        }
        // Another row is now current, and the next edit needs that row's stored keys in the
        // snapshot.
        if (m_rows > 0)
            takeSnapshot(std::max(0, CurrentDataRow() - 1));
        return true;
    }
    default:
        return false;
    }
}

// A saved row: the row edit ends and the snapshot is the stored row.
bool TqdGrid::rowSaved(int r)
{
    m_rowEditRow = 0;
    takeSnapshot(r);
    SetStateMode(smBrowse);
    enableMaster();
    return true;
}

bool TqdGrid::PostRow()
{
    // The text in an open editor must reach the buffer before the row is read.
    commitOpenEditor();
    const TStateMode state = GetStateMode();
    if (state == smBrowse)
        return false;
    const int r = statementRow();
    // A changed key goes through the plain UPDATE here, without the key test and the replacement
    // that SaveRow makes. On failure the row stays in edit.
    if (!ExecuteSql(state == smInsert ? skInsert : skUpdate))
        return false;
    return rowSaved(r);
}

bool TqdGrid::SaveRow(int kind)
{
    // Set again only when the key is already taken, so a caller can tell that refusal from other
    // failures.
    m_keyRefused = false;
    commitOpenEditor();
    const int r = statementRow();
    if (r < 0)
        return false;
    normaliseRow(r);
    // Worked out once, before any statement runs. It decides both whether the key is tested and
    // whether the row is replaced or updated.
    const bool changedKey = kind == skUpdate && KeyChanged();
    if (kind == skInsert || changedKey) {
        switch (TestKey()) {
        case TqdKeyTest::Found:
            ShowMsgDialog(QStringLiteral("이미 입력된 데이타가 존재합니다..."), mtWarning, mbOK, window(),
                          QStringLiteral("중복체크"));
            m_keyRefused = true;
            return false;
        case TqdKeyTest::Failed: return false;
        case TqdKeyTest::Free: break;
        }
    }
    if (kind == skInsert) {
        if (!execStatement(BuildSql(skInsert), skInsert))
            return false;
        ++m_recordCount;
    } else if (changedKey ? !replaceRow() : !updateRow()) {
        return false;
    }
    return rowSaved(r);
}

void TqdGrid::DeleteRecord()
{
    if (!ExecuteSql(skDelete))
        return;
    // Removing the last row takes the master's record with it. The count is already the one after
    // the removal.
    if (m_recordCount == 0 && m_masterArea && m_masterArea->ExecuteKind(skDelete))
        SetStateMode(smBrowse);
}

// Gives the first key edit with this field name, numbers written as for a statement. Empty text
// stands for no master area as well as for no match.
QString TqdGrid::MasterKeyValue(const QString &fieldName) const
{
    if (!m_masterArea)
        return {};
    for (TqdBoundEdit *e : m_masterArea->KeyEdits())
        if (e->HasAttribute() && e->Binding().FieldName == fieldName) {
            const QVariant v = e->CurrentValue();
            return e->EditKind() == TqdEditKind::Number ? SqlNumberText(v.toDouble()) : v.toString();
        }
    return {};
}

// The row number starts at 1, and smaller ones are ignored. Grids edited in their own cells have
// no entry area to fill. Every edit bound to the column's field is loaded, also when several share
// one field.
void TqdGrid::RowToLinkWorkR(int dataRow)
{
    TqdGridHost *link = linkArea();
    if (!link || m_gridAttr.EntryType == etInCell || m_gridAttr.EntryType == etInGrid || dataRow < 1)
        return;
    const QList<TqdBoundEdit *> edits = link->Edits();
    for (int c = 0; c < Cols(); ++c)
        for (TqdBoundEdit *e : edits)
            if (e->Binding().FieldName == m_colAttrs.GetItem(c)->FieldName)
                e->LoadValue(Buffer[c].value(dataRow - 1));
    SetStateMode(smBrowse);
}

int TqdGrid::PostFromArea(QWidget *areaWidget)
{
    TqdGridHost *area = AsGridHost(areaWidget);
    if (!area)
        return m_recordCount;
    const TStateMode state = area->GetStateMode();
    int target = CurrentDataRow() - 1;
    // An area in browse state means its record is gone, so the current row leaves the grid. The
    // row above takes over: removing index 3 shows index 2, and removing index 0 shows the new
    // first row.
    if (state == smBrowse) {
        if (target >= 0) {
            removeRow(target);
            if (m_rows > 0) {
                const int shown = std::max(0, target - 1);
                RowToLinkWorkR(shown + 1);
                selectRow(shown);
            }
        }
        viewport()->update();
        return m_recordCount;
    }
    if (state == smInsert) {
        // With no records the buffer may still hold its blank row, so the new record goes into row
        // 0 and is not added below an empty line.
        if (Buffer.isEmpty() || Buffer[0].isEmpty() || m_recordCount == 0) {
            for (auto &col : Buffer)
                col.resize(1);
            target = 0;
        } else {
            AppendBufferRow();
            target = int(Buffer[0].size()) - 1;
        }
        // With 7 records the new row gets number 8; m_recordCount is raised only later, in the
        // reset.
        if (m_colAttrs.Count() > 0 && m_colAttrs.GetItem(0)->ColKind == 5)
            Buffer[0][target] = m_recordCount + 1;
    }
    if (target < 0)
        return m_recordCount;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (TqdBoundEdit *e : area->Edits()) {
        const int c = ColIndexByName(e->Binding().FieldName);
        // Edits without a column in this grid are passed over.
        if (c < 0 || target >= Buffer[c].size())
            continue;
        const QVariant v = e->CurrentValue();
        Buffer[c][target] = e->EditKind() == TqdEditKind::Number ? QVariant(v.toDouble()) : QVariant(v.toString());
    }
    const int n = int(Buffer[0].size());
    m_model->reset([this, n] {
        m_rows = n;
        m_recordCount = n;
    });
    if (TqdGridHost *link = linkArea())
        link->SetRecordCount(n);
    // Follows the reset, which drops the current cell. The snapshot takes the values just written,
    // and selectRow makes the row current again.
    takeSnapshot(target);
    RowToLinkWorkR(target + 1);
    selectRow(target);
    viewport()->update();
    QGuiApplication::restoreOverrideCursor();
    return m_recordCount;
}
