// The contractor allocation screen, a configuration of the seller-line
// screen: a kind "A" company's lines get a contractor and an allocation date.
#include "screens/dispatch/LB5240.h"
#include "screens/dispatch/JW7211.h"
#include "screens/dispatch/linegrid.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/sqlquote.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/masters/radiogroup.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <stdexcept>

TALVORIN_REGISTER_SCREEN(TfLB5240);

namespace {

// The select list in Config returns one value for each of these fields, under the same names and
// in the same order. The handlers below reach cells by these names, so a rename has to be made
// here, in the select list and in the handlers together.
const std::vector<TLineColumn> kColumns = {
    {"COLCNT", "행번", 40, true},         {"CHKBOX", "지정", 40, true},          {"ITMLST", "품목명", 180, true},
    {"ORDQTY", "수량", 50, true},         {"JUUNME", "주문자", 80, true},        {"BAODAT", "취소/완료일자", 80, true},
    {"OWNTEL", "수취인전화", 85, true},   {"MODTEL", "수취인휴대폰", 85, true},  {"BACODE", "입고라벨번호", 90, true},
    {"PANCDE", "판매자코드", 70, false},  {"PANNME", "판매자명", 100, true},     {"DEVCDE", "수탁사코드", 70, true},
    {"DEVNME", "수탁사명", 100, true},    {"ORDCDE", "주문번호", 90, true},      {"MATCDE", "매칭코드", 70, false},
    {"MEMNME", "수취인", 80, true},       {"OWNADD", "수취인주소", 180, true},   {"JUUHAK", "할당일자", 70, true},
    {"HPYCAL", "해피콜", 40, true},
};

TSellerLineConfig Config()
{
    TSellerLineConfig c;
    c.formName = "fLB5240";
    c.caption = QStringLiteral("주문할당-[LB5240]");
    c.columns = kColumns;
    // Captions and columns pair up by position: "등록일자" goes with A.ADDDAT and "할당일자" with
    // A.JUUHAK.
    c.dateKinds = {QStringLiteral("등록일자"), QStringLiteral("할당일자")};
    c.dateColumns = {QStringLiteral("A.ADDDAT"), QStringLiteral("A.JUUHAK")};
    c.viewCaption = QStringLiteral("조회구분");
    // The order matters, because FollowView and cxButton1Click compare the radio's index with 0
    // (before allocation) and 1 (after it).
    c.viewItems = {QStringLiteral("할당전"), QStringLiteral("할당후")};
    c.itemLabel = QStringLiteral("품목명조회");
    // BAODAT is the first non-empty of three dates. NULLIF turns '' into NULL so that COALESCE
    // moves on to the next one, and a line without any of them gets ''. cxButton2Click relies on
    // that: an empty BAODAT marks a line that may still be released.
    c.selectList = QStringLiteral(
        "0 AS COLCNT, 'N' AS CHKBOX, A.ITMLST, A.ORDQTY, A.JUUNME, "
        "COALESCE(NULLIF(J.ORCDAT, ''), NULLIF(J.ORCDA2, ''), NULLIF(C.BAEDAT, ''), '') AS BAODAT, A.OWNTEL, A.MODTEL, "
        "A.BACODE, A.PANCDE, P.CMPNME AS PANNME, A.DEVCDE, D.CMPNME AS DEVNME, A.ORDCDE, A.MATCDE, A.MEMNME, A.OWNADD, "
        "A.JUUHAK, J.HPYCAL");
    c.orderBy = QStringLiteral("A.ADDDAT, A.OWNADD");
    c.layoutOrderKey = QStringLiteral("LB5240_column_order");
    c.layoutSizeKey = QStringLiteral("LB5240_column_size");
    c.pickers = {QStringLiteral("DEVCDE")};
    return c;
}

const QString kNotAssigned = QStringLiteral(" 선택한 항목중에 지정되지 않은 수탁사가 있습니다. .");

} // namespace

// Builds the base screen from Config, then adds the buttons and their handlers. Contractors get
// into the grid by picker, typed code, batch dialog or "자체할당"; in this class only cxButton1Click
// and cxButton2Click write them to L222.
TfLB5240::TfLB5240(QWidget *owner) : TSellerLineScreen(Config(), owner)
{
    cxButton1 = AddButton("cxButton1", QStringLiteral("할 당"));
    cxButton2 = AddButton("cxButton2", QStringLiteral("할당해제"));
    cxButton6 = AddButton("cxButton6", QStringLiteral("수탁사등록"));
    cxButton7 = AddButton("cxButton7", QStringLiteral("자체할당"));
    // Printouts this screen offers without an action.
    AddButton("cxButton3", QStringLiteral("12p 출력"));
    AddButton("cxButton4", QStringLiteral("픽업리스트 출력"));
    AddButton("cxButton5", QStringLiteral("3p 출력"));
    connect(cxButton1, &QPushButton::clicked, this, &TfLB5240::cxButton1Click);
    connect(cxButton2, &QPushButton::clicked, this, &TfLB5240::cxButton2Click);
    connect(cxButton6, &QPushButton::clicked, this, &TfLB5240::cxButton6Click);
    connect(cxButton7, &QPushButton::clicked, this, &TfLB5240::cxButton7Click);
    // Keeps the buttons in step with the view on later changes; FirstShown makes the same call for
    // the initial state.
    connect(cxRadio, &TRadioGroup::Changed, this, [this] { FollowView(); });
    // The check menu's "전체선택" reads "전체선책" on this screen.
    for (QAction *a : m_menu->actions())
        if (a->text() == QStringLiteral("전체선택"))
            a->setText(QStringLiteral("전체선책"));
    // A failure here is shown but does not stop the screen from being built, and the flag stays
    // false. That is no lasting harm, since the picker, the typed code check and the batch button
    // each read it again for Company() before using it.
    try {
        if (fKDM && !Session.CompanyCode.isEmpty())
            m_hasOwnCarriers = LineGrid::HasOwnCarriers(Session.CompanyCode);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// Reduces the text to bare digits first, so "20240307" and "2024/03/07" both give "2024/03/07" and
// a second pass changes nothing. The slices assume eight digits: four from the left, two from
// position 4, two from the right.
QString TfLB5240::ShownDate(const QString &stored)
{
    QString digits = stored;
    digits.remove(QLatin1Char('\\'));
    digits.remove(QLatin1Char('/'));
    if (digits.isEmpty())
        return {};
    return digits.left(4) + QLatin1Char('/') + digits.mid(4, 2) + QLatin1Char('/') + digits.right(2);
}

// Runs on the loaded text of the row. An empty date stays empty rather than becoming "//", which
// keeps the emptiness test in cxButton2Click valid.
void TfLB5240::RowFilled(int record) { SetCellText(record, "BAODAT", ShownDate(CellText(record, "BAODAT"))); }

// Allocation in the first view, release in the second.
void TfLB5240::FollowView()
{
    // Index 0 enables the three allocation buttons; every other index, including one for no
    // selection, enables only the release.
    const bool before = cxRadio->ItemIndex() == 0;
    cxButton1->setEnabled(before);
    cxButton6->setEnabled(before);
    cxButton7->setEnabled(before);
    cxButton2->setEnabled(!before);
}

// The checked rows that pass the filter; none when no row is checked or one
// of them has no contractor (said).
QList<int> TfLB5240::AssignedCheckedRows()
{
    if (!AnyChecked()) {
        Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
        return {};
    }
    const QList<int> rows = CheckedRecords();
    // The name is tested, not the code, because ValidateCell clears the name whenever it rejects a
    // code. One row without a contractor stops the whole batch; it is not skipped.
    for (int r : rows)
        if (CellText(r, "DEVNME").isEmpty()) {
            Say(kNotAssigned);
            return {};
        }
    return rows;
}

// All refusals come before the first write: company kind, view, permission, rows, then server
// date. Each returns with the grid and the database as they were.
void TfLB5240::cxButton1Click()
{
    WriteUsage(cxButton1->text());
    try {
        // Read again at each click, so the permission test below works with the kind of the
        // company now in the search area.
        m_companyKind = CompanyKind(Company());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // FollowView already disables the button in this view; the handler tests it again for itself,
    // so a direct call is refused too.
    if (cxRadio->ItemIndex() == 1) {
        Say(QStringLiteral("출고 확정된 데이터는 재확정을 할 수 없습니다. "));
        return;
    }
    if (m_companyKind != QLatin1String("A")) {
        Say(QStringLiteral("사용권한이 없습니다."));
        return;
    }
    const QList<int> rows = AssignedCheckedRows();
    if (rows.isEmpty())
        return;
    // The date comes from the server, not from this PC, and is read once so that every line of the
    // run carries the same allocation date.
    const QString today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    if (today.isEmpty()) {
        Say(QStringLiteral("데이타가 저장이 안되었습니다"));
        return;
    }
    // Each line in a transaction of its own: a failure leaves the lines
    // before it allocated and the list shows them.
    const bool written = WritePerLine(
        rows,
        [&](Net::TRequest &db, int r) {
            // The contractor is taken from the grid cell, whichever way it got there, and the row
            // in L222 is found by its label number BACODE. The values must stay in the order of
            // the question marks.
            db.Exec(QStringLiteral("UPDATE L222 SET DEVCDE = ?, JUUHAK = ? WHERE BACODE = ?"),
                    {CellText(r, "DEVCDE"), today, CellText(r, "BACODE")});
        },
        [&](int r) { SetCellText(r, "JUUHAK", today); });
    if (!written)
        return;
    Say(QStringLiteral("완료 되었습니다."));
    // Searching again takes the allocated lines from the database instead of trusting the edited
    // cells.
    DoFind();
}

// Works in the order selection, permission, question, write. Rows with a shown date are dropped
// before the run, and the remaining ones are tested once more in the database.
void TfLB5240::cxButton2Click()
{
    WriteUsage(cxButton2->text());
    const QList<int> rows = AssignedCheckedRows();
    if (rows.isEmpty())
        return;
    try {
        m_companyKind = CompanyKind(Company());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Only the company that may allocate may release.
    if (m_companyKind != QLatin1String("A")) {
        Say(QStringLiteral("사용권한이 없습니다."));
        return;
    }
    // Any answer but Yes, closing the dialog included, leaves everything unchanged.
    if (ShowMsgDialog(QStringLiteral("선택한 오더를 해제하시겠습니까..? \n지정된 건 중에서 취소및 완료된 건들은 자동제외 됩니다."),
                      mtConfirmation, mbYes | mbNo, this, windowTitle())
        != mrYes)
        return;
    // Cancelled or completed lines (a date shown) and lines that have moved
    // keep their contractor.
    QList<int> open;
    // The list may be older than the database, so this test only removes what is already known to
    // be closed. LineHasProgressed below catches lines that moved after the search.
    for (int r : rows)
        if (CellText(r, "BAODAT").isEmpty())
            open << r;
    // The test and the update go through the same request within one line's turn. A line that has
    // progressed is passed over without a message and does not end the run.
    const bool written = WritePerLine(open, [&](Net::TRequest &db, int r) {
        if (!LineHasProgressed(db, CellText(r, "ORDCDE"), CellText(r, "MATCDE")))
            db.Exec(QStringLiteral("UPDATE L222 SET DEVCDE = '', JUUHAK = '' WHERE BACODE = ?"), {CellText(r, "BACODE")});
    });
    if (!written)
        return;
    Say(QStringLiteral("완료 되었습니다."));
    DoFind();
}

void TfLB5240::cxButton6Click()
{
    WriteUsage(cxButton6->text());
    if (!AnyChecked()) {
        Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
        return;
    }
    // Brings the flag behind BatchOwnCarriers up to date for the company now in the search area
    // before the dialog is made. If the query fails, the dialog is not opened.
    if (!RefreshOwnCarriers())
        return;
    ShowBatchDialog(new TfJW7211(this, this));
}

void TfLB5240::cxButton7Click()
{
    WriteUsage(cxButton7->text());
    if (!AnyChecked()) {
        Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
        return;
    }
    // All three columns are looked up before the loop, so a missing one leaves every row untouched
    // instead of half changed.
    const int code = cxGrid2->ColIndexByName(u"DEVCDE"), name = cxGrid2->ColIndexByName(u"DEVNME"),
              check = cxGrid2->ColIndexByName(u"CHKBOX");
    if (code < 0 || name < 0 || check < 0) {
        ShowMsgDialog(QStringLiteral("데이터 업데이트 오류 : 다시 실행해 주시기 바랍니다"), mtInformation, mbOK, this,
                      windowTitle());
        return;
    }
    Grid::Model *m = cxGrid2->model();
    // Only cells change here. The rows are unchecked as they are filled, so the user has to check
    // them again before "할 당" can save them, because that button works on checked rows.
    for (int r : CheckedRecords()) {
        m->setText(r, code, Company());
        m->setText(r, name, DEVNME_SA->text());
        m->setBoolean(r, check, false);
    }
}

bool TfLB5240::RefreshOwnCarriers()
{
    // When the query throws, the assignment does not take place and the flag keeps its former
    // value. Callers must stop on false rather than go on with that value.
    try {
        m_hasOwnCarriers = LineGrid::HasOwnCarriers(Company());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    return true;
}

// The company's own carriers when it has any, else the contractors (kind "B").
QString TfLB5240::ContractorList() const
{
    // The fallback is written out because CarrierList with false would list the kinds 2, 3, 6 and
    // 7 instead of "B". Both statements name their columns CDEKEY and CDENME.
    return m_hasOwnCarriers ? LineGrid::CarrierList(Company(), true)
                            : QStringLiteral("select SABUNN AS CDEKEY, CMPNME AS CDENME from I101 WHERE GUUBUN = 'B'");
}

void TfLB5240::PickCode(int record, int c)
{
    // The column test stands first so that other columns cost no query.
    if (cxGrid2->model()->column(c).name != QLatin1String("DEVCDE") || !RefreshOwnCarriers())
        return;
    QString code, name;
    if (!PickFromList(ContractorList(), &code, &name))
        return;
    // Code and name have to change together: AssignedCheckedRows judges a row by its name, while
    // cxButton1Click saves its code.
    SetCellText(record, "DEVCDE", code);
    SetCellText(record, "DEVNME", name);
}

// A typed contractor code must be in the picker's list; an unknown one
// empties code and name.
bool TfLB5240::ValidateCell(int record, int c, QVariant &value)
{
    // Other columns are accepted as typed. For DEVCDE the result is false only when the lookup
    // itself fails; an unknown code returns true with the value emptied.
    if (cxGrid2->model()->column(c).name != QLatin1String("DEVCDE"))
        return true;
    const QString code = value.toString().trimmed();
    // Clearing the code is allowed and clears the name with it, so the row counts as unassigned.
    if (code.isEmpty()) {
        value = QString();
        SetCellText(record, "DEVNME", {});
        return true;
    }
    QString name;
    try {
        m_hasOwnCarriers = LineGrid::HasOwnCarriers(Company());
        // The two queries must cover the same sources as ContractorList, or a code offered by the
        // picker would be refused when typed. Own carriers are searched within the company, the
        // others among the "B" companies.
        const Net::DataSet rows =
            m_hasOwnCarriers
                ? fKDM->db->Open(QStringLiteral("SELECT DEVNME FROM L005 WHERE CUSCDE = ? AND DEVCDE = ? LIMIT 1"), {Company(), code})
                : fKDM->db->Open(QStringLiteral("SELECT CMPNME FROM I101 WHERE SABUNN = ? AND GUUBUN = 'B' LIMIT 1"), {code});
        name = rows.rowCount() ? rows.text(0, 0) : QString();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    if (name.isEmpty()) {
        value = QString();
        SetCellText(record, "DEVNME", {});
        Say(QStringLiteral("  존재하지 않는 코드 입니다. 다시 입력해 주세요 "));
        return true;
    }
    // Stores the trimmed code, the same text the query was made with.
    value = code;
    SetCellText(record, "DEVNME", name);
    return true;
}
