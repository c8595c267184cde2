// TfLE5227's lower half: the consultation lines of the selected shipment in
// the entry grid grd1 (new lines, the end of a row edit, CA1's save, cancel
// and delete) and its status history in grd2.
#include "screens/status/LE5227.h"

#include "core/data/consultline.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/lookup/editpopup.h"
#include "platform/net/neterror.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/trackingbrowser.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Used when a row is offered and again when it is saved, because the selection in the upper grid
// can be gone by then.
const QString kSelectFirst = QStringLiteral("위의 접수건이 선택된 상태에서 작업이 가능합니다..");
const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");
const QString kConfirmTitle = QStringLiteral("확인");

// How a column behaves in the line grid. BuildLineGrid turns RowNumber into ColKind 5, Code into
// 0, Plain into 1 and Shown into 4; a Code column also gets a popup for its J104 group.
enum class Cell : std::uint8_t { RowNumber, Plain, Code, Shown };

// visible, editable and written are independent. BACODE, SLINEE and TYPCHK are written although
// the user can neither see nor type them, while CMPNME and the names ending in DSC are not written
// because LineSelect fetches them from other tables.
struct LineColumn {
    const char *field;
    const char16_t *caption;
    int width;
    bool visible;
    bool editable;
    bool written;
    Cell cell;
    const char *codeGroup;   // J104 group of a code column
    bool required = false;
    int length = 0;
};

// The first three places are fixed: BuildLineGrid gives columns 2 and 3, BACODE and SLINEE, a
// KeyKind of their own and makes columns 1 and 3 numeric. An entry put in before them would shift
// both. SABUN2 holds the id of the employee who entered the line, which the edit and delete checks
// compare; KORNME is the name shown for it.
const LineColumn kLineColumns[] = {
    {"COLCNT", u"행번", 40, true, false, false, Cell::RowNumber, ""},
    {"BACODE", u"입고라벨번호", 40, false, false, true, Cell::Shown, ""},
    {"SLINEE", u"접수행번", 40, false, false, true, Cell::Shown, ""},
    {"ORDCDE", u"주문번호", 40, false, false, true, Cell::Shown, ""},
    {"SABUNN", u"접수처", 60, false, true, true, Cell::Plain, ""},
    {"CMPNME", u"접수처", 60, true, false, false, Cell::Shown, ""},
    {"SABUN2", u"C/S사원", 60, false, true, true, Cell::Plain, ""},
    {"KORNME", u"C/S사원", 60, true, false, true, Cell::Shown, "", true},
    {"CSSDAT", u"문의일자", 60, true, true, true, Cell::Plain, "", true, 8},
    {"CSSTIM", u"문의시간", 60, true, true, true, Cell::Plain, "", true, 5},
    {"BAEGBN", u"접수시점", 40, false, true, true, Cell::Code, "C-017"},
    {"BAEGBNDSC", u"접수시점명", 60, false, false, false, Cell::Shown, ""},
    {"CUSRMK", u"문의 내용", 290, true, true, true, Cell::Plain, "", false, 500},
    {"RESRMK", u"처리 내역", 290, true, true, true, Cell::Plain, "", false, 500},
    {"CSSGBN", u"진행상황", 40, true, true, true, Cell::Code, "C-015", true},
    {"CSSGBNDSC", u"상태명", 60, true, false, false, Cell::Shown, ""},
    {"CSSCDE", u"상담유형", 40, true, true, true, Cell::Code, "C-032"},
    {"CSSCDEDSC", u"상태유형명", 60, true, false, false, Cell::Shown, ""},
    {"TYPCHK", u"등록유형", 60, false, false, true, Cell::Shown, ""},
};

// C-032 takes the lookup that the search on tab 2 uses, so both offer the same types. For other
// groups the code is put into the condition: C-015 gives JOBCDE = "C-015".
TLookupSql CodeLookup(const char *group)
{
    if (QLatin1String(group) == QLatin1String("C-032"))
        return CsProgress::TypeLookup();
    return TLookupSql(QStringLiteral("select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = \"%1\" ")
                          .arg(QLatin1String(group)));
}

// The lines of one label, or of two in date and time order; the names of
// their codes and of the entering company.
QString LineSelect(bool twoLabels)
{
    // COLCNT is a constant 0 that gives the row number column a field. LIMIT 1 holds each
    // subselect to one value, since a second match would make it unusable as a column. The test on
    // an empty SABUNN keeps a line without a company from picking up a company row with an empty
    // code.
    QString sql = QStringLiteral(
        "SELECT 0 AS COLCNT, A.*, "
        "(SELECT CDENME FROM J104 WHERE JOBCDE = 'C-015' AND CDEKEY = A.CSSGBN LIMIT 1) AS CSSGBNDSC, "
        "(SELECT CDENME FROM J104 WHERE JOBCDE = 'C-032' AND CDEKEY = A.CSSCDE LIMIT 1) AS CSSCDEDSC, "
        "(SELECT CDENME FROM J104 WHERE JOBCDE = 'C-017' AND CDEKEY = A.BAEGBN LIMIT 1) AS BAEGBNDSC, "
        "(SELECT CMPNME FROM I101 WHERE A.SABUNN <> '' AND SABUNN = A.SABUNN LIMIT 1) AS CMPNME "
        "FROM L114 A ");
    // SLINEE is numbered within a label, so it cannot order the lines of two labels; date and time
    // can. LINKED occurs in this form alone, so LoadLines must set it in this case only.
    if (twoLabels)
        return sql + QStringLiteral("WHERE A.BACODE IN (:LINKED, :LABEL) ORDER BY A.CSSDAT, A.CSSTIM");
    return sql + QStringLiteral("WHERE A.BACODE = :LABEL ORDER BY A.SLINEE");
}

// The writer of a new line: the grid's own INSERT with the number the
// consultation-line numbering draws. A refused insert whose number is
// stored meanwhile is a taken number (drawn again); any other is a failure.
class GridLineInsert {
public:
    // Keeps plain pointers and owns neither object. WriteLine makes it for one save, during which
    // the grid and the connection stay alive.
    GridLineInsert(TqdGrid *grid, Net::TRequest *db) : m_grid(grid), m_db(db) {}
    bool operator()(int number, int dataRow) const
    {
        // The number has to be in its cell before PostRow, which stores the row from the grid.
        // dataRow counts from 1 and cells from 0, hence the subtraction.
        const int slinee = m_grid->ColIndexByName(QStringLiteral("SLINEE"));
        m_grid->SetCell(number, slinee, dataRow - 1);
        if (m_grid->PostRow())
            return true;
        const QString label = m_grid->GetCell(m_grid->ColIndexByName(QStringLiteral("BACODE")), dataRow - 1).toString();
        // FOR UPDATE makes this a locking read. Under snapshot isolation, as in MySQL's InnoDB, a
        // plain read could still show the state from before another user's insert and miss the
        // number he has just taken.
        const Net::DataSet taken =
            m_db->Open(QStringLiteral("SELECT SLINEE FROM L114 WHERE BACODE = ? AND SLINEE = ? FOR UPDATE"),
                       {label, number});
        if (taken.rowCount() > 0)
            return false;
        // The number is free, so drawing another would not help. The exception ends the numbering
        // and reaches WriteLine, which reports the line as not saved.
        throw ConsultLine::Error("the consultation line was refused");
    }

private:
    TqdGrid *m_grid;
    Net::TRequest *m_db;
};

} // namespace

// Builds the line area on the left and history, memos and browser on the right. The line area is
// tied to CA1 and table L114, the history to CA and L117, so editing a line leaves the state of CA
// alone.
void TfLE5227::BuildLowerHalf(QWidget *lower)
{
    auto *row = new QHBoxLayout(lower);
    MG = Named(new TqdPanel(lower), "MG", {});
    SetAreaAttr(m_mgAttr, amMG, 3, CA1, QStringLiteral("L114"));
    bool ok = MG->Init(&m_mgAttr);
    auto *lines = new QVBoxLayout(MG);
    // CA1 drives the lines: it stands over their grid
    CA1->setParent(MG);
    CA1->setFixedHeight(28);
    lines->addWidget(CA1);
    // setParent hides a widget, so the navigator has to be shown again.
    CA1->show();
    BuildLineGrid();
    lines->addWidget(grd1, 1);

    auto *side = new QVBoxLayout;
    DDG = Named(new TqdPanel(lower), "DDG", {});
    SetAreaAttr(m_ddgAttr, amDG, 2, CA, QStringLiteral("L117"));
    ok = DDG->Init(&m_ddgAttr) && ok;
    // BuildHistoryGrid adds grd2 through DDG->layout(), which would be null without this layout.
    new QVBoxLayout(DDG);
    BuildHistoryGrid();
    side->addWidget(DDG, 2);
    side->addWidget(NamedLabel(lower, "MemoLB", QStringLiteral("내부메모(엔터값등록시 자동저장)")));
    cxMemo1 = Named(new QPlainTextEdit(lower), "cxMemo1", QStringLiteral("내부메모(엔터값등록시 자동저장)"));
    // eventFilter watches this box so that Enter saves the memo.
    cxMemo1->installEventFilter(this);
    side->addWidget(cxMemo1, 1);
    cxButton7 = NamedButton(lower, "cxButton7", QStringLiteral("내부메모"));
    side->addWidget(cxButton7);
    side->addWidget(NamedLabel(lower, "FieldMemoLB", QStringLiteral("배송기사 메모")));
    cxMemo2 = Named(new QPlainTextEdit(lower), "cxMemo2", QStringLiteral("배송기사 메모"));
    cxMemo2->setReadOnly(true);
    side->addWidget(cxMemo2, 1);
    WebBrowser1 = Named(StatusBoard::NewTrackingBrowser(lower), "WebBrowser1", {});
    side->addWidget(WebBrowser1, 2);
    row->addWidget(MG, 3);
    row->addLayout(side, 2);
    if (!ok)
        qApp->exit(1);
    connect(cxButton7, &QPushButton::clicked, this, [this] { ExportMemos(); });
}

// Builds the one grid of this screen that takes input, from kLineColumns. Its row events and
// DoSave lead to the same methods, so a line meets the same checks whichever way its edit ends.
void TfLE5227::BuildLineGrid()
{
    grd1 = Named(new TqdGrid(MG), "grd1", {});
    TqdGridAttr ga;
    ga.ParentArea = MG;
    ga.GridType = gtEntry;
    ga.EntryType = etInGrid;
    ga.LinkWorkR = nullptr;
    TqdGridColAttrs cols;
    int no = 0;
    for (const LineColumn &l : kLineColumns) {
        TqdGridColAttr col;
        col.No = ++no;
        col.FieldName = QString::fromLatin1(l.field);
        col.Caption = QString::fromUtf16(l.caption);
        col.Width = l.width;
        col.Align = 1;
        col.Visible = l.visible;
        col.ReadOnly = !l.editable;
        col.FontColor = clNone;
        col.ColKind = l.cell == Cell::RowNumber ? 5 : l.cell == Cell::Code ? 0 : l.cell == Cell::Plain ? 1 : 4;
        // 0 marks a column to be stored, 2 one that is for display.
        col.SaveKind = l.written ? 0 : 2;
        col.KeyKind = no == 2 || no == 3 ? 0 : 2;
        col.Required = l.required;
        col.Length = l.length;
        if (no == 1 || no == 3)
            col.DataType = dttNumber;
        // Only these columns get a popup. The group goes in twice, inside the lookup statement and
        // as CodeKind.
        if (l.cell == Cell::Code) {
            col.PopKind = 1;
            col.PopupSql = CodeLookup(l.codeGroup);
            col.PopupTable = QStringLiteral("J104");
            col.CodeKind = QString::fromLatin1(l.codeGroup);
        }
        cols.Add(col);
    }
    if (!grd1->Init(&ga, &cols))
        qApp->exit(1);
    // The filter reports focus in this grid to eventFilter, which sets CA1's area mode for the
    // save, cancel and delete below.
    grd1->installEventFilter(this);
    grd1->OnRowCountChanged = [this](TqdGrid *, int oldCount, int newCount) { grd1RowCountChanged(oldCount, newCount); };
    grd1->OnEndRowEdit = [this](TqdGrid *, int dataRow, bool &cancel) { grd1EndRowEdit(dataRow, cancel); };
}

void TfLE5227::BuildHistoryGrid()
{
    grd2 = Named(new TqdGrid(DDG), "grd2", {});
    DDG->layout()->addWidget(grd2);
    TqdGridAttr ga;
    ga.ParentArea = DDG;
    ga.GridType = 2;
    ga.EntryType = 4;
    TqdGridColAttrs cols;
    // JNGDAT here is the alias that LoadHistory builds, date and time in one text, not the bare
    // column of L117.
    const struct {
        const char *field;
        const char16_t *caption;
        int width;
    } history[] = {{"JNGDAT", u"날짜", 90}, {"POSTNM", u"위치", 130}, {"JNGCDE", u"상태", 100}};
    int no = 0;
    for (const auto &h : history) {
        TqdGridColAttr col;
        col.No = ++no;
        col.FieldName = QString::fromLatin1(h.field);
        col.Caption = QString::fromUtf16(h.caption);
        col.Width = h.width;
        col.Align = 1;
        col.ReadOnly = true;
        col.ColKind = 4;
        col.SaveKind = 2;
        col.KeyKind = 4;
        col.FontColor = clNone;
        cols.Add(col);
    }
    if (!grd2->Init(&ga, &cols))
        qApp->exit(1);
}

// ---- the selected shipment ---------------------------------------------------

int TfLE5227::ShipmentRow() const
{
    // Turns the grid's row, counted from 1, into an index for GetCell: with 10 records row 3 gives
    // 2, while row 0 or 11 gives -1. An empty grid gives -1 whatever its current row says.
    const int row = grd->CurrentDataRow();
    return grd->RecordCount() > 0 && row > 0 && row <= grd->RecordCount() ? row - 1 : -1;
}

QString TfLE5227::Shipment(const char *field) const
{
    // An empty result can mean no selection or an empty cell. Callers that must tell the two apart
    // ask ShipmentRow first.
    const int r = ShipmentRow();
    return r < 0 ? QString() : grd->GetCell(grd->ColIndexByName(QString::fromLatin1(field)), r).toString();
}

QString TfLE5227::Line(const char *field, int dataRow) const
{
    // dataRow counts from 1, so row 1 reads index 0. An unknown field or a row below 1 gives an
    // empty text; the upper end is for the caller to keep.
    const int c = grd1->ColIndexByName(QString::fromLatin1(field));
    return c < 0 || dataRow < 1 ? QString() : grd1->GetCell(c, dataRow - 1).toString();
}

QString TfLE5227::Before(const char *field) const
{
    // The value of the row in editing as the grid kept it, found by column index. WriteLine
    // compares it with the present cell to see what the user changed.
    return grd1->Snapshot.value(grd1->ColIndexByName(QString::fromLatin1(field))).toString();
}

// ---- details -------------------------------------------------------------------

void TfLE5227::LoadDetails()
{
    // LoadLines and LoadHistory each catch their own database errors, so a failed read of the
    // lines does not keep the history and the memos from loading.
    LoadLines();
    LoadHistory();
    LoadMemos();
}

void TfLE5227::ClearDetails()
{
    // Leaves editing before the rows go, so that no line stays in edit mode under a shipment that
    // is no longer shown. The photo key is emptied along with the browser it belongs to.
    CA1->SetCurStateMode(smBrowse);
    grd1->ClearRows();
    grd2->ClearRows();
    cxMemo1->clear();
    cxMemo2->clear();
    m_photoKey.clear();
    WebBrowser1->Navigate({});
}

void TfLE5227::LoadLines()
{
    // Must come before the load: new rows raise the row count, and outside browse mode
    // grd1RowCountChanged would take that for a new line and overwrite the last row with its
    // defaults.
    CA1->SetCurStateMode(smBrowse);
    const QString label = Shipment("BACODE");
    Net::TQueryMan q(fKDM->db);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // a label chained to another: by NEWSAB, else by CHNCDE, of the same order
        const Net::DataSet own = fKDM->db->Open(
            QStringLiteral("SELECT NEWSAB, ORDCDE, CHNCDE FROM L222 WHERE BACODE = ? LIMIT 1"), {label});
        QString linked;
        if (own.rowCount()) {
            const QString chain = !own.text(0, 0).isEmpty() ? own.text(0, 0) : own.text(0, 2);
            if (!chain.isEmpty()) {
                // The chain value names the MATCDE of the other shipment, so that shipment's label
                // has to be looked up. With NEWSAB empty, CHNCDE X7 and order 55, this finds the
                // row with MATCDE X7 and order 55.
                const Net::DataSet other = fKDM->db->Open(
                    QStringLiteral("SELECT BACODE FROM L222 WHERE MATCDE = ? AND ORDCDE = ? LIMIT 1"),
                    {chain, own.text(0, 1)});
                if (other.rowCount())
                    linked = other.text(0, 0);
            }
        }
        // linked is empty when there is no chain or the chained row was not found; the lines of
        // the one label are then read.
        q.setSQL(LineSelect(!linked.isEmpty()));
        q.setParam(QStringLiteral("LABEL"), label);
        if (!linked.isEmpty())
            q.setParam(QStringLiteral("LINKED"), linked);
        q.Open();
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    grd1->LoadFromDataSet(&q);
    if (grd1->RecordCount() > 0)
        grd1->ShowBuffer();
    QApplication::restoreOverrideCursor();
}

// A failing history read leaves the grid empty without a message.
void TfLE5227::LoadHistory()
{
    // Cleared before the first return, so that neither a missing selection nor a failed read
    // leaves the history of another shipment on screen.
    grd2->ClearRows();
    if (ShipmentRow() < 0)
        return;
    Net::TQueryMan q(fKDM->db);
    try {
        // Date and time are cut apart and joined for display: YYYYMMDD and 0930 become YYYY-MM-DD
        // 09:30. The result goes under the name JNGDAT, which the grid column expects.
        q.setSQL(QStringLiteral(
            "SELECT CONCAT(SUBSTR(JNGDAT, 1, 4), '-', SUBSTR(JNGDAT, 5, 2), '-', SUBSTR(JNGDAT, 7, 2), ' ', "
            "SUBSTR(JNGTIM, 1, 2), ':', SUBSTR(JNGTIM, 3, 2)) AS JNGDAT, POSTNM, JNGCDE "
            "FROM L117 WHERE ORDCDE = :ORDCDE AND MATCDE = :MATCDE ORDER BY ORDSLN"));
        q.setParam(QStringLiteral("ORDCDE"), Shipment("ORDCDE"));
        q.setParam(QStringLiteral("MATCDE"), Shipment("MATCDE"));
        q.Open();
    } catch (const std::exception &) {
        return;
    }
    grd2->LoadFromDataSet(&q);
    if (grd2->RecordCount() > 0)
        grd2->ShowBuffer();
}

// ---- new lines and the end of a row edit ------------------------------------

bool TfLE5227::Refuse(const QString &text, std::uint16_t buttons, const QString &title)
{
    // The result is false whichever button closes the message, so a check can show its reason and
    // leave WriteLine in one return statement.
    ShowMsgDialog(text, mtInformation, buttons, this, title);
    return false;
}

void TfLE5227::grd1RowCountChanged(int oldCount, int newCount)
{
    // Only a growing count outside browse mode means a line added by the user. Deletes shrink the
    // count, and LoadLines switches to browse mode before it loads.
    if (newCount <= oldCount || CA1->GetCurStateMode() == smBrowse)
        return;
    if (ShipmentRow() < 0) {
        Say(kSelectFirst);
        // the offered row goes again once the grid has finished adding it
        QTimer::singleShot(0, this, [this] {
            // Asked when the timer fires, since the row may have gone in the meantime. With this
            // as the timer's context object, the call is dropped if the screen is destroyed first.
            if (grd1->HasPendingRow())
                grd1->CancelEdit();
        });
        return;
    }
    // A count of 4 means that the new row has index 3.
    const int r = newCount - 1;
    // Fills cells of the grid only; nothing is stored yet. SLINEE gets 0 here and its real number
    // in WriteLine, when the line is saved.
    const auto set = [&](const char *field, const QVariant &value) {
        grd1->SetCell(value, grd1->ColIndexByName(QString::fromLatin1(field)), r);
    };
    // The clock is read once for both fields, so date and time cannot fall on different sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    set("BACODE", Shipment("BACODE"));
    set("ORDCDE", Shipment("ORDCDE"));
    set("SLINEE", 0);
    set("SABUNN", Session.CompanyCode);
    set("CMPNME", Session.CompanyName);
    set("SABUN2", Session.UserId);
    set("KORNME", Session.UserName);
    set("CSSDAT", now.toString(QStringLiteral("yyyyMMdd")));
    set("CSSTIM", now.toString(QStringLiteral("HH:mm")));
    // before is an index from 0, while Line counts from 1, hence before + 1. With 4 rows, before
    // is 2 and Line reads row 3; if its COLCNT is 3, the new line gets 4. A first line gets 1.
    const int before = r - 1;
    set("COLCNT", before >= 0 ? Line("COLCNT", before + 1).toInt() + 1 : 1);
    // The consultation type of the line above is offered as a start value, code and name together
    // so that they match. The user can still change it.
    if (before >= 0) {
        set("CSSCDE", Line("CSSCDE", before + 1));
        set("CSSCDEDSC", Line("CSSCDEDSC", before + 1));
    }
}

void TfLE5227::grd1EndRowEdit(int dataRow, bool &cancel)
{
    const TStateMode state = CA1->GetCurStateMode();
    // cancel is left untouched here, so a caller such as DoSave must start it as false.
    if ((state != smEdit && state != smInsert) || dataRow < 1)
        return;
    try {
        // A refused line and one that failed with an exception both end with cancel set, so the
        // row is not given up while its text is unsaved.
        cancel = !WriteLine(dataRow);
    } catch (const std::exception &e) {
        // the user must learn that his line was not written
        ShowProgramError(this, e);
        cancel = true;
    }
}

// The checks of an edited line, then its save; false keeps it in editing.
bool TfLE5227::WriteLine(int dataRow)
{
    // The mode is read once, before anything is posted, so that the checks and the save below
    // agree on whether the line is new.
    const bool inserting = CA1->GetCurStateMode() == smInsert;
    if (ShipmentRow() < 0)
        return Refuse(kSelectFirst, mbOK, windowTitle());
    const QString type = Line("CSSCDE", dataRow).trimmed();
    // The shipment is known to be selected here, so an empty CUSCDE really is an empty field. For
    // these three types the line is then refused, whether new or edited.
    if ((type == u"12" || type == u"13" || type == u"20") && Shipment("CUSCDE").isEmpty())
        return Refuse(QStringLiteral("3개월 이전의 클레임 건에 대한 수정은 화물추적 조회에서 수정해 주세요."), mbYes,
                      kConfirmTitle);
    // A typed time becomes "HH:MM"; one that names no time counts as missing.
    // A stored time nobody touched is left as it is.
    const int time = grd1->ColIndexByName(QStringLiteral("CSSTIM"));
    // Must run before ValidateRow, which is to catch a time that came out empty, and before the
    // check on the entering employee: rewriting an untouched time would make it count as a change
    // there.
    if (inserting || Line("CSSTIM", dataRow) != Before("CSSTIM"))
        grd1->SetCell(ConsultLine::NormalTime(Line("CSSTIM", dataRow)), time, dataRow - 1);
    if (!grd1->ValidateRow(dataRow))
        return false;
    // A line entered by someone else passes only if CSSGBN differs and the five fields below are
    // unchanged. Setting CSSGBN from 1 to 2 is accepted; doing so and editing RESRMK is refused,
    // and so is a save with CSSGBN as it was.
    if (!inserting && Session.UserId != Before("SABUN2")) {
        bool textKept = true;
        for (const char *field : {"CSSCDE", "CSSTIM", "CSSDAT", "CUSRMK", "RESRMK"})
            textKept = textKept && Line(field, dataRow) == Before(field);
        if (!textKept || Line("CSSGBN", dataRow) == Before("CSSGBN"))
            return Refuse(QStringLiteral("입력사원만 수정 가능합니다."), mbYes, kConfirmTitle);
    }
    // 2 is also the value SearchLines uses for finished lines, so a line cannot be closed without
    // a type.
    if (Line("CSSGBN", dataRow) == u"2" && type.isEmpty()) {
        Refuse(QStringLiteral("상담유형을 입력하여 주세요..."), mbOK, windowTitle());
        // GotoCell counts columns from 1, ColIndexByName from 0.
        grd1->GotoCell(grd1->ColIndexByName(QStringLiteral("CSSCDE")) + 1, dataRow);
        return false;
    }
    bool saved = false;
    if (inserting) {
        // Has to be in the cell before the insert, as TYPCHK is one of the written columns. An
        // edited line keeps the value it has.
        grd1->SetCell(QStringLiteral("Y"), grd1->ColIndexByName(QStringLiteral("TYPCHK")), dataRow - 1);
        // A writer from MakeLineWriter is used when one is set; otherwise a standard one is made
        // on the same connection.
        std::unique_ptr<ConsultLine::Writer> writer =
            MakeLineWriter ? MakeLineWriter(fKDM->db) : std::make_unique<ConsultLine::Writer>(fKDM->db);
        const GridLineInsert insert(grd1, fKDM->db);
        try {
            // The writer supplies the number and calls back to have the line stored under it. The
            // callback's false means the number is taken, as GridLineInsert explains.
            writer->Number(Line("BACODE", dataRow), [&](int number) { return insert(number, dataRow); });
            // Reached only if Number did not throw. A ConsultLine::Error puts SLINEE back to 0 and
            // ends in the message below, while other exceptions go up to grd1EndRowEdit, which
            // shows them.
            saved = true;
        } catch (const ConsultLine::Error &) {
            // refused twice or for another reason than a taken number
            grd1->SetCell(0, grd1->ColIndexByName(QStringLiteral("SLINEE")), dataRow - 1);
        }
    } else {
        // An edited line keeps its SLINEE, so no writer is needed.
        saved = grd1->PostRow();
    }
    if (!saved) {
        Refuse(kNotSaved, mbOK, windowTitle());
        grd1->GotoCell(1, dataRow);
        return false;
    }
    return true;
}

// ---- CA1 -----------------------------------------------------------------------

void TfLE5227::DoSave()
{
    if (CA1->GetCurAreaMode() != amMG)
        return;
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, QStringLiteral("저장"));
    const TStateMode state = CA1->GetCurStateMode();
    const int row = grd1->CurrentDataRow();
    if ((state != smEdit && state != smInsert) || row < 1)
        return;
    bool cancel = false;
    // Saves through the handler that also serves the end of a row edit, so the button cannot pass
    // over a check.
    grd1EndRowEdit(row, cancel);
    if (cancel)
        return;
    // After a save the cursor moves to the next line, or back one from the last. With 5 records
    // row 2 goes to 3 and row 5 to 4; with a single record it stays on row 1.
    const int target = row >= grd1->RecordCount() ? std::max(1, row - 1) : row + 1;
    // The model counts from 0, so row and column are each lowered by one, and the column is held
    // at 0 if there is no current one.
    if (target <= grd1->Rows())
        grd1->setCurrentIndex(grd1->model()->index(target - 1, std::max(0, grd1->CurrentDataCol() - 1)));
}

void TfLE5227::DoCancel()
{
    if (CA1->GetCurAreaMode() != amMG)
        return;
    // Done before the modes are reset, because the mode is what tells whether there is an edit to
    // drop.
    if (CA1->GetCurStateMode() == smEdit || CA1->GetCurStateMode() == smInsert)
        grd1->CancelEdit();
    CA->SetCurStateMode(smBrowse);
    CA1->SetCurStateMode(smBrowse);
}

void TfLE5227::DoDelete()
{
    if (CA1->GetCurAreaMode() != amMG)
        return;
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, QStringLiteral("삭제"));
    const int row = grd1->CurrentDataRow();
    // The record count is tested as well as the row, since a grid without records may still show
    // an empty buffer row.
    if (grd1->RecordCount() == 0 || row < 1 || row > grd1->RecordCount())
        return;
    // The server's date is used, so the clock of the workstation does not decide what may be
    // deleted. An empty answer must stop here: no stored date is less than an empty text, so the
    // next check would let every line through.
    const QString today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    if (today.isEmpty()) {
        ShowProgramError(this, Net::NetError(Net::NetError::Server, "the server date could not be read"));
        return;
    }
    // Comparing as text works because both sides are yyyyMMdd, with a fixed width and the year
    // first. Lines dated today or later pass.
    if (Line("CSSDAT", row) < today) {
        Refuse(QStringLiteral("현재일자 이전으로는 삭제할 수 없습니다."), mbYes, kConfirmTitle);
        return;
    }
    if (Line("SABUN2", row) != Session.UserId) {
        Refuse(QStringLiteral("입력사원만 삭제가능합니다."), mbYes, kConfirmTitle);
        return;
    }
    // Asked last, so the user confirms only a delete that the checks have let through. Any answer
    // but yes leaves the line alone.
    if (ShowMsgDialog(QStringLiteral("자료를 삭제 하시겠습니까..?"), mtConfirmation, mbYes | mbNo, this,
                      QStringLiteral("삭제"))
        != mrYes)
        return;
    // Kept for comparison after the delete: an unchanged count means that the line is still there.
    const int before = grd1->RecordCount();
    grd1->DeleteRecord();
    // the grid says nothing when its delete fails
    if (grd1->RecordCount() == before)
        Say(kNotSaved);
}
