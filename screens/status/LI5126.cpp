/*
 * Finds one shipment line by its label or match code, fills the record area from it and opens the
 * tracking page beside it. The search button and other screens enter at FindShipment, while Enter
 * first turns the typed number into a label and then goes the same way. A second read of the same
 * label through the board's statement supplies the state that decides whether personal data is
 * masked. The order is fixed: the line is shown first and masked afterwards.
 */
#include "screens/status/LI5126.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/net/request.h"
#include "screens/status/boardfill.h"
#include "screens/status/boardstatement.h"
#include "screens/status/boardstatus.h"
#include "screens/status/partnerscope.h"
#include "screens/status/phonetext.h"
#include "screens/status/trackingarea.h"
#include "screens/status/trackingbrowser.h"

#include <QApplication>
#include <QPushButton>

namespace {

using StatusBoard::AreaField;
using K = StatusBoard::FieldKind;

// The record area by rows, caption then column.
const std::vector<std::vector<AreaField>> kRows = {
    {{"ADDDAT", u"접수일자", K::Date}, {"DCHDAT1", u"출고일자", K::Date}, {"BAEDAT1", u"배송일자", K::Date}},
    {{"DEVNME", u"배송사", K::Text}, {"ORDNME", u"쇼핑몰", K::Text}, {"MACHUL", u"매출처", K::Text}},
    {{"BACODE", u"접수번호", K::Text}, {"SANSAN", u"생산처", K::Text}, {"STATUS", u"상 태", K::Text}},
    {{"JUUNME", u"주 문 자", K::Text}, {"JUUTEL", u"전화번호", K::Text}, {"JUUMOD", u"모바일", K::Text}},
    {{"MEMNME", u"수화인성명", K::Text}, {"OWNTEL", u"전화번호", K::Text}, {"MODTEL", u"모바일", K::Text}},
    {{"OWNZIP", u"주소", K::Text}, {"OWNAD1", u"", K::Text}},
    {{"OWNAD2", u"", K::Text}},
    {{"SNDNME", u"송화인성명", K::Text}, {"SNDTEL", u"전화번호", K::Text}},
    {{"BRDNME", u"브랜드명", K::Text}},
    {{"ITMLST_1", u"상품명", K::Text}},
    {{"ADMEMO", u"배송메모", K::Text}},
    {{"ADMEM2", u"배송메세지", K::Text}},
    {{"ORDQTY", u"수량", K::Number}, {"BOXQTY", u"박스수량", K::Number}, {"ORDAMT", u"상품금액", K::Number}},
    {{"SUNAMT", u"선불비", K::Number}, {"CHKAMT", u"착불비", K::Number}, {"PRDAMT", u"제품비", K::Number}},
    {{"GIIAMT", u"기사운임비", K::Number}, {"KORNME", u"배송사원명", K::Text}, {"WIPGBNDSC", u"요금구분", K::Text}},
    {{"CSSNME", u"CS 사항", K::Text}, {"ORDCDE", u"주문번호", K::Text}},
    {{"GOODAT", u"고객주문일", K::Text}, {"JANGNM", u"장바구니번호", K::Text}},
};

// The statuses a creator passes for a closed line.
bool ClosedByCreator(const QString &status)
{
    // The texts are compared whole, so a status with an extra blank or suffix does not count as
    // closed here.
    for (const char16_t *closed : {u"배송완료", u"주문취소확정", u"수동완료", u"취소확정", u"현장취소_환불",
                                   u"현장취소_일반", u"미배송확정"})
        if (status == QStringView(closed))
            return true;
    return false;
}

} // namespace

TfLI5126::TfLI5126(QWidget *owner)
    : TTrackingWindow(owner, "fLI5126", QStringLiteral("화물추적조회-"), QStringLiteral("L111"))
{
    // FindShipment writes the INNENDDSC text into this hidden field, so it has to exist before the
    // first search.
    PIKCHKDSC_SA = AddHiddenField("PIKCHKDSC_SA", "PIKCHKDSC");
    BuildRecordPane(kRows);
    // The usage row is written by the button alone; DoFind and Enter reach the search without one.
    connect(finda, &QPushButton::clicked, this, [this] {
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, finda->text());
        FindShipment();
    });
    connect(csbtn, &QPushButton::clicked, this, &TfLI5126::CsClick);
}

// Enter in the number field: the label of the first line of that match code first.
void TfLI5126::EnterPressed()
{
    try {
        const Net::DataSet found = fKDM->db->Open(
            QStringLiteral("SELECT BACODE FROM L222 WHERE MATCDE = ? ORDER BY BACODE LIMIT 1"), {MATCDE_SA->text().trimmed()});
        // Replaces a label left by an earlier search or by the opening screen, which would
        // otherwise win over the typed number. With no hit the label is emptied, and FindShipment
        // falls back to the match code.
        BACODE_SA->setText(found.rowCount() ? found.text(0, 0) : QString());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        // The label field still holds its old value here, so going on would show a shipment other
        // than the one typed.
        return;
    }
    FindShipment();
}

// Builds the query for one search column. The column name is put into the text and must come from
// code, as "BACODE" and "MATCDE" do; the value is bound.
Net::DataSet TfLI5126::Lookup(const QString &column, const QString &value, const QString &scope,
                              const QVariantList &params)
{
    // The searched value comes first because its placeholder stands before those of the scope
    // condition.
    QVariantList values{value};
    values += params;
    // The aliases are the names the record area and FindShipment read, so both sides change
    // together. The left joins keep a line that has no delivery, driver or company row. The test
    // for an empty SABUNN belongs to the join; in the WHERE clause it would drop lines without a
    // company.
    return fKDM->db->Open(
        QStringLiteral(
            "SELECT 0 AS COLCNT, A.*, A.BASONM AS DEVNME, G.DCHDAT AS DCHDAT1, G.BAEDAT AS BAEDAT1, "
            "CONCAT(A.ITMLST, ' ', A.ITMOPT, ' ', A.ITMOP1) AS ITMLST_1, D.KORNME, "
            "CASE WHEN A.PIKCHK = '1' THEN '일반' ELSE '반품' END AS INNENDDSC, A.MATCDE AS MATCDM, "
            "J.CDENME AS WIPGBNDSC, B.CMPNME AS SNDNME, B.CMPTEL AS SNDTEL "
            "FROM L222 A "
            "LEFT JOIN L333 G ON A.ORDCDE = G.ORDCDE AND A.MATCDE = G.MATCDE "
            "LEFT JOIN T101 D ON G.BAESAB = D.BASCDE "
            "LEFT JOIN J104 J ON J.JOBCDE = 'C-010' AND A.WIPGBN = J.CDEKEY "
            "LEFT JOIN I101 B ON A.DEVCDE = B.SABUNN AND B.SABUNN <> '' "
            "WHERE A.%1 = ?")
                .arg(column) +
            (scope.isEmpty() ? QString() : QStringLiteral(" AND ") + scope),
        values);
}

void TfLI5126::FindShipment()
{
    if (!BeginSearch())
        return;
    const QString label = BACODE_SA->text().trimmed(), number = MATCDE_SA->text().trimmed();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Net::DataSet line;
    QString today;
    Net::DataSet board;
    try {
        QVariantList params;
        // Returns the condition text and fills its values into params; both go unchanged into
        // either lookup, so the partner's limit holds for the label and for the number.
        const QString scope = StatusBoard::PartnerCondition(params);
        if (!label.isEmpty())
            line = Lookup(QStringLiteral("BACODE"), label, scope, params);
        // The number is tried when the label is empty or finds nothing. A label that is found
        // wins, even if the number belongs to another line.
        if (line.rowCount() == 0 && !number.isEmpty())
            line = Lookup(QStringLiteral("MATCDE"), number, scope, params);
        if (line.rowCount()) {
            // the line as the board shows it, for its status
            const StatusBoard::Statement st = StatusBoard::LabelsStatement({StatusBoard::FirstText(line, "BACODE")});
            board = fKDM->db->Open(st.sql, st.params);
            // The date comes from the server, so a wrong clock on the PC does not change the
            // derived status.
            today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
        }
    } catch (const std::exception &e) {
        // The cursor is restored before the error message, and the earlier shipment is cleared so
        // that it does not stand beside the new number.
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
    ShowLine(line);
    // Either source is enough: the status handed over by the opening screen, or the one derived
    // from the board row. If the board returns no row, the first decides alone.
    const bool closed =
        ClosedByCreator(m_rowStatus) ||
        (board.rowCount() && StatusBoard::IsClosedStatus(StatusBoard::DerivedStatus(StatusBoard::ReadRowState(board, 0), today)));
    if (closed) {
        // Reads the raw column again and overwrites the area, so it has to run after ShowLine,
        // which would put the full text back.
        const auto mask = [&](const char *column, int n) {
            StatusBoard::SetAreaText(MR, column, TfKDM::MaskTail(StatusBoard::FirstText(line, column), n));
        };
        mask("MEMNME", 1);
        mask("JUUNME", 1);
        mask("JUUTEL", 4);
        mask("OWNTEL", 4);
        mask("MODTEL", 4);
        mask("OWNAD1", 5);
        mask("OWNAD2", 5);
    }
    PIKCHKDSC_SA->setText(StatusBoard::FirstText(line, "INNENDDSC"));
    WebBrowser1->Navigate(StatusBoard::TrackingPageUrl(StatusBoard::FirstText(line, "MATCDM")));
    FocusNumber();
}

// The line into the record area; the phones formatted.
void TfLI5126::ShowLine(const Net::DataSet &line)
{
    // Loads all columns first; the phone loop then replaces the raw numbers with formatted ones.
    StatusBoard::LoadRecordArea(MR, line);
    for (const char *phone : {"OWNTEL", "MODTEL", "SNDTEL", "JUUTEL", "JUUMOD"})
        StatusBoard::SetAreaText(MR, phone, StatusBoard::FormatPhoneText(StatusBoard::FirstText(line, phone)));
    // MySQL's CONCAT gives NULL as soon as one part is NULL, so a line without an option would
    // show no product; the plain product name steps in.
    if (auto *items = MR->findChild<TqdEdit *>(QStringLiteral("ITMLST_1")); items && items->text().isEmpty())
        items->setText(StatusBoard::FirstText(line, "ITMLST"));
}

void TfLI5126::Empty()
{
    MR->ClearValues();
    PIKCHKDSC_SA->clear();
    WebBrowser1->Navigate({});
}

void TfLI5126::CsClick()
{
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, csbtn->text());
    OpenCsProgress();
}

// LI5135 opens this window by the text "TfLI5126", so renaming the class means changing that text
// as well.
TALVORIN_REGISTER_SCREEN(TfLI5126);
