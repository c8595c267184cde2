#pragma once
// Companies of the test's own in I101 (codes with the test's prefix) and a
// clean slate of their receipts in L115, on a middleware connection of the
// test's own; the data module fKDM on another. Workbooks are written by our
// own writer into a temporary folder.
#include "platform/sheet/celltext.h"
#include "platform/sheet/workbook.h"
#include "platform/sheet/writer.h"
#include "testdesk.h"

#include <QTemporaryDir>

class ServiceFixture : public ScreenFixture {
public:
    explicit ServiceFixture(QString prefix) : m_prefix(std::move(prefix)) { clear(); }
    ~ServiceFixture() { TestDb::quietly("receipt fixture rows", [this] { clear(); }); }

    QString code(const char *suffix) const { return m_prefix + QString::fromLatin1(suffix); }
    void company(const char *suffix, const QString &name)
    {
        exec(QStringLiteral("INSERT INTO I101 (SAUPNM, SABUNN, CMPNME, GUUBUN) VALUES (?, ?, ?, '1')"),
             {code(suffix), code(suffix), name});
    }
    void receipt(const QString &company, const QString &date, int line, const QString &name = {},
                 const QString &tel = {}, const QString &mobile = {})
    {
        exec(QStringLiteral("INSERT INTO L115 (CUSCDE, ADDDAT, ATOSLN, MEMNME, OWNTEL, MODTEL) VALUES (?, ?, ?, ?, ?, ?)"),
             {company, date, line, name, tel, mobile});
    }
    // A workbook by our writer: `rows` from row 1; a cell "D:yyyy-mm-dd" is a
    // date cell, every other one a text.
    QString workbook(const char *name, const QList<QStringList> &rows)
    {
        Sheet::Workbook book;
        Sheet::Worksheet &s = book.addSheet(QStringLiteral("Sheet1"));
        Sheet::Style dateStyle;
        dateStyle.numberFormat = QStringLiteral("yyyy-mm-dd");
        const int dated = book.addStyle(dateStyle);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) {
                const QString &v = rows[r][c];
                if (v.isEmpty())
                    continue;
                if (v.startsWith(QLatin1String("D:")))
                    s.setNumber(r + 1, c + 1, Sheet::dateToSerial(QDate::fromString(v.mid(2), Qt::ISODate)), dated, true);
                else
                    s.setText(r + 1, c + 1, v);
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
        exec(QStringLiteral("DELETE FROM L115 WHERE CUSCDE LIKE ?"), {like});
        exec(QStringLiteral("DELETE FROM I101 WHERE SAUPNM LIKE ?"), {like});
    }
    QString m_prefix;
};

inline void signInAs(const QString &kind, const QString &company = {}, const QString &companyName = {})
{
    Session.UserId = QStringLiteral("tvcsuser");
    Session.UserName = QStringLiteral("접수담당");
    Session.UserKind = kind;
    Session.CompanyCode = company;
    Session.CompanyName = companyName;
    Session.LastCaption = QStringLiteral("CS");
}
