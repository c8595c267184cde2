/*
 * Gives the shared search popup its texts, columns, minimum input length and statement for finding
 * zip codes by district name.
 */
#include "screens/masters/LI5700.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/shell/screenregistry.h"
#include "platform/text/codepage.h"

TfLI5700::TfLI5700(QWidget *owner)
    : TfSearchPopup(owner, {"fLI5700",
                            QStringLiteral(" ◈ 우편번호 검색"),
                            "DONGNM_SA",
                            QStringLiteral("동(읍,면)명"),
                            {QStringLiteral("찾고자 하시는 주소의 동(읍/면)을 입력하시고 조회(F2)하세요."),
                             QStringLiteral("(예: 여의도, 고덕면 - 두자 이상)")},
                            {{QStringLiteral("ZIPCDE"), QStringLiteral("우편번호"), 57},
                             {QStringLiteral("ADDRES"), QStringLiteral("주     소"), 333},
                             {QStringLiteral("BUNJI1"), QStringLiteral("번지"), 124}}})
{
}

bool TfLI5700::BeforeSearch()
{
    // Two Hangul syllables take 2 + 2 = 4 bytes and pass; one syllable (2) or "abc" (3) is refused
    // with the message below.
    if (CodePage::byteLength(SearchEdit->text()) >= 4)
        return true;
    ShowMsgDialog(QStringLiteral("동이름은 두자이상 입력하시고 조회하세요."), mtInformation, mbOK, this, windowTitle());
    return false;
}

QString TfLI5700::Statement() const
{
    // ZIPADD is selected twice: as ADDRES for the grid column declared in the constructor, and
    // under its own name for the opener.
    return QStringLiteral("SELECT ZIPCDE, ZIPADD AS ADDRES, BUNJI1, ZIPADD FROM J701 WHERE DONGNM LIKE :SEARCH "
                          "ORDER BY ZIPCDE");
}

TALVORIN_REGISTER_SCREEN(TfLI5700);
