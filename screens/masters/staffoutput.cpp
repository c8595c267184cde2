/*
 * Writes the staff list to a text file and lays out and prints a sheet of cards. WriteStaffExport
 * drives the query itself: heading first, then one line per record, each passing through
 * exportCell and writeLine. On the card side PrintStaffCards calls PrepareStaffCards, which binds
 * the template's fields to CardValue.
 */
#include "screens/masters/staffoutput.h"

#include "platform/text/codepage.h"
#include "core/util/general.h"
#include "platform/net/queryman.h"
#include "platform/report/engine.h"
#include "platform/report/output.h"

#include <QFile>
#include <exception>

namespace {

const QString kCardTemplate = QStringLiteral(":/masters/staffcards.json");

bool writeLine(QFile &file, const QString &line)
{
    const QByteArray bytes = CodePage::toLegacy(line + QStringLiteral("\r\n"));
    // Compares bytes, not characters, since the converted line may differ in length from its text;
    // a short write or the -1 of an error counts as failure.
    return file.write(bytes) == bytes.size();
}

QString exportCell(const TStaffColumn &column, Net::TQueryMan &list, int rowNumber)
{
    if (column.Field == QLatin1String("COLCNT"))
        return QString::number(rowNumber);
    QString value = list.FieldByName(column.Field).AsString();
    // A leading quote keeps the spreadsheet from reading the number as a number.
    if (column.Field == QLatin1String("MODTEL"))
        return QLatin1Char('\'') + value;
    // A line break inside a value would split one record over two lines of the file.
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    return value;
}

} // namespace

TExportResult WriteStaffExport(const QString &path, const QList<TStaffColumn> &columns, Net::TQueryMan &list,
                               const std::function<void()> &afterRow)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return TExportResult::WriteFailed;
    QStringList heading;
    for (const TStaffColumn &c : columns)
        if (c.Visible)
            heading << c.Caption;
    if (!writeLine(file, heading.join(QLatin1Char('\t'))))
        return TExportResult::WriteFailed;
    try {
        // The heading is already written at this point, so a failed query or an empty list still
        // leaves that line behind.
        list.Open();
    } catch (const std::exception &) {
        return TExportResult::QueryFailed;
    }
    if (list.IsEmpty())
        return file.flush() ? TExportResult::NoRows : TExportResult::WriteFailed;
    int row = 0;
    for (list.First(); !list.Eof(); list.Next()) {
        ++row;
        QString line;
        // Each cell brings its own tab, so a row ends in one: two columns give "a", tab, "b", tab,
        // while the heading has no closing tab.
        for (const TStaffColumn &c : columns)
            if (c.Visible)
                line += exportCell(c, list, row) + QLatin1Char('\t');
        if (!writeLine(file, line))
            return TExportResult::WriteFailed;
        if (afterRow)
            afterRow();
    }
    list.Close();
    return file.flush() ? TExportResult::Done : TExportResult::WriteFailed;
}

QString CardValue(const TReca &card, QStringView field)
{
    if (field == u"duncde" || field == u"baesab")
        return card.BASCDE;
    if (field == u"duncd2")
        return card.BASCDE + QLatin1Char(' ') + card.KORNME;
    if (field == u"baenme")
        return card.KORNME;
    return {};
}

Report::Document PrepareStaffCards(const std::vector<TReca> &cards)
{
    QString error;
    const auto tpl = Report::loadTemplate(kCardTemplate, &error);
    if (!tpl)
        return {};
    // The data set counts rows from 1, the vector from 0: row 1 is cards[0].
    Report::CallbackDataSet ds1(int(cards.size()), [&cards](int row, QStringView name) {
        return CardValue(cards[size_t(row - 1)], name);
    });
    return Report::prepare(*tpl, ds1);
}

bool PrintStaffCards(const std::vector<TReca> &cards)
{
    const Report::Document doc = PrepareStaffCards(cards);
    // Covers a template that did not load as well, as that returns an empty document.
    if (doc.pages.empty())
        return false;
    // The default printer when it is installed, else the report's current one.
    const QString name = DefaultPrinterName();
    return Report::print(doc, Report::installedPrinters().contains(name) ? name : QString());
}
