#include "screens/status/LI5128.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/shell/screentabs.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/partnerscope.h"
#include "screens/status/phonetext.h"
#include "screens/status/trackingarea.h"
#include "screens/status/trackingbrowser.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using StatusBoard::AreaField;
using K = StatusBoard::FieldKind;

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

TfLI5128::TfLI5128(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLI5128"));
    setWindowTitle(QStringLiteral("오더상황조회-"));
    move(0, 0);
    resize(800, 700);
    CA = NewHiddenNavigator(this, NickBit(FindB));

    auto *page = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    header->addWidget(NamedLabel(this, "HeaderLB", QStringLiteral("- 배송정보상세조회 -")));
    header->addStretch();
    finda = NamedButton(this, "finda", QStringLiteral("조회(F2)"));
    csbtn = NamedButton(this, "csbtn", QStringLiteral("CS조회"));
    header->addWidget(finda);
    header->addWidget(csbtn);
    page->addLayout(header);

    SA = Named(new TqdPanel(this), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L111"));
    bool ok = SA->Init(&m_saAttr);
    auto *search = new QHBoxLayout(SA);
    MATCDE_SA = Named(new TqdEdit(SA), "MATCDE_SA", QStringLiteral("운송장번호"));
    ok = InitTextEdit(MATCDE_SA, QStringLiteral("MATCDE"), QStringLiteral("운송장번호")) && ok;
    search->addWidget(NamedLabel(SA, "MATCDE_LB", QStringLiteral("운송장번호")));
    search->addWidget(MATCDE_SA);
    search->addStretch();
    const auto hidden = [&](TqdEdit *&edit, const char *name, const char *field) {
        edit = Named(new TqdEdit(SA), name, QString::fromLatin1(field));
        ok = InitTextEdit(edit, QString::fromLatin1(field)) && ok;
        edit->hide();
    };
    hidden(BACODE_SA, "BACODE_SA", "BACODE");
    hidden(ORDCDE_SA, "ORDCDE_SA", "ORDCDE");
    hidden(OWNTEL_SA, "OWNTEL_SA", "OWNTEL");
    hidden(GUUBUN_SA, "GUUBUN_SA", "GUUBUN");
    page->addWidget(SA);

    auto *body = new QHBoxLayout;
    MR = Named(new TqdPanel(this), "MR", {});
    SetAreaAttr(m_mrAttr, amMR, 2, CA, QStringLiteral("L222"));
    ok = MR->Init(&m_mrAttr) && ok;
    StatusBoard::BuildRecordArea(MR, kRows, {"MATCDM"});
    body->addWidget(MR);
    WebBrowser1 = Named(StatusBoard::NewTrackingBrowser(this), "WebBrowser1", {});
    body->addWidget(WebBrowser1, 1);
    page->addLayout(body, 1);
    if (!ok)
        qApp->exit(1);

    MATCDE_SA->installEventFilter(this);
    BACODE_SA->installEventFilter(this);
    connect(finda, &QPushButton::clicked, this, &TfLI5128::FindOrder);
    connect(csbtn, &QPushButton::clicked, this, [this] {
        const QString label = MR->findChild<TqdEdit *>(QStringLiteral("BACODE"))->text();
        if (label.isEmpty())
            return;
        Shell::OpenScreenTab({QStringLiteral("TfLE5227"), QStringLiteral("CS진행내역조회"), QStringLiteral("TfLE5227")},
                             this,
                             [&label](QWidget *cs) {
                                 if (auto *pages = cs->findChild<QTabWidget *>(QStringLiteral("PC1")))
                                     pages->setCurrentIndex(0);
                                 if (auto *field = cs->findChild<QLineEdit *>(QStringLiteral("BACODE_SA")))
                                     field->setText(label);
                             },
                             "SearchCsProgress");
    });
}

void TfLI5128::InitForm()
{
    SA->ClearValues();
    MR->ClearValues();
    CA->SetCurStateMode(smBrowse);
}

bool TfLI5128::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == MATCDE_SA || watched == BACODE_SA)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FindOrder();
            return true;
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

void TfLI5128::changeEvent(QEvent *event)
{
    TSuperForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_searched)
        FocusNumber();
}

void TfLI5128::FocusNumber()
{
    MATCDE_SA->setFocus();
    MATCDE_SA->selectAll();
    // once more after the key that started the search has moved the focus on
    QTimer::singleShot(0, this, [this] {
        MATCDE_SA->setFocus();
        MATCDE_SA->selectAll();
    });
}

void TfLI5128::FindOrder()
{
    try {
        if (!fKDM->db->Connected())
            fKDM->db->Connect();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    const QString label = BACODE_SA->text().trimmed(), number = MATCDE_SA->text().trimmed();
    if (label.isEmpty() && number.isEmpty()) {
        FocusNumber();
        return;
    }
    m_searched = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Net::DataSet line;
    try {
        QVariantList params;
        const QString scope = StatusBoard::PartnerCondition(params);
        const auto lookup = [&](const char *column, const QString &value) {
            QVariantList values{value};
            values += params;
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
        if (line.rowCount() == 0 && !number.isEmpty())
            line = lookup("MATCDE", number);
    } catch (const std::exception &e) {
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
    for (const char *phone : {"OWNTEL", "MODTEL"})
        StatusBoard::SetAreaText(MR, phone, StatusBoard::FormatPhoneText(StatusBoard::FirstText(line, phone)));
    WebBrowser1->Navigate(StatusBoard::TrackingPageUrl(StatusBoard::FirstText(line, "MATCDM")));
    FocusNumber();
}

void TfLI5128::Empty()
{
    MR->ClearValues();
    WebBrowser1->Navigate({});
}

TALVORIN_REGISTER_SCREEN(TfLI5128);
