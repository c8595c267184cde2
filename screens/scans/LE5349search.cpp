// TfLE5349's second tab "조회입력": the company's return lines with their last
// event, marked and given a step from the popup menu, confirmed one
// transaction per checked row; a double click opens the tracking window.
#include "screens/scans/LE5349.h"

#include "core/data/kdm.h"
#include "core/data/statushistory.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screentabs.h"
#include "core/util/colors.h"
#include "core/util/text.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/scans/returnstep.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/scanscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each field name here is also a column or alias of kSearchSelect, through which the rows are
// filled; a new column needs an entry in both.
const ScanScreen::Column kSearchColumns[] = {
    {"COLCNT", "행번", 40},          {"CHKBOX", "지정", 35},          {"MATCDE", "매칭코드", 90},
    {"JUUHAK", "반품확정일", 80},    {"ORDCDE", "주문번호", 150},     {"BACODE", "라벨번호", 90},
    {"LSTSCN", "최종스캔", 80},      {"WIITAK", "위탁배송사", 60},    {"WIITAKDSC", "위탁배송사", 100},
    {"WIIBAEDSC", "위탁배송현황", 90}, {"BAECDE", "물품현황", 40},    {"BAECDEDSC", "물품현황", 80},
    {"JNGCDE", "스캔등록", 80},      {"BAEDAT", "배송완료", 80},      {"MEMNME", "수취인명", 90},
    {"OWNTEL", "전화번호", 90},      {"OWNADD", "수취인주소", 280},
};

// The return lines with the last event (the history row numbered CODAMT),
// the consigned carrier's name and the goods condition of the line and of
// its chained line; the conditions follow.
const char kSearchSelect[] =
    "SELECT 'N' AS CHKBOX, 0 AS COLCNT, A.MATCDE, A.JUUHAK, A.ORDCDE, A.BACODE, COALESCE(H.JNGCDE, '') AS LSTSCN, "
    "A.CHNSAB AS WIITAK, "
    "COALESCE((SELECT W.CMPNME FROM I101 W WHERE W.SABUNN <> '' AND W.SABUNN = A.CHNSAB LIMIT 1), '') AS WIITAKDSC, "
    "COALESCE((SELECT D.CDENME FROM J104 D WHERE D.JOBCDE = 'D-001' AND D.CDEKEY = C.BAECDE LIMIT 1), '') "
    "AS WIIBAEDSC, COALESCE(G.BAECDE, '') AS BAECDE, "
    "COALESCE((SELECT D.CDENME FROM J104 D WHERE D.JOBCDE = 'D-001' AND D.CDEKEY = G.BAECDE LIMIT 1), '') "
    "AS BAECDEDSC, '' AS JNGCDE, COALESCE(G.BAEDAT, '') AS BAEDAT, A.MEMNME, A.OWNTEL, A.OWNADD "
    "FROM L222 A "
    "LEFT OUTER JOIN L117 H ON H.ORDCDE = A.ORDCDE AND H.MATCDE = A.MATCDE AND H.ORDSLN = A.CODAMT "
    "LEFT OUTER JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE "
    "LEFT OUTER JOIN L333 C ON A.CHNCDE <> '' AND C.ORDCDE = A.ORDCDE AND C.MATCDE = A.CHNCDE "
    "WHERE A.PIKCHK = '2' AND A.DEVCDE = ? AND ";

// Turns one result row into a map from column name to text, so the order of the columns in the
// select does not matter to the grid.
QVariantMap RowOf(const Net::DataSet &ds, int r)
{
    QVariantMap row;
    for (int c = 0; c < ds.columnCount(); ++c)
        row.insert(ds.columns()[c].name, ds.text(r, c));
    return row;
}

} // namespace

// Creates the search panel, its buttons and `grd2`. The event filter, the company check and the
// staff narrowing are the ones the first tab uses.
void TfLE5349::BuildSearchTab(QWidget *page)
{
    auto *column = new QVBoxLayout(page);
    SAA = Named(new TqdPanel(page), "SAA", {});
    SetAreaAttr(m_saaAttr, amSA, 1, CA, QStringLiteral("A102"));
    if (!SAA->Init(&m_saaAttr))
        qApp->exit(1);
    auto *sa = new QGridLayout(SAA);
    FRMDAT_SAA = ScanScreen::DateEdit(SAA, "FRMDAT_SAA", "FRMDAT");
    TOODAT_SAA = ScanScreen::DateEdit(SAA, "TOODAT_SAA", "TOODAT");
    BACODE_SAA = Named(new TqdEdit(SAA), "BACODE_SAA", QStringLiteral("입고라벨(주문)번호"));
    DEVNME_SAA = Named(new TqdEdit(SAA), "DEVNME_SAA", {});
    DEVCDE_SAA = Named(new TqdPopEdit(SAA), "DEVCDE_SAA", QStringLiteral("배송사코드"));
    BAESABDSC_SAA = Named(new TqdEdit(SAA), "BAESABDSC_SAA", {});
    BAESAB_SAA = Named(new TqdPopEdit(SAA), "BAESAB_SAA", QStringLiteral("배송사원코드"));
    TqdPopEditAttr company = ScanScreen::CarrierLookup(DEVNME_SAA, SAA);
    TqdPopEditAttr staff = LookupAttr(QStringLiteral("BAESAB"), QStringLiteral("배송사원코드"),
                                      ScanScreen::DriverLookup({}, ""), QStringLiteral("T101"),
                                      QStringLiteral("BASCDE"), BAESABDSC_SAA, SAA);
    // `ok` stands last in the next two lines, so a failed edit does not keep the following pairs
    // from being set up; the result is tested once at the end.
    bool ok = InitTextEdit(BACODE_SAA, QStringLiteral("BACODE"), QStringLiteral("입고라벨(주문)번호"));
    ok = DEVCDE_SAA->Init(&company) && InitTextEdit(DEVNME_SAA, QStringLiteral("DEVNME")) && ok;
    ok = BAESAB_SAA->Init(&staff) && InitTextEdit(BAESABDSC_SAA, QStringLiteral("BAESABDSC")) && ok;
    if (!ok)
        qApp->exit(1);
    BACODE_SAA->setMaxLength(30);
    BAECDE_SAA = Named(new QComboBox(SAA), "BAECDE_SAA", QStringLiteral("물품현황"));
    // The blank entry must stay first, as InitForm selects index 0. The others show names, which
    // Search turns back into codes with ConditionCode.
    BAECDE_SAA->addItem(QString());   // every condition
    for (const ReturnStep::Condition &c : ReturnStep::kConditions)
        BAECDE_SAA->addItem(QString::fromUtf8(c.name));
    NumCurCount = NamedLabel(SAA, "NumCurCount", QStringLiteral("0"));
    Gauge1 = Named(new QProgressBar(SAA), "Gauge1", QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    sa->addWidget(NamedLabel(SAA, "FRMDAT_LB", QStringLiteral("반품확정일자")), 0, 0);
    sa->addWidget(FRMDAT_SAA, 0, 1);
    sa->addWidget(NamedLabel(SAA, "TILDE_LB", QStringLiteral("~")), 0, 2);
    sa->addWidget(TOODAT_SAA, 0, 3);
    sa->addWidget(NamedLabel(SAA, "BACODE_LB", QStringLiteral("입고라벨(주문)번호")), 0, 4);
    sa->addWidget(BACODE_SAA, 0, 5);
    sa->addWidget(NamedLabel(SAA, "DEVCDE_LB", QStringLiteral("배송사코드")), 1, 0);
    sa->addWidget(DEVCDE_SAA, 1, 1);
    sa->addWidget(DEVNME_SAA, 1, 2, 1, 2);
    sa->addWidget(NamedLabel(SAA, "BAESAB_LB", QStringLiteral("배송사원코드")), 1, 4);
    sa->addWidget(BAESAB_SAA, 1, 5);
    sa->addWidget(BAESABDSC_SAA, 1, 6);
    sa->addWidget(NamedLabel(SAA, "BAECDE_LB", QStringLiteral("물품현황")), 2, 0);
    sa->addWidget(BAECDE_SAA, 2, 1);
    sa->addWidget(NamedLabel(SAA, "NumCurCount_LB", QStringLiteral("조회된 레코드 :")), 2, 2);
    sa->addWidget(NumCurCount, 2, 3);
    sa->addWidget(Gauge1, 2, 4, 1, 3);
    column->addWidget(SAA);

    auto *bar = new QHBoxLayout;
    bar->addStretch();
    finda = NamedButton(page, "finda", QStringLiteral("조회"));
    cxButton6 = NamedButton(page, "cxButton6", QStringLiteral("스캔확정"));
    cxButton7 = NamedButton(page, "cxButton7", QStringLiteral("스캔삭제"));
    for (QPushButton *b : {finda, cxButton6, cxButton7}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    column->addLayout(bar);

    DDG = Named(new TqdPanel(page), "DDG", {});
    SetAreaAttr(m_ddgAttr, amDG, 3, CA, QStringLiteral("L333"));
    m_ddgAttr.ActivationKind = 2;
    if (!DDG->Init(&m_ddgAttr))
        qApp->exit(1);
    // Hidden columns are still working data: ConfirmSearchRow finds the line by MATCDE,
    // ConfirmChecked takes the condition from BAECDE, and OpenTracking passes on BACODE and
    // OWNTEL.
    grd2 = ScanScreen::ListGrid(DDG, kSearchColumns, [](TqdGridColAttr &col) {
        const QString f = col.FieldName;
        col.Visible = f != QLatin1String("MATCDE") && f != QLatin1String("BACODE") && f != QLatin1String("WIITAK")
                      && f != QLatin1String("BAECDE") && f != QLatin1String("OWNTEL");
        // Yellow marks the step and condition names that the popup menu sets, and the delivery
        // date that bars a row from confirmation.
        if (f == QLatin1String("BAECDEDSC") || f == QLatin1String("JNGCDE") || f == QLatin1String("BAEDAT"))
            col.Color = clYellow;
    });
    grd2->setObjectName(QStringLiteral("grd2"));
    grd2->SetRowSelect(true);
    column->addWidget(DDG, 1);

    // The button takes the same way as the navigator's Find instead of calling Search itself.
    connect(finda, &QPushButton::clicked, this, [this] {
        ScanScreen::UsageRow(this, finda->text());
        CAClick(CA, FindB);
    });
    // Connected without a usage row here, because ConfirmChecked writes one itself once company
    // and staff are filled in.
    connect(cxButton6, &QPushButton::clicked, this, &TfLE5349::ConfirmChecked);
    // The usage row is written in the button's handler, so the menu entry that calls
    // ClearCheckedKinds leaves none.
    connect(cxButton7, &QPushButton::clicked, this, [this] {
        ScanScreen::UsageRow(this, cxButton7->text());
        ClearCheckedKinds();
    });
    // The first click of a double click arrives here as well, so double-clicking the CHKBOX cell
    // changes the mark besides opening the tracking window.
    connect(grd2, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &i) { CellClicked(i.column(), i.row()); });
    connect(grd2, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) { OpenTracking(i.row()); });
    BACODE_SAA->installEventFilter(this);
    BAESAB_SAA->installEventFilter(this);
}

void TfLE5349::BuildSearchMenu()
{
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // The first two entries mark or unmark the selected rows, the next two the whole list. The
    // step entries below act on marked rows, not on the selection.
    PopupMenu2->addAction(QStringLiteral("선택"), this, [this] { ScanGrid::CheckSelected(grd2, true); });
    PopupMenu2->addAction(QStringLiteral("취소"), this, [this] { ScanGrid::CheckSelected(grd2, false); });
    PopupMenu2->addAction(QStringLiteral("전체선택"), this, [this] { ScanGrid::CheckAll(grd2, true); });
    PopupMenu2->addAction(QStringLiteral("전체취소"), this, [this] { ScanGrid::CheckAll(grd2, false); });
    PopupMenu2->addSeparator();
    QMenu *kinds = PopupMenu2->addMenu(QStringLiteral("스캔등록"));
    // The loop follows kKinds, so k is the kind index that SetCheckedKind expects. It is captured
    // by value, since the actions run long after the loop has ended.
    for (int k = 0; k < ReturnStep::kKindCount; ++k) {
        const QString caption = QString::fromUtf8(ReturnStep::kKinds[k].caption);
        // A kind without a goods condition becomes a plain action with an empty code. One that
        // needs a condition becomes a submenu with an action per condition, so it cannot be chosen
        // here without one.
        if (!ReturnStep::kKinds[k].condition) {
            kinds->addAction(caption, this, [this, k] { SetCheckedKind(k, {}); });
            continue;
        }
        QMenu *conditions = kinds->addMenu(caption);
        for (const ReturnStep::Condition &c : ReturnStep::kConditions) {
            const QString code = QString::fromLatin1(c.code);
            conditions->addAction(QString::fromUtf8(c.name), this, [this, k, code] { SetCheckedKind(k, code); });
        }
    }
    PopupMenu2->addAction(QStringLiteral("스캔삭제"), this, &TfLE5349::ClearCheckedKinds);
    grd2->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the grid the position comes in viewport coordinates, so the
    // viewport does the mapping. Mapping from the grid itself would shift the menu by the size of
    // the headers.
    connect(grd2, &QWidget::customContextMenuRequested, PopupMenu2,
            [this](const QPoint &at) { PopupMenu2->popup(grd2->viewport()->mapToGlobal(at)); });
}

void TfLE5349::CellClicked(int column, int row)
{
    // Only the CHKBOX column of an existing row reacts, and only while the grid is in browse mode.
    if (column != grd2->ColIndexByName(QStringLiteral("CHKBOX")) || row < 0 || row >= grd2->RecordCount()
        || grd2->GetStateMode() != smBrowse)
        return;
    // "N" becomes "Y" and any other content becomes "N", so a cell with an odd value ends up
    // unmarked.
    const bool on = grd2->GetCell(column, row).toString() == QLatin1String("N");
    grd2->SetCell(on ? QStringLiteral("Y") : QStringLiteral("N"), column, row);
}

namespace {

// Calls `act` with the index of each row marked "Y", from top to bottom. The callback may change
// cells, even the mark of its own row, but must not remove rows: the next one would move into the
// current index and be skipped.
void ForChecked(TqdGrid *grid, const std::function<void(int)> &act)
{
    for (int r = 0; r < grid->RecordCount(); ++r)
        if (ScanGrid::Text(grid, r, QStringLiteral("CHKBOX")) == QLatin1String("Y"))
            act(r);
}

// Returns an empty text for an unknown code and for "", so a kind without a condition also clears
// the name column.
QString ConditionName(const QString &code)
{
    for (const ReturnStep::Condition &c : ReturnStep::kConditions)
        if (code == QLatin1String(c.code))
            return QString::fromUtf8(c.name);
    return {};
}

} // namespace

// Changes the grid only; the database is untouched until ConfirmChecked. `kind` is used as an
// index without a test, so callers must pass 0 to kKindCount - 1, as the menu does.
void TfLE5349::SetCheckedKind(int kind, const QString &condition)
{
    ForChecked(grd2, [&](int r) {
        // The caption is stored, not the index, because the user reads this column. ConfirmChecked
        // gets the kind back with KindOf.
        grd2->SetCell(QString::fromUtf8(ReturnStep::kKinds[kind].caption), grd2->ColIndexByName(QStringLiteral("JNGCDE")), r);
        // Replaces the condition that the search had loaded; for a kind without one the cell
        // becomes empty.
        grd2->SetCell(condition, grd2->ColIndexByName(QStringLiteral("BAECDE")), r);
        grd2->SetCell(ConditionName(condition), grd2->ColIndexByName(QStringLiteral("BAECDEDSC")), r);
    });
}

// Also empties the condition that came from the database, but only on the screen. A new search
// brings the stored value back.
void TfLE5349::ClearCheckedKinds()
{
    ForChecked(grd2, [&](int r) {
        for (const char *field : {"JNGCDE", "BAECDE", "BAECDEDSC"})
            grd2->SetCell(QString(), grd2->ColIndexByName(QString::fromLatin1(field)), r);
        // The mark goes last, after the row's cells are empty; ForChecked has already tested this
        // row, so the loop is not disturbed.
        grd2->SetCell(QStringLiteral("N"), grd2->ColIndexByName(QStringLiteral("CHKBOX")), r);
    });
}

// ---- search ------------------------------------------------------------------

void TfLE5349::Search()
{
    // The start date is required even when a label is entered, although the label queries do not
    // use it.
    if (FRMDAT_SAA->Text().trimmed().isEmpty()) {
        Say(QStringLiteral("조회일자를 입력하여 주세요"));
        FRMDAT_SAA->setFocus();
        return;
    }
    const QString company = DEVCDE_SAA->text().trimmed();
    if (company.isEmpty()) {
        Say(QStringLiteral(" 업체코드를 등록해 주세요"));
        DEVCDE_SAA->setFocus();
        return;
    }
    // The count is reset at once, but the grid is emptied only after the queries have succeeded,
    // so an error leaves the earlier rows in place.
    NumCurCount->setText(QStringLiteral("0"));
    // Conditions to run in turn, each with its own parameters. The first that finds rows ends the
    // search.
    QList<QPair<QString, QVariantList>> tries;
    const QString label = BACODE_SAA->text().trimmed();
    if (!label.isEmpty()) {
        // A label that matches no line is tried as an order number.
        tries << qMakePair(QStringLiteral("A.BACODE = ?"), QVariantList{label});
        tries << qMakePair(QStringLiteral("A.ORDCDE = ?"), QVariantList{label});
    } else {
        QString where = QStringLiteral("A.JUUHAK BETWEEN ? AND ?");
        QVariantList params{FRMDAT_SAA->Text(), RPadHigh(TOODAT_SAA->Text(), 8)};
        const QString condition = ReturnStep::ConditionCode(BAECDE_SAA->currentText());
        // No code means no filter. With one, lines without an L333 row drop out, because the outer
        // join leaves their G.BAECDE null and null equals nothing.
        if (!condition.isEmpty()) {
            where += QStringLiteral(" AND G.BAECDE = ?");
            params << condition;
        }
        tries << qMakePair(where, params);
    }
    Net::DataSet found;
    try {
        // With a label that is no BACODE of this company but one of its order numbers, the first
        // pass finds 0 rows and the second lists the order's lines. Without a label there is only
        // the one pass over the date range.
        for (const auto &[where, params] : tries) {
            // The company comes first because its placeholder closes kSearchSelect, ahead of the
            // appended condition. Lines without an event have an empty LSTSCN and so sort to the
            // top.
            found = fKDM->db->Open(QString::fromUtf8(kSearchSelect) + where + QStringLiteral(" ORDER BY LSTSCN"),
                                   QVariantList{company} + params);
            if (found.rowCount() > 0)
                break;
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    QList<QVariantMap> rows;
    for (int r = 0; r < found.rowCount(); ++r)
        rows << RowOf(found, r);
    ScanGrid::Clear(grd2);
    ScanGrid::Fill(grd2, rows);
    NumCurCount->setText(QString::number(rows.size()));
    if (rows.isEmpty())
        grd2->setFocus();
}

// ---- confirmation of the checked rows ----------------------------------------

void TfLE5349::ConfirmChecked()
{
    // First checks the edits and every marked row, then writes row by row. Unlike the scan list,
    // all rows here get the company and staff that stand in the edits now.
    if (!CheckCompanyStaff(DEVCDE_SAA, BAESAB_SAA))
        return;
    ScanScreen::UsageRow(this, cxButton6->text());
    // One unfit row stops the whole run before the first write. With three marked rows, of which
    // one already has a delivery date, none is confirmed and the marks stay for the user to
    // correct.
    bool blocked = false;
    ForChecked(grd2, [&](int r) {
        blocked = blocked || ScanGrid::Text(grd2, r, QStringLiteral("JNGCDE")).isEmpty()
                  || !ScanGrid::Text(grd2, r, QStringLiteral("BAEDAT")).isEmpty();
    });
    if (blocked) {
        Say(QStringLiteral("스캔등록이 비어 있거나 기 배송된 데이터를 제외해 주세요.  "));
        return;
    }
    QString now;
    try {
        // Read once, so all rows of the run carry the same date and time, while scanned rows on
        // the first tab keep the time of their own scan.
        now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD HHNN"));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Shared by all rows; only Kind and Condition are set anew for each one, and both must be set
    // every time or the previous row's value would carry over.
    ReturnStep::Event event;
    event.Date = now.left(8);
    event.Time = now.mid(9, 4);
    event.Company = DEVCDE_SAA->text().trimmed();
    event.CompanyName = DEVNME_SAA->text();
    event.Staff = BAESAB_SAA->text().trimmed();
    History->SetConnection(fKDM->db);
    Gauge1->setValue(0);
    // Rows are unmarked but not removed, so the total stays right during the loop. An empty grid
    // never enters it, which also keeps the division below from meeting 0.
    const int total = grd2->RecordCount();
    for (int r = 0; r < total; ++r) {
        if (ScanGrid::Text(grd2, r, QStringLiteral("CHKBOX")) == QLatin1String("Y")) {
            event.Kind = ReturnStep::KindOf(ScanGrid::Text(grd2, r, QStringLiteral("JNGCDE")));
            event.Condition = ScanGrid::Text(grd2, r, QStringLiteral("BAECDE"));
            // ConfirmSearchRow reports failure without a message, so it is shown here. Rows
            // confirmed earlier stay committed; this one and those after it keep their marks and
            // steps.
            if (!ConfirmSearchRow(r, event)) {
                Say(QStringLiteral("데이타가 저장이 안되었습니다"));
                Gauge1->setValue(0);
                return;
            }
            // Committed: unchecked and without a step, so confirming again
            // after a later failure never writes it twice.
            grd2->SetCell(QStringLiteral("N"), grd2->ColIndexByName(QStringLiteral("CHKBOX")), r);
            grd2->SetCell(QString(), grd2->ColIndexByName(QStringLiteral("JNGCDE")), r);
        }
        // Counts unmarked rows too, so the gauge follows the position in the grid: the third of 8
        // rows gives 300 / 8 = 37.
        SetGauge(Gauge1, (r + 1) * 100 / total);
    }
    Say(QStringLiteral("완료 되었습니다..\r"));
    Gauge1->setValue(0);
    // Loads the lines again so that they show the events just written. After a failure this is not
    // reached, which keeps the remaining marks.
    Search();
}

// Writes one row in its own transaction: state for the line itself, history for it and its related
// lines. Returns false for any failure and leaves the message to ConfirmChecked.
bool TfLE5349::ConfirmSearchRow(int row, const ReturnStep::Event &event)
{
    // Tested before the transaction starts; a negative kind comes from a caption that KindOf does
    // not know.
    if (event.Kind < 0)
        return false;
    Net::TRequest *db = fKDM->db;
    try {
        TServerTransaction tx(db);
        if (!tx.Started())
            return false;
        // Finds the line by order number and match code, the pair that the grid row carries. The
        // two self joins fetch the labels of the assigned line (match code NEWSAB) and of the
        // chained line (match code CHNCDE), empty where there is no such line.
        const Net::DataSet ds = db->Open(
            QStringLiteral("SELECT A.ORDCDE, A.MATCDE, A.BACODE, A.NEWCDE, A.NEWSAB, A.CHNCDE, "
                           "COALESCE(N.BACODE, '') AS BACODW, COALESCE(T.BACODE, '') AS BACODT FROM L222 A "
                           "LEFT OUTER JOIN L222 N ON A.NEWSAB <> '' AND N.ORDCDE = A.ORDCDE AND N.MATCDE = A.NEWSAB "
                           "LEFT OUTER JOIN L222 T ON A.CHNCDE <> '' AND T.ORDCDE = A.ORDCDE AND T.MATCDE = A.CHNCDE "
                           "WHERE A.ORDCDE = ? AND A.MATCDE = ? LIMIT 1"),
            {ScanGrid::Text(grd2, row, QStringLiteral("ORDCDE")), ScanGrid::Text(grd2, row, QStringLiteral("MATCDE"))});
        // The line may be gone since the search; nothing has been written at this point.
        if (ds.rowCount() == 0)
            return false;
        const auto field = [&ds](const char *name) { return ds.text(0, ds.columnIndex(QString::fromLatin1(name))); };
        const ReturnStep::Line self{field("ORDCDE"), field("MATCDE"), field("BACODE")};
        // The line itself always comes first and is the target, because the search lists only
        // lines whose DEVCDE is the entered company. If NEWCDE is set and its line has label B2,
        // while the chained line has no label, the list holds two entries and two history rows are
        // written.
        QList<ReturnStep::Line> lines{self};
        // The line of the assigned company and the chained line, where they exist.
        if (!field("NEWCDE").isEmpty() && !field("BACODW").isEmpty())
            lines << ReturnStep::Line{self.OrdCde, field("NEWSAB"), field("BACODW")};
        if (!field("CHNCDE").isEmpty() && !field("BACODT").isEmpty())
            lines << ReturnStep::Line{self.OrdCde, field("CHNCDE"), field("BACODT")};
        // State and history go out before the single commit, so an exception in any history row
        // means that the state is not committed either.
        ReturnStep::WriteState(db, self, event);
        for (const ReturnStep::Line &line : lines)
            ReturnStep::AppendHistory(*History, line, event);
        return tx.Commit();
    } catch (const std::exception &) {
        return false;
    }
}

// ---- tracking window -----------------------------------------------------------

void TfLE5349::OpenTracking(int row)
{
    // Guards against an index outside the filled rows, since the method is public and can be
    // called with any row.
    if (row < 0 || row >= grd2->RecordCount())
        return;
    const auto cell = [this, row](const char *field) { return ScanGrid::Text(grd2, row, QString::fromLatin1(field)); };
    const QString order = cell("ORDCDE"), label = cell("BACODE"), match = cell("MATCDE"), last = cell("LSTSCN");
    // The dashes are dropped for the tracking window's phone field: 12-34 is passed as 1234.
    const QString phone = cell("OWNTEL").remove(QLatin1Char('-'));
    // The callback captures the local texts by reference, so it may only run while this method is
    // still active.
    Shell::OpenScreenTab({QStringLiteral("TfLI5126"), QStringLiteral("배송추적조회"), QStringLiteral("TfLI5126")}, this,
                         [&](QWidget *tracking) {
                             const auto set = [tracking](const char *name, const QString &value) {
                                 // The edits are found by object name. A name that the window does
                                 // not have is passed over silently, so renaming an edit there
                                 // loses its value without an error.
                                 if (auto *edit = tracking->findChild<QLineEdit *>(QLatin1String(name)))
                                     edit->setText(value);
                             };
                             set("ORDCDE_SA", order);
                             set("BACODE_SA", label);
                             set("OWNTEL_SA", phone);
                             set("MATCDE_SA", match);
                             set("GUUBUN_SA", QStringLiteral("2"));
                             // The last event is handed over as a property of the window, not
                             // through an edit like the other values.
                             tracking->setProperty("RowStatus", last);
                         },
                         "FindShipment");
}
