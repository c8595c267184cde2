/*
 * Lists order lines in a grid, from a search or from the labels in a workbook, and registers the
 * ticked ones as received in one run. Search() and LoadSheet() both start from kLineSelect and
 * hand their rows to AppendLines(), so the grid model is the state the batch works from.
 * RegisterBatch() checks the conditions and walks the ticked records, and RegisterLine() stores
 * each one in its own transaction together with a history row. A batch that ends without an error
 * switches the radio group to received lines and searches again.
 */
#include "screens/scans/LB5141.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/layout.h"
#include "platform/grid/view.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "platform/sheet/application.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/LE5223W.h"
#include "screens/scans/scanscreen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfLB5141);

namespace {

const QString kColumnOrder = QStringLiteral("LB5141_column_order");
const QString kColumnSize = QStringLiteral("LB5141_column_size");

// The field names must equal the column names kLineSelect returns, because AppendLines() matches
// the two by name; a field renamed on one side only stays blank. COLCNT and CHKBOX are not in the
// query: AppendLines() fills them itself.
const ScanScreen::Column kColumns[] = {
    {"COLCNT", "행번", 40},         {"CHKBOX", "지정", 40},         {"BACODE", "입고라벨번호", 100},
    {"PANCDE", "판매자코드", 80},   {"PANNME", "판매자명", 100},    {"MAKNME", "제조사명", 100},
    {"CHLHAK", "할당일자", 80},     {"JUUHAK", "출고확정일자", 80}, {"IPPDAT", "입고일자", 80},
    {"DCHDAT", "출고일자", 80},     {"BAEDAT", "배송일자", 80},     {"DEVNME", "배송사명", 100},
    {"IPPDA2", "주문서 입고일자", 90}, {"ORDCDE", "주문번호", 120}, {"MATCDE", "매칭코드", 90},
    {"MATCD2", "매칭코드2", 90},    {"MEMNME", "수취인", 80},       {"OWNADD", "수취인주소", 250},
    {"OWNTEL", "수취인전화", 100},  {"MODTEL", "수취인휴대폰", 100}, {"ITMLST", "품목", 150},
    {"CHNSAB", "이관배송사", 80},   {"CHNCDE", "이관코드", 90},     {"SHPCDE", "쇼핑몰코드", 80},
    {"SHPNME", "쇼핑몰명", 100},    {"CHLSNO", "발주번호", 100},    {"BRDNME", "브랜드명", 100},
};

// The line with its names, its delivery state and the first mall order
// number; every condition is appended by the caller with bound values.
const char kLineSelect[] =
    "SELECT A.BACODE, A.PANCDE, (SELECT P.CMPNME FROM I101 P WHERE P.SABUNN <> '' AND P.SABUNN = A.PANCDE LIMIT 1) "
    "AS PANNME, (SELECT M.CMPNME FROM I101 M WHERE M.SABUNN <> '' AND M.SABUNN = A.MAKCDE LIMIT 1) AS MAKNME, "
    "A.CHLHAK, A.JUUHAK, IFNULL(G.IPPDAT, '') AS IPPDAT, IFNULL(G.DCHDAT, '') AS DCHDAT, "
    "IFNULL(G.BAEDAT, '') AS BAEDAT, (SELECT D.CMPNME FROM I101 D WHERE D.SABUNN <> '' AND D.SABUNN = A.DEVCDE "
    "LIMIT 1) AS DEVNME, A.IPPDAT AS IPPDA2, A.ORDCDE, A.MATCDE, IFNULL(G.MATCDE, '') AS MATCD2, A.MEMNME, "
    "A.OWNADD, A.OWNTEL, A.MODTEL, A.ITMLST, A.CHNSAB, A.CHNCDE, A.SHPCDE, (SELECT S.CMPNME FROM I101 S WHERE "
    "S.SABUNN <> '' AND S.SABUNN = A.SHPCDE LIMIT 1) AS SHPNME, IFNULL((SELECT C.CHLSNO FROM L222_MALL C WHERE "
    "C.BACODE = A.BACODE ORDER BY C.MALLSEQ LIMIT 1), '') AS CHLSNO, A.BRDNME "
    "FROM L222 A LEFT JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE "
    "LEFT JOIN L111_JOBS J ON J.BACODE = A.BACODE WHERE IFNULL(J.ORDCNL, 'N') <> 'Y' ";

// The kinds go into the SQL text as they stand, quotes and commas included, so pass only fixed
// literals such as "'2', '3'" and no user input.
TLookupSql CompanyKinds(const char *kinds)
{
    return TLookupSql(QStringLiteral("select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN (%1) ")
                          .arg(QLatin1String(kinds)));
}

} // namespace

// Builds the whole window and wires it. The navigator comes first because both panels are attached
// to it, and the history writer starts without a connection, which RegisterLine() sets before it
// writes.
TfLB5141::TfLB5141(QWidget *owner) : TSuperForm(owner), History(std::make_unique<StatusHistory::Writer>(nullptr))
{
    setObjectName(QStringLiteral("fLB5141"));
    setWindowTitle(QStringLiteral("입고 일괄등록-[LB5141]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB));

    auto *bar = new QHBoxLayout;
    bar->addStretch();
    finda = NamedButton(this, "finda", QStringLiteral("조회"));
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("스캔지정선택"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("입고스캔일괄등록"));
    cxButton6 = NamedButton(this, "cxButton6", QStringLiteral("입고액셀일괄등록"));
    for (QPushButton *b : {finda, cxButton1, cxButton2, cxButton6}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    page->addLayout(bar);

    SA = Named(new TqdPanel(this), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("J711"));
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    auto *sa = new QGridLayout(SA);
    ComboBox1 = Named(new QComboBox(SA), "ComboBox1", QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("주문출고일자"), QStringLiteral("사원출고일자"), QStringLiteral("배송완료일자")});
    FRMDAT_SA = ScanScreen::DateEdit(SA, "FRMDAT_SA", "FRMDAT");
    TOODAT_SA = ScanScreen::DateEdit(SA, "TOODAT_SA", "TOODAT");
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("업체코드"));
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", {});
    PANCDE_SA = Named(new TqdPopEdit(SA), "PANCDE_SA", QStringLiteral("판매처"));
    PANNME_SA = Named(new TqdEdit(SA), "PANNME_SA", {});
    MAKCDE_SA = Named(new TqdPopEdit(SA), "MAKCDE_SA", QStringLiteral("제조사"));
    MAKNME_SA = Named(new TqdEdit(SA), "MAKNME_SA", {});
    ORDCDE_SA = Named(new TqdEdit(SA), "ORDCDE_SA", QStringLiteral("주문번호"));
    BACODE_SA = Named(new TqdEdit(SA), "BACODE_SA", QStringLiteral("입고라벨번호"));
    // The name fields already exist at this point because each lookup is given a pointer to the
    // one beside its code field.
    TqdPopEditAttr company = LookupAttr(QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
                                        CompanyKinds("'2', '3', '6', '7'"), QStringLiteral("I101"),
                                        QStringLiteral("SABUNN"), DEVNME_SA, SA);
    TqdPopEditAttr seller = LookupAttr(QStringLiteral("PANCDE"), QStringLiteral("판매자"),
                                       CompanyKinds("'1', '3', '7', '8'"), QStringLiteral("I101"),
                                       QStringLiteral("SABUNN"), PANNME_SA, SA);
    TqdPopEditAttr maker = LookupAttr(QStringLiteral("MAKCDE"), QStringLiteral("제조사"),
                                      CompanyKinds("'5', '6', '7', '8'"), QStringLiteral("I101"),
                                      QStringLiteral("SABUNN"), MAKNME_SA, SA);
    bool ok = DEVCDE_SA->Init(&company) && PANCDE_SA->Init(&seller) && MAKCDE_SA->Init(&maker);
    // The earlier result stands last in the condition, so these fields are still initialised when
    // a lookup has failed. The failure is kept in ok and ends the program below.
    ok = InitTextEdit(DEVNME_SA, QStringLiteral("DEVNME")) && InitTextEdit(PANNME_SA, QStringLiteral("PANNME")) &&
         InitTextEdit(MAKNME_SA, QStringLiteral("MAKNME")) && ok;
    ok = InitTextEdit(ORDCDE_SA, QStringLiteral("ORDCDE"), QStringLiteral("주문번호")) &&
         InitTextEdit(BACODE_SA, QStringLiteral("BACODE"), QStringLiteral("입고라벨번호")) && ok;
    if (!ok)
        qApp->exit(1);
    ORDCDE_SA->setMaxLength(30);
    BACODE_SA->setMaxLength(13);
    cxRadio = new TRadioGroup(QStringLiteral("cxRadio"), QStringLiteral("입고구분"),
                              {QStringLiteral("미입고"), QStringLiteral("입고완료")}, SA);
    cxRadio->SetItemIndexQuietly(0);
    chk_ippdat = Named(new QCheckBox(QStringLiteral("주문서 입고일"), SA), "chk_ippdat", QStringLiteral("주문서 입고일"));
    NumTotCount = NamedLabel(SA, "NumTotCount", QStringLiteral("0"));
    sa->addWidget(ComboBox1, 0, 0);
    sa->addWidget(FRMDAT_SA, 0, 1);
    sa->addWidget(NamedLabel(SA, "TILDE_LB", QStringLiteral("~")), 0, 2);
    sa->addWidget(TOODAT_SA, 0, 3);
    sa->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("업체코드")), 0, 4);
    sa->addWidget(DEVCDE_SA, 0, 5);
    sa->addWidget(DEVNME_SA, 0, 6);
    sa->addWidget(NamedLabel(SA, "PANCDE_LB", QStringLiteral("판매처")), 1, 0);
    sa->addWidget(PANCDE_SA, 1, 1);
    sa->addWidget(PANNME_SA, 1, 2, 1, 2);
    sa->addWidget(NamedLabel(SA, "MAKCDE_LB", QStringLiteral("제조사")), 1, 4);
    sa->addWidget(MAKCDE_SA, 1, 5);
    sa->addWidget(MAKNME_SA, 1, 6);
    sa->addWidget(NamedLabel(SA, "ORDCDE_LB", QStringLiteral("주문번호")), 2, 0);
    sa->addWidget(ORDCDE_SA, 2, 1);
    sa->addWidget(NamedLabel(SA, "BACODE_LB", QStringLiteral("입고라벨번호")), 2, 2);
    sa->addWidget(BACODE_SA, 2, 3);
    sa->addWidget(cxRadio, 2, 4, 1, 2);
    sa->addWidget(chk_ippdat, 2, 6);
    sa->addWidget(NamedLabel(SA, "NumTotCount_LB", QStringLiteral("전체레코드 :")), 3, 0);
    sa->addWidget(NumTotCount, 3, 1);
    page->addWidget(SA);

    pln2 = Named(new QWidget(this), "pln2", QStringLiteral("작업 진행중"));
    auto *progress = new QHBoxLayout(pln2);
    progress->addWidget(NamedLabel(pln2, "pln2_LB", QStringLiteral("작업 진행중")));
    Gauge2 = Named(new QProgressBar(pln2), "Gauge2", QStringLiteral("Gauge2"));
    Gauge2->setRange(0, 100);
    progress->addWidget(Gauge2);
    pln2->hide();
    page->addWidget(pln2);

    DG = Named(new TqdPanel(this), "DG", {});
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("L222"));
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    auto *dg = new QVBoxLayout(DG);
    dg->setContentsMargins(0, 0, 0, 0);
    cxGrid2 = Named(new Grid::View(DG), "cxGrid2", {});
    cxGrid2->setMultiSelect(true);
    for (const ScanScreen::Column &c : kColumns) {
        Grid::Column col;
        col.name = QString::fromLatin1(c.field);
        col.caption = QString::fromUtf8(c.caption);
        col.width = c.width;
        // The tick box is the one column made editable here. The ticks, not the highlighted rows,
        // decide what RegisterBatch() stores.
        if (col.name == QLatin1String("CHKBOX")) {
            col.kind = Grid::Kind::Boolean;
            col.editor = Grid::Editor::CheckBox;
            col.editable = true;
        } else if (col.name == QLatin1String("COLCNT")) {
            col.kind = Grid::Kind::Integer;
            col.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        // The columns are added in the order of kColumns, 27 in all. showEvent() compares a saved
        // layout with this count, so adding a column makes layouts saved before it fall back to
        // the default.
        cxGrid2->addColumn(col);
    }
    dg->addWidget(cxGrid2);
    page->addWidget(DG, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("선택"), this, [this] { TickSelected(true); });
    PopupMenu1->addAction(QStringLiteral("취소"), this, [this] { TickSelected(false); });
    PopupMenu1->addAction(QStringLiteral("전체선책"), this, [this] { TickAll(true); });
    PopupMenu1->addAction(QStringLiteral("전체취소"), this, [this] { TickAll(false); });
    cxGrid2->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the point in the coordinates of its viewport, not of the table view,
    // so it is mapped through the viewport; otherwise the menu would be off by the height of the
    // header.
    connect(cxGrid2->tableView(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(cxGrid2->tableView()->viewport()->mapToGlobal(at)); });

    // Order and widths are saved as soon as they change, under separate keys, and showEvent()
    // reads them back.
    connect(cxGrid2, &Grid::View::columnMoved, this, [this] {
        Settings::Store(Settings::Key::TalvorinInfo).setValue(kColumnOrder, cxGrid2->columnOrderText());
    });
    connect(cxGrid2, &Grid::View::columnResized, this, [this] {
        Settings::Store(Settings::Key::TalvorinInfo).setValue(kColumnSize, cxGrid2->columnSizeText());
    });
    // The usage row is written before the action, here and for the other three buttons, so a press
    // is recorded even if the action then stops at a check.
    connect(finda, &QPushButton::clicked, this, [this] {
        WriteUsage(finda->text());
        Search();
    });
    connect(cxButton1, &QPushButton::clicked, this, [this] {
        WriteUsage(cxButton1->text());
        OpenDesignation();
    });
    connect(cxButton2, &QPushButton::clicked, this, [this] {
        WriteUsage(cxButton2->text());
        RegisterBatch();
    });
    connect(cxButton6, &QPushButton::clicked, this, [this] {
        WriteUsage(cxButton6->text());
        LoadSheet();
    });
}

// Prepares the search fields and the grid layout on the first show only. Later shows, for example
// after the window was hidden, leave the user's entries and results as they are.
void TfLB5141::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{DEVCDE_SA, DEVNME_SA, PANCDE_SA, PANNME_SA, MAKCDE_SA,
                                                          MAKNME_SA, ORDCDE_SA, BACODE_SA})
        e->clear();
    ScanScreen::PresetSearch(FRMDAT_SA, TOODAT_SA, DEVCDE_SA, DEVNME_SA);
    // A stored text is applied only when it covers every column: one written
    // for an older set of columns would put them in wrong places.
    Settings::Store store(Settings::Key::TalvorinInfo);
    const auto fits = [this](const QString &text) {
        return Grid::parseLayoutText(text).size() == cxGrid2->model()->columns() ? text : QString();
    };
    // The two texts are judged separately: a fitting order is still applied when the saved widths
    // do not fit, and the other way round.
    cxGrid2->restoreLayout(fits(store.text(kColumnOrder)), fits(store.text(kColumnSize)));
}

int TfLB5141::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfLB5141::WriteUsage(const QString &button)
{
    ScanScreen::UsageRow(this, button);
}

bool TfLB5141::IsTicked(int record) const
{
    return cxGrid2->model()->boolean(record, cxGrid2->ColIndexByName(u"CHKBOX"));
}

void TfLB5141::SetTicked(int record, bool on)
{
    cxGrid2->model()->setBoolean(record, cxGrid2->ColIndexByName(u"CHKBOX"), on);
}

// Turns the highlighted rows into ticks, or takes their ticks away. Rows outside the selection
// keep their state, so several selections can be ticked one after the other.
void TfLB5141::TickSelected(bool on)
{
    for (int record : cxGrid2->selectedRecords())
        SetTicked(record, on);
}

void TfLB5141::TickAll(bool on)
{
    for (int r = 0; r < cxGrid2->model()->recordCount(); ++r)
        SetTicked(r, on);
}

// Answers an empty text when the company is not in I101. A failed query throws, so the callers
// keep the call inside their try block.
QString TfLB5141::CompanyKind(const QString &company)
{
    const Net::DataSet kind = fKDM->db->Open(QStringLiteral("SELECT GUUBUN FROM I101 WHERE SABUNN = ?"), {company});
    return kind.rowCount() > 0 ? kind.text(0, 0) : QString();
}

// Builds the statement and its parameter list side by side and replaces the grid's content with
// the result. The placeholders are bound by position, so a condition and its value must be added
// at the same step: the two dates first, then the filled fields in the order of the table below.
void TfLB5141::Search()
{
    const QString company = DEVCDE_SA->text().trimmed();
    if (company.isEmpty()) {
        Say(QStringLiteral("업체코드를 넣어주세요.."));
        return;
    }
    QString sql = QString::fromUtf8(kLineSelect);
    QVariantList params;
    // The date column comes from this fixed list; every value is bound.
    static const char *const kDateColumns[] = {"A.JUUHAK", "G.DCHDAT", "G.BAEDAT"};
    // The index picks the column, so kDateColumns must keep the order of the entries in ComboBox1.
    // With nothing selected the index is -1 and is raised to 0, the first column.
    const int kind = qBound(0, ComboBox1->currentIndex(), 2);
    // Both ends of the range are included. A line without the chosen date counts as an empty text,
    // which sorts before every date, so it drops out as soon as a start date is given.
    sql += QStringLiteral("AND IFNULL(%1, '') BETWEEN ? AND ? ").arg(QLatin1String(kDateColumns[kind]));
    params << FRMDAT_SA->Text().trimmed() << TOODAT_SA->Text().trimmed();
    const std::pair<const char *, QString> equal[] = {
        {"A.PANCDE", PANCDE_SA->text().trimmed()}, {"A.DEVCDE", company},
        {"A.MAKCDE", MAKCDE_SA->text().trimmed()}, {"A.ORDCDE", ORDCDE_SA->text().trimmed()},
        {"A.BACODE", BACODE_SA->text().trimmed()}};
    // An empty field adds no condition. With only the company and an order number filled, the
    // statement gets two conditions here and the list holds four values: two dates, the company
    // and the order number.
    for (const auto &[column, value] : equal)
        if (!value.isEmpty()) {
            sql += QStringLiteral("AND %1 = ? ").arg(QLatin1String(column));
            params << value;
        }
    // A line that has no L333 row yet comes out of the left join with NULL and so counts as not
    // received. RegisterLine() creates that row when the line is registered.
    sql += cxRadio->ItemIndex() == 0 ? QStringLiteral("AND IFNULL(G.IPPDAT, '') = '' ")
                                     : QStringLiteral("AND IFNULL(G.IPPDAT, '') <> '' ");
    if (chk_ippdat->isChecked())
        sql += QStringLiteral("AND A.IPPDAT <> '' ");
    sql += QStringLiteral("ORDER BY A.ADDDAT, A.ADMCHH, A.ADMSER");
    Grid::Model *m = cxGrid2->model();
    // Cleared before the query runs, so after a failure the grid is empty and the count is 0,
    // rather than showing lines that do not match the entered conditions.
    m->clear();
    NumTotCount->setText(QStringLiteral("0"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Net::DataSet rows;
    try {
        CompanyKind(company);
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        // The wait cursor is taken off before the message appears. Override cursors are stacked,
        // so each path out of this method must restore it exactly once.
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    AppendLines(rows);
    QApplication::restoreOverrideCursor();
    NumTotCount->setText(QString::number(rows.rowCount()));
    if (rows.rowCount() == 0)
        Say(QStringLiteral("조회된 결과가 없습니다..."));
}

// Adds the rows below those already in the grid, so a caller that wants a fresh list clears the
// model first. Search() calls it once with the whole result, LoadSheet() once for each label.
void TfLB5141::AppendLines(const Net::DataSet &rows)
{
    Grid::Model *m = cxGrid2->model();
    m->beginUpdate();
    // The index of the first new record. With two lines already in the grid it is 2, and the new
    // line gets the number 3, so the numbering runs on over several calls.
    const int first = m->appendRecords(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        m->setNumber(first + r, m->ColIndexByName(u"COLCNT"), first + r + 1);
        m->setBoolean(first + r, m->ColIndexByName(u"CHKBOX"), false);
        for (int c = 0; c < rows.columnCount(); ++c) {
            // Fields are placed by name, so the order of the columns in the query does not matter,
            // and a field the grid does not have is skipped.
            const int col = m->ColIndexByName(rows.columns()[c].name);
            if (col >= 0)
                m->setText(first + r, col, rows.text(r, c));
        }
    }
    m->endUpdate();
}

// Fills the grid from the labels in the first column of a workbook, one query for each label. A
// label that finds nothing, such as a heading, adds no line and gives no message, and a label that
// occurs twice is listed twice. No condition on the receipt date is added, so lines already
// received can appear too; RegisterLine() leaves their date alone.
void TfLB5141::LoadSheet()
{
    const QString company = DEVCDE_SA->text().trimmed();
    if (company.isEmpty()) {
        Say(QStringLiteral("업체코드를 넣어주세요.."));
        return;
    }
    // The old list goes before the file is chosen, so cancelling the dialog leaves an empty grid.
    cxGrid2->model()->clear();
    NumTotCount->setText(QStringLiteral("0"));
    // The dialog opens on the desktop the first time and later in the folder of the last picked
    // file, which is remembered as long as this window object lives.
    const QString folder =
        m_lastFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : m_lastFolder;
    const QString path = OpenFileDialog(this, QStringLiteral("Open Excel File"), folder,
                                        QStringLiteral("excel|*.xls; *.xlsx"));
    if (path.isEmpty())
        return;
    m_lastFolder = QFileInfo(path).absolutePath();

    QString sql = QString::fromUtf8(kLineSelect) + QStringLiteral("AND A.BACODE = ? ");
    // A partner user lists only the lines his company carries, took over or
    // handed on to its own chained line.
    const bool partner = IsPartnerUser();
    if (partner)
        sql += QStringLiteral("AND (A.DEVCDE = ? OR A.CHNSAB = ? OR EXISTS (SELECT 1 FROM L222 C WHERE A.CHNCDE <> '' "
                              "AND C.ORDCDE = A.ORDCDE AND C.MATCDE = A.CHNCDE AND C.DEVCDE = ?)) ");
    // The joins can give several rows for one label; the limit keeps a label to one line in the
    // grid.
    sql += QStringLiteral("LIMIT 1");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        Sheet::Application app;
        app.openWorkbook(path);
        // Every used row, also below empty first rows.
        const int last = app.activeSheet().lastRow();
        for (int row = 1; row <= last; ++row) {
            const QString label = app.text(row, 1).trimmed();
            if (label.isEmpty())
                continue;
            QVariantList params{label};
            // One value for each of the three placeholders in the partner condition, after the
            // label, whose placeholder comes first in the statement.
            if (partner)
                params << Session.CompanyCode << Session.CompanyCode << Session.CompanyCode;
            AppendLines(fKDM->db->Open(sql, params));
        }
        app.quit();
    } catch (const std::exception &e) {
        // Lines read before the failure stay in the grid, so the count is taken from the model and
        // shows how many there are.
        QApplication::restoreOverrideCursor();
        NumTotCount->setText(QString::number(cxGrid2->model()->recordCount()));
        ShowProgramError(this, e);
        return;
    }
    QApplication::restoreOverrideCursor();
    NumTotCount->setText(QString::number(cxGrid2->model()->recordCount()));
    Say(QStringLiteral("등록 완료 하였습니다. "));
}

void TfLB5141::OpenDesignation()
{
    if (DEVCDE_SA->text().trimmed().isEmpty()) {
        Say(QStringLiteral("업체코드를 입력하여 주세요"));
        FRMDAT_SA->setFocus();
        return;
    }
    // The popup lives on the stack: the call below returns when it is closed, and it is destroyed
    // at the end of this method, before its owner.
    TfLE5223W popup(this);
    popup.ShowModal();
}

// Registers the ticked lines one by one and stops at the first that fails. Each line is committed
// by itself, so those before the failure stay stored; running the batch again does no harm to
// them, because RegisterLine() does not overwrite an existing receipt date.
void TfLB5141::RegisterBatch()
{
    Grid::Model *m = cxGrid2->model();
    int ticked = 0;
    // Counted up front, so that without a tick no request goes to the server.
    for (int r = 0; r < m->recordCount(); ++r)
        ticked += IsTicked(r) ? 1 : 0;
    if (ticked == 0) {
        Say(QStringLiteral("항목을 선택하지 않았습니다."));
        return;
    }
    const QString company = DEVCDE_SA->text().trimmed();
    QString now, kind;
    try {
        // The time comes from the server, not from this computer, and is read once, so all lines
        // of the batch carry the same date and time.
        now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD hhnn"));
        kind = CompanyKind(company);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (cxRadio->ItemIndex() == 1) {
        Say(QStringLiteral("입고 완료된  데이터는 재입고를 할 수 없습니다. "));
        return;
    }
    if (kind == QLatin1String("1")) {
        Say(QStringLiteral("벤더사는 사용불가합니다."));
        return;
    }
    // In "YYYYMMDD hhnn" the date takes positions 0 to 7, the blank position 8 and the time
    // positions 9 to 12.
    const QString date = now.left(8), time = now.mid(9, 4);
    const QString companyName = DEVNME_SA->text();
    Gauge2->setValue(0);
    pln2->show();
    for (int r = 0; r < m->recordCount(); ++r) {
        if (!IsTicked(r))
            continue;
        if (!RegisterLine(r, date, time, company, companyName)) {
            pln2->hide();
            Gauge2->setValue(0);
            Say(QStringLiteral(" 입력 도중 에러가 발생하였습니다. 다시 등록해 주세요.  "));
            return;
        }
        // The window is repainted as the gauge moves; clicks wait for the end.
        const int percent = r * 100 / m->recordCount();
        // The share is counted over all records, ticked or not, and repainted only when the whole
        // percent changes. With 500 records, records 5 to 9 all give 1, so at most one of them
        // repaints; the last record gives 99.
        if (percent != Gauge2->value()) {
            Gauge2->setValue(percent);
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    pln2->hide();
    Say(QStringLiteral(" 완료 되었습니다.  "));
    // The lines just stored now have a receipt date, so the search must look for received ones to
    // show them. It also reloads the grid, which takes all ticks away.
    cxRadio->SetItemIndexQuietly(1);
    Search();
}

// Stores the receipt of one line: sets the date on its L333 row, or creates the row if there is
// none, and adds a history row when either was done. Answers true also when the line already had a
// date and nothing was written. Any exception ends as false without its text, and the caller shows
// a general message.
bool TfLB5141::RegisterLine(int record, const QString &date, const QString &time, const QString &company,
                            const QString &companyName)
{
    Grid::Model *m = cxGrid2->model();
    // The keys are taken from the grid as they were loaded; only the receipt state is checked
    // again on the server.
    const auto cell = [m, record](const char16_t *name) { return m->text(record, m->ColIndexByName(name)); };
    const QString label = cell(u"BACODE"), matcde = cell(u"MATCDE"), ordcde = cell(u"ORDCDE");
    Net::TRequest *db = fKDM->db;
    History->SetConnection(db);
    try {
        // Without a full date the line would be marked with a broken value, so this stops the
        // batch at its first ticked line, before a transaction is started.
        if (date.size() < 8)
            throw Net::NetError(Net::NetError::ConnectionLost, "the server time could not be read");
        TServerTransaction tx(db);
        if (!tx.Started())
            throw Net::NetError(Net::NetError::Server, "the transaction could not be started");
        // A line received meanwhile by another client keeps its date and
        // gets no second history row.
        bool written = db->Exec(QStringLiteral("UPDATE L333 SET IPPDAT = ?, SABUNN = ? WHERE ORDCDE = ? AND MATCDE = ? "
                                               "AND IPPDAT = ''"),
                                {date, company, ordcde, matcde})
                           .rowsAffected > 0;
        // No changed row can mean two things: the line already has a date, or it has no L333 row
        // at all. The query tells them apart, and its lock keeps a row it finds unchanged by
        // others until the transaction ends.
        if (!written) {
            const Net::DataSet existing = db->Open(
                QStringLiteral("SELECT IPPDAT FROM L333 WHERE ORDCDE = ? AND MATCDE = ? FOR UPDATE"), {ordcde, matcde});
            if (existing.rowCount() == 0) {
                db->Exec(QStringLiteral("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, SABUNN, IPPDAT) VALUES (?, ?, ?, ?, ?)"),
                         {ordcde, matcde, label, company, date});
                written = true;
            }
        }
        if (written) {
            StatusHistory::Row event;
            event.OrdCde = ordcde;
            event.MatCde = matcde;
            event.BaCode = label;
            event.JngNum = QString::fromLatin1(StatusHistory::Event::Receiving);
            event.JngCde = StatusHistory::Text::Receiving;
            event.JngDat = date;
            event.JngTim = time;
            event.PostNm = companyName;
            event.PostSa = event.PostTe = StatusHistory::Text::ByBatch;
            // Written between the start and the commit on the same connection, so the history row
            // is committed together with the date it reports.
            History->AppendInTransaction(event);
        }
        // A failed commit is turned into an exception, so it takes the same way out as a failed
        // statement and the cell below is not filled.
        if (!tx.Commit())
            throw Net::NetError(Net::NetError::Server, "the transaction could not be committed");
        // The cell shows the date only once it is stored.
        if (written)
            m->setText(record, m->ColIndexByName(u"IPPDAT"), date);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}
