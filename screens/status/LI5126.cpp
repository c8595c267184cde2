#include "screens/status/LI5126.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpanel.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/shell/screentabs.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/boardfill.h"
#include "screens/status/boardstatement.h"
#include "screens/status/boardstatus.h"
#include "screens/status/partnerscope.h"
#include "screens/status/phonetext.h"
#include "screens/status/trackingbrowser.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum class F { Text, Date, Number };

struct Field {
    const char *column;
    const char16_t *caption;
    F kind;
};

// The record area by rows, caption then column.
const std::vector<std::vector<Field>> kRows = {
    {{"ADDDAT", u"접수일자", F::Date}, {"DCHDAT1", u"출고일자", F::Date}, {"BAEDAT1", u"배송일자", F::Date}},
    {{"DEVNME", u"배송사", F::Text}, {"ORDNME", u"쇼핑몰", F::Text}, {"MACHUL", u"매출처", F::Text}},
    {{"BACODE", u"접수번호", F::Text}, {"SANSAN", u"생산처", F::Text}, {"STATUS", u"상 태", F::Text}},
    {{"JUUNME", u"주 문 자", F::Text}, {"JUUTEL", u"전화번호", F::Text}, {"JUUMOD", u"모바일", F::Text}},
    {{"MEMNME", u"수화인성명", F::Text}, {"OWNTEL", u"전화번호", F::Text}, {"MODTEL", u"모바일", F::Text}},
    {{"OWNZIP", u"주소", F::Text}, {"OWNAD1", u"", F::Text}},
    {{"OWNAD2", u"", F::Text}},
    {{"SNDNME", u"송화인성명", F::Text}, {"SNDTEL", u"전화번호", F::Text}},
    {{"BRDNME", u"브랜드명", F::Text}},
    {{"ITMLST_1", u"상품명", F::Text}},
    {{"ADMEMO", u"배송메모", F::Text}},
    {{"ADMEM2", u"배송메세지", F::Text}},
    {{"ORDQTY", u"수량", F::Number}, {"BOXQTY", u"박스수량", F::Number}, {"ORDAMT", u"상품금액", F::Number}},
    {{"SUNAMT", u"선불비", F::Number}, {"CHKAMT", u"착불비", F::Number}, {"PRDAMT", u"제품비", F::Number}},
    {{"GIIAMT", u"기사운임비", F::Number}, {"KORNME", u"배송사원명", F::Text}, {"WIPGBNDSC", u"요금구분", F::Text}},
    {{"CSSNME", u"CS 사항", F::Text}, {"ORDCDE", u"주문번호", F::Text}},
    {{"GOODAT", u"고객주문일", F::Text}, {"JANGNM", u"장바구니번호", F::Text}},
};

// The statuses a creator passes for a closed line.
bool ClosedByCreator(const QString &status)
{
    for (const char16_t *closed : {u"배송완료", u"주문취소확정", u"수동완료", u"취소확정", u"현장취소_환불",
                                   u"현장취소_일반", u"미배송확정"})
        if (status == QStringView(closed))
            return true;
    return false;
}

QString Text(const Net::DataSet &rows, const char *column)
{
    const int c = rows.columnIndex(QString::fromLatin1(column));
    return rows.rowCount() && c >= 0 && !rows.isNull(0, c) ? rows.text(0, c) : QString();
}

} // namespace

TfLI5126::TfLI5126(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLI5126"));
    setWindowTitle(QStringLiteral("화물추적조회-"));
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
    const auto hidden = [&](TqdEdit *&edit, const char *name, const char *field) {
        edit = Named(new TqdEdit(SA), name, QString::fromLatin1(field));
        ok = InitTextEdit(edit, QString::fromLatin1(field)) && ok;
        edit->hide();
    };
    MATCDE_SA = Named(new TqdEdit(SA), "MATCDE_SA", QStringLiteral("운송장번호"));
    ok = InitTextEdit(MATCDE_SA, QStringLiteral("MATCDE"), QStringLiteral("운송장번호")) && ok;
    search->addWidget(NamedLabel(SA, "MATCDE_LB", QStringLiteral("운송장번호")));
    search->addWidget(MATCDE_SA);
    search->addStretch();
    hidden(BACODE_SA, "BACODE_SA", "BACODE");
    hidden(ORDCDE_SA, "ORDCDE_SA", "ORDCDE");
    hidden(OWNTEL_SA, "OWNTEL_SA", "OWNTEL");
    hidden(GUUBUN_SA, "GUUBUN_SA", "GUUBUN");
    hidden(PIKCHKDSC_SA, "PIKCHKDSC_SA", "PIKCHKDSC");
    page->addWidget(SA);

    auto *body = new QHBoxLayout;
    MR = Named(new TqdPanel(this), "MR", {});
    SetAreaAttr(m_mrAttr, amMR, 2, CA, QStringLiteral("L111"));
    ok = MR->Init(&m_mrAttr) && ok;
    BuildRecordArea();
    body->addWidget(MR);
    WebBrowser1 = Named(StatusBoard::NewTrackingBrowser(this), "WebBrowser1", {});
    body->addWidget(WebBrowser1, 1);
    page->addLayout(body, 1);
    if (!ok)
        qApp->exit(1);

    MATCDE_SA->installEventFilter(this);
    BACODE_SA->installEventFilter(this);
    connect(finda, &QPushButton::clicked, this, [this] {
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, finda->text());
        FindShipment();
    });
    connect(csbtn, &QPushButton::clicked, this, &TfLI5126::CsClick);
}

void TfLI5126::BuildRecordArea()
{
    auto *grid = new QGridLayout(MR);
    int r = 0;
    for (const auto &row : kRows) {
        int c = 0;
        for (const Field &f : row) {
            const QString caption = QString::fromUtf16(f.caption);
            if (!caption.isEmpty())
                grid->addWidget(NamedLabel(MR, (std::string(f.column) + "_LB").c_str(), caption), r, c);
            QWidget *edit = nullptr;
            const QString field = QString::fromLatin1(f.column);
            if (f.kind == F::Date) {
                TqdCalEditAttr a;
                a.FieldName = field;
                a.Caption = caption;
                a.DataType = dttText;
                a.Length = 8.0;
                a.Validate = false;
                a.ParentArea = MR;
                auto *e = Named(new TqdCalEdit(MR), f.column, caption);
                e->Init(&a);
                e->setReadOnly(true);
                edit = e;
            } else if (f.kind == F::Number) {
                TqdNumEditAttr a;
                a.FieldName = field;
                a.Caption = caption;
                a.SaveKind = 2;
                a.ParentArea = MR;
                auto *e = Named(new TqdNumEdit(MR), f.column, caption);
                e->SetMax(1e15);
                e->SetDigFormatStyle(4);
                e->SetFormatStr(QStringLiteral("%12.0n"));
                e->Init(&a);
                e->setReadOnly(true);
                edit = e;
            } else {
                auto *e = Named(new TqdEdit(MR), f.column, caption.isEmpty() ? field : caption);
                InitTextEdit(e, field, caption);
                e->setReadOnly(true);
                edit = e;
            }
            grid->addWidget(edit, r, c + 1, 1, row.size() == 1 ? 5 : 1);
            c += 2;
        }
        ++r;
    }
    auto *matcdm = Named(new TqdEdit(MR), "MATCDM", QStringLiteral("MATCDM"));
    InitTextEdit(matcdm, QStringLiteral("MATCDM"));
    matcdm->hide();
    grid->setRowStretch(r, 1);
}

void TfLI5126::InitForm()
{
    SA->ClearValues();
    MR->ClearValues();
    CA->SetCurStateMode(smBrowse);
}

bool TfLI5126::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        (watched == MATCDE_SA || watched == BACODE_SA)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            LabelOfTypedNumber();
            return true;
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

void TfLI5126::changeEvent(QEvent *event)
{
    TSuperForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_searched)
        FocusNumber();
}

void TfLI5126::FocusNumber()
{
    MATCDE_SA->setFocus();
    MATCDE_SA->selectAll();
}

// Enter in the number field: the label of the first line of that match code first.
void TfLI5126::LabelOfTypedNumber()
{
    try {
        const Net::DataSet found = fKDM->db->Open(
            QStringLiteral("SELECT BACODE FROM L222 WHERE MATCDE = ? ORDER BY BACODE LIMIT 1"), {MATCDE_SA->text().trimmed()});
        BACODE_SA->setText(found.rowCount() ? found.text(0, 0) : QString());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    FindShipment();
}

Net::DataSet TfLI5126::Lookup(const QString &column, const QString &value, const QString &scope,
                              const QVariantList &params)
{
    QVariantList values{value};
    values += params;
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
    QString today;
    Net::DataSet board;
    try {
        QVariantList params;
        const QString scope = StatusBoard::PartnerCondition(params);
        if (!label.isEmpty())
            line = Lookup(QStringLiteral("BACODE"), label, scope, params);
        if (line.rowCount() == 0 && !number.isEmpty())
            line = Lookup(QStringLiteral("MATCDE"), number, scope, params);
        if (line.rowCount()) {
            // the line as the board shows it, for its status
            const StatusBoard::Statement st = StatusBoard::LabelsStatement({Text(line, "BACODE")});
            board = fKDM->db->Open(st.sql, st.params);
            today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
        }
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
    ShowLine(line);
    const bool closed =
        ClosedByCreator(m_rowStatus) ||
        (board.rowCount() && StatusBoard::IsClosedStatus(StatusBoard::DerivedStatus(StatusBoard::ReadRowState(board, 0), today)));
    if (closed) {
        const auto mask = [&](const char *column, int n) {
            if (auto *e = MR->findChild<TqdEdit *>(QString::fromLatin1(column)))
                e->setText(TfKDM::MaskTail(Text(line, column), n));
        };
        mask("MEMNME", 1);
        mask("JUUNME", 1);
        mask("JUUTEL", 4);
        mask("OWNTEL", 4);
        mask("MODTEL", 4);
        mask("OWNAD1", 5);
        mask("OWNAD2", 5);
    }
    PIKCHKDSC_SA->setText(Text(line, "INNENDDSC"));
    WebBrowser1->Navigate(StatusBoard::TrackingPageUrl(Text(line, "MATCDM")));
    FocusNumber();
}

// Every column into the record area's edit of the same name; the phones formatted.
void TfLI5126::ShowLine(const Net::DataSet &line)
{
    MR->ClearValues();
    for (int c = 0; c < line.columnCount(); ++c) {
        const QString name = line.columns().at(c).name;
        QWidget *edit = MR->findChild<QWidget *>(name);
        if (!edit)
            continue;
        const QString value = line.isNull(0, c) ? QString() : line.text(0, c);
        if (auto *date = qobject_cast<TqdCalEdit *>(edit))
            date->SetText(value);
        else if (auto *number = qobject_cast<TqdNumEdit *>(edit))
            number->SetValue(value.toDouble());
        else if (auto *text = qobject_cast<TqdEdit *>(edit))
            text->setText(value);
    }
    for (const char *phone : {"OWNTEL", "MODTEL", "SNDTEL", "JUUTEL", "JUUMOD"})
        if (auto *e = MR->findChild<TqdEdit *>(QString::fromLatin1(phone)))
            e->setText(StatusBoard::FormatPhoneText(Text(line, phone)));
    if (auto *items = MR->findChild<TqdEdit *>(QStringLiteral("ITMLST_1")); items && items->text().isEmpty())
        items->setText(Text(line, "ITMLST"));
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
    const QString label = MR->findChild<TqdEdit *>(QStringLiteral("BACODE"))->text();
    if (label.isEmpty())
        return;
    Shell::OpenScreenTab({QStringLiteral("TfLE5227"), QStringLiteral("CS진행내역조회"), QStringLiteral("TfLE5227")}, this,
                         [&label](QWidget *cs) {
                             if (auto *pages = cs->findChild<QTabWidget *>(QStringLiteral("PC1")))
                                 pages->setCurrentIndex(0);
                             if (auto *field = cs->findChild<QLineEdit *>(QStringLiteral("BACODE_SA")))
                                 field->setText(label);
                         },
                         "SearchCsProgress");
}

TALVORIN_REGISTER_SCREEN(TfLI5126);
