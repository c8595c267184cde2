/*
 * Runs the company grid: search, entry of new rows, code picking, deletion and the jump to the
 * administrators screen. One column table drives both the building of the grid and the filling of
 * its cells from the query. A row is stored by Save, reached through the grid's before-post event
 * when an edit is pending and directly from the save button otherwise, while two check cells write
 * to the database as soon as they are toggled. m_newRecord marks the appended row whose business
 * number may be typed, and m_area, updated as the focus moves, decides whether the delete button
 * acts.
 */
#include "screens/admin/IE1010.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/lookup/editpopup.h"
#include "core/shell/lm0002.h"
#include "core/shell/screenregistry.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/admin/gridexport.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/pocxgrid.h"

#include <QApplication>
#include <QLabel>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// These words are the drop-down items and the cell text at once. Save compares the cell with the
// first one, so a change of wording must be made there too.
const QString kParcel = QStringLiteral("택배");
const QString kInstallation = QStringLiteral("설치배송");
const QColor kUnapproved(167, 173, 201);

// The grid's columns: name, caption, width, editable, check cell.
struct ColumnDef {
    const char *name;
    const char *caption;
    int width;
    bool editable;
    Grid::Editor editor;
};
// fillRecord uses each name both as grid column and as result column, so the names must match the
// columns and aliases selected in Find. GUUNME and BIZNME are looked up names for the codes beside
// them and cannot be edited.
const ColumnDef kColumns[] = {
    {"SAUPNM", "사업자번호", 100, true, Grid::Editor::Text},
    {"CMPNME", "회사명", 140, true, Grid::Editor::Text},
    {"DAEPYO", "대표자명", 80, true, Grid::Editor::Text},
    {"CUSADD", "주 소", 200, true, Grid::Editor::Text},
    {"CMPTEL", "전화번호1", 100, true, Grid::Editor::Text},
    {"CMPTE2", "전화번호2", 100, true, Grid::Editor::Text},
    {"CMPTE3", "전화번호3", 100, true, Grid::Editor::Text},
    {"CMPTE4", "전화번호4", 100, true, Grid::Editor::Text},
    {"URLYES", "배송추적", 60, true, Grid::Editor::CheckBox},
    {"ALTALK", "알림톡", 60, true, Grid::Editor::CheckBox},
    {"EUBTAE", "업태", 80, true, Grid::Editor::Text},
    {"JONMOK", "종목", 80, true, Grid::Editor::Text},
    {"GUUBUN", "사업구분", 70, true, Grid::Editor::Button},
    {"GUUNME", "구분명", 90, false, Grid::Editor::Text},
    {"BIZSAB", "대리점코드", 80, true, Grid::Editor::Button},
    {"BIZNME", "대리점명", 90, false, Grid::Editor::Text},
    {"SUNGIN", "승인여부", 60, true, Grid::Editor::CheckBox},
    {"JUNCHK", "전량배송", 60, true, Grid::Editor::CheckBox},
    {"SABUNN", "승인사번", 80, false, Grid::Editor::Text},
    {"SONBAL", "송장수동발번", 80, true, Grid::Editor::CheckBox},
    {"STRDAT", "최초관리자등록일", 110, false, Grid::Editor::Text},
    {"BAEGBN", "배송방법", 80, true, Grid::Editor::DropDown},
    {"DELUSE", "삭제여부", 60, true, Grid::Editor::CheckBox},
    {"APIUSE", "API 사용여부", 80, true, Grid::Editor::CheckBox},
    {"APIKEY", "API 키값", 160, true, Grid::Editor::Text},
    {"ENTALL", "모든기능사용", 80, true, Grid::Editor::CheckBox},
};

// Gives the bare form used as key in I101: 123-45-67890 becomes 1234567890.
QString digits(QString text) { return text.remove(QLatin1Char('-')).trimmed(); }

// Expects eight digits without separators: 20240315 becomes 2024-03-15.
QString shownDate(const QString &yyyymmdd)
{
    return yyyymmdd.left(4) + QLatin1Char('-') + yyyymmdd.mid(4, 2) + QLatin1Char('-') + yyyymmdd.mid(6, 2);
}

} // namespace

namespace Admin {

QString NewInterfaceKey()
{
    quint8 bytes[10];
    QRandomGenerator::system()->generate(std::begin(bytes), std::end(bytes));
    QString key;
    // The zero padding keeps two characters per byte, so a byte of 5 gives 05 and the key length
    // stays fixed.
    for (quint8 b : bytes)
        key += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
    return key;
}

} // namespace Admin

TfIE1010::TfIE1010(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fIE1010"));
    setWindowTitle(QStringLiteral("사업자승인등록/조회-[IE1010]"));
    SetTag(1);

    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB));
    auto *bar = new QHBoxLayout;
    bar->addWidget(NamedLabel(this, "TitleLB", QStringLiteral(" - 사업자승인등록 -")));
    bar->addStretch();
    FindBtn = NamedButton(this, "FindBtn", QStringLiteral("조회"));
    AddBtn = NamedButton(this, "AddBtn", QStringLiteral("추가"));
    SaveBtn = NamedButton(this, "SaveBtn", QStringLiteral("저장"));
    DeleteBtn = NamedButton(this, "DeleteBtn", QStringLiteral("삭제"));
    ExcelBtn = NamedButton(this, "ExcelBtn", QStringLiteral("엑셀저장"));
    for (QPushButton *b : {FindBtn, AddBtn, SaveBtn, DeleteBtn, ExcelBtn}) {
        b->setFocusPolicy(Qt::NoFocus); // a click keeps the area marker where it was
        bar->addWidget(b);
    }
    ExcelBtn->setVisible(Session.ExcelSave);
    page->addLayout(bar);

    SA = new TqdPanel(this);
    SA->setObjectName(QStringLiteral("SA"));
    auto *sa = new QHBoxLayout(SA);
    SAUPNM_SA = Named(new TqdEdit(SA), "SAUPNM_SA", QStringLiteral("사업자번호"));
    CMPNME_SA = Named(new TqdEdit(SA), "CMPNME_SA", QStringLiteral("회사명"));
    sa->addWidget(NamedLabel(SA, "SAUPNM_LB", QStringLiteral("사업자번호")));
    sa->addWidget(SAUPNM_SA);
    sa->addWidget(NamedLabel(SA, "CMPNME_LB", QStringLiteral("회사명")));
    sa->addWidget(CMPNME_SA, 1);
    page->addWidget(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("I101"));
    // ok stands last in the conditions below, so every edit is still initialised after an earlier
    // failure; one failure is enough to ask the application to quit.
    bool ok = SA->Init(&m_saAttr);
    ok = InitTextEdit(SAUPNM_SA, QStringLiteral("SAUPNM"), QStringLiteral("사업자번호")) && ok;
    ok = InitTextEdit(CMPNME_SA, QStringLiteral("CMPNME"), QStringLiteral("회사명")) && ok;
    if (!ok)
        qApp->exit(1);
    SAUPNM_SA->installEventFilter(this);

    buildGrid();
    page->addWidget(cxGrid1, 1);

    connect(FindBtn, &QPushButton::clicked, this, [this] {
        usage(FindBtn);
        Find();
    });
    connect(AddBtn, &QPushButton::clicked, this, [this] {
        usage(AddBtn);
        AddRow();
    });
    connect(SaveBtn, &QPushButton::clicked, this, &TfIE1010::SaveClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TfIE1010::DeleteClick);
    connect(ExcelBtn, &QPushButton::clicked, this, &TfIE1010::ExcelClick);
    connect(SAUPNM_SA, &QLineEdit::returnPressed, this, &TfIE1010::Find);
    connect(CMPNME_SA, &QLineEdit::returnPressed, this, &TfIE1010::Find);
    // Focus that goes anywhere else, such as a dialog, leaves m_area as it was, which is what
    // DeleteClick relies on. The table view lies inside the grid, so it has to be tested first or
    // GridArea would never be chosen.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (IsInside(now, SA))
            m_area = SearchArea;
        else if (IsInside(now, cxGrid1->tableView()))
            m_area = GridArea;
        else if (IsInside(now, cxGrid1))
            m_area = GridPanel;
    });
}

void TfIE1010::buildGrid()
{
    cxGrid1 = new Grid::View(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setAccessibleName(QStringLiteral("cxGrid1"));
    cxGrid1->setEnterMovesToNextCell(true);
    for (const ColumnDef &d : kColumns) {
        Grid::Column c;
        c.name = QString::fromLatin1(d.name);
        c.caption = QString::fromUtf8(d.caption);
        c.width = d.width;
        c.editable = d.editable;
        c.editor = d.editor;
        if (d.editor == Grid::Editor::CheckBox)
            c.kind = Grid::Kind::Boolean;
        if (d.editor == Grid::Editor::DropDown)
            c.items = {kParcel, kInstallation};
        cxGrid1->addColumn(c);
    }
    Grid::Model *m = cxGrid1->model();
    // Looked up after the columns exist. The hooks below capture these indexes by value because
    // they run long after this method has returned.
    const int number = col("SAUPNM"), key = col("APIKEY"), approved = col("SUNGIN");
    // The business number is typed only into a new row.
    m->setEditingAllowedHook([this, number](int record, int c) { return c != number || record == m_newRecord; });
    // The interface key is a credential: shown masked, in full only in its editor.
    m->setDisplayTextHook([key](int, int c, const QString &text) {
        // The mask is as long as the key, and an empty key stays empty, so the operator can still
        // see that none was issued.
        return c == key && !text.isEmpty() ? QString(text.size(), QChar(u'*')) : text;
    });
    // The tint reads the model's approval cell, not the stored row, so it can differ from the
    // database until the record is saved.
    m->setCellStyleHook([m, approved](int record, int, Grid::CellStyle &style) {
        if (!m->boolean(record, approved))
            style.background = kUnapproved;
    });
    connect(cxGrid1, &Grid::View::checkToggled, this, &TfIE1010::toggled);
    connect(cxGrid1, &Grid::View::buttonClicked, this, &TfIE1010::pickCode);
    // Posting an edit is therefore what saves it; code that calls post() must not call Save for
    // the same record as well.
    connect(cxGrid1, &Grid::View::beforePost, this, [this](int record) { Save(record); });
    connect(cxGrid1, &Grid::View::cellDoubleClicked, this, [this](int record, int) { OpenAdministrators(record); });
    connect(cxGrid1, &Grid::View::focusedColumnChanged, this, [this](int column, int) {
        if (column == col("CMPNME") && cxGrid1->focusedRecord() >= 0)
            duplicateNotice(cxGrid1->focusedRecord());
    });
}

bool TfIE1010::eventFilter(QObject *watched, QEvent *event)
{
    // Selecting waits for the release, since the press itself places the cursor and would undo a
    // selection made earlier. The event is still passed on to the base class.
    if (watched == SAUPNM_SA && event->type() == QEvent::MouseButtonRelease)
        SAUPNM_SA->selectAll();
    return TSuperForm::eventFilter(watched, event);
}

// Cells are addressed by name throughout, so the order of the column table can change without
// touching the rest of the code. A name used here must exist in that table.
int TfIE1010::col(const char *name) const { return cxGrid1->ColIndexByName(QString::fromLatin1(name)); }
QString TfIE1010::cell(int record, const char *name) const { return cxGrid1->model()->text(record, col(name)); }
bool TfIE1010::flag(int record, const char *name) const { return cxGrid1->model()->boolean(record, col(name)); }
void TfIE1010::say(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

// Logs the click under the button's caption, so changing a caption changes what the log shows.
// Without the data module it does nothing.
void TfIE1010::usage(QPushButton *button)
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, button->text());
}

void TfIE1010::Find()
{
    // The refill numbers the records anew, so the mark of an appended row must not outlive it.
    m_newRecord = -1;
    // L009 holds only company codes, so SONBAL comes back filled when the company has an entry
    // there and null when it has none. The closing WHERE also gives the optional filters below
    // something to attach their AND to.
    QString sql = QStringLiteral(
        "SELECT I101.SAUPNM, I101.CMPNME, I101.DAEPYO, I101.CUSADD, I101.CMPTEL, I101.CMPTE2, I101.CMPTE3, "
        "I101.CMPTE4, I101.URLYES, I101.ALTALK, I101.EUBTAE, I101.JONMOK, I101.GUUBUN, I101.BIZSAB, I101.SUNGIN, "
        "I101.JUNCHK, I101.SABUNN, I101.STRDAT, I101.BAEGBN, I101.DELUSE, I101.APIUSE, I101.APIKEY, I101.ENTALL, "
        "J104.CDENME AS GUUNME, L101.KORNME AS BIZNME, L009.CUSCDE AS SONBAL FROM I101 "
        "LEFT OUTER JOIN J104 ON J104.JOBCDE = 'B-001' AND J104.CDEKEY = I101.GUUBUN "
        "LEFT OUTER JOIN L101 ON L101.SABUNN = I101.BIZSAB "
        "LEFT OUTER JOIN L009 ON L009.CUSCDE = I101.SABUNN AND I101.SABUNN <> '' "
        "WHERE I101.SAUPNM <> ''");
    QVariantList params;
    // The number is compared without dashes, so the operator may type it either way. Each filter
    // adds its placeholder and its parameter together, which keeps the two in step.
    if (const QString number = digits(SAUPNM_SA->text()); !number.isEmpty()) {
        sql += QStringLiteral(" AND I101.SAUPNM = ?");
        params << number;
    }
    if (const QString name = CMPNME_SA->text().trimmed(); !name.isEmpty()) {
        sql += QStringLiteral(" AND I101.CMPNME LIKE ?");
        params << LikeContains(name);
    }
    // The query runs before the grid is touched, so a failure leaves the earlier rows on display.
    Net::DataSet rows;
    try {
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    Grid::Model *m = cxGrid1->model();
    // An open edit belongs to a row that is about to vanish, so it is dropped first. A search thus
    // discards what was typed but not posted.
    cxGrid1->cancelEdit();
    m->beginUpdate();
    m->clear();
    m->setRecordCount(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r)
        fillRecord(r, rows, r);
    m->endUpdate();
}

// Copies result row r into a grid record in two passes: first the plain values of every column,
// then the display forms over those cells that need one. The order matters, since the first pass
// would overwrite the formatted texts.
void TfIE1010::fillRecord(int record, const Net::DataSet &rows, int r)
{
    Grid::Model *m = cxGrid1->model();
    const auto text = [&](const char *name) {
        // A column absent from the result gives an empty text instead of an access with a negative
        // index.
        const int c = rows.columnIndex(name);
        return c < 0 ? QString() : rows.text(r, c);
    };
    for (const ColumnDef &d : kColumns) {
        const int c = col(d.name);
        const QString v = text(d.name);
        // SONBAL is ticked when the joined code is present at all; the other check cells need
        // exactly Y, so an empty value counts as off.
        if (d.editor == Grid::Editor::CheckBox)
            m->setBoolean(record, c, qstrcmp(d.name, "SONBAL") == 0 ? !v.isEmpty() : v == QLatin1String("Y"));
        else
            m->setText(record, c, v);
    }
    // From here on the cells hold formatted text. Whoever uses the number or a telephone cell as
    // data has to pass it through digits() first.
    m->setText(record, col("SAUPNM"), Admin::ShownBusinessNo(text("SAUPNM")));
    m->setText(record, col("STRDAT"), shownDate(text("STRDAT")));
    for (const char *tel : {"CMPTEL", "CMPTE2", "CMPTE3", "CMPTE4"})
        m->setText(record, col(tel), TfKDM::FormatTelNo(text(tel), text(tel)));
    // Everything except 1 shows as installation, which matches Save: it stores 1 for parcel and an
    // empty string otherwise.
    m->setText(record, col("BAEGBN"), text("BAEGBN") == QLatin1String("1") ? kParcel : kInstallation);
}

void TfIE1010::AddRow()
{
    // Posting saves the row being left, and has to come before m_newRecord moves on, because Save
    // clears the mark when it stores the marked record.
    if (cxGrid1->hasPendingEdit())
        cxGrid1->post();
    m_newRecord = cxGrid1->appendNewRecord();
    cxGrid1->model()->setText(m_newRecord, col("BAEGBN"), kInstallation);
    cxGrid1->setFocusedCell(m_newRecord, col("SAUPNM"));
    cxGrid1->setFocus();
    // Set directly, so that the delete button accepts the new row without depending on a focus
    // change.
    m_area = GridArea;
}

void TfIE1010::SaveClick()
{
    usage(SaveBtn);
    const int record = cxGrid1->focusedRecord();
    if (record < 0)
        return;
    if (cxGrid1->hasPendingEdit())
        cxGrid1->post(); // its before-post event saves it
    else
        Save(record);
}

void TfIE1010::DeleteClick()
{
    // Deletion needs the last focus to have been in the table itself. A click made from the search
    // area is ignored without a message and is not logged.
    if (m_area != GridArea)
        return;
    usage(DeleteBtn);
    const int record = cxGrid1->focusedRecord();
    if (record < 0)
        return;
    if (ShowMsgDialog(QStringLiteral("삭제 하시면 해당 사업자의 회원정보와 등록데이터가 초기화 됩니다. "), mtConfirmation,
                      mbYes | mbNo, this, windowTitle())
        != mrYes)
        return;
    // The database comes first: the grid row goes only after the delete has succeeded.
    if (!deleteCompany(record))
        return;
    // The edit is cancelled, not posted, because posting would run Save and store the company that
    // was just deleted.
    cxGrid1->cancelEdit();
    if (record == m_newRecord)
        m_newRecord = -1;
    // The index is checked again, as the record must still be in range after the edit was
    // cancelled.
    if (record < cxGrid1->model()->recordCount())
        cxGrid1->model()->removeRecord(record);
}

// SONBAL and URLYES are written at once, and a failed write flips the cell back so that it shows
// the stored state. Ticking approval only explains the effect, and the remaining check cells wait
// for Save without a message.
void TfIE1010::toggled(int record, int column, bool checked)
{
    Grid::Model *m = cxGrid1->model();
    const QString code = cell(record, "SABUNN").trimmed();
    try {
        if (column == col("SONBAL")) {
            // L009 is keyed by the company code, which Save issues on approval. Without a code
            // there is nothing to store, so the tick is taken back.
            if (code.isEmpty()) {
                m->setBoolean(record, column, !checked);
                ShowMsgDialog(QStringLiteral("승인 사번이 등록된 이후에 지정해 주세요. "), mtInformation, mbOK, this,
                              windowTitle());
                return;
            }
            // The presence of the row is the flag itself: ticking adds it, clearing removes it.
            // Save does not write this column.
            if (checked)
                fKDM->db->Exec(QStringLiteral("REPLACE INTO L009 (CUSCDE) VALUES (?)"), {code});
            else
                fKDM->db->Exec(QStringLiteral("DELETE FROM L009 WHERE CUSCDE = ?"), {code});
        } else if (column == col("URLYES")) {
            // For a new row that is not stored yet this matches nothing; its tick reaches the
            // table later, with Save.
            fKDM->db->Exec(QStringLiteral("UPDATE I101 SET URLYES = ? WHERE SAUPNM = ?"),
                           {checked ? QStringLiteral("Y") : QStringLiteral("N"), digits(cell(record, "SAUPNM"))});
        } else if (column == col("SUNGIN")) {
            say(checked ? QStringLiteral("해당 회사의 시스템 사용이 가능해짐. ") : QStringLiteral("해제하면 입력및 조회되지 않음. "));
        }
    } catch (const std::exception &e) {
        m->setBoolean(record, column, !checked);
        ShowProgramError(this, e);
    }
}

// Serves both button columns with one popup. Each query names its columns CDEKEY and CDENME, so
// the code that reads the choice need not know which list was shown.
void TfIE1010::pickCode(int record, int column)
{
    const bool kind = column == col("GUUBUN");
    if (!kind && column != col("BIZSAB"))
        return;
    Tfpocxgrid popup(this);
    popup.qry->setSQL(kind ? QStringLiteral("SELECT CDEKEY, CDENME FROM J104 WHERE JOBCDE = 'B-001'")
                           : QStringLiteral("SELECT SABUNN AS CDEKEY, KORNME AS CDENME FROM L101 WHERE DPTCDE = '701'"));
    if (popup.ShowModal() != mrOk)
        return;
    const QString code = popup.qry->FieldByName(QStringLiteral("CDEKEY")).AsString();
    const QString name = popup.qry->FieldByName(QStringLiteral("CDENME")).AsString();
    // Code and name must change together: GUUNME goes with GUUBUN, BIZNME with BIZSAB. The name is
    // set in the model directly, since its column cannot be edited.
    cxGrid1->commitValue(record, column, code);
    cxGrid1->model()->setText(record, col(kind ? "GUUNME" : "BIZNME"), name);
}

// Only informs the operator and blocks nothing. Save repeats the lookup and decides there between
// insert and update.
void TfIE1010::duplicateNotice(int record)
{
    const QString number = digits(cell(record, "SAUPNM"));
    if (number.isEmpty())
        return;
    try {
        if (fKDM->db->Open(QStringLiteral("SELECT SAUPNM FROM I101 WHERE SAUPNM = ?"), {number}).rowCount() > 0)
            MessageBox(this, QStringLiteral("이미 등록된 사업자번호가 있습니다."), QApplication::applicationDisplayName());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfIE1010::ExcelClick()
{
    usage(ExcelBtn);
    SaveGridAsExcel(this, cxGrid1, {QStringLiteral("APIKEY")});
}

// Reuses the administrators screen if it is already open, otherwise creates it, then fills its
// search fields from the record and starts its search.
void TfIE1010::OpenAdministrators(int record)
{
    if (record < 0 || record >= cxGrid1->model()->recordCount())
        return;
    auto *main = qobject_cast<TfLM0002 *>(Session.MainWindow.data());
    QWidget *form = main ? main->FindChildWindow(QStringLiteral("fIE1012")) : nullptr;
    if (!form) {
        if (!Shell::isScreenRegistered(QStringLiteral("TfIE1012")))
            return;
        form = Shell::createScreen(QStringLiteral("TfIE1012"), nullptr);
        if (!form)
            return;
        if (main) {
            main->AddScreenTab(form, QStringLiteral("관리자정보관리"), QStringLiteral("TfIE1012"));
        } else {
            // Without a main window no tab owns the form, so it stands alone and deletes itself
            // when closed.
            form->setAttribute(Qt::WA_DeleteOnClose);
            form->show();
        }
    } else {
        // Climbs from the form to the widget that is the tab page. QTabWidget keeps its pages in
        // an inner stack, so the tab widget is the page's grandparent, not its parent.
        for (QWidget *w = form; w; w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr)) {
                tabs->setCurrentWidget(w);
                break;
            }
    }
    // The fields are found by object name, and one that is missing is skipped. The search comes
    // last because it should see both values.
    if (auto *number = form->findChild<QLineEdit *>(QStringLiteral("SAUPNM_SA")))
        number->setText(digits(cell(record, "SAUPNM")));
    if (auto *name = form->findChild<QLineEdit *>(QStringLiteral("CMPNME_SA")))
        name->setText(cell(record, "CMPNME"));
    if (auto *screen = qobject_cast<TSuperForm *>(form))
        screen->DoFind();
}

TALVORIN_REGISTER_SCREEN(TfIE1010);
