/*
 * Holds the entries of a code combo box and translates between an entry as shown and its bare
 * code. Both ways of filling end in FillTexts, which puts the empty entry first, and both reading
 * and choosing go through CodeOf, so an entry is matched by its code and never by its name.
 */
#include "screens/afterservice/aspicklist.h"

#include "platform/net/request.h"

TAsPickList::TAsPickList(QWidget *parent) : QComboBox(parent) { addItem(QString()); }

void TAsPickList::FillKind(Net::TRequest *db, const QString &customer, const QString &kind)
{
    const Net::DataSet rows =
        db->Open(QStringLiteral("SELECT CDEKEY, CDENME FROM TALVR_AS_DB.AS04 WHERE CUSCDE = ? AND JOBCDE = ? "
                                "ORDER BY CDEKEY"),
                 {customer, kind});
    QStringList texts;
    for (int r = 0; r < rows.rowCount(); ++r)
        texts << rows.text(r, 0) + QStringLiteral(") ") + rows.text(r, 1);
    FillTexts(texts);
}

void TAsPickList::FillTexts(const QStringList &texts)
{
    clear();
    addItem(QString());
    addItems(texts);
}

QString TAsPickList::CodeOf(const QString &entry)
{
    const qsizetype at = entry.indexOf(QLatin1Char(')'));
    return (at < 0 ? entry : entry.left(at)).trimmed();
}

QString TAsPickList::Code() const { return CodeOf(currentText()); }

void TAsPickList::SetCode(const QString &code)
{
    if (code.isEmpty()) {
        setCurrentIndex(0);
        setEditText(currentIndex() >= 0 ? itemText(currentIndex()) : QString());
        return;
    }
    // Empty entries are passed over; the first entry with the code wins if a code is listed twice.
    for (int i = 0; i < count(); ++i)
        if (!itemText(i).isEmpty() && CodeOf(itemText(i)) == code) {
            setCurrentIndex(i);
            setEditText(itemText(i)); // an editable list may hold typed text
            return;
        }
    // The added entry has no name: code "12" becomes "12) ", which CodeOf reads back as "12".
    addItem(code + QStringLiteral(") "));
    setCurrentIndex(count() - 1);
}
