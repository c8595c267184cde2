// The shipment confirmation screen: a seller's unconfirmed lines, their
// carriers proposed by zone or by the code in the item name, and the
// confirmation that writes carrier, maker, date and delivery way.
#include "screens/dispatch/LB5140.h"
#include "screens/dispatch/linegrid.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/view.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "screens/dispatch/zonekey.h"
#include "screens/masters/LI9701.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/popupgrid.h"
#include "screens/masters/radiogroup.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <stdexcept>

TALVORIN_REGISTER_SCREEN(TfLB5140);

namespace {

const QString kColumnOrderKey = QStringLiteral("LB5140_column_order");
const QString kColumnSizeKey = QStringLiteral("LB5140_column_size");

struct LineColumn {
    const char *field;
    const char *caption;
    int width;
    bool visible;
};

const LineColumn kColumns[] = {
    {"COLCNT", "행번", 40, true},          {"CHKBOX", "지정", 40, true},           {"HPYCAL", "해피콜", 40, true},
    {"BACODE", "입고라벨번호", 70, true},  {"PANCDE", "판매자코드", 70, false},    {"PANNME", "판매자명", 100, true},
    {"SHPNME", "쇼핑몰명(edi)", 100, true}, {"ORDNME", "쇼핑몰명", 100, true},     {"JUUHAK", "출고확정일자", 60, true},
    {"MAKCDE", "제조사코드", 60, true},    {"MAKNME", "제조사명", 110, true},      {"DEVCDE", "배송사코드", 60, true},
    {"DEVNME", "배송사명", 90, true},      {"ORDCDE", "주문번호", 90, true},       {"BOXQTY", "박스", 50, true},
    {"MATCDE", "매칭코드", 70, false},     {"MEMNME", "수취인", 80, true},         {"OWNADD", "수취인주소", 180, true},
    {"OWNTEL", "수취인전화", 85, true},    {"MODTEL", "수취인휴대폰", 85, true},   {"ITMLST", "품목명", 180, true},
    {"ITMLS2", "벤더사매칭품목명", 180, true}, {"BAEGBN", "배송방법", 90, true},   {"DUNCDE", "택배송장번호", 120, true},
    {"GIITAR", "기타메모", 120, true},     {"YEADAT", "예정일", 70, true},         {"GUNYOK", "배송권역", 100, false},
    {"BAESAB", "배송기사코드", 100, false}, {"BAENME", "배송기사", 100, false},    {"PRDCDE", "상품코드", 120, true},
    {"ADMEMO", "배송메모", 120, true},     {"ADMEM2", "배송메세지", 120, true},    {"GIOPT1", "기타옵션1", 120, true},
    {"GIOPT2", "기타옵션2", 120, true},    {"GIOPT3", "기타옵션3", 120, true},     {"GIOPT4", "기타옵션4", 120, true},
    {"GIOPT5", "기타옵션5", 120, true},    {"GIOPT6", "기타옵션6", 120, true},     {"GIOPT7", "기타옵션7", 120, true},
    {"GIOPT8", "기타옵션8", 120, true},    {"GIOPT9", "기타옵션9", 120, true},     {"GIOPT10", "기타옵션10", 120, true},
    {"GIOPT11", "기타옵션11", 120, true},  {"GIOPT12", "기타옵션12", 120, true},   {"APPTAK", "앱톡", 40, true},
    {"APPIMG", "앱사진", 40, true},
};

using LineGrid::DateEdit;
using LineGrid::LikeEscaped;
using LineGrid::TextEdit;
using TRunPanel = LineGrid::RunPanel;

// The picker cells.
bool IsPicker(const QString &field) { return field == QLatin1String("MAKCDE") || field == QLatin1String("DEVCDE"); }

} // namespace

TfLB5140::TfLB5140(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLB5140"));
    setWindowTitle(QStringLiteral("주문출고 확정-[LB5140]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(SaveB) | NickBit(CancelB));
    BuildSearchArea();
    page->addWidget(SA);
    BuildGrid();
    page->addWidget(cxGrid2, 1);
    pln2 = Named(new QWidget(this), "pln2", QStringLiteral("작업 진행중"));
    auto *p = new QHBoxLayout(pln2);
    p->addWidget(NamedLabel(pln2, "lblWorking", QStringLiteral("작업 진행중")));
    Gauge2 = Named(new QProgressBar(pln2), "Gauge2", {});
    Gauge2->setRange(0, 100);
    p->addWidget(Gauge2, 1);
    page->addWidget(pln2);
    pln2->hide();

    connect(finda, &QPushButton::clicked, this, [this] {
        WriteUsage(finda->text());
        CAClick(CA, FindB);
    });
    connect(cxButton1, &QPushButton::clicked, this, &TfLB5140::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TfLB5140::cxButton2Click);
    connect(cxRadio, &TRadioGroup::Changed, this, [this] { DoFind(); });
    // Whether the signed-in partner has carriers and makers of his own.
    try {
        if (fKDM && !Session.CompanyCode.isEmpty()) {
            m_hasOwnCarriers = LineGrid::HasOwnCarriers(Session.CompanyCode);
            m_hasOwnMakers = LineGrid::HasOwnMakers(Session.CompanyCode);
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfLB5140::BuildSearchArea()
{
    SA = Named(new TqdPanel(this), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("J711"));
    m_saAttr.ActivationKind = 0;
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    auto *g = new QGridLayout(SA);
    ComboBox1 = Named(new QComboBox(SA), "ComboBox1", QStringLiteral("일자구분"));
    ComboBox1->addItems({QStringLiteral("등록일자"), QStringLiteral("사원출고일자"), QStringLiteral("배송완료일자"),
                         QStringLiteral("주문출고확정일자")});
    FRMDAT_SA = DateEdit(SA, "FRMDAT_SA", "FRMDAT", QStringLiteral("시작일자"));
    TOODAT_SA = DateEdit(SA, "TOODAT_SA", "TOODAT", QStringLiteral("종료일자"));
    DEVNME_SA = TextEdit(SA, "DEVNME_SA", "DEVNME", QStringLiteral("업체명"));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("배송사코드"));
    TqdPopEditAttr pa = LookupAttr(
        QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
        TLookupSql(QStringLiteral("select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('1','3','7','8') ORDER BY CMPNME")),
        QStringLiteral("I101"), QStringLiteral("DEVNME"), DEVNME_SA, SA);
    pa.KeyKind = 4;
    pa.Required = pa.Validate = false;
    if (!DEVCDE_SA->Init(&pa))
        qApp->exit(1);
    MEMNME_SA = TextEdit(SA, "MEMNME_SA", "MEMNME", QStringLiteral("수 화 인"));
    cxord = Named(new QComboBox(SA), "cxord", QStringLiteral("번호구분"));
    cxord->addItems({QStringLiteral("주문번호"), QStringLiteral("발주번호")});
    BRDNME_SA = TextEdit(SA, "BRDNME_SA", "BRDNME", QStringLiteral("번호"));
    BRDNME_SA->setMaxLength(99);
    itmlst_sa = TextEdit(SA, "itmlst_sa", "ITMLST", QStringLiteral("품목키워드조회"));
    cxRadio = new TRadioGroup(QStringLiteral("cxRadio"), QStringLiteral("출고구분"),
                              {QStringLiteral("미지정"), QStringLiteral("출고확정")}, SA);
    cxRadio->SetItemIndexQuietly(0);
    finda = NamedButton(SA, "finda", QStringLiteral("조회"));
    cxButton2 = NamedButton(SA, "cxButton2", QStringLiteral("배송사자동지정"));
    cxButton1 = NamedButton(SA, "cxButton1", QStringLiteral("주문출고확정"));
    NumTotCount = NamedLabel(SA, "NumTotCount", QStringLiteral("0"));

    g->addWidget(ComboBox1, 0, 0);
    g->addWidget(FRMDAT_SA, 0, 1);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("~")), 0, 2);
    g->addWidget(TOODAT_SA, 0, 3);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("업체코드")), 0, 4);
    g->addWidget(DEVCDE_SA, 0, 5);
    g->addWidget(DEVNME_SA, 0, 6);
    g->addWidget(finda, 0, 7);
    g->addWidget(cxButton2, 0, 8);
    g->addWidget(cxButton1, 0, 9);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("수 화 인")), 1, 0);
    g->addWidget(MEMNME_SA, 1, 1);
    g->addWidget(cxord, 1, 2);
    g->addWidget(BRDNME_SA, 1, 3);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("품목키워드조회")), 1, 4);
    g->addWidget(itmlst_sa, 1, 5, 1, 2);
    g->addWidget(cxRadio, 1, 7, 1, 2);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("현재레코드 :")), 1, 9);
    g->addWidget(NumTotCount, 1, 10);
}

void TfLB5140::BuildGrid()
{
    cxGrid2 = Named(new Grid::View(this), "cxGrid2", {});
    cxGrid2->setObjectName(QStringLiteral("cxGrid2TableView1"));
    cxGrid2->setMultiSelect(true);
    cxGrid2->setHeaderFiltersEnabled(true);
    cxGrid2->setSortingEnabled(true);
    for (const LineColumn &l : kColumns) {
        Grid::Column col;
        col.name = QString::fromLatin1(l.field);
        col.caption = QString::fromUtf8(l.caption);
        col.width = l.width;
        col.visible = l.visible;
        if (col.name == QLatin1String("COLCNT")) {
            col.kind = Grid::Kind::Integer;
            col.format = QStringLiteral("#,#");
            col.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
        } else if (col.name == QLatin1String("CHKBOX")) {
            col.kind = Grid::Kind::Boolean;
            col.editor = Grid::Editor::CheckBox;
            col.editable = true;
        } else if (IsPicker(col.name)) {
            col.editor = Grid::Editor::Picker;
            col.editable = true;
        }
        cxGrid2->addColumn(col);
    }
    cxGrid2->setValidateHandler([this](int record, int c, QVariant &value) { return ValidateCell(record, c, value); });
    connect(cxGrid2, &Grid::View::buttonClicked, this, &TfLB5140::PickCode);
    connect(cxGrid2, &Grid::View::beforePost, this, [this](int) { MakerSave(); });
    connect(cxGrid2->model(), &Grid::Model::filterChanged, this,
            [this] { NumTotCount->setText(QString::number(cxGrid2->model()->filteredCount())); });
    LineGrid::KeepLayout(cxGrid2, kColumnOrderKey, kColumnSizeKey, nullptr);

    m_menu = LineGrid::CheckMenu(cxGrid2, this);
    m_menu->addSeparator();
    LineGrid::AddMenuEntry(m_menu, QStringLiteral("배송사일괄등록"), [this] { OpenBatchDialog(0); });
    LineGrid::AddMenuEntry(m_menu, QStringLiteral("제조사일괄등록"), [this] { OpenBatchDialog(1); });
    m_menu->addSeparator();
    LineGrid::AddMenuEntry(m_menu, QStringLiteral("주문출고취소"), [this] { N7Click(); });
}

QString TfLB5140::Company() const { return DEVCDE_SA->text().trimmed(); }

int TfLB5140::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfLB5140::WriteUsage(const QString &action)
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, action);
}

QString TfLB5140::CellText(int record, const char *field) const { return LineGrid::CellText(cxGrid2, record, field); }

void TfLB5140::SetCellText(int record, const char *field, const QString &text)
{
    LineGrid::SetCellText(cxGrid2, record, field, text);
}

bool TfLB5140::Checked(int record) const { return LineGrid::Checked(cxGrid2, record); }

QList<int> TfLB5140::CheckedRecords() const { return LineGrid::CheckedRecords(cxGrid2); }

bool TfLB5140::AnyChecked() const { return LineGrid::AnyChecked(cxGrid2); }

bool TfLB5140::KindMayConfirm(const QString &kind)
{
    return kind == QLatin1String("1") || kind == QLatin1String("3") || kind == QLatin1String("7") || kind == QLatin1String("8");
}

void TfLB5140::SetChecks(bool all, bool checked) { LineGrid::SetChecks(cxGrid2, all, checked); }

void TfLB5140::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
    LineGrid::RestoreLayout(cxGrid2, kColumnOrderKey, kColumnSizeKey);
}

void TfLB5140::InitForm()
{
    SA->ClearValues();
    CA->SetCurStateMode(smBrowse);
    QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    try {
        if (fKDM)
            today = fKDM->db->Open(QStringLiteral("SELECT DATE_FORMAT(NOW(), '%Y%m%d')")).text(0, 0);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    FRMDAT_SA->SetText(today);
    TOODAT_SA->SetText(today);
    if (IsPartnerUser()) {
        DEVCDE_SA->setText(Session.CompanyCode);
        DEVNME_SA->setText(Session.CompanyName);
        DEVCDE_SA->setEnabled(false);
    } else {
        DEVCDE_SA->setEnabled(true);
    }
    ApplyOptionTitles();
}

// The option columns carry the company's own titles.
void TfLB5140::ApplyOptionTitles()
{
    const QString company = Company();
    if (company.isEmpty() || !fKDM)
        return;
    try {
        const Net::DataSet rows = fKDM->db->Open(QStringLiteral("SELECT OPTCDE, OPTNME FROM B005 WHERE CUSCDE = ?"), {company});
        for (int r = 0; r < rows.rowCount(); ++r) {
            const int c = cxGrid2->ColIndexByName(rows.text(r, 0));
            if (c >= 0)
                cxGrid2->model()->setCaption(c, rows.text(r, 1));
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

QString TfLB5140::CompanyKind(const QString &company)
{
    const Net::DataSet rows = fKDM->db->Open(QStringLiteral("SELECT GUUBUN FROM I101 WHERE SABUNN = ?"), {company});
    return rows.rowCount() ? rows.text(0, 0) : QString();
}

void TfLB5140::DoFind()
{
    const QString company = Company();
    if (company.isEmpty()) {
        Say(QStringLiteral("업체코드를 넣어주세요.."));
        DEVCDE_SA->setFocus();
        return;
    }
    static const char *const kDateColumn[] = {"A.ADDDAT", "C.DCHDAT", "C.BAEDAT", "A.JUUHAK"};
    const int kind = qBound(0, ComboBox1->currentIndex(), 3);
    QString sql = QStringLiteral(
        "SELECT 0 AS COLCNT, 'N' AS CHKBOX, J.HPYCAL, A.BACODE, A.PANCDE, P.CMPNME AS PANNME, S.CMPNME AS SHPNME, "
        "A.ORDNME, A.JUUHAK, A.MAKCDE, M.CMPNME AS MAKNME, A.DEVCDE, D.CMPNME AS DEVNME, A.ORDCDE, "
        "IF(A.BOXQTY = 0, '분할', A.BOXQTY) AS BOXQTY, A.MATCDE, A.MEMNME, A.OWNADD, A.OWNTEL, A.MODTEL, A.ITMLST, "
        "(SELECT E.ITMLST FROM E102 E WHERE E.CUSCDE = A.DEVCDE AND E.SHPITM = A.ITMLST LIMIT 1) AS ITMLS2, "
        "IF(A.BAEGBN = '1', '택배', '설치') AS BAEGBN, A.DUNCDE, J.GIITAR, A.YEADAT, A.GUNYOK, C.BAESAB, "
        "T.KORNME AS BAENME, J.PRDCDE, A.ADMEMO, A.ADMEM2, J.GIOPT1, J.GIOPT2, J.GIOPT3, J.GIOPT4, J.GIOPT5, J.GIOPT6, "
        "J.GIOPT7, J.GIOPT8, J.GIOPT9, J.GIOPT10, J.GIOPT11, J.GIOPT12, "
        "IF(IFNULL(IF(IFNULL(A.CHNCDE, '') <> '', H.APPTAK, C.APPTAK), '') = 'Y', 'Y', 'N') AS APPTAK, "
        "IF(IFNULL(IF(IFNULL(A.CHNCDE, '') <> '', H.APPIMG, C.APPIMG), '') = 'Y', 'Y', 'N') AS APPIMG, "
        "IFNULL(C.BAEDAT, '') AS DELIVERED "
        "FROM L222 A "
        "LEFT OUTER JOIN L333 C ON C.ORDCDE = A.ORDCDE AND C.MATCDE = A.MATCDE "
        "LEFT OUTER JOIN L333 H ON IFNULL(A.CHNCDE, '') <> '' AND H.ORDCDE = A.ORDCDE AND H.MATCDE = A.CHNCDE "
        "LEFT OUTER JOIN L111_JOBS J ON J.BACODE = A.BACODE "
        "LEFT OUTER JOIN I101 D ON A.DEVCDE <> '' AND D.SABUNN = A.DEVCDE "
        "LEFT OUTER JOIN I101 P ON A.PANCDE <> '' AND P.SABUNN = A.PANCDE "
        "LEFT OUTER JOIN I101 S ON A.SHPCDE <> '' AND S.SABUNN = A.SHPCDE "
        "LEFT OUTER JOIN I101 M ON A.MAKCDE <> '' AND M.SABUNN = A.MAKCDE "
        "LEFT OUTER JOIN T101 T ON C.BAESAB <> '' AND T.BASCDE = C.BAESAB "
        "WHERE A.PANCDE = :COMPANY AND IFNULL(J.ORDCNL, '') <> 'Y' AND ");
    sql += QString::fromLatin1(kDateColumn[kind]) + QStringLiteral(" BETWEEN :FRMDAT AND :TOODAT ");
    sql += cxRadio->ItemIndex() == 0 ? QStringLiteral("AND IFNULL(A.JUUHAK, '') = '' ")
                                     : QStringLiteral("AND IFNULL(A.JUUHAK, '') <> '' ");
    const QString receiver = MEMNME_SA->text().trimmed(), number = BRDNME_SA->text(), item = itmlst_sa->text();
    Net::TRequest *db = fKDM->db;
    Net::TQueryMan q(db);
    try {
        if (!db->Connected())
            db->Connect();
        m_companyKind = CompanyKind(company);
        if (!receiver.isEmpty())
            sql += QStringLiteral("AND A.MEMNME LIKE :MEMNME ESCAPE '\\\\' ");
        if (!item.isEmpty())
            sql += QStringLiteral("AND A.ITMLST LIKE :ITMLST ESCAPE '\\\\' ");
        // A mall order number stands for the label its L222_MALL row names:
        // no row finds nothing, a row without a label sets no condition.
        QString label;
        if (!number.isEmpty() && cxord->currentIndex() == 0) {
            sql += QStringLiteral("AND A.ORDCDE LIKE :NUMBER ESCAPE '\\\\' ");
        } else if (!number.isEmpty()) {
            const Net::DataSet mall =
                db->Open(QStringLiteral("SELECT BACODE FROM L222_MALL WHERE CHLSNO = ? LIMIT 1"), {number});
            if (mall.rowCount() == 0)
                sql += QStringLiteral("AND 1 = 0 ");
            else if (!mall.text(0, 0).isEmpty()) {
                label = mall.text(0, 0);
                sql += QStringLiteral("AND A.BACODE = :LABEL ");
            }
        }
        sql += QStringLiteral("ORDER BY A.ADDDAT, A.ADMCHH, A.ADMSER");
        q.setSQL(sql);
        q.setParam(QStringLiteral("COMPANY"), company);
        q.setParam(QStringLiteral("FRMDAT"), FRMDAT_SA->Text());
        q.setParam(QStringLiteral("TOODAT"), TOODAT_SA->Text());
        if (!receiver.isEmpty())
            q.setParam(QStringLiteral("MEMNME"), QLatin1Char('%') + LikeEscaped(receiver) + QLatin1Char('%'));
        if (!item.isEmpty())
            q.setParam(QStringLiteral("ITMLST"), QLatin1Char('%') + LikeEscaped(item) + QLatin1Char('%'));
        if (!number.isEmpty() && cxord->currentIndex() == 0)
            q.setParam(QStringLiteral("NUMBER"), LikeEscaped(number) + QLatin1Char('%'));
        if (!label.isEmpty())
            q.setParam(QStringLiteral("LABEL"), label);
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    FillGrid(cxGrid2, q.Data());
    Grid::Model *m = cxGrid2->model();
    const int colcnt = m->ColIndexByName(u"COLCNT");
    const Net::DataSet &data = q.Data();
    const int delivered = data.columnIndex(QStringLiteral("DELIVERED"));
    for (int r = 0; r < m->recordCount(); ++r) {
        m->setNumber(r, colcnt, r + 1);
        // Receivers of delivered lines are shown only in part.
        if (delivered >= 0 && !data.text(r, delivered).isEmpty()) {
            SetCellText(r, "MEMNME", TfKDM::MaskTail(CellText(r, "MEMNME"), 1));
            SetCellText(r, "OWNADD", TfKDM::MaskTail(CellText(r, "OWNADD"), 10));
            SetCellText(r, "OWNTEL", TfKDM::MaskTail(CellText(r, "OWNTEL"), 4));
            SetCellText(r, "MODTEL", TfKDM::MaskTail(CellText(r, "MODTEL"), 4));
        }
    }
    NumTotCount->setText(QString::number(m->recordCount()));
    if (m->recordCount() == 0)
        Say(QStringLiteral("조회된 결과가 없습니다..."));
}

void TfLB5140::cxButton2Click()
{
    WriteUsage(cxButton2->text());
    const QString company = Company();
    Net::TRequest *db = fKDM->db;
    QString bgnord;
    try {
        const Net::DataSet c006 = db->Open(QStringLiteral("SELECT BGNORD FROM C006 WHERE CUSCDE = ? LIMIT 1"), {company});
        bgnord = c006.rowCount() ? c006.text(0, 0) : QString();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (company.isEmpty()) {
        Say(QStringLiteral(" 업체코드는 필수 입력 입니다. "));
        return;
    }
    if (!KindMayConfirm(m_companyKind)) {
        Say(QStringLiteral("사용권한이 없습니다."));
        return;
    }
    if (cxRadio->ItemIndex() == 1) {
        Say(QStringLiteral("출고 확정된 데이터는 배송사를 지정할 수 없습니다. "));
        return;
    }
    const bool itemMode = bgnord == QLatin1String("1");
    try {
        TRunPanel panel(pln2, Gauge2);
        ZoneKey::TZoneTable zones;
        zones.Load(*db);
        // Carrier by zone code (address mode) or by carrier code (item mode).
        QHash<QString, QPair<QString, QString>> carriers;
        const Net::DataSet list =
            itemMode ? db->Open(QStringLiteral("SELECT SABUNN, SABUNN, CMPNME FROM I101 WHERE GUUBUN IN ('2','3','6','7')"))
                     : db->Open(QStringLiteral("SELECT A.ZIPCDE, A.DEVCDE, C.CMPNME FROM J711 A "
                                               "LEFT OUTER JOIN I101 C ON C.SABUNN = A.DEVCDE WHERE A.PANCDE = ?"),
                                {company});
        for (int r = 0; r < list.rowCount(); ++r)
            if (!carriers.contains(list.text(r, 0)))
                carriers.insert(list.text(r, 0), {list.text(r, 1), list.text(r, 2)});
        const std::vector<int> rows = cxGrid2->model()->filteredRecords();
        const int check = cxGrid2->ColIndexByName(u"CHKBOX");
        for (int i = 0; i < int(rows.size()); ++i) {
            const int r = rows[size_t(i)];
            if (CellText(r, "BAEGBN") == QStringLiteral("택배") || !Checked(r))
                continue;
            const QString key = itemMode ? ZoneKey::ItemCarrierCode(CellText(r, "ITMLST"))
                                         : ZoneKey::ZoneKeyOfAddress(*db, zones, CellText(r, "OWNADD"));
            const auto hit = carriers.constFind(key);
            if (!key.isEmpty() && hit != carriers.constEnd()) {
                SetCellText(r, "DEVCDE", hit->first);
                SetCellText(r, "DEVNME", hit->second);
            }
            cxGrid2->model()->setBoolean(r, check, false);
            panel.Step(i, int(rows.size()));
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    Say(QStringLiteral("완료되었습니다. "));
}

void TfLB5140::cxButton1Click()
{
    WriteUsage(cxButton1->text());
    const QString company = Company();
    Net::TRequest *db = fKDM->db;
    Net::DataSet items;
    try {
        m_companyKind = CompanyKind(company);
        items = db->Open(QStringLiteral("SELECT CUSCDE, ITMLST, ITMBUL FROM E101 WHERE WONCUS = ?"), {company});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (cxRadio->ItemIndex() == 1) {
        Say(QStringLiteral("출고 확정된 데이터는 재확정을 할 수 없습니다. "));
        return;
    }
    if (!KindMayConfirm(m_companyKind)) {
        Say(QStringLiteral("사용권한이 없습니다."));
        return;
    }
    if (!AnyChecked()) {
        Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
        return;
    }
    const QList<int> rows = CheckedRecords();
    for (int r : rows)
        if (CellText(r, "DEVNME").isEmpty()) {
            Say(QStringLiteral(" 선택한 항목중에 지정되지 않은 배송사가 있습니다. ."));
            return;
        }
    bool failed = false;
    {
        TRunPanel panel(pln2, Gauge2);
        try {
            const QString today = db->Open(QStringLiteral("SELECT DATE_FORMAT(NOW(), '%Y%m%d')")).text(0, 0);
            for (int i = 0; i < rows.size(); ++i) {
                const int r = rows[i];
                const QString carrier = CellText(r, "DEVCDE"), item = CellText(r, "ITMLST"), label = CellText(r, "BACODE");
                QString display;
                for (int e = 0; e < items.rowCount(); ++e)
                    if (items.text(e, 0) == carrier && items.text(e, 1) == item) {
                        display = items.text(e, 2);
                        break;
                    }
                // One line at a time: its update and its item name row together.
                TServerTransaction tx(db);
                if (!tx.Started())
                    throw std::runtime_error("transaction");
                db->Exec(QStringLiteral("UPDATE L222 SET DEVCDE = ?, MAKCDE = ?, JUUHAK = ?, BAEGBN = ? WHERE BACODE = ?"),
                         {carrier, CellText(r, "MAKCDE"), today,
                          CellText(r, "BAEGBN") == QStringLiteral("택배") ? QStringLiteral("1") : QString(), label});
                // A label confirmed again keeps the row it already has.
                if (!display.isEmpty())
                    db->Exec(QStringLiteral("INSERT INTO L222_ITMB (BACODE, ITMBUL) VALUES (?, ?) "
                                            "ON DUPLICATE KEY UPDATE BACODE = BACODE"), {label, display});
                if (!tx.Commit())
                    throw std::runtime_error("commit");
                SetCellText(r, "JUUHAK", today);
                panel.Step(i + 1, rows.size());
            }
        } catch (const std::exception &) {
            failed = true;
        }
    }
    if (failed) {
        Say(QStringLiteral("데이타가 저장이 안되었습니다"));
        DoFind();
        return;
    }
    Say(QStringLiteral("완료 되었습니다."));
    cxRadio->SetItemIndex(1);
}

// ---- cancellation, maker save, pickers, batch entries ----------------------

void TfLB5140::N7Click()
{
    WriteUsage(QStringLiteral("주문출고취소"));
    if (!AnyChecked()) {
        Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
        return;
    }
    Net::TRequest *db = fKDM->db;
    try {
        m_companyKind = CompanyKind(Company());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // A company that may not confirm may not cancel either: nothing changes.
    if (!KindMayConfirm(m_companyKind)) {
        Say(QStringLiteral("사용권한이 없습니다."));
        return;
    }
    const QList<int> rows = CheckedRecords();
    bool failed = false;
    {
        TRunPanel panel(pln2, Gauge2);
        try {
            for (int i = 0; i < rows.size(); ++i) {
                const int r = rows[i];
                // One line at a time; a line something has happened to stays confirmed.
                TServerTransaction tx(db);
                if (!tx.Started())
                    throw std::runtime_error("transaction");
                const Net::DataSet state = db->Open(
                    QStringLiteral("SELECT CONCAT(IFNULL(DCHDAT, ''), IFNULL(BAEDAT, ''), IFNULL(IPPDAT, ''), "
                                   "IFNULL(WIICHL, '')) FROM L333 WHERE ORDCDE = ? AND MATCDE = ? FOR UPDATE"),
                    {CellText(r, "ORDCDE"), CellText(r, "MATCDE")});
                if (state.rowCount() == 0 || state.text(0, 0).isEmpty())
                    db->Exec(QStringLiteral("UPDATE L222 SET DEVCDE = '', MAKCDE = '', JUUHAK = '', BAEGBN = '' WHERE BACODE = ?"),
                             {CellText(r, "BACODE")});
                if (!tx.Commit())
                    throw std::runtime_error("commit");
                SetCellText(r, "JUUHAK", QString());
                panel.Step(i + 1, rows.size());
            }
        } catch (const std::exception &) {
            failed = true;
        }
    }
    Say(failed ? QStringLiteral("데이타가 저장이 안되었습니다") : QStringLiteral("완료 되었습니다."));
    DoFind();
}

void TfLB5140::MakerSave()
{
    const int record = cxGrid2->focusedRecord();
    if (cxRadio->ItemIndex() != 1 || record < 0)
        return;
    try {
        fKDM->db->Exec(QStringLiteral("UPDATE L222 SET MAKCDE = ? WHERE BACODE = ?"),
                       {CellText(record, "MAKCDE"), CellText(record, "BACODE")});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// The lists of the pickers follow the company in the search area.
bool TfLB5140::RefreshOwnLists()
{
    try {
        m_hasOwnCarriers = LineGrid::HasOwnCarriers(Company());
        m_hasOwnMakers = LineGrid::HasOwnMakers(Company());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    return true;
}

void TfLB5140::PickCode(int record, int c)
{
    const QString field = cxGrid2->model()->column(c).name;
    if (!IsPicker(field) || !RefreshOwnLists())
        return;
    const bool maker = field == QLatin1String("MAKCDE");
    TfLI9701 popup(this);
    popup.SqlText = maker ? LineGrid::MakerList(Company(), m_hasOwnMakers) : LineGrid::CarrierList(Company(), m_hasOwnCarriers);
    popup.OpenList();
    PlacePopup(&popup, cxGrid2->mapToGlobal(QPoint(0, cxGrid2->height() / 3)));
    if (popup.ShowModal() != mrOk)
        return;
    const QString code = popup.qry->FieldByName(QStringLiteral("CDEKEY")).AsString();
    const QString name = popup.qry->FieldByName(QStringLiteral("CDENME")).AsString();
    if (maker) {
        SetCellText(record, "MAKCDE", code);
        SetCellText(record, "MAKNME", name);
        cxGrid2->setFocusedRecord(record);
        MakerSave();
        return;
    }
    QString way;
    try {
        const Net::DataSet firm = fKDM->db->Open(QStringLiteral("SELECT BAEGBN FROM I101 WHERE SABUNN = ? LIMIT 1"), {code});
        way = firm.rowCount() ? firm.text(0, 0) : QString();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    SetCellText(record, "DEVCDE", code);
    SetCellText(record, "DEVNME", name);
    SetCellText(record, "BAEGBN", way == QLatin1String("1") ? QStringLiteral("택배") : QStringLiteral("설치"));
}

// A typed maker or carrier code must name a firm of the cell's kinds; an
// unknown one empties code and name.
bool TfLB5140::ValidateCell(int record, int c, QVariant &value)
{
    const QString field = cxGrid2->model()->column(c).name;
    if (!IsPicker(field))
        return true;
    const bool maker = field == QLatin1String("MAKCDE");
    const char *nameField = maker ? "MAKNME" : "DEVNME";
    const QString code = value.toString().trimmed();
    if (code.isEmpty()) {
        value = QString();
        SetCellText(record, nameField, {});
        return true;
    }
    QString name;
    try {
        const Net::DataSet firm = fKDM->db->Open(
            maker ? QStringLiteral("SELECT CMPNME FROM I101 WHERE SABUNN = ? AND GUUBUN IN ('5','6','7','8') LIMIT 1")
                  : QStringLiteral("SELECT CMPNME FROM I101 WHERE SABUNN = ? AND GUUBUN IN ('2','3','6','7') LIMIT 1"),
            {code});
        name = firm.rowCount() ? firm.text(0, 0) : QString();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    if (name.isEmpty()) {
        value = QString();
        SetCellText(record, nameField, {});
        Say(QStringLiteral("  존재하지 않는 코드 입니다. 다시 입력해 주세요 "));
        return true;
    }
    value = code;
    SetCellText(record, nameField, name);
    return true;
}

void TfLB5140::OpenBatchDialog(int which)
{
    const bool carrier = which == 0;
    if (LineGrid::ColumnFiltered(cxGrid2, carrier ? "DEVCDE" : "MAKCDE", carrier ? "DEVNME" : "MAKNME")) {
        Say(carrier ? QStringLiteral(" 해당 작업시 배송사 코드나 코드명으로 필터링이 불가합니다. ")
                    : QStringLiteral(" 해당 작업시 제조사 코드나 코드명으로 필터링이 불가합니다. "));
        return;
    }
    if (!AnyChecked()) {
        Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
        return;
    }
    // The batch dialogs themselves are not part of this screen yet.
    Say(QStringLiteral("준비중인 화면입니다."));
}
