// The zone allocation screen: search area, the grid of open lines with its
// layout kept per user, the check commands, the release of confirmed zones
// and the spreadsheet save. The classification run is in LB5143classify.cpp.
#include "screens/dispatch/LB5143.h"
#include "screens/dispatch/JW7116.h"
#include "screens/dispatch/JW7119.h"
#include "screens/dispatch/JW7215.h"
#include "screens/dispatch/linegrid.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/sqlquote.h"
#include "core/dialogs/automation.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/exportmodel.h"
#include "platform/grid/view.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "platform/sheet/tableexport.h"
#include "screens/masters/LI9701.h"
#include "screens/masters/popupgrid.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfLB5143);

// KeepLayout stores under these keys and RestoreLayout reads them, so a changed key makes the
// layouts users have saved unreachable.
const char *const TfLB5143::kColumnOrderKey = "LB5143_column_order";
const char *const TfLB5143::kColumnSizeKey = "LB5143_column_size";

namespace {

const QString kBunruuDel = QStringLiteral("bunruu_del");

// The names are the aliases of the select list in DoFind and the handles for CellText and
// SetCellText. TARDEV and MATCD2 are such aliases, standing for A.CHNSAB and A.CHNCDE.
const std::vector<TLineColumn> kColumns = {
    {"COLCNT", "행번", 40, true},          {"CHKBOX", "지정", 35, true},          {"HPYCAL", "해피콜", 50, true},
    {"BACODE", "입고라벨번호", 110, true}, {"PANCDE", "판매자코드", 70, false},   {"PANNME", "판매자명", 90, true},
    {"BASONM", "배송사(e)", 80, true},     {"SHPNME", "쇼핑몰명(edi)", 90, true}, {"ORDNME", "쇼핑몰명", 90, true},
    {"CHLHAK", "권역할당일자", 80, true},  {"JUUHAK", "주문출고확정", 80, true},  {"IPPDAT", "입고일자", 80, true},
    {"DCHDAT", "배송출발예정", 80, true},  {"BAEDAT", "배송완료", 80, true},      {"SANSAN", "생산처", 80, true},
    {"MAKCDE", "제조사코드", 80, true},    {"MAKNME", "제조사명", 90, true},      {"BAESAB", "배송사원코드", 80, true},
    {"BAENME", "배송사원명", 80, true},    {"JNGRAT", "정산율", 60, true},        {"DEVCDE", "배송사코드", 80, true},
    {"DEVNME", "배송사명", 90, true},      {"TARDEV", "타배송사코드", 80, true},  {"TARNME", "타배송사명", 90, true},
    {"ORDCDE", "주문번호", 110, true},     {"BOXQTY", "박스", 40, true},          {"MATCDE", "매칭코드", 100, false},
    {"MATCD2", "매칭코드2", 100, false},   {"MEMNME", "수취인", 70, true},        {"OWNADD", "수취인주소", 220, true},
    {"OWNTEL", "수취인전화", 100, true},   {"MODTEL", "수취인휴대폰", 100, true}, {"ITMLST", "품목명", 160, true},
    {"ITMOPT", "옵션1", 80, true},         {"ITMOP1", "옵션2", 80, true},         {"ITMLS2", "벤더사매칭품목명", 120, true},
    {"BAEGBN", "배송방법", 60, true},      {"DUNCDE", "택배송장번호", 100, true}, {"MACHUL", "매출처", 80, true},
    {"GIITAR", "기타메모", 100, true},     {"YEADAT", "예정일", 80, true},        {"GUNYOK", "배송권역", 70, true},
    {"ADDDAT", "주문접수일 ", 80, true},   {"ORDQTY", "상품수량", 60, true},      {"GIMEMO", "기타메모2", 100, true},
    {"PRDCDE", "상품코드", 80, true},      {"ADMEMO", "배송메모", 120, true},     {"ADMEM2", "배송메세지", 120, true},
    {"GIOPT1", "기타옵션1", 70, true},     {"GIOPT2", "기타옵션2", 70, true},     {"GIOPT3", "기타옵션3", 70, true},
    {"GIOPT4", "기타옵션4", 70, true},     {"GIOPT5", "기타옵션5", 70, true},     {"GIOPT6", "기타옵션6", 70, true},
    {"GIOPT7", "기타옵션7", 70, true},     {"GIOPT8", "기타옵션8", 70, true},     {"GIOPT9", "기타옵션9", 70, true},
    {"GIOPT10", "기타옵션10", 70, true},   {"GIOPT11", "기타옵션11", 70, true},   {"GIOPT12", "기타옵션12", 70, true},
    {"OPDSAB", "변경전사번", 70, false},   {"OPDNME", "변경전사번", 70, true},    {"SUNAMT", "선불비", 60, true},
    {"CHKAMT", "착불비", 60, true},        {"APPTAK", "앱톡", 40, true},          {"APPIMG", "앱사진", 40, true},
};

// The picker cells: their lists as code-list statements (CDEKEY, CDENME).
bool IsPicker(const QString &field)
{
    // These fields get a list to pick from and a check. Each has a partner column for the name,
    // given by NameField, and its own statement in PickerSql and ValidateCell; a new picker needs
    // all of these and an entry in BuildGrid.
    return field == QLatin1String("MAKCDE") || field == QLatin1String("BAESAB") || field == QLatin1String("TARDEV");
}

using LineGrid::DateEdit;
using LineGrid::LikeEscaped;
using LineGrid::TextEdit;

} // namespace

TfLB5143::TfLB5143(QWidget *owner) : TLineScreen(owner)
{
    setObjectName(QStringLiteral("fLB5143"));
    setWindowTitle(QStringLiteral("배송권역할당-[LB5143]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    // The order counts: the search area takes CA, and the buttons connected further down are
    // created in BuildSearchArea, the grid in BuildGrid.
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(CancelB));
    BuildSearchArea();
    page->addWidget(SA);
    BuildGrid();
    page->addWidget(cxGrid2, 1);
    Panel1 = AddProgressPanel(page, "Panel1", "Gauge1", &Gauge1);
    ConnectFind(finda, CA);
    connect(cxButton2, &QPushButton::clicked, this, &TfLB5143::cxButton2Click);
    connect(cxButton1, &QPushButton::clicked, this, &TfLB5143::cxButton1Click);
    connect(cxButton5, &QPushButton::clicked, this, &TfLB5143::cxButton5Click);
    // The driver lookup lists the active drivers of the company entered.
    connect(DEVCDE_SA, &QLineEdit::textChanged, this,
            [this] { BASCDE_SA->GetAttribute()->Query.Bind(QStringLiteral("DEVCDE"), Company()); });
    // Saved the moment it changes, as Y or N; InitForm reads it back with this signal blocked.
    connect(chk_bunruudel, &QCheckBox::toggled, this, [](bool on) {
        Settings::Store(Settings::Key::TalvorinInfo).setValue(kBunruuDel, on ? QStringLiteral("Y") : QStringLiteral("N"));
    });
}

void TfLB5143::BuildSearchArea()
{
    // The position of a date kind is what DoFind uses: it picks the column from kDateColumn by the
    // index of ComboBox1, so the fourth entry, 예정일, means A.YEADAT.
    BuildSearchFrame(m_saAttr, CA,
                     {QStringLiteral("등록일자"), QStringLiteral("사원출고일자"), QStringLiteral("권역할당일자"),
                      QStringLiteral("예정일")},
                     QStringLiteral("'2','3','6','7'"), QStringLiteral("배송사명"));
    auto *g = new QGridLayout(SA);
    KORNME_SA = TextEdit(SA, "KORNME_SA", "KORNME", QStringLiteral("배송사원명"));
    BASCDE_SA = Named(new TqdPopEdit(SA), "BASCDE_SA", QStringLiteral("배송사원코드"));
    // The lookup offers drivers whose ENDDAT is empty. :DEVCDE has no value yet; InitForm and the
    // handler on DEVCDE_SA bind it to the company entered.
    TqdPopEditAttr da = LookupAttr(
        QStringLiteral("BASCDE"), QStringLiteral("배송사원코드"),
        TLookupSql(QStringLiteral("select BASCDE[코드], KORNME[배송사원명] from T101 WHERE DEVCDE = :DEVCDE AND ENDDAT = ''")),
        QStringLiteral("T101"), QStringLiteral("KORNME"), KORNME_SA, SA);
    da.KeyKind = 4;
    da.Required = da.Validate = false;
    if (!BASCDE_SA->Init(&da))
        qApp->exit(1);
    MEMNME_SA = TextEdit(SA, "MEMNME_SA", "MEMNME", QStringLiteral("수취인"));
    cxord = Named(new QComboBox(SA), "cxord", QStringLiteral("번호구분"));
    cxord->addItems({QStringLiteral("주문번호"), QStringLiteral("발주번호")});
    BRDNME_SA = TextEdit(SA, "BRDNME_SA", "BRDNME", QStringLiteral("번호"));
    itmlst_sa = TextEdit(SA, "itmlst_sa", "ITMLST", QStringLiteral("품목명"));
    cxRadio = new TRadioGroup(QStringLiteral("cxRadio"), QStringLiteral("지정구분"),
                              {QStringLiteral("미지정"), QStringLiteral("지정완료")}, SA);
    // Index 0 is the open lines and 1 the allocated ones; DoFind and ReleaseZones depend on that
    // order. Set quietly, so that no change handler runs while the search area is still being
    // built.
    cxRadio->SetItemIndexQuietly(0);
    chk_bunruudel = NamedCheckBox(SA, "chk_bunruudel", QStringLiteral("권역지정후 체크 풀림"));
    finda = NamedButton(SA, "finda", QStringLiteral("조회"));
    cxButton2 = NamedButton(SA, "cxButton2", QStringLiteral("권역 자동분류"));
    cxButton1 = NamedButton(SA, "cxButton1", QStringLiteral("권역 확정"));
    cxButton5 = NamedButton(SA, "cxButton5", QStringLiteral("엑셀저장"));
    NumTotCount = NamedLabel(SA, "NumTotCount", QStringLiteral("0"));

    g->addWidget(ComboBox1, 0, 0);
    g->addWidget(FRMDAT_SA, 0, 1);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("~")), 0, 2);
    g->addWidget(TOODAT_SA, 0, 3);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("배송사코드")), 0, 4);
    g->addWidget(DEVCDE_SA, 0, 5);
    g->addWidget(DEVNME_SA, 0, 6);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("배송사원코드")), 0, 7);
    g->addWidget(BASCDE_SA, 0, 8);
    g->addWidget(KORNME_SA, 0, 9);
    g->addWidget(finda, 0, 10);
    g->addWidget(cxButton2, 0, 11);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("수취인")), 1, 0);
    g->addWidget(MEMNME_SA, 1, 1);
    g->addWidget(cxord, 1, 2);
    g->addWidget(BRDNME_SA, 1, 3);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("품목명")), 1, 4);
    g->addWidget(itmlst_sa, 1, 5, 1, 2);
    g->addWidget(cxRadio, 1, 7, 1, 2);
    g->addWidget(chk_bunruudel, 1, 9);
    g->addWidget(cxButton5, 1, 10);
    g->addWidget(cxButton1, 0, 12);
    g->addWidget(NumTotCount, 1, 11);
}

void TfLB5143::BuildGrid()
{
    const QStringList pickers = {QStringLiteral("MAKCDE"), QStringLiteral("BAESAB"), QStringLiteral("TARDEV")};
    // Adjusts two columns: the row counter loses its number format, and the rate becomes a number
    // with two decimals, so 1234.5 reads 1,234.50.
    BuildLineGrid(kColumns, pickers, [](Grid::Column &col) {
        if (col.name == QLatin1String("COLCNT")) {
            col.format.clear();
            col.cellAlignment = Qt::AlignCenter;
        } else if (col.name == QLatin1String("JNGRAT")) {
            col.kind = Grid::Kind::Number;
            col.format = QStringLiteral("#,###.00");
            col.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
        }
    });
    cxGrid2->setValidateHandler([this](int record, int c, QVariant &value) { return ValidateCell(record, c, value); });
    connect(cxGrid2, &Grid::View::buttonClicked, this, &TfLB5143::PickCode);
    // m_restoring goes in by address: RestoreLayout raises it while it sets order and widths,
    // which lets the layout keeper tell a restore from a change by the user.
    LineGrid::KeepLayout(cxGrid2, QString::fromLatin1(kColumnOrderKey), QString::fromLatin1(kColumnSizeKey), &m_restoring);

    m_menu = LineGrid::CheckMenu(cxGrid2, this);
    m_menu->addSeparator();
    // The numbers passed are positions in the three arrays of OpenBatchDialog: 0 maker, 1 driver,
    // 2 other carrier.
    LineGrid::AddMenuEntry(m_menu, QStringLiteral("제조사일괄지정"), [this] { OpenBatchDialog(0); });
    LineGrid::AddMenuEntry(m_menu, QStringLiteral("배송사원일괄지정"), [this] { OpenBatchDialog(1); });
    LineGrid::AddMenuEntry(m_menu, QStringLiteral("타배송사일괄지정"), [this] { OpenBatchDialog(2); });
    m_menu->addSeparator();
    LineGrid::AddMenuEntry(m_menu, QStringLiteral("배송권역해제"), [this] { ReleaseZones(); });
}

void TfLB5143::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Together with m_shown the test lets the set-up run once, so that a later show does
    // not wipe the user's search values.
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
    RestoreLayout();
}

void TfLB5143::InitForm()
{
    SA->ClearValues();
    CA->SetCurStateMode(smBrowse);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    ResetCompanyAndDates(today);
    // Bound here as well, because textChanged stays silent when the company text is set to what it
    // already holds.
    BASCDE_SA->GetAttribute()->Query.Bind(QStringLiteral("DEVCDE"), Company());
    {
        // Without the blocker, loading the value would fire toggled and write the setting straight
        // back. A stored value other than Y leaves the box empty.
        const QSignalBlocker quiet(chk_bunruudel);
        chk_bunruudel->setChecked(Settings::Store(Settings::Key::TalvorinInfo).text(kBunruuDel) == QLatin1String("Y"));
    }
    ApplyOptionTitles();
}

// The option columns carry the company's own titles.
void TfLB5143::ApplyOptionTitles()
{
    // The titles belong to the signed-in company, not to the one typed in the search area, so
    // DoFind has no need to refresh them.
    const QString company = Session.CompanyCode;
    if (company.isEmpty() || !fKDM)
        return;
    try {
        const Net::DataSet rows =
            fKDM->db->Open(QStringLiteral("SELECT OPTCDE, OPTNME FROM B005 WHERE CUSCDE = ?"), {company});
        for (int r = 0; r < rows.rowCount(); ++r) {
            const int c = cxGrid2->ColIndexByName(rows.text(r, 0));
            // OPTCDE is taken as a column name. A code such as GIOPT3 renames that column; a code
            // with no column gives a negative index, and the prefix test keeps a row from renaming
            // a column like BACODE.
            if (c >= 0 && rows.text(r, 0).startsWith(QLatin1String("GIOPT")))
                cxGrid2->model()->setCaption(c, rows.text(r, 1));
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// Order and widths as the user left them; columns a saved order does not
// name keep their places.
void TfLB5143::RestoreLayout()
{
    Settings::Store store(Settings::Key::TalvorinInfo);
    m_restoring = true;
    cxGrid2->restoreLayout(store.text(QString::fromLatin1(kColumnOrderKey)), store.text(QString::fromLatin1(kColumnSizeKey)));
    m_restoring = false;
}

void TfLB5143::DoFind()
{
    const QString company = Company();
    if (company.isEmpty()) {
        Say(QStringLiteral("업체코드를 넣어주세요.."));
        DEVCDE_SA->setFocus();
        return;
    }
    static const char *const kDateColumn[] = {"A.JUUHAK", "C.DCHDAT", "A.CHLHAK", "A.YEADAT"};
    // A combo box without a selection reports -1, which becomes 0 here, so the index stays within
    // the four columns.
    const int kind = qBound(0, ComboBox1->currentIndex(), 3);
    // C is the L333 row of the line itself, H the one found through CHNCDE; APPTAK and APPIMG come
    // from H when CHNCDE is filled and from C otherwise. The joins are outer, so a line without an
    // L333 row still appears, with no dates or driver from there. Lines with a BAEDAT or with
    // ORDCNL 'Y' are left out whatever the search says.
    QString sql = QStringLiteral(
        "SELECT 0 AS COLCNT, 'N' AS CHKBOX, J.HPYCAL, A.BACODE, A.PANCDE, IFNULL(P.CMPNME, A.PANNME) AS PANNME, A.BASONM, "
        "S.CMPNME AS SHPNME, A.ORDNME, A.CHLHAK, A.JUUHAK, C.IPPDAT, C.DCHDAT, C.BAEDAT, A.SANSAN, A.MAKCDE, "
        "IFNULL(M.CMPNME, A.MAKNME) AS MAKNME, C.BAESAB, T.KORNME AS BAENME, A.JNGRAT, A.DEVCDE, D.CMPNME AS DEVNME, "
        "A.CHNSAB AS TARDEV, X.CMPNME AS TARNME, A.ORDCDE, IF(A.BOXQTY = 0, '분할', A.BOXQTY) AS BOXQTY, A.MATCDE, "
        "A.CHNCDE AS MATCD2, A.MEMNME, A.OWNADD, A.OWNTEL, A.MODTEL, A.ITMLST, A.ITMOPT, A.ITMOP1, "
        "(SELECT E.ITMLST FROM E102 E WHERE E.CUSCDE = A.PANCDE AND E.SHPITM = A.ITMLST LIMIT 1) AS ITMLS2, "
        "IF(A.BAEGBN = '1', '택배', '설치') AS BAEGBN, A.DUNCDE, A.MACHUL, J.GIITAR, A.YEADAT, A.GUNYOK, A.ADDDAT, "
        "A.ORDQTY, A.GIMEMO, J.PRDCDE, A.ADMEMO, A.ADMEM2, J.GIOPT1, J.GIOPT2, J.GIOPT3, J.GIOPT4, J.GIOPT5, J.GIOPT6, "
        "J.GIOPT7, J.GIOPT8, J.GIOPT9, J.GIOPT10, J.GIOPT11, J.GIOPT12, C.OPDSAB, O.KORNME AS OPDNME, A.SUNAMT, "
        "A.CHKAMT, IF(IFNULL(IF(A.CHNCDE <> '', H.APPTAK, C.APPTAK), '') = 'Y', 'Y', 'N') AS APPTAK, "
        "IF(IFNULL(IF(A.CHNCDE <> '', H.APPIMG, C.APPIMG), '') = 'Y', 'Y', 'N') AS APPIMG "
        "FROM L222 A "
        "LEFT OUTER JOIN L333 C ON C.ORDCDE = A.ORDCDE AND C.MATCDE = A.MATCDE "
        "LEFT OUTER JOIN L333 H ON A.CHNCDE <> '' AND H.ORDCDE = A.ORDCDE AND H.MATCDE = A.CHNCDE "
        "LEFT OUTER JOIN L111_JOBS J ON J.BACODE = A.BACODE "
        "LEFT OUTER JOIN I101 D ON D.SABUNN = A.DEVCDE "
        "LEFT OUTER JOIN I101 P ON P.SABUNN = A.PANCDE "
        "LEFT OUTER JOIN I101 S ON A.SHPCDE <> '' AND S.SABUNN = A.SHPCDE "
        "LEFT OUTER JOIN I101 M ON A.MAKCDE <> '' AND M.SABUNN = A.MAKCDE "
        "LEFT OUTER JOIN I101 X ON A.CHNSAB <> '' AND X.SABUNN = A.CHNSAB "
        "LEFT OUTER JOIN T101 T ON C.BAESAB <> '' AND T.BASCDE = C.BAESAB "
        "LEFT OUTER JOIN T101 O ON C.OPDSAB <> '' AND O.BASCDE = C.OPDSAB "
        "WHERE A.DEVCDE = :COMPANY AND IFNULL(C.BAEDAT, '') = '' AND IFNULL(J.ORDCNL, '') <> 'Y' AND ");
    // For the fourth kind the upper bound gets a tail and is compared as text: a YEADAT made of
    // the last day plus 00123 sorts after the bare day and would be lost, but it sorts before the
    // day plus 99999 and is kept.
    sql += QString::fromLatin1(kDateColumn[kind])
           + (kind == 3 ? QStringLiteral(" BETWEEN :FRMDAT AND CONCAT(:TOODAT, '99999') ")
                        : QStringLiteral(" BETWEEN :FRMDAT AND :TOODAT "));
    // An empty field adds no condition. The same tests are repeated where the parameters are set,
    // so a placeholder and its value come and go together; a new condition has to appear in both
    // places.
    const QString receiver = MEMNME_SA->text().trimmed(), number = BRDNME_SA->text().trimmed();
    const QString driver = BASCDE_SA->text().trimmed(), item = itmlst_sa->text().trimmed();
    // The four backslashes reach the server as two, which a MySQL string literal reads as one: the
    // escape character for the pattern built with LikeEscaped.
    if (!receiver.isEmpty())
        sql += QStringLiteral("AND A.MEMNME LIKE :MEMNME ESCAPE '\\\\' ");
    // An order number is matched from its start, so 12 finds 1200 and 1257. The other choice
    // compares the whole CHLSNO, and there 12 finds only 12.
    if (!number.isEmpty())
        sql += cxord->currentIndex() == 0
                   ? QStringLiteral("AND A.ORDCDE LIKE :NUMBER ESCAPE '\\\\' ")
                   : QStringLiteral("AND A.BACODE IN (SELECT G.BACODE FROM L222_MALL G WHERE G.CHLSNO = :NUMBER) ");
    if (!driver.isEmpty())
        sql += QStringLiteral("AND C.BAESAB = :BASCDE ");
    if (!item.isEmpty())
        sql += QStringLiteral("AND A.ITMLST LIKE :ITMLST ESCAPE '\\\\' ");
    // Open means no CHNCDE, no driver and no OPDSAB. IFNULL keeps the condition from becoming
    // NULL, so the second view can be its plain negation and a line falls into exactly one of the
    // two; a line with OPDSAB alone counts as allocated.
    const QString open = QStringLiteral("(IFNULL(A.CHNCDE, '') = '' AND IFNULL(C.BAESAB, '') = '' AND IFNULL(C.OPDSAB, '') = '')");
    sql += cxRadio->ItemIndex() == 0 ? QStringLiteral("AND ") + open : QStringLiteral("AND NOT ") + open;
    sql += QStringLiteral(" ORDER BY A.ADDDAT, A.ADMCHH, A.ADMSER");

    Net::TRequest *db = fKDM->db;
    Net::TQueryMan q(db);
    try {
        if (!db->Connected())
            db->Connect();
        q.setSQL(sql);
        q.setParam(QStringLiteral("COMPANY"), company);
        q.setParam(QStringLiteral("FRMDAT"), FRMDAT_SA->Text());
        q.setParam(QStringLiteral("TOODAT"), TOODAT_SA->Text());
        if (!receiver.isEmpty())
            q.setParam(QStringLiteral("MEMNME"), QLatin1Char('%') + LikeEscaped(receiver) + QLatin1Char('%'));
        // The value must follow the branch taken for the SQL: a pattern with a trailing % for
        // LIKE, the bare number for the equality test, where a % would be taken literally.
        if (!number.isEmpty())
            q.setParam(QStringLiteral("NUMBER"), cxord->currentIndex() == 0 ? LikeEscaped(number) + QLatin1Char('%') : number);
        if (!driver.isEmpty())
            q.setParam(QStringLiteral("BASCDE"), driver);
        if (!item.isEmpty())
            q.setParam(QStringLiteral("ITMLST"), QLatin1Char('%') + LikeEscaped(item) + QLatin1Char('%'));
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    ShowLines(q.Data());
}

bool TfLB5143::ColumnFiltered(const char *code, const char *name) const
{
    return LineGrid::ColumnFiltered(cxGrid2, code, name);
}

// The argument indexes all three arrays and chooses the dialog, so it must be 0, 1 or 2. The
// checks run from the selection to the question about existing allocations, and no line is changed
// before a dialog is open.
void TfLB5143::OpenBatchDialog(int which)
{
    static const char *const kCode[] = {"MAKCDE", "BAESAB", "TARDEV"};
    static const char *const kName[] = {"MAKNME", "BAENME", "TARNME"};
    static const char *const kWhat[] = {"제조사", "배송사원", "타배송사"};
    const QList<int> rows = CheckedRecords();
    if (rows.isEmpty()) {
        Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
        return;
    }
    if (ColumnFiltered(kCode[which], kName[which])) {
        Say(QStringLiteral(" 해당 작업시 %1 코드나 코드명으로 필터링이 불가합니다. ").arg(QString::fromUtf8(kWhat[which])));
        return;
    }
    bool assigned = false;
    for (int r : rows)
        assigned = assigned || !CellText(r, "BAESAB").isEmpty() || !CellText(r, "TARDEV").isEmpty();
    if (assigned && ShowMsgDialog(QStringLiteral("기할당된 자료가 있습니다. 삭제하고 재할당 하시겠습니까..?"), mtConfirmation,
                                  mbYes | mbNo, this, windowTitle()) != mrYes)
        return;
    try {
        // Read before a dialog is created, so a failed query opens none. The maker flag is not
        // needed: TfJW7215 asks for it itself in its Lookup.
        m_hasOwnCarriers = LineGrid::HasOwnCarriers(Company());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (which == 0)
        ShowBatchDialog(new TfJW7215(this, this));
    else if (which == 1)
        ShowBatchDialog(new TfJW7116(this, this));
    else
        ShowBatchDialog(new TfJW7119(this, this));
}

bool TfLB5143::BatchUncheckAfterDriver() const { return chk_bunruudel->isChecked(); }


void TfLB5143::ReleaseZones()
{
    if (cxRadio->ItemIndex() != 1) {
        Say(QStringLiteral(" 권역이 확정된 데이터만 삭제가 가능합니다. "));
        return;
    }
    const QList<int> rows = CheckedRecords();
    if (rows.isEmpty()) {
        Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
        return;
    }
    Net::TRequest *db = fKDM->db;
    try {
        // One transaction spans all ticked lines and is committed after the last, so they are
        // released together. A failed start or commit is turned into an exception to leave by the
        // same catch, without reloading the grid.
        TServerTransaction tx(db);
        if (!tx.Started())
            throw std::runtime_error("데이타가 저장이 안되었습니다");
        for (int r : rows)
            db->Exec(QStringLiteral("UPDATE L333 SET DCRDAT = '', OPDSAB = '', BAESAB = '' WHERE ORDCDE = ? AND MATCDE = ?"),
                     {CellText(r, "ORDCDE"), CellText(r, "MATCDE")});
        if (!tx.Commit())
            throw std::runtime_error("데이타가 저장이 안되었습니다");
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // With OPDSAB and BAESAB emptied, a line whose CHNCDE is empty as well meets the open
    // condition of DoFind and moves to the other view.
    DoFind();
}

// Shows nothing to the user: failure comes back as false with the reason in why, and
// cxButton5Click makes the message of it.
bool TfLB5143::ExportGrid(const QString &path, QString *why) const
{
    Grid::ExportModel rows(cxGrid2->exportSource(Grid::ExportRows::All));
    Sheet::ExportLayout layout;
    layout.widths = rows.widths();
    return Sheet::exportTable(rows, layout, path, Sheet::Format::Xls, why);
}

void TfLB5143::cxButton5Click()
{
    WriteUsage(cxButton5->text());
    QString path = SaveFileDialog(this, QStringLiteral("Save Excel File"),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  QStringLiteral("Excel Files (*.XLS)|*.xls"));
    if (path.isEmpty())
        return;
    // The comparison ignores case: list.XLS stays as it is, list becomes list.xls and list.xlsx
    // becomes list.xlsx.xls, as ExportGrid writes the Xls format.
    if (!path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        path += QStringLiteral(".xls");
    QString why;
    if (!ExportGrid(path, &why)) {
        ShowMsgDialog(QStringLiteral("파일을 저장하지 못했습니다.\n") + why, mtError, mbOK, this, windowTitle());
        return;
    }
    // While dialogs are answered by automation, no viewer is started for the saved sheet.
    if (!DialogAutomation::answering())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    Say(QStringLiteral("완료 되었습니다. "));
}

// ---- picker cells ------------------------------------------------------------

namespace {

// The lists of the picker cells, in the code list's form. The code list
// binds no caller value, so the company goes in as a quoted literal.
QString PickerSql(const QString &field, const QString &company, bool ownMakers, bool ownCarriers)
{
    if (field == QLatin1String("MAKCDE"))
        return LineGrid::MakerList(company, ownMakers);
    // Aliased to CDEKEY and CDENME, the form the code list expects; PickCode reads the chosen code
    // from CDEKEY.
    if (field == QLatin1String("BAESAB"))
        return QStringLiteral("select BASCDE AS CDEKEY, KORNME AS CDENME from T101 WHERE DEVCDE = %1 AND ENDDAT = ''")
            .arg(SqlQuote(company));
    return LineGrid::CarrierList(company, ownCarriers);
}

// Falls through to TARNME for an unknown field, so callers test IsPicker first.
QString NameField(const QString &field)
{
    return field == QLatin1String("MAKCDE") ? QStringLiteral("MAKNME")
           : field == QLatin1String("BAESAB") ? QStringLiteral("BAENME")
                                               : QStringLiteral("TARNME");
}

} // namespace

void TfLB5143::PickCode(int record, int c)
{
    const QString field = cxGrid2->model()->column(c).name;
    if (!IsPicker(field))
        return;
    const QString company = Company();
    bool ownMakers = false, ownCarriers = false;
    try {
        ownMakers = LineGrid::HasOwnMakers(company);
        ownCarriers = LineGrid::HasOwnCarriers(company);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    TfLI9701 popup(this);
    // SqlText has to be in place before OpenList. The popup is a local object, so the chosen code
    // is taken from its query before the method returns.
    popup.SqlText = PickerSql(field, company, ownMakers, ownCarriers);
    popup.OpenList();
    PlacePopup(&popup, cxGrid2->mapToGlobal(QPoint(0, cxGrid2->height() / 3)));
    if (popup.ShowModal() != mrOk)
        return;
    // Through the cell check, as a typed code: the name comes with it.
    cxGrid2->commitValue(record, c, popup.qry->FieldByName(QStringLiteral("CDEKEY")).AsString());
}

// A typed code must name an entry of the cell's list.
bool TfLB5143::ValidateCell(int record, int c, QVariant &value)
{
    const QString field = cxGrid2->model()->column(c).name;
    if (!IsPicker(field))
        return true;
    const QString code = value.toString().trimmed();
    const QByteArray nameField = NameField(field).toLatin1();
    // Accepted before the test that keeps driver and other carrier apart: emptying one cell is the
    // way to make room for the other.
    if (code.isEmpty()) {
        SetCellText(record, nameField.constData(), {});
        return true;
    }
    const QString company = Company();
    QString sql;
    QVariantList params;
    if (field == QLatin1String("MAKCDE")) {
        // The company's own L006 entry gives the name if there is one, otherwise the I101 firm of
        // a maker kind. The outer SELECT returns one row in either case; with no hit its value is
        // NULL and ends in the refusal below. The code is bound twice, once for each subselect.
        sql = QStringLiteral("SELECT IFNULL((SELECT MAKNME FROM L006 WHERE CUSCDE = ? AND MAKCDE = ?), "
                             "(SELECT CMPNME FROM I101 WHERE SABUNN = ? AND GUUBUN IN ('5','6','7','8') LIMIT 1))");
        params = {company, code, code};
    } else if (field == QLatin1String("BAESAB")) {
        // Only a driver of this company without an end date is accepted, the same set the picker
        // offers.
        sql = QStringLiteral("SELECT KORNME FROM T101 WHERE DEVCDE = ? AND BASCDE = ? AND ENDDAT = '' LIMIT 1");
        params = {company, code};
    } else {
        sql = QStringLiteral("SELECT IFNULL((SELECT DEVNME FROM L005 WHERE CUSCDE = ? AND DEVCDE = ?), "
                             "(SELECT CMPNME FROM I101 WHERE SABUNN = ? AND GUUBUN IN ('2','3','6','7') LIMIT 1))");
        params = {company, code, code};
    }
    QString name;
    try {
        const Net::DataSet rows = fKDM->db->Open(sql, params);
        name = rows.rowCount() ? rows.text(0, 0) : QString();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    if (name.isEmpty()) {
        Say(QStringLiteral("  존재하지 않는 코드 입니다. 다시 입력해 주세요 "));
        return false;
    }
    // A line is either kept with a driver or handed to another carrier: the
    // second of the two is refused and the cell's editor opens again.
    if ((field == QLatin1String("BAESAB") && !CellText(record, "TARDEV").isEmpty())
        || (field == QLatin1String("TARDEV") && !CellText(record, "BAESAB").isEmpty())) {
        Say(QStringLiteral("타배송사와 배송사원은 동시에 지정될수 없습니다."));
        return false;
    }
    // Code and name are set only after all tests, so a refused entry leaves the old name in place.
    // The trimmed code is stored: 120 typed with blanks around it becomes plain 120.
    value = code;
    SetCellText(record, nameField.constData(), name);
    return true;
}
