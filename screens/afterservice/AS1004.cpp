// The other-code master: the AS04 rows of the customer and the kind chosen in
// the search area (the kinds are the codes of the catalogue kind A-S01).
#include "screens/afterservice/AS1004.h"

#include "core/shell/screenregistry.h"

TALVORIN_REGISTER_SCREEN(TfAS1004);

TAsMasterDesign TfAS1004::MakeDesign()
{
    TAsMasterDesign d;
    d.code = QStringLiteral("AS1004");
    d.caption = QStringLiteral("기타코드등록-[AS1004]");
    d.table = QStringLiteral("TALVR_AS_DB.AS04");
    using K = TAsCell;
    d.columns = {
        {.field = "CUSCDE", .caption = "거래처코드", .width = 100, .cell = K::NoButton, .readOnly = true, .key = true,
         .tinted = true, .required = true, .length = 20},
        {.field = "JOBCDE", .caption = "코드종류", .width = 100, .cell = K::NoButton, .readOnly = true, .key = true,
         .tinted = true, .required = true, .length = 20},
        {.field = "JOBNME", .caption = "코드종류명", .width = 150, .readOnly = true, .tinted = true, .length = 60},
        {.field = "CDEKEY", .caption = "코드", .width = 100, .key = true, .length = 3},
        {.field = "CDENME", .caption = "코드명", .width = 220, .length = 20},
        {.field = "CHARFD", .caption = "관리사항", .width = 120, .length = 50},
        // A numeric attribute such as a labour fee (A-S27): up to 9 digits.
        {.field = "NUMRFD", .caption = "숫자형", .width = 100, .right = true, .type = dttNumber, .length = 9},
        {.field = "NO_USE", .caption = "사용안함", .width = 60, .type = dttCheck, .length = 8},
        {.field = "REMARK", .caption = "비고", .width = 300, .cell = K::NoButton, .length = 50},
    };
    d.searchCode = {"JOBCDE_SA", "JOBNME_SA", "코드종류",
                    TLookupSql(QStringLiteral("select CDEKEY[코드종류], CDENME[코드종류명] from TALVR_AS_DB.AS04 "
                                              "WHERE JOBCDE = 'A-S01'")),
                    "TALVR_AS_DB.AS04", "JOBCDE", QStringLiteral("코드구분를 입력하세요.\r")};
    d.select = QStringLiteral("SELECT CUSCDE, JOBCDE, JOBNME, CDEKEY, CDENME, CHARFD, NUMRFD, NO_USE, REMARK "
                              "FROM TALVR_AS_DB.AS04 WHERE CUSCDE = :CUSCDE");
    d.codeFields = {QStringLiteral("JOBCDE"), QStringLiteral("CDEKEY")};
    d.newRowCheckOnlyWhenChanged = true;
    d.newRow = {{"CUSCDE", TAsFrom::Customer}, {"JOBCDE", TAsFrom::SearchCode}, {"JOBNME", TAsFrom::SearchName}};
    return d;
}

TfAS1004::TfAS1004(QWidget *owner) : TAsCodeMaster(owner, MakeDesign()) {}
