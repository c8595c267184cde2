// The shipment confirmation screen: a seller's unconfirmed lines, their
// carriers proposed by zone or by the code in the item name, and the
// confirmation that writes carrier, maker, date and delivery way.
#include "screens/dispatch/LB5140.h"
#include "screens/dispatch/JW7111.h"
#include "screens/dispatch/JW7115.h"
#include "screens/dispatch/linegrid.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/dispatch/zonekey.h"
#include "screens/masters/radiogroup.h"

#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

#include <stdexcept>

TALVORIN_REGISTER_SCREEN(TfLB5140);

namespace {

// Field name, caption, width and a flag per column. CellText, SetCellText and ColIndexByName
// address cells by these names, and each name is also an alias in the select list of Config, so a
// field renamed in one place must be renamed in the other.
const std::vector<TLineColumn> kColumns = {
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

TSellerLineConfig Config()
{
    TSellerLineConfig c;
    c.formName = "fLB5140";
    c.caption = QStringLiteral("주문출고 확정-[LB5140]");
    c.columns = kColumns;
    // Kinds and columns pair up by position: the fourth entry, 주문출고확정일자, goes with the fourth
    // column, A.JUUHAK. An entry added or moved in one list needs the same change in the other.
    c.dateKinds = {QStringLiteral("등록일자"), QStringLiteral("사원출고일자"), QStringLiteral("배송완료일자"),
                   QStringLiteral("주문출고확정일자")};
    c.dateColumns = {QStringLiteral("A.ADDDAT"), QStringLiteral("C.DCHDAT"), QStringLiteral("C.BAEDAT"),
                     QStringLiteral("A.JUUHAK")};
    c.viewCaption = QStringLiteral("출고구분");
    c.viewItems = {QStringLiteral("미지정"), QStringLiteral("출고확정")};
    c.itemLabel = QStringLiteral("품목키워드조회");
    c.numberSearch = true;
    // Some values become display text here, and code below compares against that text: BAEGBN '1'
    // turns into 택배 and everything else, an empty value included, into 설치. A BOXQTY of 0 shows as
    // 분할. For APPTAK and APPIMG a line with a CHNCDE takes the value of H, a line without one that
    // of C, and whatever is not 'Y' ends as 'N'.
    c.selectList = QStringLiteral(
        "0 AS COLCNT, 'N' AS CHKBOX, J.HPYCAL, A.BACODE, A.PANCDE, P.CMPNME AS PANNME, S.CMPNME AS SHPNME, "
        "A.ORDNME, A.JUUHAK, A.MAKCDE, M.CMPNME AS MAKNME, A.DEVCDE, D.CMPNME AS DEVNME, A.ORDCDE, "
        "IF(A.BOXQTY = 0, '분할', A.BOXQTY) AS BOXQTY, A.MATCDE, A.MEMNME, A.OWNADD, A.OWNTEL, A.MODTEL, A.ITMLST, "
        "(SELECT E.ITMLST FROM E102 E WHERE E.CUSCDE = A.DEVCDE AND E.SHPITM = A.ITMLST LIMIT 1) AS ITMLS2, "
        "IF(A.BAEGBN = '1', '택배', '설치') AS BAEGBN, A.DUNCDE, J.GIITAR, A.YEADAT, A.GUNYOK, C.BAESAB, "
        "T.KORNME AS BAENME, J.PRDCDE, A.ADMEMO, A.ADMEM2, J.GIOPT1, J.GIOPT2, J.GIOPT3, J.GIOPT4, J.GIOPT5, J.GIOPT6, "
        "J.GIOPT7, J.GIOPT8, J.GIOPT9, J.GIOPT10, J.GIOPT11, J.GIOPT12, "
        "IF(IFNULL(IF(IFNULL(A.CHNCDE, '') <> '', H.APPTAK, C.APPTAK), '') = 'Y', 'Y', 'N') AS APPTAK, "
        "IF(IFNULL(IF(IFNULL(A.CHNCDE, '') <> '', H.APPIMG, C.APPIMG), '') = 'Y', 'Y', 'N') AS APPIMG");
    c.orderBy = QStringLiteral("A.ADDDAT, A.ADMCHH, A.ADMSER");
    c.layoutOrderKey = QStringLiteral("LB5140_column_order");
    c.layoutSizeKey = QStringLiteral("LB5140_column_size");
    // PickCode and ValidateCell act on just these fields and treat whatever is not MAKCDE as the
    // carrier, so a third picker would need a branch of its own in both.
    c.pickers = {QStringLiteral("MAKCDE"), QStringLiteral("DEVCDE")};
    return c;
}

} // namespace

TfLB5140::TfLB5140(QWidget *owner) : TSellerLineScreen(Config(), owner)
{
    cxButton2 = AddButton("cxButton2", QStringLiteral("배송사자동지정"));
    cxButton1 = AddButton("cxButton1", QStringLiteral("주문출고확정"));
    connect(cxButton1, &QPushButton::clicked, this, &TfLB5140::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TfLB5140::cxButton2Click);
    // The record passed by the signal is dropped because MakerSave works on the focused row. In
    // the unconfirmed view the call does nothing.
    connect(cxGrid2, &Grid::View::beforePost, this, [this](int) { MakerSave(); });
    m_menu->addSeparator();
    LineGrid::AddMenuEntry(m_menu, QStringLiteral("배송사일괄등록"), [this] { OpenBatchDialog(0); });
    LineGrid::AddMenuEntry(m_menu, QStringLiteral("제조사일괄등록"), [this] { OpenBatchDialog(1); });
    m_menu->addSeparator();
    LineGrid::AddMenuEntry(m_menu, QStringLiteral("주문출고취소"), [this] { N7Click(); });
    // Whether the signed-in partner has carriers and makers of his own.
    try {
        // Starting values only. RefreshOwnLists reads both flags again for the company in the
        // search area before a picker or a batch dialog is opened; without a connection object or
        // a signed-in company they stay false.
        if (fKDM && !Session.CompanyCode.isEmpty()) {
            m_hasOwnCarriers = LineGrid::HasOwnCarriers(Session.CompanyCode);
            m_hasOwnMakers = LineGrid::HasOwnMakers(Session.CompanyCode);
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// One rule shared by automatic assignment, confirmation and cancellation, so a kind added here
// gains all three commands at once. An empty kind is refused.
bool TfLB5140::KindMayConfirm(const QString &kind)
{
    return kind == QLatin1String("1") || kind == QLatin1String("3") || kind == QLatin1String("7") || kind == QLatin1String("8");
}

// Works in two modes that differ only in the key: each builds a table from key to carrier code and
// name, computes the key of a row and looks it up. The result stays in the cells until
// cxButton1Click writes it.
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
    // BGNORD '1' takes the carrier from the item name; another value, or no C006 row for the
    // company, goes by the address.
    const bool itemMode = bgnord == QLatin1String("1");
    try {
        LineGrid::RunPanel panel(pln2, Gauge2);
        ZoneKey::TZoneTable zones;
        zones.Load(*db);
        // Carrier by zone code (address mode) or by carrier code (item mode).
        QHash<QString, QPair<QString, QString>> carriers;
        // Both statements deliver key, carrier code and carrier name in this order, so one loop
        // can read either. In item mode the carrier code is its own key, hence SABUNN twice.
        const Net::DataSet list =
            itemMode ? db->Open(QStringLiteral("SELECT SABUNN, SABUNN, CMPNME FROM I101 WHERE GUUBUN IN ('2','3','6','7')"))
                     : db->Open(QStringLiteral("SELECT A.ZIPCDE, A.DEVCDE, C.CMPNME FROM J711 A "
                                               "LEFT OUTER JOIN I101 C ON C.SABUNN = A.DEVCDE WHERE A.PANCDE = ?"),
                                {company});
        for (int r = 0; r < list.rowCount(); ++r)
            if (!carriers.contains(list.text(r, 0)))
                carriers.insert(list.text(r, 0), {list.text(r, 1), list.text(r, 2)});
        // Rows hidden by a filter are left out even when ticked. The list is a copy taken before
        // the loop, so the cells written below do not change which rows are visited.
        const std::vector<int> rows = cxGrid2->model()->filteredRecords();
        const int check = cxGrid2->ColIndexByName(u"CHKBOX");
        for (int i = 0; i < int(rows.size()); ++i) {
            const int r = rows[size_t(i)];
            if (CellText(r, "BAEGBN") == QStringLiteral("택배") || !Checked(r))
                continue;
            const QString key = itemMode ? ZoneKey::ItemCarrierCode(CellText(r, "ITMLST"))
                                         : ZoneKey::ZoneKeyOfAddress(*db, zones, CellText(r, "OWNADD"));
            const auto hit = carriers.constFind(key);
            // A row without a key or without a match keeps the carrier it had but loses its tick
            // all the same. Of five ticked rows with one parcel row and one without a match, three
            // get a carrier, four are unticked, and the parcel row stays ticked.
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
    // The whole selection is checked before the first write, so one line without a carrier name
    // stops the command with nothing stored. The same list then goes to WritePerLine.
    const QList<int> rows = CheckedRecords();
    for (int r : rows)
        if (CellText(r, "DEVNME").isEmpty()) {
            Say(QStringLiteral(" 선택한 항목중에 지정되지 않은 배송사가 있습니다. ."));
            return;
        }
    QString today;
    try {
        // The server's clock gives the day, so a wrong date on the workstation has no effect. It
        // is read once: lines written after midnight in the same run still carry the first day.
        today = db->Open(QStringLiteral("SELECT DATE_FORMAT(NOW(), '%Y%m%d')")).text(0, 0);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // One line at a time: its update and its item name row together.
    const bool written = WritePerLine(
        rows,
        [&](Net::TRequest &d, int r) {
            const QString carrier = CellText(r, "DEVCDE"), item = CellText(r, "ITMLST"), label = CellText(r, "BACODE");
            QString display;
            // The display name belongs to the pair of carrier and item name, and the first match
            // is used. Without one, display stays empty and the line gets no L222_ITMB row.
            for (int e = 0; e < items.rowCount(); ++e)
                if (items.text(e, 0) == carrier && items.text(e, 1) == item) {
                    display = items.text(e, 2);
                    break;
                }
            // The delivery way is stored as '1' for 택배 and as an empty string otherwise, the
            // reverse of the IF in the select list; the empty string reads back as 설치.
            d.Exec(QStringLiteral("UPDATE L222 SET DEVCDE = ?, MAKCDE = ?, JUUHAK = ?, BAEGBN = ? WHERE BACODE = ?"),
                   {carrier, CellText(r, "MAKCDE"), today,
                    CellText(r, "BAEGBN") == QStringLiteral("택배") ? QStringLiteral("1") : QString(), label});
            // A label confirmed again keeps the row it already has.
            if (!display.isEmpty())
                d.Exec(QStringLiteral("INSERT INTO L222_ITMB (BACODE, ITMBUL) VALUES (?, ?) "
                                      "ON DUPLICATE KEY UPDATE BACODE = BACODE"),
                       {label, display});
        },
        [&](int r) { SetCellText(r, "JUUHAK", today); });
    if (!written)
        return;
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
    // One line at a time; a line something has happened to stays confirmed.
    const bool written = WritePerLine(
        CheckedRecords(),
        [&](Net::TRequest &d, int r) {
            // The test goes through the same connection as the update and is made at the moment of
            // writing, since the grid may be older than what has happened to the line.
            if (!LineHasProgressed(d, CellText(r, "ORDCDE"), CellText(r, "MATCDE")))
                d.Exec(QStringLiteral("UPDATE L222 SET DEVCDE = '', MAKCDE = '', JUUHAK = '', BAEGBN = '' WHERE BACODE = ?"),
                       {CellText(r, "BACODE")});
        },
        [&](int r) { SetCellText(r, "JUUHAK", QString()); });
    if (!written)
        return;
    Say(QStringLiteral("완료 되었습니다."));
    DoFind();
}

void TfLB5140::MakerSave()
{
    // The focused row is the only one written; ticks play no part. A caller that changed another
    // row has to move the focus first, as PickCode does.
    const int record = cxGrid2->focusedRecord();
    // Before confirmation the maker lives in the grid alone and reaches L222 through
    // cxButton1Click. A negative record means no row has the focus.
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
    // A false result means the error has already been shown and the caller only has to stop. The
    // flags feed the picker lists here and, through BatchOwnCarriers and BatchOwnMakers, the
    // dialogs.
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
    if (!m_config.pickers.contains(field) || !RefreshOwnLists())
        return;
    const bool maker = field == QLatin1String("MAKCDE");
    QString code, name;
    if (!PickFromList(maker ? LineGrid::MakerList(Company(), m_hasOwnMakers) : LineGrid::CarrierList(Company(), m_hasOwnCarriers),
                      &code, &name))
        return;
    if (maker) {
        SetCellText(record, "MAKCDE", code);
        SetCellText(record, "MAKNME", name);
        // MakerSave reads the focused record, so the focus has to be on the picked row first;
        // otherwise another line's maker would be written.
        cxGrid2->setFocusedRecord(record);
        MakerSave();
        return;
    }
    QString way;
    try {
        // Asked before a cell is touched: if the query fails, the row keeps its old carrier, name
        // and delivery way together.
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
    if (!m_config.pickers.contains(field))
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
        // Kinds 6 and 7 stand in both lists, so such a firm is accepted as maker and as carrier; a
        // 5 or 8 passes only as maker, a 2 or 3 only as carrier.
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
    // The dialog rewrites these two columns, and a row could fall out of a filter on them as soon
    // as its new value is set.
    if (LineGrid::ColumnFiltered(cxGrid2, carrier ? "DEVCDE" : "MAKCDE", carrier ? "DEVNME" : "MAKNME")) {
        Say(carrier ? QStringLiteral(" 해당 작업시 배송사 코드나 코드명으로 필터링이 불가합니다. ")
                    : QStringLiteral(" 해당 작업시 제조사 코드나 코드명으로 필터링이 불가합니다. "));
        return;
    }
    if (!AnyChecked()) {
        Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
        return;
    }
    // The carrier dialog's list follows the company in the search area.
    if (!RefreshOwnLists())
        return;
    if (carrier)
        ShowBatchDialog(new TfJW7111(this, this));
    else
        ShowBatchDialog(new TfJW7115(this, this));
}
