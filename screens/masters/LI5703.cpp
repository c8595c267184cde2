/*
 * Sets up the shared search popup for shopping malls, supplying its texts, two columns and
 * statement.
 */
#include "screens/masters/LI5703.h"

#include "core/shell/screenregistry.h"

TfLI5703::TfLI5703(QWidget *owner)
    : TfSearchPopup(owner, {"fLI5703",
                            QStringLiteral(" ◈ 쇼핑몰 검색"),
                            "SHPNME_SA",
                            QStringLiteral("쇼핑몰명"),
                            {QStringLiteral("찾고자 하시는 주명을 입력하시고 조회(F2)하세요.")},
                            {{QStringLiteral("CDEKEY"), QStringLiteral("쇼핑몰코드"), 135},
                             {QStringLiteral("CDENME"), QStringLiteral("쇼핑몰명"), 135}}})
{
}

QString TfLI5703::Statement() const
{
    // J104 holds codes of several kinds, so the JOBCDE condition must stay, or codes of other
    // groups would be listed as malls.
    return QStringLiteral("SELECT CDEKEY, CDENME FROM J104 WHERE JOBCDE = 'B-002' AND CDENME LIKE :SEARCH "
                          "ORDER BY CDENME");
}

TALVORIN_REGISTER_SCREEN(TfLI5703);
