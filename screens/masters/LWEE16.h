#pragma once
// TfLWEE16: bulk registration of item-code map rows from a workbook laid out
// as the item-code map's spreadsheet save (headings in rows 1 and 2, from row
// 3 columns B..T). Only new rows are inserted: a row that repeats an earlier
// row of the sheet or a stored row of the customer (by mall item code and
// kind, or by seller item code, kind and mall) is set aside, and the rows set
// aside can be written to a duplicates workbook (sheet "Sheet1H_V4").
#include "screens/masters/uploaddialog.h"

#include <QList>

struct TItemCodeSheetRow {
    int SheetRow = 0;
    QStringList Values;   // columns B..T (19 texts)
    QString Key1, Key2;
};

class TfLWEE16 : public TUploadDialog {
    Q_OBJECT
public:
    explicit TfLWEE16(QWidget *owner = nullptr);

    void Button1Click() { Register(); }
    const QList<TItemCodeSheetRow> &Duplicates() const { return m_duplicates; }
    // Sheet rows whose insert failed (their row numbers), of the last registration.
    const QList<int> &FailedRows() const { return m_failed; }
    // Writes the duplicate rows as the duplicates workbook; false with the reason.
    bool WriteDuplicates(const QString &path, QString *why) const;

    QString CustomerCode;

protected:
    void Register() override;

private:
    void OfferDuplicates();

    QList<TItemCodeSheetRow> m_accepted, m_duplicates;
    QList<int> m_failed;
};
