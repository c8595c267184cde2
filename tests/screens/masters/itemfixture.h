#pragma once
// Companies of the test's own in I101 (codes with a prefix of the test) and a
// clean slate of their rows in E101, E102, J713, T101 and B005, on a
// middleware connection of the test's own; the data module fKDM on another.
// Workbooks for the uploads are written by our own writer into a temporary folder.
#include "core/dialogs/msgdialog.h"
#include "platform/sheet/celltext.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "testdesk.h"

#include <QTemporaryDir>

#define ITEMS_REQUIRE_SERVICES() TALVORIN_QREQUIRE_SERVICES()

class ItemFixture : public ScreenFixture {
public:
    explicit ItemFixture(QString prefix) : m_prefix(std::move(prefix)) { clear(); }
    // Never throws: a failed clean-up is reported and the next test's set-up clears again.
    ~ItemFixture() { TestDb::quietly("item fixture rows", [this] { clear(); }); }

    QString code(const char *suffix) const { return m_prefix + QString::fromLatin1(suffix); }
    void company(const char *suffix, const QString &name, const char *kind)
    {
        TestDb::exec(db, QStringLiteral("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES (?, ?, ?, ?)"),
                {code(suffix), code(suffix), name, QString::fromLatin1(kind)});
    }
    // A workbook by our writer: `rows` from row 1, every cell a text unless it
    // parses as a number and `numbers` is set.
    QString workbook(const char *name, const QList<QStringList> &rows, bool numbers = false)
    {
        Sheet::Workbook book;
        Sheet::Worksheet &s = book.addSheet(QStringLiteral("Sheet1"));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                bool ok = false;
                const double v = rows[r][c].toDouble(&ok);
                if (rows[r][c].isEmpty())
                    continue;
                if (numbers && ok)
                    s.setNumber(r + 1, c + 1, v);
                else
                    s.setText(r + 1, c + 1, rows[r][c]);
            }
        const QString path = dir.filePath(QString::fromLatin1(name));
        if (!Sheet::writeWorkbook(book, path, Sheet::formatForFileName(path)))
            qFatal("cannot write %s", name);
        return path;
    }

    QTemporaryDir dir;

private:
    void clear()
    {
        const QString like = m_prefix + QStringLiteral("%");
        for (const char *sql : {"DELETE FROM E101 WHERE WONCUS LIKE ? OR CUSCDE LIKE ?",
                                "DELETE FROM E102 WHERE CUSCDE LIKE ? OR SHPCDE LIKE ?",
                                "DELETE FROM J713 WHERE CUSCDE LIKE ? OR BAESAB LIKE ?",
                                "DELETE FROM T101 WHERE DEVCDE LIKE ? OR BASCDE LIKE ?",
                                "DELETE FROM B005 WHERE CUSCDE LIKE ? OR OPTNME LIKE ?",
                                "DELETE FROM L005 WHERE CUSCDE LIKE ? OR DEVCDE LIKE ?",
                                "DELETE FROM I101 WHERE SAUPNM LIKE ? OR SABUNN LIKE ?"})
            TestDb::exec(db, QString::fromLatin1(sql), {like, like});
    }
    QString m_prefix;
};

inline void signIn(const QString &kind, const QString &company = {}, const QString &companyName = {})
{
    Session.UserId = QStringLiteral("tvitems");
    Session.UserKind = kind;
    Session.CompanyCode = company;
    Session.CompanyName = companyName;
    Session.LastCaption = QStringLiteral("품목");
}
