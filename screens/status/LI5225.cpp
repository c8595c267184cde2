/*
 * Searches consultation orders by period, company, customer and order number and lists them page
 * by page in a grid. The constructor builds the search area and then the grid; the first show
 * fills in the default conditions and restores the column layout. DoFind counts the matches, reads
 * the first page and hands it to FillRows, which LoadNextPage uses again for further pages through
 * the shared m_pager. The lines of an order are read when its row is expanded, and once more for
 * each order during the CSV export.
 */
#include "screens/status/LI5225.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/dates.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "platform/sheet/writer.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/JW7237.h"
#include "screens/status/boardpaging.h"
#include "screens/status/consultstatement.h"
#include "screens/status/gridlayout.h"
#include "screens/status/gridcsv.h"
#include "screens/status/searchcontrols.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The same two keys serve keeping the layout in BuildGrid and restoring it in showEvent; with a
// changed key, layouts saved so far would no longer be found.
const QString kColumnOrder = QStringLiteral("LI5225_column_order");
const QString kColumnSize = QStringLiteral("LI5225_column_size");
// The date-time columns, stored "YYYYMMDD HHMM".
const char *const kDateTimes[] = {"ORJDAT", "SONDAT", "SUUDAT", "FSTTME", "FSTCME"};

Grid::Column Text(const char *name, const QString &caption, int width = 70)
{
    Grid::Column c;
    c.name = QString::fromLatin1(name);
    c.caption = caption;
    c.width = width;
    return c;
}

// The kind matters beyond display: FillRows chooses its conversion by it. Cells are aligned right,
// the header only on request, as for the detail columns.
Grid::Column Number(const char *name, const QString &caption, int width, const char *format, Grid::Kind kind,
                    bool rightHeader = false)
{
    Grid::Column c = Text(name, caption, width);
    c.kind = kind;
    c.format = QString::fromLatin1(format);
    c.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
    if (rightHeader)
        c.headerAlignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

} // namespace

// FillRows passes HPYTUS through this to fill GULSTA. The comparison is exact, so an empty status
// or "300 " with a trailing space gets the last text.
QString TfLI5225::ApprovalText(const QString &status)
{
    if (status == u"300")
        return QStringLiteral("결재대기");
    if (status == u"400")
        return QStringLiteral("결재전취소");
    return QStringLiteral("미확인");
}

// The 13 characters are 8 for the date, a separator and 4 for the time: "20240305 0930" becomes
// "2024-03-05 09:30". A date without a time is too short and gives an empty text. Only the date
// part is validated; the time digits are copied as they stand, and anything after them is dropped.
QString TfLI5225::DateTimeText(const QString &stored)
{
    if (stored.size() < 13 || !IsValidDate(stored.left(8)))
        return {};
    return stored.left(4) + u'-' + stored.mid(4, 2) + u'-' + stored.mid(6, 2) + u' ' + stored.mid(9, 2) + u':' +
           stored.mid(11, 2);
}

TfLI5225::TfLI5225(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLI5225"));
    setWindowTitle(QStringLiteral("무형상품 상담내역조회-[LI5225]"));
    move(0, 0);
    resize(800, 700);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(SaveB) | NickBit(Nick1B));
    CA->SetButtonCaption(Nick1B, QStringLiteral("엑셀데이터저장"));
    CA->SetEnableSet(NickBit(FindB) | NickBit(SaveB));
    // Needed before BuildForm, which passes it to the company lookup. BuildForm in turn must come
    // before BuildGrid, which adds the grid to the page layout made there.
    m_ownCarriers = StatusBoard::HasOwnCarriers(this);
    BuildForm();
    BuildGrid();
}

void TfLI5225::BuildForm()
{
    auto *page = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    header->addWidget(CA);
    CA->setMinimumWidth(240);
    CA->show();
    header->addStretch();
    finda = NamedButton(this, "finda", QStringLiteral("조회(F2)"));
    savea = NamedButton(this, "savea", QStringLiteral("저장(F4)"));
    header->addWidget(finda);
    header->addWidget(savea);
    page->addLayout(header);

    SA = Named(new TqdPanel(this), "SA", {});
    auto *g = new QGridLayout(SA);
    ComboBox1 = Named(new QComboBox(SA), "ComboBox1", QStringLiteral("일자구분"));
    ComboBox1->addItem(QStringLiteral("주문등록일자"));
    FRMDAT_SA = StatusBoard::SearchDateEdit(SA, "FRMDAT_SA", "FRMDAT", QStringLiteral("시작일자"));
    TOODAT_SA = StatusBoard::SearchDateEdit(SA, "TOODAT_SA", "TOODAT", QStringLiteral("종료일자"));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("배송사코드"));
    DEVNME_SA = StatusBoard::SearchTextEdit(SA, "DEVNME_SA", "DEVNME", QStringLiteral("협력업체명"));
    MEMNME_SA = StatusBoard::SearchTextEdit(SA, "MEMNME_SA", "MEMNME", QStringLiteral("고 객 명"));
    ORDCDE_SA = StatusBoard::SearchTextEdit(SA, "ORDCDE_SA", "ORDCDE", QStringLiteral("주문번호"));
    // The paging controls come with their own row layout; the save button is appended to that row
    // further down, before it is placed across all four grid columns.
    const StatusBoard::PagingControls paging = StatusBoard::NewPagingControls(SA);
    NumTotCount = paging.total;
    NumCurCount = paging.current;
    SpeedButton2 = paging.next;
    opena = NamedButton(SA, "opena", QStringLiteral(" 파일저장"));

    g->addWidget(ComboBox1, 0, 0);
    g->addLayout(StatusBoard::PeriodRow(SA, FRMDAT_SA, TOODAT_SA), 0, 1);
    g->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("협력업체")), 0, 2);
    g->addLayout(StatusBoard::CodeNamePair(DEVCDE_SA, DEVNME_SA), 0, 3);
    g->addWidget(NamedLabel(SA, "MEMNME_LB", QStringLiteral("고 객 명")), 1, 0);
    g->addWidget(MEMNME_SA, 1, 1);
    g->addWidget(NamedLabel(SA, "ORDCDE_LB", QStringLiteral("주문번호")), 1, 2);
    g->addWidget(ORDCDE_SA, 1, 3);
    QHBoxLayout *counters = paging.row;
    counters->addStretch();
    counters->addWidget(opena);
    g->addLayout(counters, 2, 0, 1, 4);
    page->addWidget(SA);

    SetAreaAttr(m_saAttr, amSA, 0, CA, QStringLiteral("L111"));
    bool ok = SA->Init(&m_saAttr);
    TqdPopEditAttr lookup = LookupAttr(QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
                                       StatusBoard::ConsigneeLookup(m_ownCarriers),
                                       QStringLiteral("I101"), QStringLiteral("SABUNN"), DEVNME_SA, SA);
    // Init stands on the left of && so that the lookup is set up even when the search area failed;
    // either failure leaves ok false.
    ok = DEVCDE_SA->Init(&lookup) && ok;
    // exit() only asks the event loop to end. Execution goes on here, so the rest of the form is
    // still built and its pointers are set.
    if (!ok)
        qApp->exit(1);

    // These two fields start the search on Enter, through eventFilter.
    MEMNME_SA->installEventFilter(this);
    ORDCDE_SA->installEventFilter(this);
    StatusBoard::OnClickWithUsageRow(finda, [this] { DoFind(); });
    StatusBoard::OnClickWithUsageRow(savea, [this] { DoSave(); });
    StatusBoard::OnClickWithUsageRow(opena, [this] { DoNick1(); });
    connect(SpeedButton2, &QToolButton::clicked, this, &TfLI5225::LoadNextPage);
}

void TfLI5225::BuildGrid()
{
    DG = Named(new TqdPanel(this), "DG", {});
    SetAreaAttr(m_dgAttr, amDG, 2, CA, QStringLiteral("L111"));
    if (!DG->Init(&m_dgAttr))
        qApp->exit(1);
    auto *dg = new QVBoxLayout(DG);
    dg->setContentsMargins(0, 0, 0, 0);
    cxGrid2 = Named(new Grid::View(DG), "cxGrid2", {});
    Grid::Column order = Text("ORDCDE", QStringLiteral("주문번호"));
    order.background = QColor(0xE0, 0xF0, 0xFF);   // the screen's second style
    order.foreground = QColor(0x00, 0x00, 0x80);
    // FillRows matches these names with the column names of the result, so a renamed column stays
    // empty unless the statement is renamed too. COLCNT and GULSTA are computed there, the five
    // date-time columns are reformatted, and ORDSER is left blank on the order row.
    const QList<Grid::Column> columns = {
        Number("COLCNT", QStringLiteral("행번"), 40, "#,#", Grid::Kind::Integer),
        order,
        Text("GULSTA", QStringLiteral("결재현황")),
        Number("ORDSER", QStringLiteral("주문순번"), 40, "#,#", Grid::Kind::Integer),
        Text("ORJDAT", QStringLiteral("주문접수일시"), 120),
        Text("ITMCDE", QStringLiteral("상품코드")),
        Number("ORDQTY", QStringLiteral("주문수량"), 40, "#,#", Grid::Kind::Integer),
        Text("ITMLST", QStringLiteral("상품명")),
        Text("ORDNME", QStringLiteral("주문자명")),
        Text("ORDDDD", QStringLiteral("주문자전화DDD")),
        Text("ORDTEG", QStringLiteral("주문자전화국번")),
        Text("ORDTEL", QStringLiteral("주문자전화번호")),
        Text("ORDHDD", QStringLiteral("주문자핸드폰DDD")),
        Text("ORDHDG", QStringLiteral("주문자핸드폰국번")),
        Text("ORDMOD", QStringLiteral("주문자핸드폰번호")),
        Text("CSTNME", QStringLiteral("고객명")),
        Text("CSTDDD", QStringLiteral("고객전화DDD")),
        Text("CSTTEG", QStringLiteral("고객전화국번")),
        Text("CSTTEL", QStringLiteral("고객전화번호")),
        Text("CSTHDD", QStringLiteral("고객핸드폰DDD")),
        Text("CSTHDG", QStringLiteral("고객핸드폰국번")),
        Text("CSTMOD", QStringLiteral("고객핸드폰번호")),
        Text("HUPCUS", QStringLiteral("협력업체코드")),
        Text("HUPNME", QStringLiteral("협력업체명")),
        Text("DANCDE", QStringLiteral("단품코드")),
        Text("DANITM", QStringLiteral("단품코드명")),
        Number("PANAMT", QStringLiteral("상품판매가격"), 40, "#,0", Grid::Kind::Number),
        Text("SONTUS", QStringLiteral("송신상태코드")),
        Text("SONDAT", QStringLiteral("송신일시"), 120),
        Text("SUUTUS", QStringLiteral("수신상태코드")),
        Text("SUUDAT", QStringLiteral("수신일시"), 120),
        Text("HPYTUS", QStringLiteral("해피콜상태코드")),
        Text("HPYRMK", QStringLiteral("해피콜상태내역")),
        Text("FSTENT", QStringLiteral("최초등록담당자")),
        Text("FSTTME", QStringLiteral("최초등록일시"), 120),
        Text("FSTCNT", QStringLiteral("최초변경담당자")),
        Text("FSTCME", QStringLiteral("최초변경일시"), 120),
    };
    for (const Grid::Column &c : columns)
        cxGrid2->addColumn(c);
    // FillDetail writes these by position, 0 to 3, so their order must follow the SELECT there;
    // the names are not looked up.
    cxGrid2->model()->setDetailColumns({
        Text("dITMCDE", QStringLiteral("상품코드"), 100),
        Text("dITMLST", QStringLiteral("상품명"), 100),
        Number("dORDQTY", QStringLiteral("상품수량"), 100, "#,#", Grid::Kind::Integer, true),
        Number("dPANAMT", QStringLiteral("상품판매금액"), 100, "#,#", Grid::Kind::Number, true),
    });
    dg->addWidget(cxGrid2);
    pln = Named(new QLabel(QStringLiteral("자 료 생 성 중"), DG), "pln", QStringLiteral("자 료 생 성 중"));
    pln->hide();
    // layout() is the vertical layout BuildForm created, which the cast in the next statement
    // relies on. The stretch gives the grid the spare height.
    layout()->addWidget(DG);
    static_cast<QVBoxLayout *>(layout())->setStretchFactor(DG, 1);

    connect(cxGrid2, &Grid::View::detailExpanding, this, &TfLI5225::FillDetail);
    // While a filter is on, this counter shows the rows that pass it; DoFind sets it to the rows
    // of the first page.
    connect(cxGrid2, &Grid::View::filterChanged, this,
            [this] { NumCurCount->SetValue(cxGrid2->model()->filteredCount()); });
    StatusBoard::KeepColumnLayout(cxGrid2, kColumnOrder, kColumnSize);
    // A negative record means the click hit no row, so no dialog is opened.
    connect(cxGrid2, &Grid::View::cellClicked, this, [this](int record, int, Qt::MouseButton button, const QPoint &) {
        if (button == Qt::RightButton && record >= 0)
            OpenAnswerDialog();
    });
}

void TfLI5225::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    // The set-up below runs on the first show only; showing the screen again keeps the user's
    // conditions and column layout.
    m_shown = true;
    opena->setVisible(Session.ExcelSave);
    InitForm();
    // the saved entries of existing columns are placed whatever their count
    StatusBoard::RestoreColumnLayout(cxGrid2, kColumnOrder, kColumnSize);
    pln->hide();
    // The two counters are only for display, so the user cannot type into them.
    NumTotCount->setEnabled(false);
    NumCurCount->setEnabled(false);
}

void TfLI5225::InitForm()
{
    // Clearing has to come first, since the dates and the company are filled in afterwards.
    SA->ClearValues();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    FRMDAT_SA->SetText(today);
    TOODAT_SA->SetText(today);
    FRMDAT_SA->setFocus();
    // A session that belongs to a company gets its code filled in and locked. DoFind takes the
    // company from the code field alone, not from the name beside it. Without a company the field
    // is opened again.
    if (!Session.CompanyCode.isEmpty()) {
        DEVCDE_SA->setText(Session.CompanyCode);
        DEVNME_SA->setText(Session.CompanyName);
        DEVCDE_SA->setEnabled(false);
    } else {
        DEVCDE_SA->setEnabled(true);
    }
}

bool TfLI5225::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. The event is not
        // consumed here; the base class decides what becomes of it after the search.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            DoFind();
    }
    return TSuperForm::eventFilter(watched, event);
}

void TfLI5225::Inform(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfLI5225::DoFind()
{
    // With a filter active the search is refused before anything is read, and the loaded rows stay
    // as they are.
    if (cxGrid2->model()->isFiltered()) {
        Inform(QStringLiteral("필터를 해제하고 작업해 주세요. "));
        return;
    }
    const QString from = FRMDAT_SA->Text(), to = TOODAT_SA->Text();
    if (!StatusBoard::CheckTravelPeriod(this, from, to))
        return;
    ConsultHistory::Conditions c{from, to, DEVCDE_SA->text().trimmed(), MEMNME_SA->text().trimmed(),
                                 ORDCDE_SA->text().trimmed()};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Inside the try, so a failed connection is reported like a failed statement.
        if (!fKDM->db->Connected())
            fKDM->db->Connect();
        const StatusBoard::Statement count = ConsultHistory::CountStatement(c);
        const Net::DataSet total = fKDM->db->Open(count.sql, count.params);
        // The first page is read through a local pager. If a statement fails, m_pager still
        // belongs to the rows left in the grid, and loading the next page continues that earlier
        // search.
        StatusBoard::Pager pager(kPageSize);
        const Net::DataSet rows = pager.First(fKDM->db, ConsultHistory::PageStatement(c));
        // the grid changes only once both statements have answered
        cxGrid2->model()->clear();
        m_pager = pager;
        // The total comes from the count statement and the other counter from the page: with 7200
        // matches and a page of 3000 rows they show 7200 and 3000. A count without a row gives 0.
        NumTotCount->SetValue(total.rowCount() ? total.text(0, 0).toDouble() : 0);
        NumCurCount->SetValue(rows.rowCount());
        FillRows(rows, 0);
    } catch (const std::exception &e) {
        // Restored before the message, so that the wait cursor does not stay over the dialog.
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    QApplication::restoreOverrideCursor();
}

// `first` is the number of rows numbered before this page: with 3000 the first new row gets number
// 3001. The rows are appended, so a new search must clear the grid beforehand, as DoFind does.
void TfLI5225::FillRows(const Net::DataSet &rows, int first)
{
    Grid::Model *m = cxGrid2->model();
    // Pairs of result column and grid column, worked out once so that the row loop needs no lookup
    // by name for them.
    std::vector<std::pair<int, int>> plain;
    for (int c = 0; c < m->columns(); ++c) {
        const QString name = m->column(c).name;
        const int src = rows.columnIndex(name);
        bool dateTime = false;
        for (const char *d : kDateTimes)
            dateTime = dateTime || name == QLatin1String(d);
        if (src >= 0 && !dateTime && name != u"ORDSER")
            plain.emplace_back(src, c);
    }
    const int status = rows.columnIndex(QStringLiteral("HPYTUS"));
    m->beginUpdate();
    const int record = m->appendRecords(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Caught row by row, so one bad row does not stop the page and endUpdate below is still
        // reached.
        try {
            m->setValue(record + r, m->ColIndexByName(u"COLCNT"), first + r + 1);
            for (const auto &[src, dst] : plain) {
                const Grid::Kind kind = m->column(dst).kind;
                // Text that is not a whole number, an empty one included, becomes 0 in an Integer
                // column.
                if (kind == Grid::Kind::Integer)
                    m->setValue(record + r, dst, rows.text(r, src).toLongLong());
                else if (kind == Grid::Kind::Number)
                    m->setValue(record + r, dst, rows.text(r, src).toDouble());
                else
                    m->setText(record + r, dst, rows.text(r, src));
            }
            m->setText(record + r, m->ColIndexByName(u"GULSTA"), ApprovalText(rows.text(r, status)));
            for (const char *d : kDateTimes)
                m->setText(record + r, m->ColIndexByName(QString::fromLatin1(d)),
                           DateTimeText(rows.text(r, rows.columnIndex(QString::fromLatin1(d)))));
        } catch (const std::exception &) {
            // the row keeps what was written before the failure
        }
    }
    m->endUpdate();
}

void TfLI5225::LoadNextPage()
{
    // The qualified name calls the shared paging function, not this method again. The callback
    // writes the fetched rows, numbered on from the start it is given.
    StatusBoard::LoadNextPage(this, cxGrid2, m_pager, NumTotCount, NumCurCount,
                              [this](const Net::DataSet &rows, int start) { FillRows(rows, start); });
}

void TfLI5225::FillDetail(int record, Grid::Model *detail)
{
    const QString order = cxGrid2->model()->text(record, cxGrid2->ColIndexByName(u"ORDCDE"));
    try {
        const Net::DataSet lines = fKDM->db->Open(
            QStringLiteral("SELECT ITMCDE, ITMLST, ORDQTY, PANAMT FROM L223 WHERE ORDCDE = ? ORDER BY ORDSER"), {order});
        // Cleared only after the query has answered, so a failure leaves the detail rows as they
        // were.
        detail->clear();
        const int first = detail->appendRecords(lines.rowCount());
        for (int r = 0; r < lines.rowCount(); ++r) {
            detail->setText(first + r, 0, lines.text(r, 0));
            detail->setText(first + r, 1, lines.text(r, 1));
            detail->setValue(first + r, 2, lines.text(r, 2).toLongLong());
            detail->setValue(first + r, 3, lines.text(r, 3).toDouble());
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// Every order row with its lines under it, as the grid shows them; the
// grid's own export leaves the detail level out.
void TfLI5225::DoNick1()
{
    // Asked before any query, so cancelling costs nothing.
    const QString path = StatusBoard::ChooseCsvTarget(this);
    if (path.isEmpty())
        return;
    Grid::Model *m = cxGrid2->model();
    QList<QStringList> out;
    QStringList heading;
    QList<int> shown;
    for (int v = 0; v < m->columns(); ++v) {
        // Walks the columns in the order seen on screen and skips hidden ones, so the file follows
        // the user's layout.
        const int c = cxGrid2->columnAt(v);
        if (c >= 0 && cxGrid2->isColumnVisible(c)) {
            shown << c;
            heading << m->column(c).caption;
        }
    }
    out << heading;
    QString why;
    bool written = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Takes the loaded rows that pass the filter; pages not fetched yet are not exported.
        for (int record : m->filteredRecords()) {
            QStringList row;
            for (int c : shown)
                row << m->displayText(record, c);
            out << row;
            // One query for each exported order, so 3000 rows mean 3000 queries under the wait
            // cursor.
            const Net::DataSet lines = fKDM->db->Open(
                QStringLiteral("SELECT ITMCDE, ITMLST, ORDQTY, PANAMT FROM L223 WHERE ORDCDE = ? ORDER BY ORDSER"),
                {m->text(record, m->ColIndexByName(u"ORDCDE"))});
            // The empty first cell sets the lines one column in under their order. They have five
            // cells however many columns the order row shows.
            for (int r = 0; r < lines.rowCount(); ++r)
                out << QStringList{QString(), lines.text(r, 0), lines.text(r, 1), lines.text(r, 2), lines.text(r, 3)};
        }
        // The table is written only after every line has been read, so a failed query never gets
        // this far; `written` then stays false and `why` carries the error text.
        written = Sheet::writeTextTable(out, path, Sheet::csvOptions(), &why);
    } catch (const std::exception &e) {
        why = QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    StatusBoard::FinishCsvExport(this, path, written, why);
}

void TfLI5225::OpenAnswerDialog()
{
    // Uses the focused record, not the one passed with the click, and does nothing when no row has
    // the focus.
    const int record = cxGrid2->focusedRecord();
    if (record < 0)
        return;
    TfJW7237 dialog(this, cxGrid2->model()->text(record, cxGrid2->ColIndexByName(u"ORDCDE")));
    // Blocks until the dialog is closed; the grid is not read again afterwards.
    dialog.exec();
}

TALVORIN_REGISTER_SCREEN(TfLI5225);
