/*
 * Edits one shipment line picked on a status board, then saves it, cancels it or deletes it. Load
 * reads the line by its label and keeps the values in m_loaded; Save checks its refusals first,
 * writes the line and its linked line, then decides from the differences to m_loaded which events,
 * states and change notes to add. When the writes are done, RefreshBoardRow reads the line again
 * and refills the board's row. Load must have run before Save or DeleteClick, because it sets
 * m_label, m_record and the hidden order and match numbers that they use.
 */
#include "screens/status/JW7117.h"

#include "core/data/changenote.h"
#include "core/data/consultline.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/statushistory.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/LW5524.h"
#include "screens/status/boarddelete.h"
#include "screens/status/boardfill.h"
#include "screens/status/boardstatement.h"
#include "screens/status/searchcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Reads the first row alone and gives empty text for an empty result or an unknown column, so
// callers need no row check and take "not found" and "blank" alike.
QString Field(const Net::DataSet &rows, const char *column)
{
    const int c = rows.columnIndex(QString::fromLatin1(column));
    return rows.rowCount() && c >= 0 ? rows.text(0, c) : QString();
}

// Keeps the characters 0 to 9 and drops the rest, so "02-123-4567" is stored as "021234567".
// Digits of other scripts are dropped too.
QString DigitsOnly(const QString &text)
{
    QString out;
    for (QChar ch : text)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            out += ch;
    return out;
}

TqdNumEdit *NumberEdit(QWidget *parent, const char *name, const QString &caption)
{
    TqdNumEdit *e = StatusBoard::SearchCounter(parent, name, caption);
    e->setReadOnly(false);
    return e;
}

// A length of 0 sets no limit here; the calls for the hidden keys and the maker's name use that.
TqdEdit *TextEdit(QWidget *parent, const char *name, const char *field, const QString &caption, int length)
{
    TqdEdit *e = StatusBoard::SearchTextEdit(parent, name, field, caption);
    if (length > 0)
        e->setMaxLength(length);
    return e;
}

} // namespace

// The position in this list is data: Save looks up the J104 entry whose JOBNME is the index as
// text, and Load selects the item by the same number. Moving or inserting an item changes which
// stored reason it stands for; the third item, for example, is "2".
const QStringList &TfJW7117::CancelReasons()
{
    static const QStringList reasons = {
        QStringLiteral("고객변심취소(환불)"),          QStringLiteral("설치불능취소(환불)"),
        QStringLiteral("약속일미이행(환불)"),          QStringLiteral("기타사유(환불)"),
        QStringLiteral("배송지연/부품미결합(미환불)"), QStringLiteral("기타사유(미환불)")};
    return reasons;
}

// The board is used without a null check from Load onward, so it must be given and must stay alive
// while the dialog is open. The company is kept for the deletion checks and for refilling the row.
TfJW7117::TfJW7117(QWidget *owner, Grid::View *board, const QString &boardCompany)
    : QDialog(owner), m_board(board), m_company(boardCompany)
{
    setObjectName(QStringLiteral("fJW7117"));
    setWindowTitle(QStringLiteral("화물정보수정-[JW7117]"));
    auto *page = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    page->addLayout(form);
    // With a second widget both share one form line, and the second takes the spare width.
    const auto row = [&](const QString &caption, QWidget *w, QWidget *second = nullptr) {
        if (!second) {
            form->addRow(caption, w);
            return;
        }
        auto *pair = new QHBoxLayout;
        pair->addWidget(w);
        pair->addWidget(second, 1);
        form->addRow(caption, pair);
    };
    SUNAMT_MR = NumberEdit(this, "SUNAMT_MR", QStringLiteral("선불비"));
    CHKAMT_MR = NumberEdit(this, "CHKAMT_MR", QStringLiteral("착불비"));
    ADDDAT_MR = StatusBoard::SearchDateEdit(this, "ADDDAT_MR", "ADDDAT", QStringLiteral("주문등록일"));
    // For display alone: Save does not write the registration date.
    ADDDAT_MR->setEnabled(false);
    ADDDAT_MR->setReadOnly(true);
    OWNADD_MR = TextEdit(this, "OWNADD_MR", "OWNADD", QStringLiteral("주 소"), 200);
    ORDQTY_MR = NumberEdit(this, "ORDQTY_MR", QStringLiteral("수  량"));
    BOXQTY_MR = NumberEdit(this, "BOXQTY_MR", QStringLiteral("박스수량"));
    CSSNME_MR = TextEdit(this, "CSSNME_MR", "CSSNME", QStringLiteral("C/S"), 54);
    OWNTEL_MR = TextEdit(this, "OWNTEL_MR", "OWNTEL", QStringLiteral("수취인전화번호"), 54);
    MODTEL_MR = TextEdit(this, "MODTEL_MR", "MODTEL", QStringLiteral("수취인핸드폰"), 54);
    MEMNME_MR = TextEdit(this, "MEMNME_MR", "MEMNME", QStringLiteral("수취인이름"), 54);
    ITMLST_MR = TextEdit(this, "ITMLST_MR", "ITMLST", QStringLiteral("상품명"), 300);
    ITMOPT_MR = TextEdit(this, "ITMOPT_MR", "ITMOPT", QStringLiteral("상품옵션1"), 200);
    ITMOP1_MR = TextEdit(this, "ITMOP1_MR", "ITMOP1", QStringLiteral("상품옵션2"), 200);
    MAKNME_SA = TextEdit(this, "MAKNME_SA", "MAKNME", QStringLiteral("생산처명"), 0);
    MAKCDE_SA = Named(new TqdPopEdit(this), "MAKCDE_SA", QStringLiteral("생 산 처"));
    // The lookup offers the I101 entries of GUUBUN 5 and 6 and is tied to MAKNME_SA for the name.
    // Save stores the code, while the change note compares the name, so both fields must stay in
    // step.
    TqdPopEditAttr maker = LookupAttr(
        QStringLiteral("MAKCDE"), QStringLiteral("배송사코드"),
        TLookupSql(QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('5', '6') ORDER BY CMPNME")),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), MAKNME_SA, this);
    // A failed setup asks the application's event loop to end with code 1; the constructor itself
    // still runs on to its end.
    if (!MAKCDE_SA->Init(&maker))
        qApp->exit(1);
    MAKDAT_MR = StatusBoard::SearchDateEdit(this, "MAKDAT_MR", "MAKDAT", QStringLiteral("공장출고예정"));
    YEADAT_MR = StatusBoard::SearchDateEdit(this, "YEADAT_MR", "YEADAT", QStringLiteral("배송예정일"));
    ADDTME_SA = NamedLineEdit(this, "ADDTME_SA", QStringLiteral("배송예정시간"));
    // The mask's colon belongs to the field's text even when no digit is typed, so Save removes it
    // and trims before using the time.
    ADDTME_SA->setInputMask(QStringLiteral("99:99;_"));
    ORDCNL_MR = Named(new QComboBox(this), "ORDCNL_MR", QStringLiteral("미배송"));
    // The order matters: Load selects index 0 for a line that is not cancelled and index 1 for a
    // cancelled one.
    ORDCNL_MR->addItems({QStringLiteral("N"), QStringLiteral("Y")});
    ORDCNM_MR = Named(new QComboBox(this), "ORDCNM_MR", QStringLiteral("취소사유"));
    ORDCNM_MR->addItems(CancelReasons());
    hpycal_chk = NamedCheckBox(this, "hpycal_chk", QStringLiteral("해피콜여부"));
    ADMEMO_MR = Named(new QPlainTextEdit(this), "ADMEMO_MR", QStringLiteral("배송메모"));
    ADMEMO_MR->setMaximumHeight(60);
    ADMEM2_MR = TextEdit(this, "ADMEM2_MR", "ADMEM2", QStringLiteral("배송메시지"), 80);
    ORDCDE_MR = TextEdit(this, "ORDCDE_MR", "ORDCDE", QStringLiteral("주문번호"), 0);
    MATCDE_MR = TextEdit(this, "MATCDE_MR", "MATCDE", QStringLiteral("운송장번호"), 0);
    // Filled by Load and read back by Save and the box dialog as the keys of the line; hidden
    // because they are not for editing.
    ORDCDE_MR->hide();
    MATCDE_MR->hide();

    row(QStringLiteral("주문등록일"), ADDDAT_MR);
    row(QStringLiteral("수취인이름"), MEMNME_MR);
    row(QStringLiteral("수취인전화번호"), OWNTEL_MR);
    row(QStringLiteral("수취인핸드폰"), MODTEL_MR);
    row(QStringLiteral("주 소"), OWNADD_MR);
    row(QStringLiteral("상품명"), ITMLST_MR);
    row(QStringLiteral("상품옵션1"), ITMOPT_MR);
    row(QStringLiteral("상품옵션2"), ITMOP1_MR);
    row(QStringLiteral("수  량"), ORDQTY_MR, BOXQTY_MR);
    row(QStringLiteral("생 산 처"), MAKCDE_SA, MAKNME_SA);
    row(QStringLiteral("공장출고예정"), MAKDAT_MR);
    row(QStringLiteral("배송예정일"), YEADAT_MR, ADDTME_SA);
    row(QStringLiteral("C/S"), CSSNME_MR);
    row(QStringLiteral("선불비"), SUNAMT_MR, CHKAMT_MR);
    row(QStringLiteral("미배송"), ORDCNL_MR, ORDCNM_MR);
    row(QStringLiteral("해피콜여부"), hpycal_chk);
    row(QStringLiteral("배송메모"), ADMEMO_MR);
    row(QStringLiteral("배송메시지"), ADMEM2_MR);

    auto *buttons = new QHBoxLayout;
    cxButton3 = NamedButton(this, "cxButton3", QStringLiteral("추가생성"));
    cxButton4 = NamedButton(this, "cxButton4", QStringLiteral("삭  제"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("등 록"));
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("닫 기"));
    buttons->addWidget(cxButton3);
    buttons->addWidget(cxButton4);
    buttons->addStretch();
    buttons->addWidget(cxButton2);
    buttons->addWidget(cxButton1);
    page->addLayout(buttons);
    resize(461, 660);

    // Kept in a member and looked up at each click, so replacing it later changes what the button
    // does. The default opens the box dialog on the keys that Load put into the hidden fields.
    OpenAddBoxes = [](TfJW7117 &self) {
        TfLW5524 boxes(&self);
        boxes.SetSource(self.ORDCDE_MR->text(), self.MATCDE_MR->text());
        boxes.exec();
    };
    // Connected after the items were added, so filling the combo does not run the handler.
    connect(ORDCNL_MR, &QComboBox::currentIndexChanged, this, &TfJW7117::CancelChoiceChanged);
    connect(cxButton2, &QPushButton::clicked, this, &TfJW7117::Save);
    connect(cxButton1, &QPushButton::clicked, this, &QDialog::reject);
    connect(cxButton3, &QPushButton::clicked, this, [this] { OpenAddBoxes(*this); });
    connect(cxButton4, &QPushButton::clicked, this, &TfJW7117::DeleteClick);
}

void TfJW7117::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Load sets the same flag, so a Load called before the first show is not repeated here.
    if (!m_shown) {
        m_shown = true;
        Load();
    }
}

void TfJW7117::Say(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

// "N" empties and closes the reason. Switching to "Y" opens it with nothing selected, and Save
// then insists on a pick.
void TfJW7117::CancelChoiceChanged()
{
    const bool cancelled = ORDCNL_MR->currentText() == QLatin1String("Y");
    if (!cancelled)
        ORDCNM_MR->setCurrentIndex(-1);
    ORDCNM_MR->setEnabled(cancelled);
}

// Every editable field from the line itself: the board row shows the
// personal data of closed lines masked.
void TfJW7117::Load()
{
    m_shown = true;
    // Cleared before the query, so a failed read leaves no values of an earlier line to compare
    // with.
    m_loaded = Loaded{};
    // The focused row comes first and the first selected one is the fallback. With neither,
    // m_record stays negative and the board is not refilled after a save.
    m_record = m_board->focusedRecord();
    if (m_record < 0 && !m_board->selectedRecords().isEmpty())
        m_record = m_board->selectedRecords().first();
    m_label = CellText(m_board, m_record, QStringLiteral("BACODE"));
    Net::DataSet line;
    try {
        // The side tables are joined from the left, so a line without them still loads, with those
        // columns empty. J104 turns the stored MIICDE into JOBNME, the number used below to select
        // the reason.
        line = fKDM->db->Open(QStringLiteral("SELECT A.*, B.ORDCNL, B.HPYCAL, C.MIICDE, D.JOBNME FROM L222 A "
                                             "LEFT JOIN L111_JOBS B ON B.BACODE = A.BACODE "
                                             "LEFT JOIN L333 C ON C.ORDCDE = A.ORDCDE AND C.MATCDE = A.MATCDE "
                                             "LEFT JOIN J104 D ON D.JOBCDE = 'G-717' AND D.CDEKEY = C.MIICDE "
                                             "WHERE A.BACODE = ?"),
                              {m_label});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    m_loaded.happyCall = Field(line, "HPYCAL") == QLatin1String("Y");
    hpycal_chk->setChecked(m_loaded.happyCall);
    // Once the call is recorded the box is locked, so it can be set here but not taken back.
    hpycal_chk->setEnabled(!m_loaded.happyCall);
    // Fills the edit and the compared value from one read. The text "분할" counts as 0, and the kept
    // value drops its decimals, as Save does with the edit's value, so an untouched 12.5 compares
    // as 12 with 12 and shows no change.
    const auto number = [&](TqdNumEdit *edit, const char *column, qint64 &loaded) {
        const QString text = Field(line, column);
        loaded = text == QStringLiteral("분할") ? 0 : qint64(text.toDouble());
        edit->SetValue(text == QStringLiteral("분할") ? 0 : text.toDouble());
    };
    number(SUNAMT_MR, "SUNAMT", m_loaded.sunamt);
    number(CHKAMT_MR, "CHKAMT", m_loaded.chkamt);
    number(ORDQTY_MR, "ORDQTY", m_loaded.ordqty);
    number(BOXQTY_MR, "BOXQTY", m_loaded.boxqty);
    // The same text goes into the field and into m_loaded, which is what lets Save tell an edit
    // from an untouched field.
    const auto text = [&](QLineEdit *edit, const char *column, QString &loaded) {
        loaded = Field(line, column);
        edit->setText(loaded);
    };
    text(OWNADD_MR, "OWNADD", m_loaded.ownadd);
    text(ITMLST_MR, "ITMLST", m_loaded.itmlst);
    text(ITMOPT_MR, "ITMOPT", m_loaded.itmopt);
    text(ITMOP1_MR, "ITMOP1", m_loaded.itmop1);
    text(CSSNME_MR, "CSSNME", m_loaded.cssnme);
    text(OWNTEL_MR, "OWNTEL", m_loaded.owntel);
    text(MEMNME_MR, "MEMNME", m_loaded.memnme);
    text(MODTEL_MR, "MODTEL", m_loaded.modtel);
    text(ADMEM2_MR, "ADMEM2", m_loaded.admem2);
    text(ORDCDE_MR, "ORDCDE", m_loaded.ordcde);
    text(MATCDE_MR, "MATCDE", m_loaded.matcde);
    text(MAKNME_SA, "MAKNME", m_loaded.maknme);
    MAKCDE_SA->setText(Field(line, "MAKCDE"));
    m_loaded.makdat = Field(line, "MAKDAT");
    MAKDAT_MR->SetText(m_loaded.makdat);
    m_loaded.admemo = Field(line, "ADMEMO");
    ADMEMO_MR->setPlainText(m_loaded.admemo);
    // Slashes are dropped before the cut, so "2025/03/14 10:20" becomes "20250314 10:20" and then
    // "20250314".
    QString added = Field(line, "ADDDAT");
    added.remove(QLatin1Char('\\'));
    added.remove(QLatin1Char('/'));
    ADDDAT_MR->SetText(added.left(8));

    m_loaded.cancelled = Field(line, "ORDCNL") == QLatin1String("Y");
    ORDCNL_MR->setCurrentIndex(m_loaded.cancelled ? 1 : 0);
    // Called directly because choosing the index that is already current emits no signal; without
    // it the reason box could stay open for a line that is not cancelled.
    CancelChoiceChanged();
    if (m_loaded.cancelled && !Field(line, "JOBNME").isEmpty()) {
        m_loaded.reason = Field(line, "JOBNME");
        // Must come after CancelChoiceChanged has settled the box. A JOBNME of "2" selects the
        // third reason.
        ORDCNM_MR->setCurrentIndex(m_loaded.reason.toInt());
    }
    const QString scheduled = Field(line, "YEADAT");
    QString date = scheduled;
    date.remove(QLatin1Char('\\'));
    date.remove(QLatin1Char('-'));
    // From "20250314 0930" the date "20250314" is kept, the form that Save compares and puts into
    // the change note.
    m_loaded.yeadat = date.left(8);
    if (!scheduled.isEmpty()) {
        YEADAT_MR->SetText(m_loaded.yeadat);
        // The time is cut by position from the raw text: in "20250314 0930" index 9 gives "09" and
        // index 11 gives "30", shown as "09:30".
        ADDTME_SA->setText(LPadZero(scheduled.mid(9, 2), 2) + QLatin1Char(':') + LPadZero(scheduled.mid(11, 2), 2));
    } else {
        YEADAT_MR->SetText({});
        ADDTME_SA->clear();
    }
}

// Finds the match number of the line linked to this one. newFirst prefers NEWSAB over CHNCDE,
// false the reverse, and either stands in when the preferred one is empty. The code is returned
// only if a line with the same order number and that match number exists; empty text means nothing
// to update. Query errors pass to the caller.
QString TfJW7117::LinkedMatch(bool newFirst)
{
    const Net::DataSet line =
        fKDM->db->Open(QStringLiteral("SELECT ORDCDE, NEWSAB, CHNCDE FROM L222 WHERE BACODE = ?"), {m_label});
    const QString newsab = Field(line, "NEWSAB"), chncde = Field(line, "CHNCDE");
    const QString code = newFirst ? (newsab.isEmpty() ? chncde : newsab) : (chncde.isEmpty() ? newsab : chncde);
    if (code.isEmpty())
        return {};
    const Net::DataSet linked = fKDM->db->Open(
        QStringLiteral("SELECT BACODE FROM L222 WHERE ORDCDE = ? AND MATCDE = ?"), {Field(line, "ORDCDE"), code});
    return linked.rowCount() ? code : QString();
}

// Runs in three stages: refusals, writes to the line and its linked line, then events and notes
// drawn from the differences to m_loaded. The refusals that end the save all come before the first
// write. Returns true when the dialog was accepted, false after a refusal or an error, with the
// dialog still open.
bool TfJW7117::Save()
{
    const QString order = ORDCDE_MR->text(), match = MATCDE_MR->text();
    const QString company = Session.CompanyCode;
    const QString makdat = MAKDAT_MR->Text().trimmed(), yeadat = YEADAT_MR->Text().trimmed();
    const bool cancel = ORDCNL_MR->currentText() == QLatin1String("Y");
    const qint64 sunamt = qint64(SUNAMT_MR->Value()), chkamt = qint64(CHKAMT_MR->Value());
    const QString memo = ADMEMO_MR->toPlainText();
    // Override cursors stack in Qt, so each way out must restore exactly once; a new return inside
    // this block needs its own restore or has to go through refuse.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const QString today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
        const QString clock = fKDM->GetServerTime(QStringLiteral("HH:MM"));
        // The clock "09:30" becomes "0930", the form used in events and time stamps.
        QString hc = clock;
        hc.remove(QLatin1Char(':'));
        // Gives the normal cursor back before the message appears, then supplies the false that
        // Save returns.
        const auto refuse = [this](const QString &text) {
            QApplication::restoreOverrideCursor();
            Say(text);
            return false;
        };
        // A past date is refused only when it is new: a line loaded with a date already past can
        // still be saved for its other fields, as long as that date is untouched.
        if (!makdat.isEmpty() && makdat < today && makdat != m_loaded.makdat)
            return refuse(QStringLiteral("공장출고 예정일은 현재일자보다 과거일자로 변경 등록할 수  없습니다. "));
        if (!yeadat.isEmpty() && yeadat < today && yeadat != m_loaded.yeadat)
            return refuse(QStringLiteral("배송 예정일은 현재일자보다 과거일자로 변경 등록할 수  없습니다. "));
        // Index -1 means that "Y" was chosen without a reason; the J104 lookup further down needs
        // a real index.
        if (cancel && ORDCNM_MR->currentIndex() < 0)
            return refuse(QStringLiteral("주문 취소 사유를 등록해 주세요. "));
        // The right is asked for only when the amount differs, so a user without it can still
        // change the other fields.
        if (sunamt != m_loaded.sunamt && !fKDM->IsWaybillUsable(m_label, company))
            return refuse(QStringLiteral("선불 데이터에 대한 수정 권한이 없습니다. 판매자에게 문의해 주세요. "));
        if (chkamt != m_loaded.chkamt && !fKDM->IsWaybillUsable(m_label, company))
            return refuse(QStringLiteral("착불 데이터에 대한 수정 권한이 없습니다. 판매자에게 문의해 주세요. "));
        // Matters for an edited memo alone. One "Y" among the four FRMT columns is enough to
        // refuse, and a label without a P111 row passes because the loop does not start.
        if (memo != m_loaded.admemo) {
            const Net::DataSet printed = fKDM->db->Open(
                QStringLiteral("SELECT FRMT03, FRMT04, FRMT05, FRMT06 FROM P111 WHERE BACODE = ?"), {m_label});
            for (int c = 0; printed.rowCount() && c < 4; ++c)
                if (printed.text(0, c) == QLatin1String("Y"))
                    return refuse(QStringLiteral("배송장이 출력된 데이터는 배송메모를 수정 할 수 없습니다. "));
        }

        Net::TRequest *db = fKDM->db;
        StatusHistory::Writer history(db);
        const QString address = OWNADD_MR->text();
        QString tm = ADDTME_SA->text();
        // Both fields are turned into the stored form: "09:30" gives "0930" and the whole
        // "20250314 0930". Without a date the result is empty, even if a time was typed.
        tm.remove(QLatin1Char(':'));
        tm = tm.trimmed().left(4);
        const QString scheduled = yeadat.isEmpty() ? QString() : yeadat + QLatin1Char(' ') + tm;
        // The order must follow the question marks of setLine below. The address stands twice
        // because it fills both OWNAD1 and OWNADD, while OWNAD2 is blanked in the statement
        // itself.
        const QVariantList lineValues = {address, address, CSSNME_MR->text(), MAKCDE_SA->text(),
                                         qint64(BOXQTY_MR->Value()), MEMNME_MR->text(), DigitsOnly(OWNTEL_MR->text()),
                                         DigitsOnly(MODTEL_MR->text()), scheduled, memo, makdat,
                                         qint64(ORDQTY_MR->Value()), ITMOPT_MR->text(), ITMOP1_MR->text(),
                                         ITMLST_MR->text(), ADMEM2_MR->text()};
        // Ends at WHERE so that one statement serves the line by label and the linked line by
        // order and match number. The two fees are left out, because they depend on the owner
        // check further down.
        const QString setLine = QStringLiteral(
            "UPDATE L222 SET OWNAD1 = ?, OWNADD = ?, OWNAD2 = '', CSSNME = ?, MAKCDE = ?, BOXQTY = ?, MEMNME = ?, "
            "OWNTEL = ?, MODTEL = ?, YEADAT = ?, ADMEMO = ?, MAKDAT = ?, ORDQTY = ?, ITMOPT = ?, ITMOP1 = ?, ITMLST = ?, "
            "ADMEM2 = ? WHERE ");
        db->Exec(setLine + QStringLiteral("BACODE = ?"), QVariantList(lineValues) << m_label);
        // Read for three later uses: the linked line's number, the carrier compared in the fee
        // check, and the choice made after an address change.
        const Net::DataSet own =
            db->Open(QStringLiteral("SELECT NEWSAB, CHNCDE, DEVCDE FROM L222 WHERE BACODE = ?"), {m_label});
        const QString chained = Field(own, "CHNCDE"), renewed = Field(own, "NEWSAB");
        // The linked line receives the same values as the edited one. CHNCDE names it when filled,
        // NEWSAB otherwise.
        if (!chained.isEmpty() || !renewed.isEmpty())
            db->Exec(setLine + QStringLiteral("ORDCDE = ? AND MATCDE = ?"),
                     QVariantList(lineValues) << order << (chained.isEmpty() ? renewed : chained));

        // Guards the events 21, 24 and 33, which are added once per line; saving again finds them
        // and adds nothing.
        const auto hasEvent = [&](const char *number) {
            return db->Open(QStringLiteral("SELECT 1 FROM L117 WHERE ORDCDE = ? AND MATCDE = ? AND JNGNUM = ? LIMIT 1"),
                            {order, match, QString::fromLatin1(number)})
                       .rowCount() > 0;
        };
        // Fills the columns common to the events. The trailing arguments default to empty, because
        // only the cancellation passes a reason and a user name.
        const auto event = [&](const char *number, const QString &text, const QString &day, const QString &time,
                               const QString &revman, const QString &miinum = {}, const QString &noocde = {},
                               const QString &postnm = {}) {
            StatusHistory::Row row;
            row.OrdCde = order;
            row.MatCde = match;
            row.BaCode = m_label;
            row.JngNum = QString::fromLatin1(number);
            row.JngCde = text;
            row.JngDat = day;
            row.JngTim = time;
            row.SabUnn = company;
            row.RevMan = revman;
            row.MiiNum = miinum;
            row.NooCde = noocde;
            row.PostNm = postnm;
            history.Append(row);
        };
        const auto upsert = [db](const QString &table, const QStringList &insertColumns, const QVariantList &insertValues,
                                 const QStringList &keys, const QVariantList &keyValues, const QStringList &set,
                                 const QVariantList &setValues) {
            StatusHistory::InsertElseUpdate(db, table, insertColumns, insertValues, keys, keyValues, set, setValues);
        };
        const QStringList lineKey = {QStringLiteral("ORDCDE"), QStringLiteral("MATCDE")};

        // Skipped for a cancelled line, whose L333 row is handled by the cancellation further
        // down.
        if (!cancel && !yeadat.isEmpty()) {
            upsert(QStringLiteral("L333"),
                   {QStringLiteral("BACODE"), QStringLiteral("ORDCDE"), QStringLiteral("MATCDE"), QStringLiteral("DCHDAT")},
                   {m_label, order, match, yeadat}, lineKey, {order, match}, {QStringLiteral("DCHDAT")}, {yeadat});
            // A different date after an earlier one gives event 17, a first date gives event 18,
            // and an unchanged date gives none. The event carries the typed delivery time, and the
            // new date goes into RevMan.
            if (!m_loaded.yeadat.isEmpty() && m_loaded.yeadat != yeadat)
                event("17", QStringLiteral("예정일변경"), today, tm, yeadat);
            else if (m_loaded.yeadat.isEmpty())
                event("18", QStringLiteral("예정일등록"), today, tm, yeadat);
            // The linked line must show the same schedule. Its label is fetched first, since the
            // L222 update is keyed by it and a new L333 row stores it.
            if (const QString linked = LinkedMatch(true); !linked.isEmpty()) {
                const QString linkedLabel = Field(
                    db->Open(QStringLiteral("SELECT BACODE FROM L222 WHERE ORDCDE = ? AND MATCDE = ?"), {order, linked}),
                    "BACODE");
                db->Exec(QStringLiteral("UPDATE L222 SET YEADAT = ? WHERE BACODE = ?"), {scheduled, linkedLabel});
                upsert(QStringLiteral("L333"),
                       {QStringLiteral("ORDCDE"), QStringLiteral("MATCDE"), QStringLiteral("BACODE"), QStringLiteral("DCHDAT")},
                       {order, linked, linkedLabel, yeadat}, lineKey, {order, linked}, {QStringLiteral("DCHDAT")}, {yeadat});
            }
        }
        // A cancellation is withdrawn only when the line was cancelled: a
        // non-delivery recorded elsewhere keeps its result and its history.
        if (!cancel && m_loaded.cancelled) {
            db->Exec(QStringLiteral("UPDATE L111_JOBS SET ORDCNL = 'N', ORCDAT = '' WHERE BACODE = ?"), {m_label});
            // Names the same number that the cancel branch appends, so that a later cancellation
            // can record its event again.
            history.Undo(order, match, QStringLiteral("21"));
            // BAECDE is emptied only where it holds "02", the value a cancellation writes; a row
            // with "01", for example, keeps it.
            db->Exec(QStringLiteral("UPDATE L333 SET MIICDE = '', NOOCDE = '', MIIDAT = '', "
                                    "BAECDE = CASE WHEN BAECDE = '02' THEN '' ELSE BAECDE END "
                                    "WHERE ORDCDE = ? AND MATCDE = ?"),
                     {order, match});
        }
        // Declared outside the branch because the change note at the end quotes it.
        QString reason;
        if (cancel) {
            upsert(QStringLiteral("L111_JOBS"), {QStringLiteral("BACODE"), QStringLiteral("ORDCNL"), QStringLiteral("ORCDAT")},
                   {m_label, QStringLiteral("Y"), today}, {QStringLiteral("BACODE")}, {m_label},
                   {QStringLiteral("ORDCNL"), QStringLiteral("ORCDAT")}, {QStringLiteral("Y"), today});
            // Turns the selected position into the stored code: the third reason has index 2, so
            // the entry with JOBNME "2" supplies the CDEKEY.
            reason = Field(db->Open(QStringLiteral("SELECT CDEKEY FROM J104 WHERE JOBCDE = 'G-717' AND JOBNME = ?"),
                                    {QString::number(ORDCNM_MR->currentIndex())}),
                           "CDEKEY");
            // These four codes set NOOCDE to "01"; for other codes it is written empty, which also
            // clears an earlier value.
            const bool refund = reason == QLatin1String("07") || reason == QLatin1String("08") ||
                                reason == QLatin1String("09") || reason == QLatin1String("10");
            const QString noocde = refund ? QStringLiteral("01") : QString();
            const QStringList state = {QStringLiteral("MIICDE"), QStringLiteral("BAECDE"), QStringLiteral("MIIDAT"),
                                       QStringLiteral("NOOCDE")};
            const QVariantList stateValues = {reason, QStringLiteral("02"), today, noocde};
            // Without a code from J104 the row in L333 keeps its present state instead of
            // receiving an empty reason.
            if (!reason.isEmpty())
                upsert(QStringLiteral("L333"),
                       QStringList{QStringLiteral("BACODE"), QStringLiteral("ORDCDE"), QStringLiteral("MATCDE")} + state,
                       QVariantList{m_label, order, match} + stateValues, lineKey, {order, match}, state, stateValues);
            // A line that is saved again while cancelled already has the event and gets no second
            // one.
            if (!hasEvent("21"))
                event("21", QStringLiteral("미배송"), today, hc, {}, reason, noocde, Session.UserName);
            // The linked line is cancelled together with this one, under its own label and match
            // number; the history event stays with the edited line.
            if (const QString linked = LinkedMatch(true); !linked.isEmpty()) {
                const QString linkedLabel = Field(
                    db->Open(QStringLiteral("SELECT BACODE FROM L222 WHERE ORDCDE = ? AND MATCDE = ?"), {order, linked}),
                    "BACODE");
                upsert(QStringLiteral("L111_JOBS"), {QStringLiteral("BACODE"), QStringLiteral("ORDCNL"), QStringLiteral("ORCDAT")},
                       {linkedLabel, QStringLiteral("Y"), today}, {QStringLiteral("BACODE")}, {linkedLabel},
                       {QStringLiteral("ORDCNL"), QStringLiteral("ORCDAT")}, {QStringLiteral("Y"), today});
                if (!reason.isEmpty())
                    upsert(QStringLiteral("L333"),
                           QStringList{QStringLiteral("BACODE"), QStringLiteral("ORDCDE"), QStringLiteral("MATCDE")} + state,
                           QVariantList{linkedLabel, order, linked} + stateValues, lineKey, {order, linked}, state,
                           stateValues);
            }
        }

        QStringList notes;
        // Remembered until the board row has been refilled, since the name shown for the fees is
        // set after that.
        bool amountsWritten = false;
        // L111_JNG names the user who last wrote the fees of this line; joined to L001 it yields
        // the DAEPOO that is compared with the line's carrier.
        if (sunamt != m_loaded.sunamt || chkamt != m_loaded.chkamt) {
            const Net::DataSet owner = db->Open(QStringLiteral("SELECT Z.SABUNN, B.DAEPOO, B.GUUBUN, B.USERNM "
                                                               "FROM L111_JNG Z LEFT JOIN L001 B ON B.USERID = Z.SABUNN "
                                                               "WHERE Z.BACODE = ?"),
                                                {m_label});
            // Fees are blocked only when that user is found with a GUUBUN and belongs to another
            // carrier; with no such record they may be changed. A block skips the fees alone, and
            // the rest of the save goes on.
            if (!Field(owner, "GUUBUN").isEmpty() && Field(owner, "DAEPOO") != Field(own, "DEVCDE")) {
                // The wait cursor is lifted for the message and set again, which keeps the count
                // right for the restore at the end.
                QApplication::restoreOverrideCursor();
                Say(QStringLiteral("선/착불비 수정은 출고된 배송사만 수정 할 있습니다, 배송사에 문의해 주세요. "));
                QApplication::setOverrideCursor(Qt::WaitCursor);
            } else {
                db->Exec(QStringLiteral("UPDATE L222 SET SUNAMT = ?, CHKAMT = ? WHERE BACODE = ?"), {sunamt, chkamt, m_label});
                // Records the present user as the one who wrote the fees, which the check above
                // reads at the next change.
                db->Exec(QStringLiteral("REPLACE INTO L111_JNG (BACODE, SABUNN) VALUES (?, ?)"), {m_label, Session.UserId});
                amountsWritten = true;
                if (sunamt != m_loaded.sunamt)
                    notes << QStringLiteral("선불금 수정");
                if (chkamt != m_loaded.chkamt)
                    notes << QStringLiteral("착불금 수정");
            }
        }
        if (address != m_loaded.ownadd) {
            notes << QStringLiteral("주소 수정");
            // Looks at the delivery date of the line that counts: the linked one when CHNCDE is
            // filled, this one otherwise.
            const QString delivered = Field(
                db->Open(QStringLiteral("SELECT G.BAEDAT FROM L222 A LEFT JOIN L333 G ON G.ORDCDE = A.ORDCDE AND "
                                        "G.MATCDE = CASE WHEN A.CHNCDE = '' THEN A.MATCDE ELSE A.CHNCDE END "
                                        "WHERE A.BACODE = ?"),
                         {m_label}),
                "BAEDAT");
            // A new address resets CHLHAK while no delivery date exists; a delivered line keeps
            // its columns. Without a linked line the reset also empties BAESAB in L333, with one
            // it goes to the linked line, whose CHNSAB and CHNCDE are emptied as well.
            if (delivered.isEmpty()) {
                if (renewed.isEmpty() && chained.isEmpty()) {
                    db->Exec(QStringLiteral("UPDATE L222 SET CHLHAK = '' WHERE BACODE = ?"), {m_label});
                    db->Exec(QStringLiteral("UPDATE L333 SET BAESAB = '' WHERE ORDCDE = ? AND MATCDE = ?"), {order, match});
                } else {
                    db->Exec(QStringLiteral("UPDATE L222 SET OWNADD = ?, CHNSAB = '', CHLHAK = '', CHNCDE = '' "
                                            "WHERE ORDCDE = ? AND MATCDE = ?"),
                             {address, order, renewed.isEmpty() ? chained : renewed});
                }
            }
        }
        if (makdat != m_loaded.makdat) {
            notes << QStringLiteral("공장출고예정 수정");
            // The event is dated with the factory date rather than today. Clearing the date leaves
            // a note but no event.
            if (!makdat.isEmpty() && !hasEvent("33"))
                event("33", QStringLiteral("공장출고예정"), makdat, hc, {});
        }
        // Adds a note when the text differs from the loaded one; the notes later appear in the
        // order of these calls.
        const auto changed = [&notes](const QString &now, const QString &loaded, const QString &note) {
            if (now != loaded)
                notes << note;
        };
        changed(MAKNME_SA->text(), m_loaded.maknme, QStringLiteral("생산처 수정"));
        changed(ITMOPT_MR->text(), m_loaded.itmopt, QStringLiteral("옵션1 수정"));
        changed(ITMLST_MR->text(), m_loaded.itmlst, QStringLiteral("상품명수정"));
        changed(memo, m_loaded.admemo, QStringLiteral("배송메모수정"));
        changed(ADMEM2_MR->text(), m_loaded.admem2, QStringLiteral("배송메세지수정"));
        changed(ITMOP1_MR->text(), m_loaded.itmop1, QStringLiteral("옵션2 수정"));
        // Runs only on the first tick, as a loaded "Y" locks the box. The stamp has the form
        // "20250314 0930".
        if (hpycal_chk->isChecked() && !m_loaded.happyCall) {
            notes << QStringLiteral("해피콜등록");
            const QString stamp = today + QLatin1Char(' ') + hc;
            upsert(QStringLiteral("L111_JOBS"), {QStringLiteral("BACODE"), QStringLiteral("HPYCAL"), QStringLiteral("HPYTME")},
                   {m_label, QStringLiteral("Y"), stamp}, {QStringLiteral("BACODE")}, {m_label},
                   {QStringLiteral("HPYCAL"), QStringLiteral("HPYTME")}, {QStringLiteral("Y"), stamp});
            upsert(QStringLiteral("L333"),
                   {QStringLiteral("BACODE"), QStringLiteral("ORDCDE"), QStringLiteral("MATCDE"), QStringLiteral("DCHDAT")},
                   {m_label, order, match, today}, lineKey, {order, match}, {QStringLiteral("DCHDAT")}, {today});
            if (!hasEvent("24"))
                event("24", QStringLiteral("해피콜진행"), today, hc, {});
        }
        changed(OWNTEL_MR->text(), m_loaded.owntel, QStringLiteral("전화번호 수정"));
        changed(MEMNME_MR->text(), m_loaded.memnme, QStringLiteral("수취인 이름수정"));
        changed(MODTEL_MR->text(), m_loaded.modtel, QStringLiteral("핸드폰 수정"));
        // Compared as whole numbers, the form in which Load kept them.
        if (qint64(ORDQTY_MR->Value()) != m_loaded.ordqty)
            notes << QStringLiteral("주문수량 수정");
        if (qint64(BOXQTY_MR->Value()) != m_loaded.boxqty)
            notes << QStringLiteral("박스수량 수정");
        changed(CSSNME_MR->text(), m_loaded.cssnme, QStringLiteral("C/S 수정"));
        // Tied to the present choice, not to a change, so saving a line that is already cancelled
        // notes it again with its code, as in "주문취소(07)".
        if (cancel)
            notes << QStringLiteral("주문취소(") + reason + QLatin1Char(')');
        // Shows both dates, as in "예정일 수정20250314->20250320"; the left side is empty for a first
        // date.
        if (yeadat != m_loaded.yeadat)
            notes << QStringLiteral("예정일 수정") + m_loaded.yeadat + QStringLiteral("->") + yeadat;
        // One note holds the changes joined by slashes; a save that altered nothing leaves none.
        if (!notes.isEmpty())
            ConsultLine::WriteChangeNote(db, {m_label, order, notes.join(QLatin1Char('/')), today + QLatin1Char(' ') + hc,
                                              {}, {}});
        // Must follow the writes, because it reads the line back from the database.
        RefreshBoardRow();
        // Set after the refill so that the refill cannot replace it; the row number is checked
        // again against the model's present size.
        if (amountsWritten && m_record >= 0 && m_record < m_board->model()->recordCount())
            m_board->model()->setText(m_record, m_board->model()->ColIndexByName(u"SABUNN"), Session.UserName);
    } catch (const std::exception &e) {
        // Covers errors from any stage of the save, and the cursor has to be restored before the
        // error is shown.
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return false;
    }
    QApplication::restoreOverrideCursor();
    accept();
    return true;
}

// The board row as the board's own statement shows the saved line (masked
// again when its status is closed).
void TfJW7117::RefreshBoardRow()
{
    // Replaces the whole row from the database instead of copying the dialog's fields, so that
    // derived and masked columns come out as the board itself shows them.
    Grid::Model *m = m_board->model();
    // The remembered row may be negative, or lie beyond the end if the board has shrunk; neither
    // has anything to refill.
    if (m_record < 0 || m_record >= m->recordCount())
        return;
    const StatusBoard::Statement st = StatusBoard::LabelsStatement({m_label});
    const Net::DataSet rows = fKDM->db->Open(st.sql, st.params);
    // If the board's statement does not return the label, the row keeps what it shows.
    if (!rows.rowCount())
        return;
    // The row's present number is read before the refill and handed back to it, because a result
    // of one line says nothing about the position on the board.
    const int number = int(m->value(m_record, m->ColIndexByName(u"COLCNT")).toDouble());
    StatusBoard::RowFill(m, rows, {fKDM->GetServerTime(QStringLiteral("YYYYMMDD")), Session.UserKind, m_company})
        .fill(m_record, 0, number);
}

bool TfJW7117::CanDeleteShipment(const QString &label)
{
    return StatusBoard::CanDeleteRow(label, m_company);
}

// Asks for permission, then for confirmation; a refusal or a "no" leaves the dialog open. After a
// confirmed "yes" the dialog closes even when the line's status did not allow a deletion, and the
// callback is then not run.
void TfJW7117::DeleteClick()
{
    QStringList deleted;
    try {
        if (!StatusBoard::DeleteAllowed(this, m_company))
            return;
        if (ShowMsgDialog(StatusBoard::DeleteQuestion(), mtConfirmation, mbYes | mbNo, this, QStringLiteral("삭제")) !=
            mrYes)
            return;
        // Taken before the deletion begins, so that a failed read ends in the outer handler with
        // nothing deleted.
        const QString now = StatusBoard::DeletionTime();
        // The status comes from the board's row as shown. Only "주문접수" goes on, and
        // CanDeleteShipment must then agree as well.
        const QString status = CellText(m_board, m_record, QStringLiteral("STATUS"));
        if (status == QStringLiteral("주문접수") && CanDeleteShipment(m_label)) {
            // A failure of the deletion itself gets a plain message and keeps the dialog open;
            // errors from the steps before it go to the outer handler.
            try {
                deleted = StatusBoard::DeleteOrderLines(m_label, m_company, now);
            } catch (const std::exception &) {
                Say(QStringLiteral("작업도중 에러가 발생하였습니다. "));
                return;
            }
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // The callback is optional and runs before accept, so the receiver gets the deleted labels
    // while the dialog still exists.
    if (LinesDeleted && !deleted.isEmpty())
        LinesDeleted(deleted);
    accept();
}
