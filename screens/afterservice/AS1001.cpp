// The item master: AS01 of the customer, brand (A-S34) and PD kind (A-S35)
// names joined from the customer's own AS04 codes.
#include "screens/afterservice/AS1001.h"

#include "core/shell/screenregistry.h"

TALVORIN_REGISTER_SCREEN(TfAS1001);

namespace {

// The customer's codes of one kind; the customer is bound when the screen is shown.
TLookupSql customerCodes(const char *code, const char *name, const char *kind)
{
    return TLookupSql(QStringLiteral("select CDEKEY[%1], CDENME[%2] from TALVR_AS_DB.AS04 "
                                     "WHERE CUSCDE = :CUSCDE AND JOBCDE = :JOBCDE")
                          .arg(QString::fromUtf8(code), QString::fromUtf8(name)))
        .Bind(QStringLiteral("CUSCDE"), QString())
        .Bind(QStringLiteral("JOBCDE"), QString::fromLatin1(kind));
}

} // namespace

TAsMasterDesign TfAS1001::MakeDesign()
{
    TAsMasterDesign d;
    d.code = QStringLiteral("AS1001");
    d.caption = QStringLiteral("품목코드등록-[AS1001]");
    d.table = QStringLiteral("TALVR_AS_DB.AS01");
    using K = TAsCell;
    d.columns = {
        {.field = "CUSCDE", .caption = "거래처코드", .width = 100, .cell = K::NoButton, .readOnly = true, .key = true,
         .required = true, .length = 20},
        {.field = "PRDCDE", .caption = "품목코드", .width = 120, .cell = K::NoButton, .key = true, .required = true,
         .length = 20},
        {.field = "PRDNME", .caption = "품목명", .width = 250, .length = 60},
        {.field = "NO_USE", .caption = "사용안함", .width = 60, .type = dttCheck, .length = 8},
        {.field = "BRNDCD", .caption = "브랜드", .width = 60, .cell = K::Lookup, .required = true, .length = 20,
         .lookup = customerCodes("브랜드코드", "브랜드명", "A-S34"), .lookupTable = "TALVR_AS_DB.AS04"},
        {.field = "BRNDCDDSC", .caption = "브랜드명", .width = 100, .cell = K::NoButton, .readOnly = true,
         .displayOnly = true, .length = 60},
        {.field = "PD_GBN", .caption = "PD구분", .width = 60, .cell = K::Lookup, .length = 20,
         .lookup = customerCodes("PD구분", "PD구분명", "A-S35"), .lookupTable = "TALVR_AS_DB.AS04"},
        {.field = "PD_GBNDSC", .caption = "PD구분명", .width = 100, .cell = K::NoButton, .readOnly = true,
         .displayOnly = true, .length = 60},
        {.field = "PANAMT", .caption = "판매가", .width = 80, .cell = K::NoButton, .right = true, .type = dttNumber,
         .length = 10},
        {.field = "GONAMT", .caption = "공급가", .width = 80, .cell = K::NoButton, .right = true, .type = dttNumber,
         .length = 10},
        {.field = "REMARK", .caption = "비고", .width = 200, .cell = K::NoButton, .length = 50},
        {.field = "PD_END", .caption = "단종여부", .width = 60, .type = dttCheck, .length = 8},
        {.field = "STKGBN", .caption = "재고관리", .width = 60, .type = dttCheck, .length = 8},
    };
    d.text = {"PRDNME_SA", "모델명", "A.PRDNME"};
    // The search area's brand offers the brands of every customer.
    d.searchCode = {"BRNDCD_SA", "BRNDNM_SA", "브랜드",
                    TLookupSql(QStringLiteral("select CDEKEY[브랜드코드], CDENME[브랜드명] from TALVR_AS_DB.AS04 "
                                              "WHERE JOBCDE = 'A-S34'")),
                    "TALVR_AS_DB.AS04", "A.BRNDCD", {}};
    d.select = QStringLiteral(
        "SELECT A.CUSCDE, A.PRDCDE, A.PRDNME, A.NO_USE, A.BRNDCD, B.CDENME AS BRNDCDDSC, A.PD_GBN, "
        "C.CDENME AS PD_GBNDSC, A.PANAMT, A.GONAMT, A.REMARK, A.PD_END, A.STKGBN "
        "FROM TALVR_AS_DB.AS01 A "
        "LEFT OUTER JOIN TALVR_AS_DB.AS04 B ON B.CUSCDE = A.CUSCDE AND B.JOBCDE = 'A-S34' AND B.CDEKEY = A.BRNDCD "
        "LEFT OUTER JOIN TALVR_AS_DB.AS04 C ON C.CUSCDE = A.CUSCDE AND C.JOBCDE = 'A-S35' AND C.CDEKEY = A.PD_GBN "
        "WHERE A.CUSCDE = :CUSCDE");
    d.codeFields = {QStringLiteral("PRDCDE")};
    d.newRow = {{"CUSCDE", TAsFrom::Customer}};
    return d;
}

TfAS1001::TfAS1001(QWidget *owner) : TAsCodeMaster(owner, MakeDesign()) {}
