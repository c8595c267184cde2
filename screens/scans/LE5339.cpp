/*
 * Registers completed deliveries in bulk from a spreadsheet of label or mall order numbers.
 * LoadSheet reads the first column through AskSheet, looks the numbers up in batches through Match
 * and MatchBranch, and fills the grid with the lines found, stamped with the server time and the
 * chosen driver. VerifySheet takes the same path without the carrier restriction and shows the
 * recorded data instead. ConfirmRows passes the grid to DeliveryConfirm with a filter on three
 * date cells, so the way a loader fills BAEDAT, BAEDA2 and ORCDA2 decides what can be written.
 * ReadSettings runs at the first show and supplies the excluded mall that MatchBranch uses.
 */
#include "screens/scans/LE5339.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/statushistory.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/text.h"
#include "platform/net/dataset.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "platform/sheet/application.h"
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/deliveryconfirm.h"
#include "screens/scans/deliverystep.h"
#include "screens/scans/invoicerun.h"
#include "screens/scans/scanform.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/scanscreen.h"
#include "screens/scans/unmatchedlist.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

TALVORIN_REGISTER_SCREEN(TfLE5339);

namespace {

// BAEDAT is the delivery date of the row, BAEDA2 the one already on record before a sheet was
// loaded, and ORCDA2 the cancellation date. ConfirmRows depends on these three names, and the
// loaders fill the grid by name as well.
const ScanScreen::Column kColumns[] = {
    {"COLCNT", "행번", 40, true},        {"CHKBOX", "지정", 35, true},      {"BACODE", "입고라벨번호", 90, true},
    {"ORDCDE", "주문번호", 160, true},   {"MATCDE", "매칭코드", 90, false}, {"ORCDA2", "취소일자", 60, true},
    {"BAEDA2", "기배송일자", 60, true},  {"BAEDAT", "배송일자", 60, true},  {"BAETIM", "배송시간", 60, true},
    {"SHPCDE", "쇼핑몰", 120, false},    {"SHPNME", "쇼핑몰", 120, true},   {"CHLSNO", "발주번호", 100, true},
    {"DEVCDE", "배송사", 120, false},    {"DEVNME", "배송사", 120, true},   {"BAESAB", "배송사원코드", 60, false},
    {"BAENME", "배송사원", 60, true},    {"MODTEL", "배송사원번호", 60, false}, {"MEMNME", "수취인명", 90, true},
    {"OWNADD", "수취인주소", 280, true},
};
// Follows the order of kColumns, where BAESAB is the fifteenth entry. It has to be adjusted when a
// column is added or removed before it.
constexpr int kDriverColumn = 15;   // BAESAB, 1-based

// Settings key for the index of ma_radio. The constructor's handler writes it and showEvent reads
// it, so a changed key would lose the user's saved choice.
const QString kMatchMode = QStringLiteral("ma_guubun");


// The field name is the part of the widget name before the first underscore, so "BACODE_SA" is
// bound to "BACODE".
TqdEdit *TextEdit(QWidget *area, const char *name, const QString &caption)
{
    auto *e = Named(new TqdEdit(area), name, caption);
    if (!InitTextEdit(e, QString::fromLatin1(name).section(QLatin1Char('_'), 0, 0), caption))
        qApp->exit(1);
    return e;
}

// The LIKE pattern of "begins with `text`" for a bound parameter: "\", "%"
// and "_" of the text escaped, then "%".
QString BeginsWith(const QString &text) { return LikeContains(text).mid(1); }

// Sheet numbers looked up per statement.
constexpr qsizetype kMatchBatch = 200;

} // namespace

// The history writer is created without a connection; ConfirmRows passes it on to DeliveryConfirm.
TfLE5339::TfLE5339(QWidget *owner) : TSuperForm(owner), History(std::make_unique<StatusHistory::Writer>(nullptr))
{
    setObjectName(QStringLiteral("fLE5339"));
    setWindowTitle(QStringLiteral("배송완료스캔 일괄등록 -[LE5339]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB));

    auto *bar = new QHBoxLayout;
    bar->addStretch();
    finda = NamedButton(this, "finda", QStringLiteral("조회"));
    cxButton3 = NamedButton(this, "cxButton3", QStringLiteral("엑셀불러오기"));
    cxButton6 = NamedButton(this, "cxButton6", QStringLiteral("업로드검증"));
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("스캔등록확정"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("스캔삭제"));
    cxButton4 = NamedButton(this, "cxButton4", QStringLiteral("전체삭제"));
    cxButton5 = NamedButton(this, "cxButton5", QStringLiteral("송장 수동발번    "));
    ScanForm::AddButtons(bar, {finda, cxButton3, cxButton6, cxButton1, cxButton2, cxButton4, cxButton5});
    page->addLayout(bar);

    SA = ScanForm::SearchArea(this, "SA", m_saAttr, CA, QStringLiteral("A102"));
    auto *sa = new QGridLayout(SA);
    ComboBox1 = Named(new QComboBox(SA), "ComboBox1", QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("등록일자"), QStringLiteral("배송완료일자")});
    // Search tests for index 0, the registration date, and treats the other entry as the delivery
    // date, so the order of the two items matters.
    ComboBox1->setCurrentIndex(1);
    FRMDAT_SA = ScanScreen::DateEdit(SA, "FRMDAT_SA", "FRMDAT");
    TOODAT_SA = ScanScreen::DateEdit(SA, "TOODAT_SA", "TOODAT");
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("업체코드"));
    DEVNME_SA = Named(new TqdEdit(SA), "DEVNME_SA", {});
    BAESAB_SA = Named(new TqdPopEdit(SA), "BAESAB_SA", QStringLiteral("배송사원코드"));
    BAENME_SA = Named(new TqdEdit(SA), "BAENME_SA", {});
    // The lookups receive the name fields, which therefore have to exist already.
    TqdPopEditAttr carrier = ScanScreen::CarrierLookup(DEVNME_SA, SA);
    TqdPopEditAttr driver = ScanScreen::DriverCodeLookup(QStringLiteral("배송사원코드"), BAENME_SA, SA);
    bool ok = DEVCDE_SA->Init(&carrier) && InitTextEdit(DEVNME_SA, QStringLiteral("DEVNME"));
    ok = BAESAB_SA->Init(&driver) && InitTextEdit(BAENME_SA, QStringLiteral("BAENME")) && ok;
    if (!ok)
        qApp->exit(1);
    ORDCDE_SA = TextEdit(SA, "ORDCDE_SA", QStringLiteral("주문번호"));
    BACODE_SA = TextEdit(SA, "BACODE_SA", QStringLiteral("접수번호"));
    ma_radio = new TRadioGroup(QStringLiteral("ma_radio"), QStringLiteral("매칭구분"),
                               {QStringLiteral("라벨번호"), QStringLiteral("발주번호")}, SA);
    ma_radio->SetItemIndexQuietly(0);
    kerben_chk = Named(new QCheckBox(QStringLiteral("주문번호 14자리 일괄처리"), SA), "kerben_chk",
                       QStringLiteral("주문번호 14자리 일괄처리"));
    // Two radio buttons under the same parent exclude each other in Qt, so no button group is
    // needed. MatchBranch reads cxpik2 alone to tell the two apart.
    cxpik1 = Named(new QRadioButton(QStringLiteral("일반"), SA), "cxpik1", QStringLiteral("일반"));
    cxpik2 = Named(new QRadioButton(QStringLiteral("반품"), SA), "cxpik2", QStringLiteral("반품"));
    cxpik1->setChecked(true);
    NumCurCount = NamedLabel(SA, "NumCurCount", QStringLiteral("0"));
    Gauge2 = ScanForm::Gauge(SA, "Gauge2");

    sa->addWidget(ComboBox1, 0, 0);
    sa->addWidget(FRMDAT_SA, 0, 1);
    sa->addWidget(NamedLabel(SA, "TILDE_LB", QStringLiteral("~")), 0, 2);
    sa->addWidget(TOODAT_SA, 0, 3);
    sa->addWidget(NamedLabel(SA, "ORDCDE_LB", QStringLiteral("주문번호")), 0, 4);
    sa->addWidget(ORDCDE_SA, 0, 5);
    sa->addWidget(NamedLabel(SA, "BACODE_LB", QStringLiteral("접수번호")), 0, 6);
    sa->addWidget(BACODE_SA, 0, 7);
    sa->addWidget(NamedLabel(SA, "DEVCDE_LB", QStringLiteral("업체코드")), 1, 0);
    sa->addWidget(DEVCDE_SA, 1, 1);
    sa->addWidget(DEVNME_SA, 1, 2, 1, 2);
    sa->addWidget(NamedLabel(SA, "BAESAB_LB", QStringLiteral("배송사원코드")), 1, 4);
    sa->addWidget(BAESAB_SA, 1, 5);
    sa->addWidget(BAENME_SA, 1, 6, 1, 2);
    sa->addWidget(ma_radio, 2, 0, 1, 2);
    sa->addWidget(kerben_chk, 2, 2, 1, 2);
    sa->addWidget(cxpik1, 2, 4);
    sa->addWidget(cxpik2, 2, 5);
    sa->addWidget(NamedLabel(SA, "NumCurCount_LB", QStringLiteral("조회된 레코드 :")), 3, 0);
    sa->addWidget(NumCurCount, 3, 1);
    sa->addWidget(Gauge2, 3, 2, 1, 6);
    page->addWidget(SA);

    DG = ScanForm::GridArea(this, "DG", m_dgAttr, CA, QStringLiteral("L333"));
    // The callback sees the columns one by one and changes two of them: the alignment of the row
    // number and the driver lookup on BAESAB.
    grd = ScanScreen::ListGrid(DG, kColumns, [](TqdGridColAttr &col) {
        if (col.No == 1)
            col.Align = 2;
        if (col.No == kDriverColumn) {
            col.PopupSql = ScanScreen::DriverLookup({}, "배송원명");
            col.PopupTable = QStringLiteral("T101");
        }
    });
    grd->SetRowSelect(true);
    page->addWidget(DG, 1);

    PopupMenu1 = ScanGrid::CheckMenu(this, grd);

    ScanForm::OnClick(this, finda, [this] { Search(); });
    ScanForm::OnClick(this, cxButton3, [this] { LoadSheet(); });
    ScanForm::OnClick(this, cxButton6, [this] { VerifySheet(); });
    ScanForm::OnClick(this, cxButton1, [this] { ConfirmRows(); });
    ScanForm::OnClick(this, cxButton2, [this] { DeleteScan(); });
    connect(cxButton4, &QPushButton::clicked, this, &TfLE5339::DeleteAll);
    ScanForm::OnClick(this, cxButton5, [this] { InvoiceRun::Run(this, InvoiceRun::Screen::DeliveryBatch, DEVCDE_SA, FRMDAT_SA, TOODAT_SA); });
    // The choice is stored as soon as it changes, so the next time the form is opened it comes up
    // with the same kind of matching.
    connect(ma_radio, &TRadioGroup::Changed, this,
            [](int index) { Settings::Store(Settings::Key::TalvorinInfo).setValue(kMatchMode, index); });
    // Ticking the box makes the match ignore the sequence after the first 14 characters, and the
    // message explains the effect in both directions.
    connect(kerben_chk, &QCheckBox::toggled, this, [this](bool on) {
        const QStringList lines =
            on ? QStringList{QStringLiteral(" 일괄처리를 선택하면 홈쇼핑 주문번호  "),
                             QStringLiteral(" 뒤의 시퀀스번호(001-001-001)를 무시하고,  "),
                             QStringLiteral(" 앞의 14자리 번호가 동일하면               "),
                             QStringLiteral(" 모두 일괄처리합니다                       ")}
               : QStringList{QStringLiteral(" 일괄처리를 해제하면 홈쇼핑 주문번호  "),
                             QStringLiteral(" 뒤의 시퀀스번호(001-001-001)가 다르면,  "),
                             QStringLiteral(" 앞의 14자리 번호가 동일해도 모두 다르게  "),
                             QStringLiteral(" 처리합니다                       ")};
        Say(lines.join(QLatin1Char('\r')));
        // The normal or return choice is applied by MatchBranch in the 14-character mode alone, so
        // the two buttons are enabled just while that mode is on.
        cxpik1->setEnabled(on);
        cxpik2->setEnabled(on);
    });
    BAESAB_SA->installEventFilter(this);
}

// Defined here because unique_ptr needs the complete StatusHistory::Writer to delete it, and the
// header only needs a declaration.
TfLE5339::~TfLE5339() = default;

void TfLE5339::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Emptied before PresetSearch, which may fill the carrier fields again; the other order would
    // wipe its presets.
    for (QLineEdit *e : std::initializer_list<QLineEdit *>{DEVCDE_SA, DEVNME_SA, BAESAB_SA, BAENME_SA, ORDCDE_SA,
                                                          BACODE_SA})
        e->clear();
    ScanScreen::PresetSearch(FRMDAT_SA, TOODAT_SA, DEVCDE_SA, DEVNME_SA);
    ReadSettings();
    // Needs the value ReadSettings has just loaded. The test for an empty setting keeps the button
    // hidden when no user is named, even if the session's id were empty as well.
    cxButton6->setVisible(!m_verifyUser.isEmpty() && Session.UserId == m_verifyUser);
    const int mode = Settings::Store(Settings::Key::TalvorinInfo).integer(kMatchMode, 0);
    // A stored value other than 1 selects index 0, matching by label number, so a missing or
    // unexpected setting still gives a valid choice.
    ma_radio->SetItemIndexQuietly(mode == 1 ? 1 : 0);
    // Matches the state of kerben_chk, which starts unticked; its handler enables the two buttons
    // later.
    cxpik1->setEnabled(false);
    cxpik2->setEnabled(false);
    NarrowDriverLookups();
    BAESAB_SA->setFocus();
}

// Both members are emptied first, so a missing row leaves a defined state: no mall is excluded and
// the verification button stays hidden. An error is shown, and the form opens all the same.
void TfLE5339::ReadSettings()
{
    m_excludedMall.clear();
    m_verifyUser.clear();
    try {
        const Net::DataSet rows =
            fKDM->db->Open(QStringLiteral("SELECT CDEKEY, REMARK FROM J104 WHERE JOBCDE = 'Z-701'"));
        // The order of the rows does not matter, since each is recognised by its key; other keys
        // of this job code are ignored.
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (rows.text(r, 0) == QLatin1String("EXCLMALL"))
                m_excludedMall = rows.text(r, 1).trimmed();
            else if (rows.text(r, 0) == QLatin1String("VRFUSER"))
                m_verifyUser = rows.text(r, 1).trimmed();
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

bool TfLE5339::eventFilter(QObject *watched, QEvent *event)
{
    // The carrier may have been changed since the last visit, so the lookups are narrowed to it
    // again on entry.
    if (watched == BAESAB_SA && event->type() == QEvent::FocusIn)
        NarrowDriverLookups();
    if (watched == BAESAB_SA && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        ScanScreen::UsageRow(this, BAESAB_SA->text());
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            SetSkipKeyMove(true);
            DriverEntered();
            // Ends the handling here, so Enter starts the driver check and does not reach the
            // field or the base class.
            return true;
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

void TfLE5339::NarrowDriverLookups()
{
    ScanScreen::NarrowDriverLookups(DEVCDE_SA, BAESAB_SA, grd, kDriverColumn);
}

int TfLE5339::Say(const QString &text) { return ScanForm::Say(this, text); }

void TfLE5339::DriverEntered()
{
    ScanScreen::DriverEntered(this, DEVCDE_SA, BAESAB_SA, grd, QStringLiteral("해당 배송사원이 포함된 배송사가 맞지 않습니다."));
}

// ---- checks and the sheet -------------------------------------------------------

bool TfLE5339::CheckDriver() { return ScanScreen::CheckCarrierDriver(this, DEVCDE_SA, BAESAB_SA); }

// Appends one entry per sheet row from column 1, blanks included, so the list index follows the
// row and the callers drop the blanks. False means there is nothing to use: the dialog was
// cancelled or the file could not be read. After a failed automation read the list may hold the
// first rows, so callers must go by the return value.
bool TfLE5339::AskSheet(QStringList &numbers, bool automation)
{
    // The dialog starts on the desktop until a file has been picked, then in the folder of the
    // last one. The folder is held in a member and not stored in the settings here.
    const QString folder =
        m_lastFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : m_lastFolder;
    const QString path =
        OpenFileDialog(this, QStringLiteral("Open Excel File"), folder, QStringLiteral("excel|*.xls; *.xlsx"));
    if (path.isEmpty())
        return false;
    m_lastFolder = QFileInfo(path).absolutePath();
    // Every used row, also below empty first rows.
    if (automation) {
        try {
            ::Sheet::Application app;
            app.openWorkbook(path);
            const int last = app.activeSheet().lastRow();
            for (int row = 1; row <= last; ++row)
                numbers << app.text(row, 1).trimmed();
            app.quit();
        } catch (const std::exception &e) {
            ShowProgramError(this, e);
            return false;
        }
        return true;
    }
    QString why;
    // The sheet pointer belongs to the workbook, so book has to stay alive until the last cell has
    // been read. An unreadable file and a workbook without an active sheet both end in the same
    // message.
    const std::optional<::Sheet::Workbook> book = ::Sheet::readWorkbook(path, &why);
    const ::Sheet::Worksheet *sheet = book ? book->activeSheet() : nullptr;
    if (!sheet) {
        Say(QStringLiteral("엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 엑셀형식으로 저장해 주세요."));
        return false;
    }
    // Sheet rows count from 1 and lastRow is included.
    for (int row = 1; row <= sheet->lastRow(); ++row)
        numbers << ::Sheet::cellText(*book, *sheet, row, 1, ::Sheet::TextRule::Plain).trimmed();
    return true;
}

QString TfLE5339::MatchBranch(int index, const QString &number, bool restricted, QVariantList &params)
{
    // A mall number is looked up from L222_MALL's index on CHLSNO (equality
    // or a prefix), then joined to its lines. NUMIDX tells the numbers of one
    // batch apart.
    const bool byLabel = ma_radio->ItemIndex() == 0;
    // The index goes into the text as a number, while sheet values are passed as parameters. L333
    // and L111_JOBS are outer joined, so a label without a scan or a job record is still found,
    // and COALESCE turns its missing dates into empty strings, which the grid filters test for.
    QString sql = QStringLiteral(
        "SELECT DISTINCT %1 AS NUMIDX, A.BACODE, A.ORDCDE, A.MATCDE, A.MEMNME, A.OWNADD, A.DEVCDE, "
        "COALESCE(G.IPPDAT, '') AS IPPDAT, COALESCE(G.BAEDAT, '') AS BAEDAT, COALESCE((SELECT S.CMPNME FROM I101 S "
        "WHERE S.SABUNN <> '' AND S.SABUNN = G.SABUNN LIMIT 1), '') AS DEVNME, COALESCE(Y.ORCDA2, '') AS ORCDA2 FROM ")
                      .arg(index);
    // M exists in the mall form only, so conditions on M belong in the branches for mall numbers.
    // One label can have several lines in L222_MALL; DISTINCT in the select list folds identical
    // results together.
    sql += byLabel ? QStringLiteral("L222 A ") : QStringLiteral("L222_MALL M INNER JOIN L222 A ON A.BACODE = M.BACODE ");
    sql += QStringLiteral("LEFT OUTER JOIN L333 G ON G.BACODE = A.BACODE LEFT OUTER JOIN L111_JOBS Y ON "
                          "Y.BACODE = A.BACODE WHERE ");
    // The parameters are positional, so from here on each value must be appended in the order in
    // which its question mark enters the text.
    if (byLabel) {
        sql += QStringLiteral("A.BACODE = ?");
        params << number;
    } else if (number.size() == 26) {
        // Sheet text is a pattern only through these prefixes: its own "%",
        // "_" and "\" are escaped, so they match themselves.
        sql += QStringLiteral("M.CHLSNO LIKE ? ESCAPE '\\\\'");
        // A full number has 26 characters: 14 for the order, a separator and a sequence such as
        // 001-001-001, which makes 14 + 1 + 11. For 12345678901234-001-001-001 the ticked box
        // searches for 12345678901234 as a prefix and so finds all sequences of that order; PIKCHK
        // then separates normal lines, '1', from returns, '2'.
        if (kerben_chk->isChecked()) {
            params << BeginsWith(number.left(14));
            sql += QStringLiteral(" AND A.PIKCHK = ?");
            params << (cxpik2->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
        } else {
            // The sheets write "-" where the stored number has "_".
            params << BeginsWith(QString(number).replace(QLatin1Char('-'), QLatin1Char('_')));
        }
    } else {
        // A number of another length is compared as it stands, without replacing any character,
        // and the 14-character option has no effect on it.
        sql += QStringLiteral("M.CHLSNO = ?");
        params << number;
    }
    // Used by LoadSheet but not by VerifySheet. It limits the match to lines of the carrier in the
    // search area and drops those of the excluded mall. In SQL a NULL SHPCDE fails the <> test
    // too, so such lines are left out whenever an excluded mall is set.
    if (restricted) {
        sql += QStringLiteral(" AND A.DEVCDE = ?");
        params << DEVCDE_SA->text().trimmed();
        if (!m_excludedMall.isEmpty()) {
            sql += QStringLiteral(" AND A.SHPCDE <> ?");
            params << m_excludedMall;
        }
    }
    return sql;
}

QList<QList<QVariantMap>> TfLE5339::Match(const QStringList &numbers, bool restricted)
{
    // One statement for the whole batch: each number's own look-up as one
    // branch of a UNION ALL, so a sheet of thousands of numbers costs a few
    // round trips instead of one per number, with the same rows per number.
    QStringList branches;
    // Shared by all branches. The loop builds them in list order and MatchBranch appends as it
    // goes, so the values line up with the question marks of the joined statement.
    QVariantList params;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        branches << QStringLiteral("(") + MatchBranch(int(i), numbers[i], restricted, params) + QStringLiteral(")");
    // Sized up front with one list per number, so matched[i] belongs to numbers[i] and an empty
    // list means not found. A number that occurs twice in the batch has two indexes and gets its
    // lines twice.
    QList<QList<QVariantMap>> matched(numbers.size());
    // A batch can be empty when its rows were all blank. Without this return the statement would
    // consist of the ORDER BY alone.
    if (branches.isEmpty())
        return matched;
    const Net::DataSet ds = fKDM->db->Open(
        branches.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY NUMIDX, BACODE"), params);
    for (int r = 0; r < ds.rowCount(); ++r) {
        // Column 0 is NUMIDX, which leads back to the number's place in this batch.
        const int index = ds.text(r, 0).toInt();
        if (index < 0 || index >= matched.size())
            continue;
        QVariantMap row;
        // Starts after NUMIDX, so the row map holds just the named data fields.
        for (int c = 1; c < ds.columnCount(); ++c)
            row.insert(ds.columns()[c].name, ds.text(r, c));
        matched[index] << row;
    }
    return matched;
}

// ---- load, verification ---------------------------------------------------------

void TfLE5339::LoadSheet()
{
    // Carrier and driver are checked before anything is cleared: the carrier restricts the match
    // and the driver is written into the rows.
    if (!CheckDriver())
        return;
    // Cleared ahead of the file dialog, together with the list of unmatched numbers, so results of
    // an earlier sheet cannot be taken for those of the new one.
    ScanGrid::Clear(grd);
    m_unmatched.clear();
    QStringList numbers;
    if (AskSheet(numbers, false)) {
        QString now, mobile;
        try {
            // One server time is read for the whole sheet, so all its rows get the same delivery
            // date and minute, independent of the workstation's clock.
            now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD HHMM"));
            const Net::DataSet ds = fKDM->db->Open(QStringLiteral("SELECT MODTEL FROM T101 WHERE BASCDE = ?"),
                                                   {BAESAB_SA->text().trimmed()});
            mobile = ds.rowCount() ? ds.text(0, 0) : QString();
        } catch (const std::exception &e) {
            ShowProgramError(this, e);
            return;
        }
        // Values from the search area that replace whatever the match returned. From a time such
        // as "YYYYMMDD 0930", left(8) takes the date and mid(9, 4) skips the blank and takes
        // "0930".
        const QVariantMap fromSearch{{QStringLiteral("BAEDAT"), now.left(8)},
                                     {QStringLiteral("BAETIM"), now.mid(9, 4)},
                                     {QStringLiteral("MODTEL"), mobile},
                                     {QStringLiteral("BAESAB"), BAESAB_SA->text().trimmed()},
                                     {QStringLiteral("BAENME"), BAENME_SA->text()},
                                     {QStringLiteral("DEVCDE"), DEVCDE_SA->text().trimmed()},
                                     {QStringLiteral("DEVNME"), DEVNME_SA->text()}};
        QList<QVariantMap> rows;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            for (qsizetype first = 0; first < numbers.size(); first += kMatchBatch) {
                // A batch covers up to 200 sheet rows but may hold fewer numbers, because blanks
                // and the heading cell are left out. Indexes into matched therefore refer to batch
                // and not to numbers.
                QStringList batch;
                for (qsizetype i = first; i < numbers.size() && i < first + kMatchBatch; ++i)
                    if (!numbers[i].isEmpty() && numbers[i] != QStringLiteral("주문번호"))
                        batch << numbers[i];
                const QList<QList<QVariantMap>> matched = Match(batch, true);
                for (qsizetype b = 0; b < batch.size(); ++b) {
                    // With the restriction on, this also collects numbers that exist but belong to
                    // another carrier or to the excluded mall.
                    if (matched[b].isEmpty())
                        m_unmatched << batch[b];
                    // Iterates over copies, since the line is changed before it is stored.
                    for (QVariantMap line : matched[b]) {
                        // Has to come before the loop below, which overwrites BAEDAT with today's
                        // date. The earlier delivery date survives in BAEDA2, and ConfirmRows uses
                        // it to pass over lines that were already delivered.
                        line.insert(QStringLiteral("BAEDA2"), line.value(QStringLiteral("BAEDAT")));
                        for (auto it = fromSearch.cbegin(); it != fromSearch.cend(); ++it)
                            line.insert(it.key(), it.value());
                        line.insert(QStringLiteral("CHKBOX"), QString());
                        rows << line;
                    }
                }
                // Counts sheet rows, not matches: with 450 rows the gauge shows 44, 88 and 100.
                // The min keeps the last, partly filled batch from going past 100, and an empty
                // sheet does not enter the loop, so there is no division by zero.
                ScanForm::SetGauge(Gauge2, int(std::min(first + kMatchBatch, numbers.size()) * 100 / numbers.size()));
            }
        } catch (const std::exception &e) {
            // The wait cursor is taken back before the error is shown, as on the normal way out;
            // each override needs exactly one restore.
            QApplication::restoreOverrideCursor();
            Gauge2->setValue(0);
            ShowProgramError(this, e);
            return;
        }
        // Filled once all batches are through, so a failure halfway leaves the grid empty and not
        // partly loaded.
        ScanGrid::Fill(grd, rows);
        QApplication::restoreOverrideCursor();
        Gauge2->setValue(0);
        NumCurCount->setText(QString::number(rows.size()));
    }
    // Shows the numbers without a line in a list of their own, because the grid holds only matched
    // lines.
    if (!m_unmatched.isEmpty()) {
        TfLB5100W list(this, m_unmatched);
        list.ShowModal();
    }
    Say(QStringLiteral("완료 하였습니다. "));
}

void TfLE5339::VerifySheet()
{
    if (!CheckDriver())
        return;
    ScanGrid::Clear(grd);
    QStringList numbers;
    // Unlike LoadSheet, a cancelled dialog ends the method without a closing message.
    if (!AskSheet(numbers, true))
        return;
    QString mobile;
    try {
        fKDM->GetServerTime(QStringLiteral("YYYYMMDD HHMM"));
        const Net::DataSet ds = fKDM->db->Open(QStringLiteral("SELECT MODTEL FROM T101 WHERE BASCDE = ?"),
                                               {BAESAB_SA->text().trimmed()});
        mobile = ds.rowCount() ? ds.text(0, 0) : QString();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    QList<QVariantMap> rows;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        for (qsizetype first = 0; first < numbers.size(); first += kMatchBatch) {
            // Only blanks are dropped here; a heading cell is looked up like any other entry.
            QStringList batch;
            for (qsizetype i = first; i < numbers.size() && i < first + kMatchBatch; ++i)
                if (!numbers[i].isEmpty())
                    batch << numbers[i];
            // Without the restriction, lines of other carriers and of the excluded mall are shown
            // as well.
            const QList<QList<QVariantMap>> matched = Match(batch, false);
            for (qsizetype b = 0; b < batch.size(); ++b) {
                // An unmatched number gets a row in its sheet position, with the number in BACODE
                // and the other fields empty, whichever kind of matching is selected. LoadSheet
                // collects such numbers for a separate list instead.
                if (matched[b].isEmpty())
                    rows << QVariantMap{{QStringLiteral("BACODE"), batch[b]}};
                // The line keeps its recorded delivery date, carrier and cancellation date; just
                // the chosen driver's phone number is added.
                for (QVariantMap line : matched[b]) {
                    line.insert(QStringLiteral("MODTEL"), mobile);
                    rows << line;
                }
            }
            ScanForm::SetGauge(Gauge2, int(std::min(first + kMatchBatch, numbers.size()) * 100 / numbers.size()));
        }
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        Gauge2->setValue(0);
        ShowProgramError(this, e);
        return;
    }
    ScanGrid::Fill(grd, rows);
    QApplication::restoreOverrideCursor();
    Gauge2->setValue(0);
    NumCurCount->setText(QString::number(rows.size()));
    Say(QStringLiteral("완료 하였습니다. "));
}

// ---- rows -------------------------------------------------------------------------

void TfLE5339::CheckSelected(bool on) { ScanGrid::CheckSelected(grd, on); }

void TfLE5339::CheckAll(bool on) { ScanGrid::CheckAll(grd, on); }

void TfLE5339::DeleteScan()
{
    // Converts the 1-based current row to the 0-based index Remove takes; without a current row
    // the last one is removed.
    const int row = grd->CurrentDataRow() - 1;
    ScanGrid::Remove(grd, row >= 0 ? row : grd->RecordCount() - 1);
}

void TfLE5339::DeleteAll() { ScanGrid::Clear(grd); }

void TfLE5339::ConfirmRows()
{
    // Lines delivered before the load, cancelled ones, and the rows of a
    // search (their BAEDA2 is set) are never written.
    DeliveryConfirm::CheckedRows(
        this, grd, Gauge2, *History,
        [](const DeliveryConfirm::Cell &cell) {
            // Cells come as text, so an unset date is an empty string. A row loaded with BAEDAT of
            // today, no ORCDA2 and no BAEDA2 passes. In search rows BAEDAT and BAEDA2 come from
            // the same column, so they are either both empty, failing the first test, or both set,
            // failing the last.
            return !cell("BAEDAT").isEmpty() && cell("ORCDA2").isEmpty() && cell("BAEDA2").isEmpty();
        },
        &DeliveryConfirm::RowScan);
}

// ---- search -------------------------------------------------------------------------

void TfLE5339::Search()
{
    // Required for a label or order search as well, although the dates are not used there.
    if (FRMDAT_SA->Text().trimmed().isEmpty()) {
        Say(QStringLiteral("조회일자를 입력하여 주세요"));
        FRMDAT_SA->setFocus();
        return;
    }
    NumCurCount->setText(QStringLiteral("0"));
    QString where;
    QVariantMap params;
    const QString label = BACODE_SA->text().trimmed(), order = ORDCDE_SA->text().trimmed();
    // A label takes precedence over an order number, and either one replaces the date range.
    // Carrier and driver narrow the date search alone, so a parcel can be looked up by number
    // whoever delivered it.
    if (!label.isEmpty()) {
        where = QStringLiteral("G.BACODE = :BACODE");
        params.insert(QStringLiteral("BACODE"), label);
    } else if (!order.isEmpty()) {
        where = QStringLiteral("G.ORDCDE = :ORDCDE");
        params.insert(QStringLiteral("ORDCDE"), order);
    } else {
        // The column comes from this fixed pair; every value is bound.
        where = (ComboBox1->currentIndex() == 0 ? QStringLiteral("A.ADDDAT") : QStringLiteral("G.BAEDAT"))
                + QStringLiteral(" BETWEEN :FRMDAT AND :TOODAT");
        params.insert(QStringLiteral("FRMDAT"), FRMDAT_SA->Text());
        params.insert(QStringLiteral("TOODAT"), RPadHigh(TOODAT_SA->Text(), 8));
        const QString carrier = DEVCDE_SA->text().trimmed(), driver = BAESAB_SA->text().trimmed();
        if (!carrier.isEmpty()) {
            where += QStringLiteral(" AND G.SABUNN = :SABUNN");
            params.insert(QStringLiteral("SABUNN"), carrier);
        }
        if (!driver.isEmpty()) {
            where += QStringLiteral(" AND G.BAESAB = :BAESAB");
            params.insert(QStringLiteral("BAESAB"), driver);
        }
    }
    Net::TQueryMan q(fKDM->db);
    try {
        // The outer joins keep an L333 record in the list even without an order, job or driver
        // record. A search by ADDDAT is the exception: that column belongs to L222, and a missing
        // value fails the BETWEEN. G.BAEDAT is selected twice, the second time as BAEDA2, which is
        // what ConfirmRows uses to recognise recorded deliveries.
        q.setSQL(QStringLiteral(
                     "SELECT 0 AS COLCNT, 'N' AS CHKBOX, G.BACODE, G.ORDCDE, G.MATCDE, A.SHPCDE, "
                     "(SELECT S.CMPNME FROM I101 S WHERE S.SABUNN <> '' AND S.SABUNN = A.SHPCDE LIMIT 1) AS SHPNME, "
                     "G.IPPDAT, (SELECT D.CMPNME FROM I101 D WHERE D.SABUNN <> '' AND D.SABUNN = A.DEVCDE LIMIT 1) "
                     "AS DEVNME, A.MEMNME, A.OWNADD, G.BAEDAT, G.BAETIM, G.BAESAB, T.KORNME AS BAENME, T.MODTEL, "
                     "(SELECT M.CHLSNO FROM L222_MALL M WHERE M.BACODE = G.BACODE ORDER BY M.MALLSEQ LIMIT 1) AS CHLSNO, "
                     "G.BAEDAT AS BAEDA2, Y.ORCDA2 FROM L333 G LEFT OUTER JOIN L222 A ON A.BACODE = G.BACODE "
                     "LEFT OUTER JOIN L111_JOBS Y ON Y.BACODE = G.BACODE "
                     "LEFT OUTER JOIN T101 T ON T.BASCDE <> '' AND T.BASCDE = G.BAESAB WHERE ")
                 + where + QStringLiteral(" ORDER BY A.MEMNME"));
        // Each branch above adds a condition and its parameters together, so every name in params
        // has its placeholder in the statement.
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    const int n = grd->LoadFromDataSet(&q);
    NumCurCount->setText(QString::number(n));
    if (n == 0)
        grd->setFocus();
}
