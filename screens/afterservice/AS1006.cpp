// The agency master: AS05 of the customer with the company name from I101;
// the list is read as soon as the screen is shown.
#include "screens/afterservice/AS1006.h"

#include "core/shell/screenregistry.h"

TALVORIN_REGISTER_SCREEN(TfAS1006);

TAsMasterDesign TfAS1006::MakeDesign()
{
    TAsMasterDesign d;
    d.code = QStringLiteral("AS1006");
    d.caption = QStringLiteral("대리점등록-[AS1006]");
    d.table = QStringLiteral("TALVR_AS_DB.AS05");
    using K = TAsCell;
    d.columns = {
        {.field = "CUSCDE", .caption = "거래처코드", .width = 100, .cell = K::NoButton, .readOnly = true, .key = true,
         .required = true, .length = 20},
        {.field = "DEVCDE", .caption = "대리점코드", .width = 120, .cell = K::Lookup, .key = true, .required = true,
         .length = 20,
         .lookup = TLookupSql(QStringLiteral("select SABUNN[대리점코드], CMPNME[대리점명] from I101")),
         .lookupTable = "I101"},
        {.field = "DEVNM2", .caption = "대리점명", .width = 250, .readOnly = true, .displayOnly = true, .length = 60},
        {.field = "DEVNME", .caption = "AS대리점명", .width = 250, .required = true, .length = 60},
        {.field = "DEVTEL", .caption = "전화번호", .width = 150, .length = 60},
        {.field = "NO_USE", .caption = "사용안함", .width = 60, .type = dttCheck, .length = 8},
        {.field = "REMARK", .caption = "비고", .width = 300, .cell = K::NoButton, .length = 50},
    };
    d.select = QStringLiteral("SELECT A.CUSCDE, A.DEVCDE, B.CMPNME AS DEVNM2, A.DEVNME, A.DEVTEL, A.NO_USE, A.REMARK "
                              "FROM TALVR_AS_DB.AS05 A LEFT OUTER JOIN I101 B ON B.SABUNN = A.DEVCDE "
                              "WHERE A.CUSCDE = :CUSCDE");
    d.codeFields = {QStringLiteral("DEVCDE")};
    d.newRow = {{"CUSCDE", TAsFrom::Customer}};
    d.findOnShow = true;
    return d;
}

TfAS1006::TfAS1006(QWidget *owner) : TAsCodeMaster(owner, MakeDesign()) {}
