/*
 * Sets up the shared search popup for carriers, supplying its texts, two columns and statement.
 */
#include "screens/masters/LI5702.h"

#include "core/shell/screenregistry.h"

TfLI5702::TfLI5702(QWidget *owner)
    : TfSearchPopup(owner, {"fLI5702",
                            QStringLiteral(" ◈ 배송사 검색"),
                            "DEVNME_SA",
                            QStringLiteral("배송사명"),
                            {QStringLiteral("찾고자 하시는 주명을 입력하시고 조회(F2)하세요.")},
                            {{QStringLiteral("CDEKEY"), QStringLiteral("배송사코드"), 135},
                             {QStringLiteral("CDENME"), QStringLiteral("배송사명"), 135}}})
{
}

QString TfLI5702::Statement() const
{
    // The aliases must match the column names given in the constructor and are the names the
    // opener reads, whatever the columns of T003 are called.
    return QStringLiteral("SELECT DEVCDE AS CDEKEY, DEVNME AS CDENME FROM T003 WHERE DEVNME LIKE :SEARCH "
                          "ORDER BY DEVNME");
}

TALVORIN_REGISTER_SCREEN(TfLI5702);
