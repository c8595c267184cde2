// The part master: AS02 of the customer. The part kinds (A-S00) are read
// over every customer's codes. The table's key holds the kind, but a part
// code is used once per customer: the duplicate check tests the code alone,
// and a changed kind is saved as a move of the row to its new key.
#include "screens/afterservice/AS1002.h"

#include "core/shell/screenregistry.h"

TALVORIN_REGISTER_SCREEN(TfAS1002);

namespace {

TLookupSql partKinds()
{
    return TLookupSql(
        QStringLiteral("select CDEKEY[코드], CDENME[코드명] from TALVR_AS_DB.AS04 WHERE JOBCDE = 'A-S00'"));
}

} // namespace

TAsMasterDesign TfAS1002::MakeDesign()
{
    TAsMasterDesign d;
    d.code = QStringLiteral("AS1002");
    d.caption = QStringLiteral("부품코드등록-[AS1002]");
    d.table = QStringLiteral("TALVR_AS_DB.AS02");
    using K = TAsCell;
    d.columns = {
        {.field = "CUSCDE", .caption = "거래처코드", .width = 100, .cell = K::NoButton, .readOnly = true, .key = true,
         .tinted = true, .required = true, .length = 20},
        {.field = "PARTCD", .caption = "부품코드", .width = 120, .cell = K::NoButton, .key = true, .required = true,
         .length = 20},
        {.field = "PARTNM", .caption = "부품명", .width = 250, .length = 60},
        {.field = "PARTGB", .caption = "부품종류", .width = 100, .cell = K::Lookup, .key = true, .length = 3,
         .lookup = partKinds(), .lookupTable = "TALVR_AS_DB.AS04"},
        {.field = "PARTGN", .caption = "부품종류명", .width = 120, .cell = K::NoButton, .readOnly = true,
         .displayOnly = true, .tinted = true, .length = 20},
        // A supply price of up to 9 digits (the column is an INT).
        {.field = "PARTAM", .caption = "공급가격", .width = 100, .right = true, .type = dttNumber, .length = 9},
        {.field = "NO_USE", .caption = "사용안함", .width = 60, .type = dttCheck, .length = 8},
        {.field = "REMARK", .caption = "비고", .width = 300, .cell = K::NoButton, .length = 50},
    };
    d.text = {"PARTNM_SA", "부품명", "A.PARTNM"};
    d.searchCode = {"PARTGB_SA", "PARTGN_SA", "부품종류", partKinds(), "TALVR_AS_DB.AS04", "A.PARTGB", {}};
    // The kind's name is any customer's name of the code (the customer's own
    // first), one per part: a join over every customer would repeat the part
    // once for each customer that has the code.
    d.select = QStringLiteral(
        "SELECT A.CUSCDE, A.PARTCD, A.PARTNM, A.PARTGB, "
        "(SELECT B.CDENME FROM TALVR_AS_DB.AS04 B WHERE B.JOBCDE = 'A-S00' AND B.CDEKEY = A.PARTGB "
        "ORDER BY B.CUSCDE <> A.CUSCDE LIMIT 1) AS PARTGN, "
        "A.PARTAM, A.NO_USE, A.REMARK FROM TALVR_AS_DB.AS02 A WHERE A.CUSCDE = :CUSCDE");
    d.codeFields = {QStringLiteral("PARTCD")};
    d.keyChangeReplacesRow = true;
    d.newRow = {{"CUSCDE", TAsFrom::Customer}, {"PARTGB", TAsFrom::SearchCode}, {"PARTGN", TAsFrom::SearchName}};
    return d;
}

TfAS1002::TfAS1002(QWidget *owner) : TAsCodeMaster(owner, MakeDesign()) {}
