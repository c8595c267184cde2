// The actual stock by agency: the search area, the cross table built from
// the yearly stock rows, the export and the photo drop.
#include "screens/afterservice/AS3031.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/text.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "platform/text/numberformat.h"
#include "screens/afterservice/asgridexport.h"
#include "screens/afterservice/aspicture.h"
#include "screens/afterservice/assearcharea.h"
#include "screens/afterservice/asticket.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QRadioButton>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

// Shows stock as a cross table, items down and agencies across. BuildGrid creates the agency
// columns once from the database, and DoFind later folds the stock rows, one per item and agency,
// into one grid row per item, finding each column by a name made from the agency code. The radio
// buttons choose free stock, paid stock or both, which affects the SQL filter as well as the cell
// text. DoNick1 exports the grid, and DropFiles stores a photo under the codes read from the
// focused row, so both depend on an earlier search.
TALVORIN_REGISTER_SCREEN(TfAS3031);

namespace {

// Groups thousands and shows no decimals: 1234567 becomes 1,234,567, and zero is shown as 0.
QString amount(double v) { return FormatNumber(QStringLiteral("#,##0"), v); }

} // namespace

TfAS3031::TfAS3031(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS3031"));
    setWindowTitle(QStringLiteral("실재고 조회-[AS3031]"));
    SetTag(1);
    resize(1000, 650);
    setAcceptDrops(true);
    auto *page = new QVBoxLayout(this);
    // CA has to exist before BuildSearchArea, which passes it to SetAreaAttr.
    CA = AsListNavigator(this, page, NickBit(FindB) | NickBit(Nick1B), QStringLiteral("엑셀저장"));
    BuildSearchArea();
    page->addWidget(SA);
    BuildGrid();
    page->addWidget(grdTV, 1);
}

void TfAS3031::BuildSearchArea()
{
    SA = Named(new TqdPanel(this), "SA", {});
    auto *row = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("I101"));
    TAsSearchRow search(SA, row);
    search.Require(SA->Init(&m_saAttr));
    // The call yields the code field and sets the name field through its last argument; showEvent
    // later fills and locks this code.
    CUSCDE_SA = search.Lookup("CUSCDE_SA", "CUSNME_SA", QStringLiteral("거래처"), QStringLiteral("CUSCDE"),
                              TLookupSql(QStringLiteral("select SABUNN[거래처코드], CMPNME[거래처명] from I101")),
                              QStringLiteral("I101"), &CUSNME_SA);
    search.Label(QStringLiteral("모델명"));
    PRDNME_SA = Named(new TqdEdit(SA), "PRDNME_SA", QStringLiteral("모델명"));
    PRDNME_SA->setFixedWidth(120);
    search.Require(InitTextEdit(PRDNME_SA, QStringLiteral("PRDNME"), QStringLiteral("모델명")));
    row->addWidget(PRDNME_SA);
    BRNDCD_SA = search.Lookup("BRNDCD_SA", "BRNDNM_SA", QStringLiteral("브랜드"), QStringLiteral("BRNDCD"),
                              TLookupSql(QStringLiteral("select CDEKEY[브랜드코드], CDENME[브랜드명] from TALVR_AS_DB.AS04 "
                                                        "where JOBCDE = 'A-S34'")),
                              QStringLiteral("TALVR_AS_DB.AS04"), &BRNDNM_SA);
    cbStock = Named(new QCheckBox(QStringLiteral("재고관리 여부"), SA), "cbStock", QStringLiteral("재고관리 여부"));
    row->addWidget(cbStock);
    search.Label(QStringLiteral("재고일자"));
    STKDAT_SA = search.DateEdit("STKDAT_SA", "STKDAT", QStringLiteral("재고일자"));
    // The user cannot change the date, so the year DoFind searches is the one InitForm last set.
    STKDAT_SA->setReadOnly(true);
    STKDAT_SA->setEnabled(false);
    RB_MU = Named(new QRadioButton(QStringLiteral("무상"), SA), "RB_MU", QStringLiteral("무상"));
    RB_YU = Named(new QRadioButton(QStringLiteral("유상"), SA), "RB_YU", QStringLiteral("유상"));
    RB_ALL = Named(new QRadioButton(QStringLiteral("무상|유상"), SA), "RB_ALL", QStringLiteral("무상|유상"));
    // Radio buttons with the same parent exclude one another, so one of the three stays checked
    // and DoFind needs to test only two.
    RB_MU->setChecked(true);
    for (QRadioButton *b : {RB_MU, RB_YU, RB_ALL})
        row->addWidget(b);
    row->addStretch(1);
    if (!search.Ok())
        qApp->exit(1);
}

// One column per agency of the stock customer in use; the later ones drop
// their first "센터" to stay narrow.
void TfAS3031::BuildGrid()
{
    grdTV = Named(new Grid::View(this), "grdTV", {});
    grdTV->setMultiSelect(true);
    auto add = [this](const QString &name, const QString &caption, int width, bool visible = true) {
        grdTV->addColumn({.name = name, .caption = caption, .width = width, .visible = visible});
    };
    // Hidden, but needed: DropFiles takes the customer code of the photo from this column.
    add(QStringLiteral("CUSCDE"), QStringLiteral("거래처"), 80, false);
    add(QStringLiteral("PRDCDE"), QStringLiteral("모델코드"), 90);
    add(QStringLiteral("PRDNME"), QStringLiteral("모델명"), 260);
    // Taken after PRDNME is added and before TOTAL: with CUSCDE, PRDCDE and PRDNME at 0, 1 and 2
    // it is 3. A text column added behind PRDNME would be aligned as a figure.
    m_firstFigure = grdTV->ColIndexByName(u"PRDNME") + 1;
    add(QStringLiteral("TOTAL"), QStringLiteral("합계"), 70);
    try {
        // Read only while the screen is built, so an agency added later gets no column until the
        // screen is created again. If the query fails, the error is shown and the fixed columns
        // after it are still added.
        const Net::DataSet ds = fKDM->db->Open(QStringLiteral("SELECT DEVCDE, DEVNME FROM TALVR_AS_DB.AS05 WHERE CUSCDE = ? "
                                                              "AND NO_USE <> 'Y' ORDER BY DEVCDE"),
                                               {AsTicket::BaseCustomerCode()});
        for (int r = 0; r < ds.rowCount(); ++r) {
            QString caption = ds.text(r, 1);
            // The word is two characters long, hence the 2: "부산센터" becomes "부산", while a caption
            // without it stays as it is.
            if (const qsizetype at = caption.indexOf(QStringLiteral("센터")); r > 0 && at >= 0)
                caption.remove(at, 2);
            // DoFind rebuilds this name from the stock row's DEVCDE, so the prefix must be the
            // same in both places.
            add(QStringLiteral("COL") + ds.text(r, 0), caption, r == 0 ? 70 : 60);
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    add(QStringLiteral("GONAMT"), QStringLiteral("공급단가"), 60);
    add(QStringLiteral("TOTAMT"), QStringLiteral("재고총액"), 70);
}

int TfAS3031::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfAS3031::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // Only shows made by the program reset the fields; a restore by the window system leaves them
    // alone.
    if (e->spontaneous())
        return;
    InitForm();
    // Set on each such show and then locked, which ties the search to the customer of the session.
    CUSCDE_SA->setText(Session.AsCustomerCode);
    CUSCDE_SA->setEnabled(false);
    CUSNME_SA->setText(Session.CompanyName);
}

void TfAS3031::InitForm() { STKDAT_SA->SetText(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))); }

void TfAS3031::DoFind()
{
    const QString customer = CUSCDE_SA->text().trimmed();
    if (customer.isEmpty()) {
        Say(QStringLiteral("거래처코드를 입력하세요."));
        return;
    }
    // paid counts only when both is false; with neither set, the free stock is shown.
    const bool both = RB_ALL->isChecked(), paid = RB_YU->isChecked();
    QString sql = QStringLiteral(
        "SELECT A.CUSCDE, A.PRDCDE, B.PRDNME, A.DEVCDE, A.STKQTY0, A.STKQTY1, B.GONAMT "
        "FROM TALVR_AS_DB.AS30 A "
        "JOIN TALVR_AS_DB.AS01 B ON B.CUSCDE = A.CUSCDE AND B.PRDCDE = A.PRDCDE AND B.NO_USE <> 'Y' "
        "JOIN TALVR_AS_DB.AS05 D ON D.CUSCDE = A.CUSCDE AND D.DEVCDE = A.DEVCDE AND D.NO_USE <> 'Y' "
        "WHERE A.CUSCDE = ? AND A.SUBYER = ?");
    // Stock rows are kept by year, so a date of 20240315 searches SUBYER 2024. The optional
    // conditions below append text and value together to keep the placeholders in step.
    QVariantList params{customer, STKDAT_SA->Text().left(4)};
    if (const QString name = PRDNME_SA->text().trimmed(); !name.isEmpty()) {
        sql += QStringLiteral(" AND B.PRDNME LIKE ?");
        params << LikeContains(name);
    }
    if (const QString brand = BRNDCD_SA->text().trimmed(); !brand.isEmpty()) {
        sql += QStringLiteral(" AND B.BRNDCD = ?");
        params << brand;
    }
    if (cbStock->isChecked())
        sql += QStringLiteral(" AND B.STKGBN = 'Y'");
    // Leaves out agency rows with nothing in the chosen half, so an item without any such stock
    // gets no grid row. With both halves shown, one non-zero quantity is enough.
    sql += both ? QStringLiteral(" AND (A.STKQTY0 <> 0 OR A.STKQTY1 <> 0)")
                : paid ? QStringLiteral(" AND A.STKQTY1 <> 0") : QStringLiteral(" AND A.STKQTY0 <> 0");
    // The loop below starts a new grid row whenever the item code changes, so rows of one item
    // must arrive together; in another order the item would appear more than once.
    sql += QStringLiteral(" ORDER BY A.PRDCDE, A.DEVCDE");
    Net::DataSet ds;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ds = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    // The grid is touched only once the query has succeeded, so a failed search leaves the earlier
    // result in place.
    Grid::Model *m = grdTV->model();
    m->beginUpdate();
    m->clear();
    // Figures right-aligned, the pairs of both halves centred.
    for (int c = m_firstFigure; c < m->columns(); ++c)
        m->setColumnAlignment(c, both ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    // With 3 free and 2 paid, this gives "3 | 2" for both halves, "2" for paid and "3" for free.
    auto text = [&](int free, int paidQty) {
        return both ? QString::number(free) + QStringLiteral(" | ") + QString::number(paidQty)
                    : QString::number(paid ? paidQty : free);
    };
    int record = -1, free = 0, paidSum = 0;
    double price = 0;
    // Writes the sums of the item just completed. Agency rows of 3 free, 1 paid and 2 free, 0 paid
    // at a price of 1000 give a total of "5 | 1" and an amount of "5,000 | 1,000"; with free
    // alone, "5" and "5,000". Before the first item record is -1 and nothing is written.
    auto finish = [&] {
        if (record < 0)
            return;
        m->setText(record, m->ColIndexByName(u"TOTAL"), text(free, paidSum));
        m->setText(record, m->ColIndexByName(u"GONAMT"), amount(price));
        m->setText(record, m->ColIndexByName(u"TOTAMT"),
                   both ? amount(price * free) + QStringLiteral(" | ") + amount(price * paidSum)
                        : amount(price * (paid ? paidSum : free)));
    };
    QString item;
    for (int r = 0; r < ds.rowCount(); ++r) {
        if (r == 0 || ds.text(r, 1) != item) {
            // Must come before the sums and the price are replaced, as finish reads them by
            // reference.
            finish();
            item = ds.text(r, 1);
            record = m->recordCount();
            m->setRecordCount(record + 1);
            m->setText(record, m->ColIndexByName(u"CUSCDE"), ds.text(r, 0));
            m->setText(record, m->ColIndexByName(u"PRDCDE"), item);
            m->setText(record, m->ColIndexByName(u"PRDNME"), ds.text(r, 2));
            free = paidSum = 0;
            price = double(ds.text(r, 6).toLongLong());
        }
        const int q0 = ds.text(r, 4).toInt(), q1 = ds.text(r, 5).toInt();
        const int c = m->ColIndexByName(QString(QStringLiteral("COL") + ds.text(r, 3)));
        // An agency that has no column gets no cell, but its quantities still count in the item's
        // total.
        if (c >= 0)
            m->setText(record, c, text(q0, q1));
        free += q0;
        paidSum += q1;
    }
    // No change of item follows the last one, so its sums are written here.
    finish();
    m->endUpdate();
    QGuiApplication::restoreOverrideCursor();
    if (ds.rowCount() == 0)
        Say(QStringLiteral("조건에 맞는 자료가 없습니다."));
}

void TfAS3031::DoDelete()
{
    // Asked as the old screen did; the stock rows are kept outside the program.
    ShowMsgDialog(QStringLiteral("자료를 삭제 하시겠습니까..?"), mtConfirmation, mbYes | mbNo, this, QStringLiteral("삭제"));
}

void TfAS3031::DoNick1()
{
    // The export works from the grid itself, so a search has to come first.
    if (grdTV->model()->recordCount() == 0) {
        Say(QStringLiteral("생성할 데이터가 없습니다. 조회를 먼저 하세요"));
        return;
    }
    const QString path = AsGridExport::AskPath(this);
    if (path.isEmpty())
        return;
    Say(AsGridExport::Write(grdTV, path) ? QStringLiteral("엑셀파일 저장 완료 되었습니다. ")
                                         : QStringLiteral("저장중 에러가 발생하였습니다. "));
}

// ---- photo drop ----------------------------------------------------------------

void TfAS3031::dragEnterEvent(QDragEnterEvent *e)
{
    // Any dragged URL is accepted here; number and type are checked on the drop, where a message
    // can tell the user the reason.
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void TfAS3031::dropEvent(QDropEvent *e)
{
    QStringList paths;
    // A URL that is not a local file gives an empty path, which DropFiles then turns down for its
    // missing suffix.
    for (const QUrl &u : e->mimeData()->urls())
        paths << u.toLocalFile();
    e->acceptProposedAction();
    DropFiles(paths);
}

// Each check ends with a message and a return, so nothing is written until there is exactly one
// file, of the right type, with a focused item and readable.
void TfAS3031::DropFiles(const QStringList &paths)
{
    const QString title = QApplication::applicationDisplayName();
    if (paths.size() != 1) {
        MessageBox(this, QStringLiteral("한 개의 파일만 드롭하세요."), title);
        return;
    }
    // suffix() is the part after the last dot and the comparison respects case: "a.b.jpg" passes,
    // "a.JPG" does not.
    if (QFileInfo(paths.first()).suffix() != QLatin1String("jpg")) {
        MessageBox(this, QStringLiteral("jpg 파일만 처리 가능합니다.."), title);
        return;
    }
    const int record = grdTV->focusedRecord();
    if (record < 0) {
        MessageBox(this, QStringLiteral("사진 추가할 품목을 먼저 선택하세요. "), title);
        return;
    }
    QFile f(paths.first());
    if (!f.open(QIODevice::ReadOnly)) {
        MessageBox(this, f.errorString(), title);
        return;
    }
    const QByteArray jpeg = f.readAll();
    const Grid::Model *m = grdTV->model();
    try {
        // REPLACE overwrites a row with the same unique key instead of failing on it, so a new
        // photo takes the place of the old one. The picture is stored whole and as a small
        // thumbnail, both as text.
        fKDM->db->Exec(QStringLiteral("REPLACE INTO TALVR_AS_DB.AS01_IMG (CUSCDE, PRDCDE, BASE64, THUMBN) VALUES (?, ?, ?, ?)"),
                       {m->displayText(record, m->ColIndexByName(u"CUSCDE")),
                        m->displayText(record, m->ColIndexByName(u"PRDCDE")), AsPicture::ToBase64(jpeg),
                        AsPicture::ThumbnailText(jpeg, 51, 50)});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}
