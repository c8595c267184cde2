// The receipt slip: the rows of the chosen keys, their report variables and
// the print through the report layer.
#include "screens/service/LR5152.h"

#include "core/lookup/editpopup.h"
#include "core/util/general.h"
#include "platform/net/request.h"
#include "platform/report/dataset.h"
#include "platform/report/engine.h"
#include "platform/report/preview.h"
#include "platform/report/template.h"
#include "screens/service/receiptrows.h"

#include <QGuiApplication>
#include <QHash>

namespace {

const QString kTemplate = QStringLiteral(":/service/LR5152.json");

} // namespace

TfLR5152::TfLR5152(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLR5152"));
    setWindowTitle(QStringLiteral("CS 및 A/S 개별접수 출력-[LR5152]"));
    SetTag(1);
}

// Reads every receipt of the period in one query, then picks rows by key, so the result follows
// the order of KeyList and not that of the database. A null Db gives an empty list, which Preview
// reports as 0 slips.
std::vector<TLR1100Rec> TfLR5152::Collect(const QDate &printDay) const
{
    std::vector<TLR1100Rec> out;
    if (!Db)
        return out;
    // The period and company come as values and are bound, never spliced.
    QString sql = QStringLiteral(
        "SELECT CONCAT(A.CUSCDE, A.ADDDAT, A.ATOSLN) AS BACOD2, A.ADDDAT, A.MEMNME, A.PANNME, A.BALDAT, A.OWNADD, "
        "A.OWNTEL, A.MODTEL, A.ITMLST, A.REQTXT, A.BASNME, A.CHURII, A.CHRDAT "
        "FROM L115 A LEFT JOIN I101 B ON B.SABUNN = A.CUSCDE AND A.CUSCDE <> '' "
        "WHERE A.ADDDAT BETWEEN ? AND ?");
    // The values must stand in the order of the placeholders: from, to, then the company, whose
    // condition is appended last.
    QVariantList params{FromDate, ToDate};
    if (!Company.isEmpty()) {
        sql += QStringLiteral(" AND A.CUSCDE = ?");
        params << Company;
    }
    const Net::DataSet ds = Db->Open(sql, params);
    QHash<QString, int> rowOfKey;
    // Column 0 is BACOD2, joined by the query in the same way as ReceiptRows::RowKey; if either
    // side changes its format, the keys no longer match and their slips drop out.
    for (int r = 0; r < ds.rowCount(); ++r)
        rowOfKey.insert(ds.text(r, 0), r);
    const QString day = printDay.toString(QStringLiteral("yyyyMMdd"));
    // A key outside the period or company is not found and uses up no number: with keys K1, K2 and
    // K3 and no row for K2, the slips are numbered 1 and 2. A key listed twice gives two slips.
    for (const QString &key : ReceiptRows::SplitKeys(KeyList)) {
        const auto found = rowOfKey.constFind(key);
        if (found == rowOfKey.constEnd())
            continue;
        const int r = *found;
        TLR1100Rec rec;
        rec.No = int(out.size()) + 1;
        rec.BACOD2 = key;
        // The positions 1 to 12 follow the SELECT list above, so a column added or moved there
        // must be moved here too.
        rec.ADDDAT = ds.text(r, 1);
        rec.MEMNME = ds.text(r, 2);
        rec.PANNME = ds.text(r, 3);
        rec.BALDAT = ds.text(r, 4);
        rec.OWNADD = ds.text(r, 5);
        rec.OWNTEL = ds.text(r, 6);
        rec.MODTEL = ds.text(r, 7);
        rec.ITMLST = ds.text(r, 8);
        rec.REQTXT = ds.text(r, 9);
        rec.BASNME = ds.text(r, 10);
        rec.CHURII = ds.text(r, 11);
        rec.CHRDAT = ds.text(r, 12);
        rec.PRNDAT = day;
        out.push_back(rec);
    }
    return out;
}

// Names are compared exactly, case included, and an unknown name yields an empty text rather than
// an error. Phones and dates are stored raw in the record and get their slip form only here.
QString TfLR5152::Variable(const TLR1100Rec &rec, int total, QStringView name)
{
    using namespace ReceiptRows;
    if (name == u"memnme_1") return rec.MEMNME;
    if (name == u"pannme_1") return rec.PANNME;
    if (name == u"ownadd_1") return rec.OWNADD;
    if (name == u"itmlst_1") return rec.ITMLST;
    if (name == u"reqtxt_1") return rec.REQTXT;
    if (name == u"basnme_1") return rec.BASNME;
    if (name == u"churii_1") return rec.CHURII;
    if (name == u"owntel_1") return SlipPhone(rec.OWNTEL);
    if (name == u"modtel_1") return SlipPhone(rec.MODTEL);
    if (name == u"adddat_1") return SlipDate(rec.ADDDAT);
    if (name == u"baldat_1") return SlipDate(rec.BALDAT);
    if (name == u"chrdat_1") return SlipDate(rec.CHRDAT);
    if (name == u"prndat_1") return SlipPrintDate(QDate::fromString(rec.PRNDAT, QStringLiteral("yyyyMMdd")));
    if (name == u"gtotcnt_1") return SlipCounter(rec.No, total);
    if (name == u"bacod2_1") return rec.BACOD2;
    return {};
}

Report::Document TfLR5152::Prepare(const std::vector<TLR1100Rec> &records)
{
    const auto tpl = Report::loadTemplate(kTemplate);
    if (!tpl)
        return {};
    const int total = int(records.size());
    // The data set asks for rows counted from 1, hence the row - 1 into the vector. The records
    // are captured by reference, so they must outlive ds1, which is local to this call.
    Report::CallbackDataSet ds1(total, [&records, total](int row, QStringView name) {
        return Variable(records[size_t(row - 1)], total, name);
    });
    return Report::prepare(*tpl, ds1);
}

int TfLR5152::Preview(const QString &mode)
{
    ShowStatusMsg(QStringLiteral("출력자료 생성중...."), 1);
    std::vector<TLR1100Rec> records;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        records = Collect();
    } catch (const std::exception &e) {
        // Each way out has to undo the wait cursor and clear the status text, because Qt stacks
        // override cursors and one left behind would stay for the whole application.
        QGuiApplication::restoreOverrideCursor();
        ShowStatusMsg(QString(), 0);
        ShowProgramError(this, e);
        return -1;
    }
    const Report::Document doc = Prepare(records);
    QGuiApplication::restoreOverrideCursor();
    ShowStatusMsg(QString(), 0);
    // With no matching rows the preview is never opened and the caller gets 0, distinct from the
    // -1 of a failed read.
    if (records.empty())
        return 0;
    Report::previewOrPrint(doc, mode, PrinterName, parentWidget());
    return int(records.size());
}
