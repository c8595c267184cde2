/*
 * Lets the user edit one order of the board that owns the dialog and carries the result into both
 * the tables and that board's row. The first show runs LoadOrder, which fills the fields and keeps
 * a copy of the loaded values in m_kept; SaveOrderInfo later writes a section only where its field
 * differs from that copy. The four progress radios decide which fields are open, and ChoiceChanged
 * applies that rule after a click and after a load. The board row is remembered as m_record during
 * the load, so reads and writes of board cells depend on LoadOrder having run first. A failed or
 * refused save leaves the dialog open, a finished one accepts it.
 */
#include "screens/status/JW7112.h"

#include "core/data/consultline.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/statushistory.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/attr.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdnumedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/LI5235.h"
#include "screens/status/searchcontrols.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Held as a QString because the L117 lookup binds it as a parameter; it must be the same number
// that cancelOrder appends, or the check for an existing cancel event would miss it.
const QString kCancelEvent = QString::fromLatin1(StatusHistory::Event::OrderCancelled);

// "YYYYMMDD" as the board's date column shows it.
QString BoardDate(const QString &date)
{
    // Eight characters are cut into 4, 2 and 2, so "20250314" becomes "2025/03/14"; text of any
    // other length, the empty one included, comes back unchanged.
    return date.size() == 8 ? date.left(4) + u'/' + date.mid(4, 2) + u'/' + date.mid(6, 2) : date;
}

// Takes out backslashes and hyphens and nothing else, so a blank or a colon stays: "2025-03-14
// 0930" becomes "20250314 0930". The load therefore still cuts the result to eight characters.
QString OnlyDigits(QString text)
{
    text.remove(QLatin1Char('\\'));
    text.remove(QLatin1Char('-'));
    return text;
}

} // namespace

// The cast gives null when the owner is not the board. The dialog still works then, but board
// cells read as empty and writes to them do nothing, and with no label the save returns at once.
TfJW7112::TfJW7112(QWidget *owner) : QDialog(owner), m_board(qobject_cast<TfLI5235 *>(owner))
{
    setObjectName(QStringLiteral("fJW7112"));
    setWindowTitle(QStringLiteral("오더정보수정-[JW7112]"));
    move(0, 0);
    auto *page = new QVBoxLayout(this);

    auto *progress = Named(new QGroupBox(QStringLiteral("오더 진행사항"), this), "GroupBox1", QStringLiteral("오더 진행사항"));
    auto *g = new QGridLayout(progress);
    Rao_being = Named(new QRadioButton(QStringLiteral("진행"), progress), "Rao_being", QStringLiteral("진행"));
    GroupBox2 = Named(new QGroupBox(QStringLiteral("출발예정일 변경"), progress), "GroupBox2",
                      QStringLiteral("출발예정일 변경"));
    auto *departure = new QHBoxLayout(GroupBox2);
    chk_gii = Named(new QRadioButton(QStringLiteral("지정"), GroupBox2), "chk_gii", QStringLiteral("지정"));
    chk_mii = Named(new QRadioButton(QStringLiteral("미정"), GroupBox2), "chk_mii", QStringLiteral("미정"));
    YEADAT_MR = StatusBoard::SearchDateEdit(GroupBox2, "YEADAT_MR", "YEADAT", QStringLiteral("출발예정일"));
    ADDTME_sa = Named(new QLineEdit(QStringLiteral("00:00"), GroupBox2), "ADDTME_sa", QStringLiteral("출발시간"));
    // The time is never shown, yet it is not idle: the load fills it from the stored departure and
    // the save appends it to the new date, so an order keeps its time when just the date changes.
    ADDTME_sa->hide();
    departure->addWidget(chk_gii);
    departure->addWidget(chk_mii);
    departure->addWidget(YEADAT_MR, 1);
    Rao_ordamt = Named(new QRadioButton(QStringLiteral("상품금액변경"), progress), "Rao_ordamt",
                       QStringLiteral("상품금액변경"));
    ORDAMT_MR = StatusBoard::SearchCounter(progress, "ORDAMT_MR", QStringLiteral("상품금액"));
    ORDAMT_MR->setReadOnly(false);
    rao_cancel = Named(new QRadioButton(QStringLiteral("환불 및 취소"), progress), "rao_cancel",
                       QStringLiteral("환불 및 취소"));
    ORCDAT_MR = StatusBoard::SearchDateEdit(progress, "ORCDAT_MR", "ORCDAT", QStringLiteral("취소일"));
    Rao_wanyoo = Named(new QRadioButton(QStringLiteral("완료"), progress), "Rao_wanyoo", QStringLiteral("완료"));
    qdPanel3 = NamedLabel(progress, "qdPanel3", QStringLiteral("완료일"));
    BAEDAT_MR = StatusBoard::SearchDateEdit(progress, "BAEDAT_MR", "BAEDAT", QStringLiteral("완료일"));
    g->addWidget(Rao_being, 0, 0);
    g->addWidget(GroupBox2, 0, 1, 1, 2);
    g->addWidget(Rao_ordamt, 1, 0);
    g->addWidget(ORDAMT_MR, 1, 1, 1, 2);
    g->addWidget(rao_cancel, 2, 0);
    g->addWidget(ORCDAT_MR, 2, 1, 1, 2);
    g->addWidget(Rao_wanyoo, 3, 0);
    g->addWidget(qdPanel3, 3, 1);
    g->addWidget(BAEDAT_MR, 3, 2);
    page->addWidget(progress);

    page->addWidget(NamedLabel(this, "ADMEMO_LB", QStringLiteral("배송메모")));
    ADMEMO_MR = Named(new QPlainTextEdit(this), "ADMEMO_MR", QStringLiteral("배송메모"));
    page->addWidget(ADMEMO_MR, 1);
    ORDCDE_MR = Named(new QLineEdit(this), "ORDCDE_MR", QStringLiteral("주문번호"));
    MATCDE_MR = Named(new QLineEdit(this), "MATCDE_MR", QStringLiteral("운송장번호"));
    // These two carry the keys from LoadOrder to SaveOrderInfo. An empty order number is what
    // tells the save that no line was loaded.
    ORDCDE_MR->hide();
    MATCDE_MR->hide();
    cxMemo1 = Named(new QPlainTextEdit(this), "cxMemo1", QStringLiteral("안내"));
    cxMemo1->setReadOnly(true);
    cxMemo1->setPlainText(QStringLiteral("*여행사가 탈보린에서 “환불 및 취소”처리를 한 후 쇼핑몰에서 취소확정 처리를 하면 더 "
                                         "이상 수정이 불가합니다.\n*여행사가 탈보린에서 “환불 및 취소”처리를 해도 쇼핑몰에서 "
                                         "취소확정 처리를 진행할 수 있습니다."));
    cxMemo1->setMaximumHeight(70);
    page->addWidget(cxMemo1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("등 록"));
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("닫 기"));
    buttons->addWidget(cxButton2);
    buttons->addWidget(cxButton1);
    page->addLayout(buttons);
    resize(461, 623);

    // Bound to clicked, which setChecked does not emit. SetChoice can therefore move the mark
    // without running the rules, and the load calls ChoiceChanged itself, with false.
    for (QRadioButton *r : {Rao_being, Rao_ordamt, rao_cancel, Rao_wanyoo})
        connect(r, &QRadioButton::clicked, this, [this] { ChoiceChanged(true); });
    // This pair sits in GroupBox2 and the other four radios in the outer box. Qt makes radios
    // exclusive among siblings of one parent, so picking here leaves the progress choice alone.
    for (QRadioButton *r : {chk_gii, chk_mii})
        connect(r, &QRadioButton::clicked, this, &TfJW7112::DepartureChoiceChanged);
    connect(cxButton2, &QPushButton::clicked, this, &TfJW7112::SaveOrderInfo);
    connect(cxButton1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfJW7112::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Loads on the first show alone; a later show of the same dialog would otherwise replace what
    // the user has typed.
    if (!m_loaded) {
        m_loaded = true;
        LoadOrder();
    }
}

void TfJW7112::Inform(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

// Null means that no radio is marked, which is a normal state after loading an order with another
// progress code; the save turns it into "-1".
QRadioButton *TfJW7112::CheckedChoice() const
{
    for (QRadioButton *r : {Rao_being, Rao_ordamt, rao_cancel, Rao_wanyoo})
        if (r->isChecked())
            return r;
    return nullptr;
}

// Checks one choice (none for nullptr) without a click.
void TfJW7112::SetChoice(QRadioButton *choice)
{
    for (QRadioButton *r : {Rao_being, Rao_ordamt, rao_cancel, Rao_wanyoo}) {
        // Qt refuses to uncheck the marked button of an exclusive set, so exclusivity is lifted
        // around the change. Without it SetChoice(nullptr) would leave the old radio marked.
        r->setAutoExclusive(false);
        r->setChecked(r == choice);
        r->setAutoExclusive(true);
    }
}

// Opens the fields that belong to the marked radio, closes the others and adjusts the cancel and
// completion dates. With byUser false no date of today is filled in, but the dates that do not
// belong to the choice are still emptied, which is why the load sets them again afterwards.
void TfJW7112::ChoiceChanged(bool byUser)
{
    QRadioButton *choice = CheckedChoice();
    // Compares the amount on screen with the loaded one: with 50000 loaded and 40000 typed, a
    // click on the cancel radio is refused. The load must therefore set both the field and
    // m_kept.amount before it calls this method.
    if (choice == rao_cancel && ORDAMT_MR->Value() != m_kept.amount) {
        // a changed amount is cancelled by its own choice: nothing changes
        SetChoice(m_choice);
        Inform(QStringLiteral("상품금액변경이후의 취소처리는 불가 합니다. "));
        return;
    }
    // Stored after the refusal above, so m_choice still names the previous radio while a click is
    // being turned back.
    m_choice = choice;
    QString today;
    // The server is asked just for the two choices that prefill a date. When that fails, today
    // stays empty and the field is left blank for the user to fill.
    if (byUser && (choice == rao_cancel || choice == Rao_wanyoo)) {
        try {
            today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
        } catch (const std::exception &) {
        }
    }
    const bool being = choice == Rao_being;
    // With no radio marked the group keeps its state; its two radios are closed below in any case.
    if (choice)
        GroupBox2->setEnabled(being);
    // Date and time start closed even for the first choice. They open when the user clicks the
    // radio for a set date, through DepartureChoiceChanged.
    YEADAT_MR->setEnabled(false);
    ADDTME_sa->setEnabled(false);
    chk_gii->setEnabled(being);
    chk_mii->setEnabled(being);
    ORDAMT_MR->setEnabled(choice == Rao_ordamt);
    ORCDAT_MR->setEnabled(choice == rao_cancel);
    BAEDAT_MR->setEnabled(choice == Rao_wanyoo);
    // Leaving the cancel choice empties its date. The save ignores an emptied cancel date, so this
    // alone cancels nothing and withdraws nothing.
    if (choice != rao_cancel)
        ORCDAT_MR->SetText({});
    else if (byUser)
        ORCDAT_MR->SetText(today);
    // A null choice leaves the completion date untouched, unlike the cancel date, which is emptied
    // for it.
    if (choice && choice != Rao_wanyoo)
        BAEDAT_MR->SetText({});
    else if (choice && byUser)
        BAEDAT_MR->SetText(today);
    QPalette p = qdPanel3->palette();
    p.setColor(QPalette::WindowText, choice == Rao_wanyoo ? Qt::black : Qt::gray);
    qdPanel3->setPalette(p);
}

// Picking the undetermined radio empties the date, and SaveOrderInfo sees that as a change against
// a loaded date. The hidden time keeps its text, so switching back to a set date finds the time
// still there.
void TfJW7112::DepartureChoiceChanged()
{
    if (chk_gii->isChecked()) {
        YEADAT_MR->setEnabled(true);
        ADDTME_sa->setEnabled(true);
    } else if (chk_mii->isChecked()) {
        YEADAT_MR->SetText({});
        YEADAT_MR->setEnabled(false);
        ADDTME_sa->setEnabled(false);
    }
}

// A negative result covers the missing board; BoardCell and SetBoardCell both take any negative
// index as nothing to touch.
int TfJW7112::BoardColumn(const char *name) const
{
    return m_board ? m_board->ColumnIndexByName(QString::fromLatin1(name)) : -1;
}

// Reads the row remembered at load time, not the one focused now. Empty text stands for a missing
// board, column or row as well as for an empty cell.
QString TfJW7112::BoardCell(const char *name) const
{
    const int c = BoardColumn(name);
    return c < 0 || m_record < 0 ? QString() : m_board->cxGrid2->model()->text(m_record, c);
}

// Changes the board's display without touching the tables; the save writes the tables by its own
// statements.
void TfJW7112::SetBoardCell(const char *name, const QVariant &value)
{
    const int c = BoardColumn(name);
    if (c >= 0 && m_record >= 0)
        m_board->cxGrid2->model()->setValue(m_record, c, value);
}

void TfJW7112::LoadOrder()
{
    // Choice, kept values and row are reset before the query, so a load that fails or finds
    // nothing leaves no comparison values of an earlier one.
    SetChoice(nullptr);
    ChoiceChanged(false);
    m_choice = nullptr;
    m_kept = {};
    m_record = m_board ? m_board->cxGrid2->focusedRecord() : -1;
    const QString label = BoardCell("BACODE");
    Net::DataSet row;
    try {
        // from the label's line, so a label without its extras still loads its keys
        row = fKDM->db->Open(
            QStringLiteral("SELECT A.YEADAT, A.ORDAMT, A.ADMEMO, A.ORDCDE, A.MATCDE, Y.MIIJNG, Y.ORCDAT, Y.STATRD,"
                           " G.BAEDAT, G.MIICDE, J.JOBNME FROM L222 A"
                           " LEFT JOIN L111_JOBS Y ON Y.BACODE = A.BACODE"
                           " LEFT JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE"
                           " LEFT JOIN J104 J ON J.JOBCDE = 'G-717' AND J.CDEKEY = G.MIICDE"
                           " WHERE A.BACODE = ? LIMIT 1"),
            {label});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // On a first load without a line the hidden order number stays blank, and the save then stops
    // at its key check.
    if (!row.rowCount())
        return;
    const auto text = [&row](const char *column) { return row.text(0, row.columnIndex(QString::fromLatin1(column))); };
    const QString scheduled = text("YEADAT");
    m_kept.undetermined = text("MIIJNG");
    m_kept.cancelled = text("ORCDAT");
    // The stored form is date, blank, time: "20250314 0930" is kept as "20250314", the form in
    // which the date field is later compared.
    m_kept.departure = OnlyDigits(scheduled).left(8);
    if (!BoardCell("YEADAT").isEmpty()) {
        YEADAT_MR->SetText(m_kept.departure);
        // Taken from the raw text by position: in "20250314 0930" the characters from 9 give "09"
        // and those from 11 give "30", shown as "09:30". A value without a time gives "00:00".
        const QString hour = scheduled.mid(9, 2), minute = scheduled.mid(11, 2);
        ADDTME_sa->setText(hour.isEmpty() ? QStringLiteral("00:00")
                                          : LPadZero(hour, 2) + u':' + LPadZero(minute.isEmpty() ? QStringLiteral("0") : minute, 2));
    } else {
        YEADAT_MR->SetText({});
    }
    if (m_kept.undetermined == u"Y") {
        chk_mii->setChecked(true);
        // setChecked emits no click, so the rule is called by hand; it empties the date that was
        // just filled in.
        DepartureChoiceChanged();
    }
    m_kept.amount = text("ORDAMT").toDouble();
    m_kept.completed = text("BAEDAT");
    m_kept.memo = text("ADMEMO");
    // The fields are filled before the choice is applied, because ChoiceChanged compares the
    // amount field with m_kept.amount.
    ORDAMT_MR->SetValue(m_kept.amount);
    ORCDAT_MR->SetText(m_kept.cancelled);
    BAEDAT_MR->SetText(m_kept.completed);
    ADMEMO_MR->setPlainText(m_kept.memo);
    ORDCDE_MR->setText(text("ORDCDE"));
    MATCDE_MR->setText(text("MATCDE"));
    const QString progress = text("STATRD");
    // A cancel date outranks the progress code: an order with a cancel date and code "0" still
    // opens as cancelled. Otherwise "0", "1" and "2" mirror what the save stores, and another
    // value such as "-1" marks no radio.
    QRadioButton *choice = !m_kept.cancelled.isEmpty() ? rao_cancel
                           : progress == u"0"          ? Rao_being
                           : progress == u"1"          ? rao_cancel
                           : progress == u"2"          ? Rao_wanyoo
                                                       : nullptr;
    SetChoice(choice);
    ChoiceChanged(false);
    // the load keeps the loaded dates whatever the choice's rule empties
    ORCDAT_MR->SetText(m_kept.cancelled);
    BAEDAT_MR->SetText(m_kept.completed);
}

// Works through the sections in a fixed order: undetermined flag, departure, amount, cancellation,
// completion, memo. Each one adds its words to changes and may set status, where a later section
// replaces an earlier one. The order state, the board's status cells and the consultation note
// follow once at the end, from what the sections collected.
void TfJW7112::SaveOrderInfo()
{
    const QString label = BoardCell("BACODE"), order = ORDCDE_MR->text(), match = MATCDE_MR->text();
    if (label.isEmpty() || order.isEmpty())
        return;   // no line behind the row: nothing is written under an empty key
    Net::TRequest *db = fKDM->db;
    QStringList changes;
    QString status;
    const auto stop = [this](const QString &text) { Inform(text); };
    try {
        const QString now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD HH:MM"));
        // "20250314 09:30" has 14 characters. Another length would give wrong cuts below, so it is
        // raised as an error before anything is written.
        if (now.size() != 14)
            throw Net::NetError(Net::NetError::ConnectionLost, "the server time could not be read");
        // From "20250314 09:30" come today "20250314", time "09:30" for the consultation note and
        // time4 "0930" for the history events and the completion.
        const QString today = now.left(8), time = now.mid(9), time4 = QString(time).remove(QLatin1Char(':'));
        const QString carrier = BoardCell("DEVCDE"), phone = BoardCell("MODTEL");
        QRadioButton *choice = CheckedChoice();
        // The amount radio has no code of its own and shares "-1" with no choice at all.
        QString code = choice == Rao_being ? QStringLiteral("0")
                       : choice == rao_cancel ? QStringLiteral("1")
                       : choice == Rao_wanyoo ? QStringLiteral("2")
                                              : QStringLiteral("-1");
        QString undetermined = chk_mii->isChecked() ? QStringLiteral("Y") : QString();

        // Limited to rows whose ORCDA2 is empty; where it is filled, the cancellation stays as it
        // is.
        const auto withdraw = [&] {
            db->Exec(QStringLiteral("UPDATE L111_JOBS SET ORCDAT = '', ORDCNL = '' WHERE BACODE = ? AND ORCDA2 = ''"),
                     {label});
        };
        // Sets the columns common to the events here, then lets fill add or replace what differs,
        // and appends last, so fill always works on a complete base.
        const auto event = [&](const char *number, const QString &text, const auto &fill) {
            StatusHistory::Row e;
            e.OrdCde = order;
            e.MatCde = match;
            e.BaCode = label;
            e.JngNum = QString::fromLatin1(number);
            e.JngCde = text;
            e.JngDat = today;
            e.JngTim = time4;
            fill(e);
            StatusHistory::Writer(db).Append(e);
        };
        // Shared by the amount change and the entered cancellation. It marks the order in
        // L111_JOBS by label and in L333 by order and match number, both with today's date, and
        // passes the caller's reason into NOOCDE.
        const auto cancelOrder = [&](const QString &reason) {
            StatusHistory::InsertElseUpdate(db, QStringLiteral("L111_JOBS"), {"BACODE", "ORDCNL", "ORCDAT"},
                                            {label, QStringLiteral("Y"), today}, {"BACODE"}, {label},
                                            {"ORDCNL", "ORCDAT"}, {QStringLiteral("Y"), today});
            StatusHistory::InsertElseUpdate(
                db, QStringLiteral("L333"), {"BACODE", "ORDCDE", "MATCDE", "MIICDE", "BAECDE", "MIIDAT", "NOOCDE"},
                {label, order, match, QStringLiteral("07"), QStringLiteral("02"), today, reason}, {"ORDCDE", "MATCDE"},
                {order, match}, {"MIICDE", "BAECDE", "MIIDAT", "NOOCDE"},
                {QStringLiteral("07"), QStringLiteral("02"), today, reason});
            // Cancelling an order that already has this event renews its state but adds no second
            // event.
            const bool hasCancel =
                db->Open(QStringLiteral("SELECT 1 FROM L117 WHERE ORDCDE = ? AND MATCDE = ? AND JNGNUM = ? LIMIT 1"),
                         {order, match, kCancelEvent})
                    .rowCount() > 0;
            if (!hasCancel)
                event(StatusHistory::Event::OrderCancelled, StatusHistory::Text::OrderCancelled,
                      [&](StatusHistory::Row &e) {
                          e.NooCde = reason;
                          e.MiiNum = QStringLiteral("07");
                          e.SabUnn = Session.CompanyCode;
                          e.PostNm = Session.UserName;
                      });
        };

        // the undetermined flag
        if (undetermined != m_kept.undetermined)
            changes << QStringLiteral("예정일 미지정 수정");
        // Declaring the departure undetermined reopens a cancelled order; the progress code is
        // then stored as "-1", whatever radio is marked.
        if (undetermined == u"Y" && !m_kept.cancelled.isEmpty()) {
            withdraw();
            status = QStringLiteral("진행");
            code = QStringLiteral("-1");
        }
        // the departure date
        const QString departure = YEADAT_MR->Text();
        if (departure != m_kept.departure) {
            // Both are YYYYMMDD texts, so comparing them as text orders them as dates. An empty
            // date passes here and is judged by the branch below.
            if (!departure.isEmpty() && departure < today)
                return stop(QStringLiteral("출발예정일은 현재 일자보다 작을 수 없습니다. "));
            if (chk_gii->isChecked()) {
                if (departure.isEmpty())
                    return stop(QStringLiteral("출발예정일을 입력해 주세요. "));
                const QString hidden = ADDTME_sa->text();
                // The table gets the time without its colon, "20250314 0930", which the load cuts
                // by position; the board cell below gets "20250314 09:30".
                db->Exec(QStringLiteral("UPDATE L222 SET YEADAT = ? WHERE BACODE = ?"),
                         {departure + u' ' + QString(hidden).remove(QLatin1Char(':')).left(4), label});
                StatusHistory::InsertElseUpdate(db, QStringLiteral("L333"), {"ORDCDE", "MATCDE", "BACODE", "DCHDAT"},
                                                {order, match, label, departure}, {"ORDCDE", "MATCDE"}, {order, match},
                                                {"DCHDAT"}, {departure});
                if (!m_kept.cancelled.isEmpty())
                    withdraw();
                SetBoardCell("YEADAT", departure + u' ' + hidden);
                status = departure < today ? QStringLiteral("장기미처리") : QStringLiteral("진행");
                changes << QStringLiteral("출발예정일 수정");
                event("18", QStringLiteral("출발예정"), [&](StatusHistory::Row &e) {
                    e.SabUnn = Session.CompanyCode;
                    e.PostNm = Session.UserName;
                });
            } else if (chk_mii->isChecked()) {
                undetermined = QStringLiteral("Y");
                db->Exec(QStringLiteral("UPDATE L222 SET YEADAT = '' WHERE BACODE = ?"), {label});
                db->Exec(QStringLiteral("UPDATE L333 SET DCHDAT = '' WHERE ORDCDE = ? AND MATCDE = ?"), {order, match});
                status = QStringLiteral("진행");
                if (!m_kept.cancelled.isEmpty())
                    withdraw();
            }
        }
        // the goods amount: a change cancels the order
        const double amount = ORDAMT_MR->Value();
        const QString cancelled = ORCDAT_MR->Text();
        if (amount != m_kept.amount) {
            // Refuses a changed amount together with a changed cancel date. The separate
            // cancellation section below can thus run only when the amount is unchanged, and
            // cancelOrder runs at most once in a save.
            if (cancelled != m_kept.cancelled)
                return stop(QStringLiteral("환불 취소 이후에 취소처리는 불가 합니다. "));
            if (cancelled > today)
                return stop(QStringLiteral("취소 일자는 현재 일자보다 클 수 없습니다. "));
            status = QStringLiteral("취소대기");
            SetBoardCell("ORDAMT", amount);
            db->Exec(QStringLiteral("UPDATE L222 SET ORDAMT = ? WHERE BACODE = ?"), {amount, label});
            changes << QStringLiteral("상품금액 수정");
            cancelOrder(QStringLiteral("04"));
        }
        // the cancellation
        if (cancelled != m_kept.cancelled && !cancelled.isEmpty()) {
            status = QStringLiteral("취소대기");
            SetBoardCell("BAODAT", BoardDate(cancelled));
            // The reason depends on the amount: 50000 gives "04", 0 gives "03".
            cancelOrder(amount != 0 ? QStringLiteral("04") : QStringLiteral("03"));
            changes << QStringLiteral("주문취소 수정");
        }
        // the completion
        const QString completed = BAEDAT_MR->Text();
        if (completed != m_kept.completed && !completed.isEmpty()) {
            status = QStringLiteral("여행완료");
            if (completed > today)
                return stop(QStringLiteral("여행완료 일자는 현재 일자보다 클 수 없습니다. "));
            // Compares year and month alone: with today "20250314", a completion on "20250301" is
            // accepted and one on "20250228" refused.
            if (completed.left(6) < today.left(6))
                return stop(QStringLiteral("여행완료 일자는 전월이전으로 수정할 수 없습니다. "));
            SetBoardCell("BAODAT", BoardDate(completed));
            // Keyed by BACODE, whereas cancelOrder finds its L333 row by order and match number.
            // The carrier from the board's row goes into both SABUNN and BAESAB.
            StatusHistory::InsertElseUpdate(
                db, QStringLiteral("L333"), {"BACODE", "ORDCDE", "MATCDE", "BAEDAT", "BAETIM", "SABUNN", "BAESAB", "BAECDE"},
                {label, order, match, today, time4, carrier, carrier, QStringLiteral("01")}, {"BACODE"}, {label},
                {"BAEDAT", "BAETIM", "BAECDE", "BAESAB", "SABUNN"}, {today, time4, QStringLiteral("01"), carrier, carrier});
            const QString shownName = BoardCell("ENTNME");
            event(StatusHistory::Event::DeliveryComplete, StatusHistory::Text::DeliveryComplete,
                  [&](StatusHistory::Row &e) {
                      e.PostNm = e.PostSa = shownName;
                      e.PostTe = phone;
                  });
            changes << QStringLiteral("완료 수정");
            if (!m_kept.cancelled.isEmpty())
                withdraw();
        }
        // the memo
        const QString memo = ADMEMO_MR->toPlainText();
        if (memo != m_kept.memo) {
            db->Exec(QStringLiteral("UPDATE L222 SET ADMEMO = ? WHERE BACODE = ?"), {memo, label});
            changes << QStringLiteral("배송메모 수정");
            SetBoardCell("ADMEMO", memo);
        }
        // Written once, after the sections, because they may still alter code and undetermined.
        if (!changes.isEmpty())
            StatusHistory::InsertElseUpdate(db, QStringLiteral("L111_JOBS"), {"BACODE", "STATRD", "MIIJNG"},
                                            {label, code, undetermined}, {"BACODE"}, {label}, {"STATRD", "MIIJNG"},
                                            {code, undetermined});
        SetBoardCell("STATJN", code.toInt());
        // An empty status means that no section decided one, so the board keeps the text it shows.
        if (!status.isEmpty())
            SetBoardCell("STATUS", status);
        if (!changes.isEmpty()) {
            ConsultLine::Line note;
            note.BaCode = label;
            note.OrdCde = order;
            note.SabUnn = Session.CompanyCode;
            note.Sabun2 = Session.UserId;
            note.KorNme = Session.UserName;
            note.CssDat = today;
            note.CssTim = time;
            note.CssCde = QString::fromLatin1(ConsultLine::ChangeNoteType);
            note.CssGbn = QStringLiteral("2");
            // One note covers the whole save, its parts joined by a slash, as in "출발예정일 수정/배송메모
            // 수정".
            note.ResRmk = changes.join(u'/');
            ConsultLine::Writer(db).Append(note);
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Reached after a save without changes too; the returns above keep the dialog open.
    accept();
}

TALVORIN_REGISTER_SCREEN(TfJW7112);
