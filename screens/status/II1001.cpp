/*
 * Lists the entries of ERRLOG for a span of days, with the user and company behind each, and
 * exports the list as CSV. The constructor builds the search area and grid; the first show
 * restores the saved column layout and presets the search fields through Reset. Find then checks
 * the input, queries through the shared fKDM connection and refills the grid. Moving or resizing a
 * column saves the layout at once. Session decides who may search which company, how long a period
 * may be and whether the export button appears.
 */
#include "screens/status/II1001.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/dates.h"
#include "core/util/text.h"
#include "platform/grid/layout.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/gridcsv.h"
#include "screens/status/searchcontrols.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// These names are the keys under which the layout is stored; renaming one makes existing users
// lose their saved order or widths.
const char *const TfII1001::kColumnOrderKey = "II1001_column_order";
const char *const TfII1001::kColumnSizeKey = "II1001_column_size";

namespace {

// "YYYYMMDDHHNNSS" as "YYYY/MM/DD HH:NN:SS".
QString LogTime(const QString &t)
{
    // Only a full 14-character time is cut up; a text of any other length is shown as it is, so an
    // odd log entry stays readable.
    if (t.size() != 14)
        return t;
    return t.left(4) + QLatin1Char('/') + t.mid(4, 2) + QLatin1Char('/') + t.mid(6, 2) + QLatin1Char(' ') + t.mid(8, 2)
           + QLatin1Char(':') + t.mid(10, 2) + QLatin1Char(':') + t.mid(12, 2);
}

} // namespace

TfII1001::TfII1001(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fII1001"));
    setWindowTitle(QStringLiteral("사용자 추적관리-[II1001]"));
    SetTag(1);
    setGeometry(0, 0, 1000, 700);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(SaveB) | NickBit(Nick1B));
    CA->SetButtonCaption(Nick1B, QStringLiteral("엑셀데이터저장"));

    SA = Named(new TqdPanel(this), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("ERRLOG"));
    bool ok = SA->Init(&m_saAttr);
    auto *row = new QHBoxLayout(SA);
    ComboBox1 = Named(new QComboBox(SA), "ComboBox1", {});
    ComboBox1->addItem(QStringLiteral("주문등록일자"));
    FRMDAT_SA = StatusBoard::SearchDateEdit(SA, "FRMDAT_SA", "FRMDAT", QStringLiteral("시작일자"));
    TOODAT_SA = StatusBoard::SearchDateEdit(SA, "TOODAT_SA", "TOODAT", QStringLiteral("종료일자"));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("배송사코드"));
    DEVNME_SA = StatusBoard::SearchTextEdit(SA, "DEVNME_SA", "DEVNME", QStringLiteral("업체명"));
    KORNME_SA = StatusBoard::SearchTextEdit(SA, "KORNME_SA", "KORNME", QStringLiteral("사용자명"));
    USERID_SA = StatusBoard::SearchTextEdit(SA, "USERID_SA", "USERID", QStringLiteral("사용자ID"));
    TqdPopEditAttr company =
        LookupAttr(QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
                   TLookupSql(QStringLiteral("select SABUNN[코드],CMPNME[코드명]  from I101 ORDER BY CMPNME ")),
                   QStringLiteral("I101"), QStringLiteral("SABUNN"), DEVNME_SA, SA);
    // Init stands before && ok so that it runs even if the search area's Init has already failed;
    // the other way round it would be skipped.
    ok = DEVCDE_SA->Init(&company) && ok;
    for (QWidget *date : {static_cast<QWidget *>(FRMDAT_SA), static_cast<QWidget *>(TOODAT_SA)})
        date->setMinimumWidth(110);
    row->addWidget(ComboBox1);
    row->addWidget(FRMDAT_SA);
    row->addWidget(NamedLabel(SA, "TildeLB", QStringLiteral("~")));
    row->addWidget(TOODAT_SA);
    row->addWidget(NamedLabel(SA, "CompanyLB", QStringLiteral("업체")));
    row->addWidget(DEVCDE_SA);
    row->addWidget(DEVNME_SA);
    row->addWidget(NamedLabel(SA, "NameLB", QStringLiteral("사용자명")));
    row->addWidget(KORNME_SA);
    row->addWidget(NamedLabel(SA, "UserLB", QStringLiteral("사용자ID")));
    row->addWidget(USERID_SA);
    row->addStretch();
    finda = NamedButton(SA, "finda", QStringLiteral("조회(F2)"));
    savea = NamedButton(SA, "savea", QStringLiteral("저장(F4)"));
    opena = NamedButton(SA, "opena", QStringLiteral(" 파일저장"));
    for (QPushButton *b : {finda, savea, opena})
        row->addWidget(b);
    page->addWidget(SA);
    // exit only asks the event loop to stop, so the constructor still runs to its end and the grid
    // and connections below are made in any case.
    if (!ok)
        qApp->exit(1);

    ProgressLB = NamedLabel(this, "ProgressLB", QStringLiteral("자 료 생 성 중"));
    ProgressLB->hide();
    page->addWidget(ProgressLB);

    cxGrid2 = new Grid::View(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    cxGrid2->setAccessibleName(QStringLiteral("cxGrid2"));
    Grid::Column number{.name = QStringLiteral("COLCNT"), .caption = QStringLiteral("행번"), .width = 50,
                        .kind = Grid::Kind::Number, .format = QStringLiteral("#,#"),
                        .cellAlignment = Qt::AlignRight | Qt::AlignVCenter};
    cxGrid2->addColumn(number);
    // Find addresses these columns by name, and for CUSCDE to DNSIPP it takes the name from the
    // query's aliases, so a name changed here must be changed in that SQL as well.
    const struct {
        const char *name;
        const char16_t *caption;
        int width;
    } columns[] = {{"LOGTIM", u"일 시", 150},        {"CUSCDE", u"업체번호", 70}, {"CUSNME", u"업체명", 70},
                   {"SVRIPP", u"사용자ID", 80},      {"KORNME", u"사용자명", 70}, {"DNSIPP", u"로그인 아이피", 100},
                   {"ACTION", u"ACTION", 50},        {"CURLOG", u"업무", 100}};
    for (const auto &c : columns) {
        Grid::Column col{.name = QString::fromLatin1(c.name), .caption = QString::fromUtf16(c.caption), .width = c.width};
        if (QLatin1String(c.name) == QLatin1String("ACTION"))
            col.headerAlignment = Qt::AlignCenter;
        cxGrid2->addColumn(col);
    }
    page->addWidget(cxGrid2, 1);

    // Both signals lead to the same writer, so a layout survives even if the screen is never
    // closed in an orderly way.
    connect(cxGrid2, &Grid::View::columnMoved, this, &TfII1001::WriteLayout);
    connect(cxGrid2, &Grid::View::columnResized, this, &TfII1001::WriteLayout);
    connect(finda, &QPushButton::clicked, this, [this] { Find(); });
    connect(savea, &QPushButton::clicked, this, [this] {
        // The click is logged before DoSave runs, so the entry does not depend on how the save
        // ends.
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, savea->text());
        DoSave();
    });
    connect(opena, &QPushButton::clicked, this, [this] { ExportCsv(); });
}

void TfII1001::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // The setup below runs on the first show only; showing the screen again later keeps the search
    // values and the layout the user has at that point.
    if (m_shown)
        return;
    m_shown = true;
    opena->setVisible(Session.ExcelSave);
    ProgressLB->hide();
    // a stored layout is applied only when it covers every column
    Settings::Store store(Settings::Key::TalvorinInfo);
    // The grid has 9 columns, COLCNT and the eight of the table, so a stored text with 8 parts is
    // replaced by an empty one. Order and widths are checked separately, so one can be dropped
    // while the other is kept.
    const auto fits = [this](const QString &text) {
        return Grid::parseLayoutText(text).size() == cxGrid2->model()->columns() ? text : QString();
    };
    cxGrid2->restoreLayout(fits(store.text(QString::fromLatin1(kColumnOrderKey))),
                           fits(store.text(QString::fromLatin1(kColumnSizeKey))));
    Reset();
}

void TfII1001::Reset()
{
    // Clearing comes first, since it would otherwise wipe the dates and the company set below.
    SA->ClearValues();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    FRMDAT_SA->SetText(today);
    TOODAT_SA->SetText(today);
    FRMDAT_SA->setFocus();
    const bool company = !Session.CompanyCode.isEmpty();
    if (company) {
        DEVCDE_SA->setText(Session.CompanyCode);
        DEVNME_SA->setText(Session.CompanyName);
    }
    // A user bound to a company gets its code filled in and locked; for anyone else the field is
    // open, and left empty it means all companies. Find does not rely on this lock and applies the
    // session's company itself.
    DEVCDE_SA->setEnabled(!company);
}

void TfII1001::WriteLayout()
{
    // Order and widths are written together whichever of them changed, so the two stored texts
    // describe the same set of columns.
    Settings::Store store(Settings::Key::TalvorinInfo);
    store.setValue(QString::fromLatin1(kColumnOrderKey), cxGrid2->columnOrderText());
    store.setValue(QString::fromLatin1(kColumnSizeKey), cxGrid2->columnSizeText());
}

void TfII1001::Find()
{
    const auto say = [this](const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); };
    // The list is not refilled while a filter is on; the user has to remove it first.
    if (cxGrid2->model()->isFiltered()) {
        say(QStringLiteral("필터를 해제하고 작업해 주세요. "));
        return;
    }
    const QString from = FRMDAT_SA->Text(), to = TOODAT_SA->Text();
    // The 31-day limit applies to every user kind except 관리자 and 슈퍼, who may search any period.
    if (Session.UserKind != u"관리자" && Session.UserKind != u"슈퍼" && !IsInDayRange(from, to, 31)) {
        say(QStringLiteral("조회일자 기간은 31일 범위 이내여야 합니다. "));
        return;
    }
    // The outer joins keep log entries whose user is not in L001 or has no company. Once a company
    // or user name is given, those entries drop out, because a NULL never meets the added
    // condition.
    QString sql = QStringLiteral(
        "SELECT 0 AS COLCNT, A.LOGTIM, C.SABUNN AS CUSCDE, C.CMPNME AS CUSNME, A.SVRIPP, B.USERNM AS KORNME, "
        "A.DNSIPP, A.CURLOG FROM ERRLOG A LEFT OUTER JOIN L001 B ON A.SVRIPP = B.USERID "
        "LEFT OUTER JOIN I101 C ON B.DAEPOO <> '' AND C.SABUNN = B.DAEPOO "
        "WHERE A.LOGTIM BETWEEN ? AND ?");
    // LOGTIM is compared with day plus time, so the end gets "999999", which lies above the last
    // time of day, 235959, and the whole closing day is included.
    QVariantList params{from + QStringLiteral("000000"), to + QStringLiteral("999999")};
    // a company user's list holds his own company's users, whatever the field says
    const QString company = !Session.CompanyCode.isEmpty() ? Session.CompanyCode : DEVCDE_SA->text().trimmed();
    if (!company.isEmpty()) {
        sql += QStringLiteral(" AND C.SABUNN = ?");
        params << company;
    }
    if (const QString name = KORNME_SA->text().trimmed(); !name.isEmpty()) {
        sql += QStringLiteral(" AND B.USERNM LIKE ?");
        // The name is searched by pattern, while the user ID below must match exactly.
        params << LikeContains(name);
    }
    if (const QString id = USERID_SA->text().trimmed(); !id.isEmpty()) {
        sql += QStringLiteral(" AND A.SVRIPP = ?");
        params << id;
    }
    Net::DataSet rows;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (!fKDM->db->Connected())
            fKDM->db->Connect();
        // The rows are fetched before the grid is touched, so after a failed connection or query
        // the previous list is still there.
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    Grid::Model *m = cxGrid2->model();
    m->beginUpdate();
    m->clear();
    const auto col = [m](const char *name) { return m->ColIndexByName(QString::fromLatin1(name)); };
    for (int r = 0; r < rows.rowCount(); ++r) {
        const int rec = m->appendRecord();
        // The query delivers COLCNT as 0 merely as a placeholder; the number shown is the position
        // in the result, starting at 1.
        m->setNumber(rec, col("COLCNT"), r + 1);
        m->setText(rec, col("LOGTIM"), LogTime(rows.text(r, 1)));
        // Fields 2 to 6 go over unchanged; the time, the row number and the log text are left out
        // because they are set separately.
        for (int c : {2, 3, 4, 5, 6})
            m->setText(rec, col(rows.columns()[c].name.toLatin1().constData()), rows.text(r, c));
        // the place and the action, split at the first ":"
        const QString log = rows.text(r, 7);
        // Only the first colon counts: "A:B:C" gives CURLOG "A" and ACTION "B:C". Without a colon
        // the whole text goes to CURLOG and ACTION stays empty.
        const qsizetype colon = log.indexOf(QLatin1Char(':'));
        m->setText(rec, col("CURLOG"), colon < 0 ? log : log.left(colon));
        m->setText(rec, col("ACTION"), colon < 0 ? QString() : log.mid(colon + 1));
    }
    m->endUpdate();
    // Undoes the cursor set before the query; the failure path above restores it for itself before
    // it shows the error.
    QApplication::restoreOverrideCursor();
}

void TfII1001::ExportCsv() { StatusBoard::SaveGridAsCsv(this, cxGrid2); }

TALVORIN_REGISTER_SCREEN(TfII1001);
