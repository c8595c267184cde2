/*
 * Reads and writes upload layouts as rows of B117, B118 and B119 that share the key DEVCDE and
 * DEVSLN. Adding a layout, saving a sample and deleting a layout each open a transaction, run
 * their statements and commit last, and a start or commit that fails becomes a NetError. Mapping
 * one field or setting one flag is a single statement without a transaction. Sample headings come
 * from a workbook first and reach the tables only through SaveSample.
 */
#include "screens/intake/layoutstore.h"

#include "core/data/kdm.h"
#include "core/framework/servertransaction.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"

namespace Layouts {

namespace {

[[noreturn]] void NoTransaction()
{
    throw Net::NetError(Net::NetError::ConnectionLost, "the transaction could not be started");
}

void CommitOrThrow(TServerTransaction &tr)
{
    if (!tr.Commit())
        throw Net::NetError(Net::NetError::ConnectionLost, "the transaction could not be committed");
}

} // namespace

// Keys that have no row leave their member at its default, and a layout value that is no number
// becomes 0.
Template ReadTemplate(Net::TRequest *db)
{
    const Net::DataSet rows = db->Open(QStringLiteral("SELECT CDEKEY, REMARK FROM J104 WHERE JOBCDE = 'Z-501'"));
    Template t;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString key = rows.text(r, 0);
        const QString value = rows.text(r, 1).trimmed();
        if (key == QLatin1String("TPLMALL"))
            t.mallName = value;
        else if (key == QLatin1String("TPLDEVCDE"))
            t.company = value;
        else if (key == QLatin1String("TPLDEVSLN"))
            t.layout = value.toInt();
    }
    return t;
}

// Counts on from the highest number, so gaps stay unused: layouts 1, 2 and 5 give 6.
int NextLayoutNo(Net::TRequest *db, const QString &company)
{
    const Net::DataSet rows =
        db->Open(QStringLiteral("SELECT IFNULL(MAX(DEVSLN), 0) + 1 FROM B117 WHERE DEVCDE = ?"), {company});
    return rows.rowCount() ? rows.text(0, 0).toInt() : 1;
}

int AddLayout(Net::TRequest *db, const QString &company, const QString &name, const QString &mallCode,
              const Template *copyFrom)
{
    TServerTransaction tr(db);
    if (!tr.Started())
        NoTransaction();
    // Read inside the transaction, so the number and the rows stored under it belong to one unit
    // of work.
    const int number = NextLayoutNo(db, company);
    db->Exec(QStringLiteral("INSERT INTO B117 (DEVCDE, DEVSLN, LAYNME, SHPCDE) VALUES (?, ?, ?, ?)"),
             {company, number, name, mallCode});
    if (copyFrom && !copyFrom->company.isEmpty()) {
        // The first two values are the new layout's key, the last two the key of the layout copied
        // from.
        db->Exec(QStringLiteral("INSERT INTO B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME, DELCDE) "
                                "SELECT ?, ?, MATCDE, EXLCDE, EXLNME, '' FROM B118 WHERE DEVCDE = ? AND DEVSLN = ?"),
                 {company, number, copyFrom->company, copyFrom->layout});
        db->Exec(QStringLiteral("INSERT INTO B119 (DEVCDE, DEVSLN, EXLSER, EXLCDE, EXLNME) "
                                "SELECT ?, ?, EXLSER, EXLCDE, EXLNME FROM B119 WHERE DEVCDE = ? AND DEVSLN = ?"),
                 {company, number, copyFrom->company, copyFrom->layout});
    }
    CommitOrThrow(tr);
    return number;
}

void SaveSample(Net::TRequest *db, const QString &company, int layout, const QList<SampleColumn> &columns,
                const std::function<void(int done)> &progress)
{
    TServerTransaction tr(db);
    if (!tr.Started())
        NoTransaction();
    // The old rows must go first: a sample of three columns saved over one of five would otherwise
    // keep rows 4 and 5.
    db->Exec(QStringLiteral("DELETE FROM B119 WHERE DEVCDE = ? AND DEVSLN = ?"), {company, layout});
    for (int i = 0; i < columns.size(); ++i) {
        db->Exec(QStringLiteral("INSERT INTO B119 (DEVCDE, DEVSLN, EXLSER, EXLCDE, EXLNME) VALUES (?, ?, ?, ?, ?)"),
                 {company, layout, i + 1, columns[i].letters, columns[i].heading});
        // Runs before the commit, so a full count does not yet mean that the sample is stored.
        if (progress)
            progress(i + 1);
    }
    CommitOrThrow(tr);
}

void MapField(Net::TRequest *db, const QString &company, int layout, const QString &field, const QString &letters,
              const QString &heading)
{
    db->Exec(QStringLiteral("REPLACE INTO B118 (DEVCDE, DEVSLN, MATCDE, EXLCDE, EXLNME, DELCDE) VALUES (?, ?, ?, ?, ?, '')"),
             {company, layout, field, letters, heading});
}

void UnmapField(Net::TRequest *db, const QString &company, int layout, const QString &field)
{
    db->Exec(QStringLiteral("DELETE FROM B118 WHERE DEVCDE = ? AND DEVSLN = ? AND MATCDE = ?"), {company, layout, field});
}

void DeleteLayoutRows(Net::TRequest *db, const QString &company, int layout, bool header)
{
    TServerTransaction tr(db);
    if (!tr.Started())
        NoTransaction();
    // Without `header` the B117 row stays, so the layout keeps its number and name and can take a
    // new mapping.
    if (header)
        db->Exec(QStringLiteral("DELETE FROM B117 WHERE DEVCDE = ? AND DEVSLN = ?"), {company, layout});
    db->Exec(QStringLiteral("DELETE FROM B118 WHERE DEVCDE = ? AND DEVSLN = ?"), {company, layout});
    db->Exec(QStringLiteral("DELETE FROM B119 WHERE DEVCDE = ? AND DEVSLN = ?"), {company, layout});
    CommitOrThrow(tr);
}

void SetLayoutFlag(Net::TRequest *db, const QString &company, int layout, const char *column, const QString &value)
{
    // Only the three flag columns; the name is never outside input.
    const QString name = QString::fromLatin1(column);
    // A column name cannot be bound as a parameter, so it becomes part of the statement text; the
    // values stay bound.
    Q_ASSERT(name == QLatin1String("PGAROO") || name == QLatin1String("FRTOUT") || name == QLatin1String("TYPE01"));
    db->Exec(QStringLiteral("UPDATE B117 SET %1 = ? WHERE DEVCDE = ? AND DEVSLN = ?").arg(name), {value, company, layout});
}

bool ReadSampleHeadings(const QString &path, QList<SampleColumn> *columns)
{
    // On failure `columns` keeps its former content, since it is cleared only after the workbook
    // has opened.
    const auto book = Sheet::readWorkbook(path);
    if (!book || !book->activeSheet())
        return false;
    const Sheet::Worksheet &sheet = *book->activeSheet();
    columns->clear();
    // Empty cells keep their place in the list, so position and letters always match the sheet;
    // column 27 is "AA".
    for (int c = 1; c <= sheet.lastColumn(); ++c) {
        QString text = Sheet::cellText(*book, sheet, 1, c, Sheet::TextRule::PlainShortYear).trimmed();
        // Trimmed again because blanks may stand inside the quotes; a cell holding only quotes
        // counts as empty.
        text = text.remove(QLatin1Char('"')).trimmed();
        if (text.isEmpty())
            text = QStringLiteral("공란");
        columns->append({c, TfKDM::ColIndexToLetters(c), text});
    }
    return true;
}

} // namespace Layouts
