#pragma once
// TfLR5152: the slip of the manual CS and A/S receipts, 203 x 104 mm, one
// slip per chosen receipt with every field on the office half and on the
// customer half, each half with the receipt's key as a Code 128 barcode. The
// receipt screen creates it unshown, hands over the keys (joined by "$"),
// the search period and company, the printer and the connection, and calls
// Preview; nothing is shown of the form itself.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QDate>
#include <QString>
#include <vector>

namespace Net {
class TRequest;
}
namespace Report {
struct Document;
}

// One printed slip.
struct TLR1100Rec {
    int No = 0;
    QString BACOD2, ADDDAT, MEMNME, PANNME, BALDAT, OWNADD, OWNTEL, MODTEL, ITMLST, REQTXT, BASNME, CHURII, CHRDAT;
    QString PRNDAT; // the print date "YYYYMMDD"
};

class TfLR5152 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLR5152(QWidget *owner = nullptr);

    // The caller's inputs.
    QString KeyList;              // BACOD2 values joined by "$"
    QString FromDate, ToDate;     // the search period, "YYYYMMDD"
    QString Company;              // the search's company; empty: every company
    QString PrinterName;
    Net::TRequest *Db = nullptr;

    // The records of the keys, in key order; keys without a row are skipped.
    // Throws Net::NetError when the rows cannot be read.
    std::vector<TLR1100Rec> Collect(const QDate &printDay = QDate::currentDate()) const;
    // The report variable `name` of a record, numbered out of `total`.
    static QString Variable(const TLR1100Rec &rec, int total, QStringView name);
    // The slips of the records (empty pages when the template is missing).
    static Report::Document Prepare(const std::vector<TLR1100Rec> &records);
    // Collects, prepares and previews ("-v") or prints without a dialog on
    // the chosen printer. Answers the number of slips; a failure to read the
    // rows is shown and answers -1.
    int Preview(const QString &mode = QStringLiteral("-v"));
};
