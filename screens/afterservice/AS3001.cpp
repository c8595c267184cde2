// Stock receipts into an agency: the stock entry design with its table, columns and words.
#include "screens/afterservice/AS3001.h"

#include "core/shell/screenregistry.h"

// Describes the receipts screen as data: MakeDesign names the table, its fields and the wording,
// and the constructor hands the result to TAsStockEntry, which this class extends with no
// behaviour of its own.
TALVORIN_REGISTER_SCREEN(TfAS3001);

TAsStockDesign TfAS3001::MakeDesign()
{
    TAsStockDesign d;
    d.code = QStringLiteral("AS3001");
    d.caption = QStringLiteral("입고입력-[AS3001]");
    d.table = QStringLiteral("AS20");
    d.dateField = QStringLiteral("WIPDAT");
    d.serialField = QStringLiteral("WIPSER");
    d.quantityField = QStringLiteral("WIPQTY");
    d.dateLabel = QStringLiteral("입고일자");
    d.dateMissing = QStringLiteral("입고일자를 입력하여 주세요");
    d.kind = QStringLiteral("입고");
    d.quantityWord = QStringLiteral("입고수량");
    d.bulkSaveCaption = QStringLiteral("입고확정(저장)");
    d.itemNameWidth = 230;
    d.agencies = {{"DEVCDE", "대리점", "DEVNME", "대리점명", "DEVCDE_SA", "DEVNME_SA", "대리점코드"}};
    return d;
}

// MakeDesign is static, so it can run before the base class is constructed.
TfAS3001::TfAS3001(QWidget *owner) : TAsStockEntry(owner, MakeDesign()) {}
