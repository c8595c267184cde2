// Stock issues out of an agency: the stock entry design with its table, columns and words.
#include "screens/afterservice/AS3011.h"

#include "core/shell/screenregistry.h"

// Describes the issues screen as data: MakeDesign fills in the table, field names and wording, and
// TAsStockEntry receives them through the constructor; nothing else is defined here.
TALVORIN_REGISTER_SCREEN(TfAS3011);

TAsStockDesign TfAS3011::MakeDesign()
{
    TAsStockDesign d;
    d.code = QStringLiteral("AS3011");
    d.caption = QStringLiteral("출고입력-[AS3011]");
    d.table = QStringLiteral("AS21");
    d.dateField = QStringLiteral("OUTDAT");
    d.serialField = QStringLiteral("OUTSER");
    d.quantityField = QStringLiteral("OUTQTY");
    d.dateLabel = QStringLiteral("출고일자");
    d.dateMissing = QStringLiteral("출고일자를 입력하여 주세요");
    d.kind = QStringLiteral("출고");
    d.quantityWord = QStringLiteral("출고수량");
    d.bulkSaveCaption = QStringLiteral("출고확정(저장)");
    d.itemNameWidth = 230;
    // A single entry, as an issue names one agency; the _SA names belong to the search area's
    // fields.
    d.agencies = {{"DEVCDE", "대리점", "DEVNME", "대리점명", "DEVCDE_SA", "DEVNME_SA", "대리점코드"}};
    return d;
}

TfAS3011::TfAS3011(QWidget *owner) : TAsStockEntry(owner, MakeDesign()) {}
