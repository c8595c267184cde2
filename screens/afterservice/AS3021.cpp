// Stock moves from one agency to another: the stock entry design with its
// table, columns and words.
#include "screens/afterservice/AS3021.h"

#include "core/shell/screenregistry.h"

// Describes the moves screen as data for TAsStockEntry, which the constructor passes the design
// to; it differs in shape from a one-agency design by listing two agencies.
TALVORIN_REGISTER_SCREEN(TfAS3021);

TAsStockDesign TfAS3021::MakeDesign()
{
    TAsStockDesign d;
    d.code = QStringLiteral("AS3021");
    d.caption = QStringLiteral("재고이동 입력-[AS3021]");
    d.table = QStringLiteral("AS22");
    d.dateField = QStringLiteral("MOVDAT");
    d.serialField = QStringLiteral("MOVSER");
    d.quantityField = QStringLiteral("MOVQTY");
    d.dateLabel = QStringLiteral("이동일자");
    d.dateMissing = QStringLiteral("이동일자를 입력하여 주세요");
    d.kind = QStringLiteral("재고이동");
    d.quantityWord = QStringLiteral("이동수량");
    d.bulkSaveCaption = QStringLiteral("이동확정(저장)");
    d.itemNameWidth = 220;
    // The issuing agency stands first and the receiving one second, each with its own code and
    // name fields, so that one row holds both ends of a move.
    d.agencies = {{"OUTDEV", "출고대리점", "OUTDEVNME", "출고대리점명", "OUTDEV_SA", "OUTDEVNME_SA", "출고대리점"},
                  {"WIPDEV", "입고대리점", "WIPDEVNME", "입고대리점명", "WIPDEV_SA", "WIPDEVNME_SA", "입고대리점"}};
    return d;
}

TfAS3021::TfAS3021(QWidget *owner) : TAsStockEntry(owner, MakeDesign()) {}
