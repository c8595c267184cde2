#pragma once
// TfLE5103W / TfLE5203W "고객선택": the delivered earlier lines of a customer
// whose receiver name holds the typed name; a double click writes the chosen
// line's receiver, order and partner into the single order entry.
#include "core/framework/superform.h"

#include <QList>
#include <QString>

class TSingleEntryScreen;
namespace Grid {
class View;
}

struct TPickedReceiver {
    QString BACODE, MEMNME, OWNTEL, MODTEL, OWNADD, GOODAT, ITMLST, ITMOPT, ORDQTY;
};

class TCustomerPicker : public TSuperForm {
    Q_OBJECT
public:
    // The seller variant writes the seller back, the carrier variant the carrier.
    TCustomerPicker(QWidget *owner, bool seller);

    void SetRows(const QList<TPickedReceiver> &rows);
    // Reads the line of `record` and closes with OK; false when it cannot be read.
    bool Choose(int record);
    // The chosen line into the entry area.
    void WriteBack(TSingleEntryScreen *screen) const;

    Grid::View *cxGrid1 = nullptr;

private:
    bool m_seller;
    QStringList m_chosen;   // the values written back, in the order of kWriteBack
};
