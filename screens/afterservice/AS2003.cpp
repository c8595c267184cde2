// The period closing list: search area, the one-row-per-ticket grid and the
// export of the same conditions with every repair line.
#include "screens/afterservice/AS2003.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/afterservice/assearcharea.h"
#include "screens/afterservice/asticket.h"
#include "screens/afterservice/asticketexport.h"
#include "screens/afterservice/asticketlist.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

// Lists one customer's repair tickets for a period and exports the same selection. The constructor
// builds the navigator, search area and grid, and showEvent resets the period whenever the program
// itself shows the screen. DoFind and DoNick1 both turn the search fields into SQL through
// Conditions, the first to fill the grid, the second to pass the text on to AsTicketExport. That
// text names its tables by the aliases A and B, so a query it is joined to has to define them.
TALVORIN_REGISTER_SCREEN(TfAS2003);

namespace {

const AsTicketExport::Kind kClosingExport{.ticketExtras = false, .repairerName = true, .exchangeLinesOnly = false};

// The grid's columns: field, caption, width (0: the grid's default), centred.
struct ListColumn {
    const char *name, *caption;
    int width;
    bool centred;
};
const ListColumn kColumns[] = {
    {"ROWNUM", "행번", 47, true},     {"CHK", "CHK", 42, false},         {"PDGBNM", "PD구분", 69, false},
    {"MAGDAT", "마감일", 0, false},   {"DEVNME", "대리점", 88, false},   {"STANME", "상태", 0, true},
    {"USERNM", "담당", 0, false},     {"AS_NUM", "접수번호", 77, true},  {"AS_DAT", "접수일자", 0, true},
    {"SURYDT", "수리완료일", 149, false}, {"CUSTNM", "고객명", 0, false}, {"CUSTTL", "전화번호", 86, false},
    {"CUSTAD", "주소", 209, false},   {"PRDNME", "접수모델", 143, false}, {"JEJOYM", "제조번호", 0, false},
    {"FEEGBN", "유/무상", 0, false},  {"SALEDT", "구입일자", 0, false},  {"JOBGBN", "작업구분", 0, false},
    {"CHMDNM", "교환모델", 130, false},
};

} // namespace

TfAS2003::TfAS2003(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS2003"));
    setWindowTitle(QStringLiteral("기간별마감-[AS2003]"));
    SetTag(1);
    setGeometry(0, 0, 800, 700);
    auto *page = new QVBoxLayout(this);
    // The navigator comes first because BuildSearchArea hands CA to SetAreaAttr.
    CA = AsListNavigator(this, page, NickBit(FindB) | NickBit(Nick1B) | NickBit(CloseB), QStringLiteral("Excel저장"));
    BuildSearchArea();
    page->addWidget(SA);
    BuildGrid();
    page->addWidget(TV, 1);
}

void TfAS2003::BuildSearchArea()
{
    SA = Named(new TqdPanel(this), "SA", {});
    auto *row = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("I101"));
    TAsSearchRow search(SA, row);
    // Require gathers the outcome of the setup steps and Ok is asked once at the end. On failure
    // exit(1) only asks the event loop to stop, so the constructor still runs on and builds the
    // grid.
    search.Require(SA->Init(&m_saAttr));
    CB_DAT = Named(new QComboBox(SA), "CB_DAT", QStringLiteral("출고일자"));
    // Conditions goes by position, not by text: entry 0 selects on CHLDAT, entry 1 on AS_DAT.
    // Reordering the entries would swap the two searches.
    CB_DAT->addItems({QStringLiteral("출고일자"), QStringLiteral("접수일자")});
    row->addWidget(CB_DAT);
    FRMDAT_SA = search.DateEdit("FRMDAT_SA", "FRMDAT", QStringLiteral("시작일자"));
    search.Label(QStringLiteral("~"));
    TOODAT_SA = search.DateEdit("TOODAT_SA", "TOODAT", QStringLiteral("종료일자"));
    m_filters.Build(search);
    row->addStretch(1);
    if (!search.Ok())
        qApp->exit(1);
}

void TfAS2003::BuildGrid()
{
    TV = Named(new Grid::View(this), "TV", {});
    for (const ListColumn &c : kColumns) {
        Grid::Column column{.name = QString::fromLatin1(c.name), .caption = QString::fromUtf8(c.caption)};
        if (c.width > 0)
            column.width = c.width;
        if (c.centred)
            column.cellAlignment = Qt::AlignCenter;
        if (column.name == QLatin1String("CHK")) {
            column.editable = true;
            column.kind = Grid::Kind::Boolean;
            column.editor = Grid::Editor::CheckBox;
        }
        TV->addColumn(column);
    }
}

int TfAS2003::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfAS2003::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // A spontaneous show comes from the window system, such as restoring a minimised window;
    // skipping it keeps the dates the user entered.
    if (!e->spontaneous())
        InitForm();
}

void TfAS2003::InitForm()
{
    SetMonthToDate(FRMDAT_SA, TOODAT_SA);
    CA->SetButtonCaption(Nick1B, QStringLiteral("Excel저장"));
}

// Text and values grow side by side: each ? needs its value appended in the same order, here
// customer, from date, to date, then whatever m_filters adds. Both callers start with an empty
// list.
QString TfAS2003::Conditions(QVariantList &params) const
{
    QString where = QStringLiteral(" WHERE A.CUSCDE = ?");
    params << Session.AsCustomerCode;
    // Both branches add exactly two placeholders, so one append of the two dates serves either. A
    // period ending 31 March takes in a CHLDAT of 31 March 23:59 but not 1 April 00:00; BETWEEN
    // includes both its ends.
    if (CB_DAT->currentIndex() == 0) {
        // The whole end day: up to, not including, the next day's midnight.
        where += QStringLiteral(" AND A.CHLDAT >= CAST(? AS DATE) AND A.CHLDAT < CAST(? AS DATE) + INTERVAL 1 DAY");
    } else {
        where += QStringLiteral(" AND A.AS_DAT BETWEEN ? AND ?");
    }
    params << FRMDAT_SA->Text() << TOODAT_SA->Text();
    m_filters.Append(where, params);
    return where;
}

void TfAS2003::DoFind()
{
    QVariantList params;
    // The joins are outer ones so that a ticket whose item, state, agency or user is not found
    // still gets its row. The exchange model comes from a subquery with LIMIT 1, since joining the
    // lines would repeat a ticket per line. A null SURYDT, or one before the year 1000 such as a
    // zero date, is returned as an empty text.
    const QString conditions = Conditions(params);
    // The exchange model of the ticket's first line that has one.
    const QString sql = QStringLiteral(
        "SELECT A.AS_DAT, A.AS_SER, PD.CDENME AS PDGBNM, V.DEVNME, S.CDENME AS STANME, D.USERNM, "
        "IF(A.SURYDT IS NULL OR A.SURYDT < '1000-01-01', '', DATE_FORMAT(A.SURYDT, '%Y-%m-%d %H:%i:%s')) AS SURYDT, "
        "A.CUSTNM, A.CUSTTL, A.CUSTAD, B.PRDNME, A.JEJOYM, A.FEEGBN, A.SALEDT, A.JOBGBN, "
        "(SELECT M.PRDNME FROM TALVR_AS_DB.AS11 L LEFT OUTER JOIN TALVR_AS_DB.AS01 M ON M.CUSCDE = L.CUSCDE "
        "AND M.PRDCDE = L.CHNMDL WHERE L.CUSCDE = A.CUSCDE AND L.AS_DAT = A.AS_DAT AND L.AS_SER = A.AS_SER "
        "AND L.CHNMDL <> '' ORDER BY L.AS_SLN LIMIT 1) AS CHMDNM "
        "FROM TALVR_AS_DB.AS10 A "
        "LEFT OUTER JOIN TALVR_AS_DB.AS01 B ON B.CUSCDE = A.CUSCDE AND B.PRDCDE = A.PRDCDE "
        "LEFT OUTER JOIN TALVR_AS_DB.AS04 S ON S.CUSCDE = A.CUSCDE AND S.JOBCDE = 'A-S11' AND S.CDEKEY = A.STACDE "
        "LEFT OUTER JOIN TALVR_AS_DB.AS04 PD ON PD.CUSCDE = A.CUSCDE AND PD.JOBCDE = 'A-S35' AND PD.CDEKEY = B.PD_GBN "
        "LEFT OUTER JOIN TALVR_AS_DB.AS05 V ON V.CUSCDE = A.CUSCDE AND V.DEVCDE = A.YIGCDE "
        "LEFT OUTER JOIN TALVRDB.L001 D ON D.USERID = A.DAMDNG")
                            + conditions + QStringLiteral(" ORDER BY A.CUSCDE, A.AS_DAT, A.AS_SER");
    Net::DataSet rows;
    // Override cursors stack, so each path out needs its own restore; the catch restores first so
    // that the message does not appear under a wait cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        // The grid keeps what it showed.
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    AsTicketList::Fill(TV->model(), rows, QStringLiteral("Paid"), QStringLiteral("Warranty"));
    QGuiApplication::restoreOverrideCursor();
}

void TfAS2003::DoNick1()
{
    if (TV->model()->recordCount() == 0)
        return;
    const QString path = AsTicketExport::AskPath(this);
    if (path.isEmpty())
        return;
    // The current search fields, not the grid's rows.
    QVariantList params;
    // If January was searched and the dates were then changed to February without a new search,
    // February is what gets written.
    const QString conditions = Conditions(params);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = AsTicketExport::Write(fKDM->db, kClosingExport, conditions, params, path);
    QGuiApplication::restoreOverrideCursor();
    Say(saved ? QStringLiteral("저장이 완료 되었습니다. ") : QStringLiteral("저장중 에러가 발생하였습니다. "));
}
