/*
 * Finds one order line by label or match code and shows it with its delivery dates, product code
 * and both companies, next to the tracking page. The button, Enter and DoFind all end in
 * FindOrder, which reads, fills the record area, formats the phones and then navigates. A failed
 * or empty search clears both the area and the page.
 */
#include "screens/status/LI5128.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/net/request.h"
#include "screens/status/partnerscope.h"
#include "screens/status/phonetext.h"
#include "screens/status/trackingarea.h"
#include "screens/status/trackingbrowser.h"

#include <QApplication>
#include <QPushButton>

namespace {

using StatusBoard::AreaField;
using K = StatusBoard::FieldKind;

// Each inner list is one row of the area. The first text of an entry must match a column or alias
// of the SELECT in FindOrder; an empty caption continues the field before it, as with the address.
const std::vector<std::vector<AreaField>> kRows = {
    {{"ORDCDE", u"주문번호", K::Text}, {"ADDDAT", u"등록일자", K::Date}, {"JUUNME", u"주 문 자", K::Text}},
    {{"ITMLST", u"상품명", K::Text}, {"DCHDAT", u"예정일", K::Date}, {"MEMNME", u"고객명", K::Text}},
    {{"PRDCDE", u"상품코드", K::Text}, {"BAEDAT", u"완료일자", K::Date}, {"OWNTEL", u"전화번호", K::Text}},
    {{"ORDQTY", u"수량", K::Number}, {"ORDAMT", u"상품금액", K::Number}, {"MODTEL", u"모바일", K::Text}},
    {{"OWNZIP", u"주소", K::Text}, {"OWNAD1", u"", K::Text}, {"DEVNME", u"수탁업체", K::Text}},
    {{"OWNAD2", u"", K::Text}, {"PANNME", u"위탁업체", K::Text}},
    {{"ADMEMO", u"배송메모", K::Text}, {"ORDNME", u"쇼핑몰", K::Text}},
    {{"CSSNME", u"CS 사항", K::Text}, {"BACODE", u"접수번호", K::Text}},
};

} // namespace

TfLI5128::TfLI5128(QWidget *owner)
    : TTrackingWindow(owner, "fLI5128", QStringLiteral("오더상황조회-"), QStringLiteral("L222"))
{
    BuildRecordPane(kRows);
    connect(finda, &QPushButton::clicked, this, &TfLI5128::FindOrder);
    connect(csbtn, &QPushButton::clicked, this, [this] { OpenCsProgress(); });
}

void TfLI5128::FindOrder()
{
    if (!BeginSearch())
        return;
    const QString label = BACODE_SA->text().trimmed(), number = MATCDE_SA->text().trimmed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Net::DataSet line;
    try {
        QVariantList params;
        const QString scope = StatusBoard::PartnerCondition(params);
        // Both searches share this statement and differ in the column alone. The bound value
        // precedes the scope values, in the order of the placeholders.
        const auto lookup = [&](const char *column, const QString &value) {
            QVariantList values{value};
            values += params;
            // I101 is joined twice, once for DEVCDE and once for PANCDE, hence the two aliases of
            // CMPNME. The left joins keep an order that has no delivery, job or company row.
            return fKDM->db->Open(
                QStringLiteral(
                    "SELECT 0 AS COLCNT, A.ORDCDE, A.ADDDAT, A.JUUNME, A.ITMLST, G.DCHDAT, A.MEMNME, C.PRDCDE, "
                    "G.BAEDAT, A.OWNTEL, A.ORDQTY, A.ORDAMT, A.MODTEL, A.OWNZIP, A.OWNAD1, A.OWNAD2, "
                    "B.CMPNME AS DEVNME, D.CMPNME AS PANNME, A.ADMEMO, A.ORDNME, A.CSSNME, A.BACODE, "
                    "A.MATCDE AS MATCDM FROM L222 A "
                    "LEFT JOIN L333 G ON A.ORDCDE = G.ORDCDE AND A.MATCDE = G.MATCDE "
                    "LEFT JOIN L111_JOBS C ON A.BACODE = C.BACODE "
                    "LEFT JOIN I101 B ON A.DEVCDE = B.SABUNN AND B.SABUNN <> '' "
                    "LEFT JOIN I101 D ON A.PANCDE = D.SABUNN AND D.SABUNN <> '' "
                    "WHERE A.%1 = ?")
                        .arg(QLatin1String(column)) +
                    (scope.isEmpty() ? QString() : QStringLiteral(" AND ") + scope),
                values);
        };
        if (!label.isEmpty())
            line = lookup("BACODE", label);
        // Reached with an empty label or one without a hit, so a label that is found takes
        // precedence over the number.
        if (line.rowCount() == 0 && !number.isEmpty())
            line = lookup("MATCDE", number);
    } catch (const std::exception &e) {
        // Restored here as well as after the block, because the return below skips the normal
        // restore.
        QApplication::restoreOverrideCursor();
        Empty();
        ShowProgramError(this, e);
        return;
    }
    QApplication::restoreOverrideCursor();
    if (line.rowCount() == 0) {
        Empty();
        ShowMsgDialog(QStringLiteral("조회된 결과가 없습니다..."), mtInformation, mbOK, this, windowTitle());
        FocusNumber();
        return;
    }
    StatusBoard::LoadRecordArea(MR, line);
    // Runs after the area is loaded, which would otherwise write the raw numbers back over the
    // formatted ones.
    for (const char *phone : {"OWNTEL", "MODTEL"})
        StatusBoard::SetAreaText(MR, phone, StatusBoard::FormatPhoneText(StatusBoard::FirstText(line, phone)));
    // MATCDM is the line's own MATCDE under an alias; it is not a field of the record area and
    // serves the page address.
    WebBrowser1->Navigate(StatusBoard::TrackingPageUrl(StatusBoard::FirstText(line, "MATCDM")));
    FocusNumber();
}

void TfLI5128::Empty()
{
    MR->ClearValues();
    WebBrowser1->Navigate({});
}

// Registers the window under its class name at file scope, so nothing in this file has to create
// it.
TALVORIN_REGISTER_SCREEN(TfLI5128);
