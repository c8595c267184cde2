// The ticket screen's pick lists, search and list, the loading of a ticket,
// the rights level and the controls each state allows.
#include "screens/afterservice/AS1000.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/lookup/editpopup.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/afterservice/asmodelfield.h"
#include "screens/afterservice/aspicklist.h"
#include "screens/afterservice/asticket.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShowEvent>
#include <QStringListModel>
#include <QTimer>

namespace {

// Turns "20240315" into "2024-03-15". Text of any other length, empty included, is returned
// unchanged, so an incomplete stored date stays visible as it is.
QString shownDate(const QString &digits)
{
    return digits.size() == 8 ? digits.left(4) + QLatin1Char('-') + digits.mid(4, 2) + QLatin1Char('-') + digits.mid(6, 2)
                              : digits;
}

// A stored time as "YYYY-MM-DD HH:NN" (empty for none or the zero time).
QString timeSql(const char *column)
{
    // One arg call fills all four %1 places, while the %Y, %m and similar marks are left for
    // DATE_FORMAT because no digit follows the percent sign. The name becomes part of the SQL
    // text, so it must be a fixed column name and not input.
    return QStringLiteral("IF(A.%1 IS NULL OR A.%1 < '1000-01-01', '', DATE_FORMAT(A.%1, '%Y-%m-%d %H:%i')) AS %1")
        .arg(QLatin1String(column));
}

} // namespace

int TfAS1000::Say(const QString &text, int kind) { return ShowMsgDialog(text, std::uint8_t(kind), mbOK, this, windowTitle()); }

void TfAS1000::showEvent(QShowEvent *e)
{
    // The window system also sends show events, for instance when a minimised window is restored.
    // Those and repeated shows are skipped, as running InitForm again would reset the search dates
    // and clear the loaded ticket.
    TSuperForm::showEvent(e);
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TfAS1000::InitForm()
{
    // The customer and the rights level come first: the pick lists and models are queried by
    // m_customer, and the level decides below whether the agency is fixed.
    m_customer = Session.AsCustomerCode;
    m_level = AsTicket::RightsLevel();
    // The search period starts as today by the server's clock. The computer's own date is used
    // only when the server's answer is no valid date.
    QDate today = QDate::fromString(fKDM->GetServerTime(QStringLiteral("YYYYMMDD")), QStringLiteral("yyyyMMdd"));
    if (!today.isValid())
        today = QDate::currentDate();
    FRDATE_SA->setDate(today);
    TODATE_SA->setDate(today);
    // Filling the lists changes their current entries. While m_loading is set, MarkEdited does not
    // take such changes for typing.
    m_loading = true;
    FillPickLists();
    // From level 3 upwards the agency condition is fixed to the user's own company. This follows
    // FillPickLists, which puts the agencies into the list. The export reads the same control, so
    // it is bound in the same way.
    if (m_level >= 3) {
        YIGCDE_SA->SetCode(Session.CompanyCode);
        YIGCDE_SA->setEnabled(false);
    }
    m_loading = false;
    // Needs the filled lists, because the models are narrowed by the brand chosen in BRNDCD_SA.
    FillModels();
    ClearTicket();
}

void TfAS1000::FillPickLists()
{
    // All lists are filled within one try block: the first failing query shows one message, and
    // the lists after it stay unfilled.
    Net::TRequest *db = fKDM->db;
    try {
        const Net::DataSet agencies = db->Open(
            QStringLiteral("SELECT DEVCDE, DEVNME FROM TALVR_AS_DB.AS05 WHERE CUSCDE = ? ORDER BY DEVCDE"), {m_customer});
        QStringList texts;
        // Entries have the form "code) name", as the models in FillModels do. The agencies fill
        // both the search's list and the ticket's, so the two offer the same choice.
        for (int r = 0; r < agencies.rowCount(); ++r)
            texts << agencies.text(r, 0) + QStringLiteral(") ") + agencies.text(r, 1);
        YIGCDE_SA->FillTexts(texts);
        YIGCDE->FillTexts(texts);
        const QList<QPair<TAsPickList *, const char *>> kinds{
            {BRNDCD_SA, "A-S34"}, {PD_GBN_SA, "A-S35"}, {TAKCDE, "A-S14"}, {SALEGB, "A-S15"}, {YIGSAU, "A-S12"},
            {JOBGBN, "A-S16"},    {FAILGB, "A-S17"},    {SUNHUI, "A-S18"}, {INITST, "A-S19"}, {FAIL01, "A-S21"},
            {FAIL02, "A-S22"},    {FAIL03, "A-S23"},    {FAIL04, "A-S24"}, {SURYJS, "A-S25"}, {SPCLCD, "A-S26"},
            {FEEAMT, "A-S27"},    {CHLTAK, "A-S14"}};
        for (const auto &[list, kind] : kinds)
            list->FillKind(db, m_customer, QString::fromLatin1(kind));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// The models in use of the customer (and of the search's brand), by code.
void TfAS1000::FillModels()
{
    QStringList models;
    try {
        QString sql = QStringLiteral("SELECT PRDCDE, PRDNME FROM TALVR_AS_DB.AS01 WHERE CUSCDE = ? AND NO_USE <> 'Y'");
        QVariantList params{m_customer};
        if (!BRNDCD_SA->Code().isEmpty()) {
            sql += QStringLiteral(" AND BRNDCD = ?");
            params << BRNDCD_SA->Code();
        }
        const Net::DataSet rows = fKDM->db->Open(sql + QStringLiteral(" ORDER BY PRDCDE"), params);
        for (int r = 0; r < rows.rowCount(); ++r)
            models << rows.text(r, 0) + QStringLiteral(") ") + rows.text(r, 1);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    // Stands outside the try block, so a failed query does not leave the models of a previously
    // chosen brand on offer: an early failure passes an empty list.
    PRDCDE->SetModels(models);
}

void TfAS1000::DoFind()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, QStringLiteral("조회"));
    if (m_customer.isEmpty()) {
        Say(QStringLiteral("거래처코드를 입력하세요.\r"));
        return;
    }
    // The message for an empty result is given here and not in Search, because Search also runs
    // after a line is written or deleted, where no such message is wanted.
    if (Search(0) == 0)
        Say(QStringLiteral("조건에 맞는 데이터가 없습니다."));
}

// When holder and receiving company differ, the text depends on who looks. With A receiving, B
// holding and state 10, A reads 접수-이관 and B reads 이관접수. State 44 is tested before the viewer, so
// both read 접수취소.
QString TfAS1000::StateText(const QString &holder, const QString &receivingCompany, const QString &viewer,
                            const QString &state, const QString &stateName)
{
    if (holder == receivingCompany)
        return stateName;
    if (state == QLatin1String("44"))
        return QStringLiteral("접수취소");
    if (viewer != holder)
        return QStringLiteral("접수-이관");
    return state == QLatin1String("10") ? QStringLiteral("이관접수") : stateName;
}

// The search's conditions (the export's too, whose agency is the holder only):
// the customer and the reception dates, then the optional ones. The item is
// `B`, the receiving user `U`.
void TfAS1000::AppendConditions(QString &sql, QVariantList &params, bool holderOnly) const
{
    // The text opens with WHERE, so it must directly follow the caller's joins. Each condition
    // adds its values together with its placeholders, which keeps both in step. The dates compare
    // correctly as text because yyyyMMdd sorts by time, and BETWEEN includes both ends.
    sql += QStringLiteral(" WHERE A.CUSCDE = ? AND A.AS_DAT BETWEEN ? AND ?");
    params << m_customer << FRDATE_SA->date().toString(QStringLiteral("yyyyMMdd"))
           << TODATE_SA->date().toString(QStringLiteral("yyyyMMdd"));
    if (const QString text = SCHTXT_SA->text().trimmed(); !text.isEmpty()) {
        // The order must match the entries of SCHGBN_SA, whose index selects the column. No
        // selection (-1) is raised to 0 and searches CUSTNM. Only these fixed names enter the SQL
        // text; what the user typed is bound as a value.
        static const char *const kFields[] = {"A.CUSTNM", "A.CUSTTL", "A.AS_DAT", "B.PRDNME", "A.CUSTAD"};
        const int kind = std::clamp(SCHGBN_SA->currentIndex(), 0, 4);
        // Entry 2 is the reception date and is compared as a whole, so it has to be typed as
        // stored, for example 20240315. The other entries find the text through LIKE.
        sql += QStringLiteral(" AND ") + QLatin1String(kFields[kind]) + (kind == 2 ? QStringLiteral(" = ?")
                                                                                    : QStringLiteral(" LIKE ?"));
        params << (kind == 2 ? text : LikeContains(text));
    }
    if (const QString agency = YIGCDE_SA->Code(); !agency.isEmpty()) {
        // Without holderOnly, an agency finds the tickets it holds and also those its own users
        // received, so tickets it has passed on stay in its list. The agency is then bound twice,
        // once for each placeholder.
        sql += holderOnly ? QStringLiteral(" AND A.YIGCDE = ?") : QStringLiteral(" AND (A.YIGCDE = ? OR U.DAEPOO = ?)");
        params << agency;
        if (!holderOnly)
            params << agency;
    }
    if (const QString brand = BRNDCD_SA->Code(); !brand.isEmpty()) {
        sql += QStringLiteral(" AND B.BRNDCD = ?");
        params << brand;
    }
    if (const QString pd = PD_GBN_SA->Code(); !pd.isEmpty()) {
        sql += QStringLiteral(" AND B.PD_GBN = ?");
        params << pd;
    }
}

// Lists the tickets of the conditions and loads the row at `selectRow`
// (the last one when fewer); an empty list clears the ticket.
int TfAS1000::Search(int selectRow)
{
    // The outer joins keep a ticket in the list even when its model, code names or receiving user
    // have no row. SURYCD is the repair code of the ticket's lowest line number, and HASIMG tells
    // whether a picture row exists.
    QString sql = QStringLiteral("SELECT A.AS_DAT, A.AS_SER, ") + timeSql("ENTTIM") + QStringLiteral(", ")
                  + timeSql("SURYDT") + QStringLiteral(", ") + timeSql("CHLDAT")
                  + QStringLiteral(", A.CUSTNM, A.CUSTTL, B.PRDNME, A.STACDE, A.YIGCDE, U.DAEPOO AS RECVCO, "
                                   "S.CDENME AS STANME, J.CDENME AS JOBNME, A.FEEGBN, A.TOTAMT, A.CHNSTA, "
                                   "(SELECT L.SURYCD FROM TALVR_AS_DB.AS11 L WHERE L.CUSCDE = A.CUSCDE "
                                   "AND L.AS_DAT = A.AS_DAT AND L.AS_SER = A.AS_SER ORDER BY L.AS_SLN LIMIT 1) AS SURYCD, "
                                   "EXISTS(SELECT 1 FROM TALVR_AS_DB.AS10_IMG I WHERE I.CUSCDE = ? "
                                   "AND I.AS_DAT = A.AS_DAT AND I.AS_SER = A.AS_SER) AS HASIMG "
                                   "FROM TALVR_AS_DB.AS10 A "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS01 B ON B.CUSCDE = A.CUSCDE AND B.PRDCDE = A.PRDCDE "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS04 S ON S.CUSCDE = A.CUSCDE AND S.JOBCDE = 'A-S11' "
                                   "AND S.CDEKEY = A.STACDE "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS04 J ON J.CUSCDE = A.CUSCDE AND J.JOBCDE = 'A-S16' "
                                   "AND J.CDEKEY = A.JOBGBN "
                                   "LEFT OUTER JOIN TALVRDB.L001 U ON U.USERID = A.INPUSR");
    // The placeholder of the HASIMG subquery stands in the select list, ahead of WHERE, so its
    // value must be first, before those of AppendConditions.
    QVariantList params{AsTicket::BaseCustomerCode()};
    AppendConditions(sql, params, false);
    sql += QStringLiteral(" ORDER BY A.AS_DAT DESC, A.AS_SER DESC");
    Net::DataSet rows;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        // The wait cursor is taken back before the message appears. The return comes before the
        // list is touched, so after a failed query the former rows and the loaded ticket remain.
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return 0;
    }
    QGuiApplication::restoreOverrideCursor();
    Grid::Model *m = grdList->model();
    m_loading = true;
    m->beginUpdate();
    m->clear();
    m->setRecordCount(rows.rowCount());
    auto set = [&](int r, const char *column, const QString &value) {
        m->setText(r, grdList->ColIndexByName(QString::fromLatin1(column)), value);
    };
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Values are fetched by the result's column names, so the order of the SELECT list does
        // not matter, but an alias such as RECVCO or STANME must match the name used here.
        auto t = [&](const char *name) { return rows.text(r, rows.columnIndex(QString::fromLatin1(name))); };
        set(r, "ROWNUM", QString::number(r + 1));
        set(r, "AS_NUM", AsTicket::Number(t("AS_DAT"), t("AS_SER").toInt()));
        for (const char *c : {"ENTTIM", "SURYDT", "CHLDAT", "CUSTNM", "CUSTTL", "PRDNME", "JOBNME", "SURYCD", "TOTAMT",
                              "CHNSTA"})
            set(r, c, t(c));
        set(r, "STATXT", StateText(t("YIGCDE"), t("RECVCO"), Session.CompanyCode, t("STACDE"), t("STANME")));
        set(r, "FEETXT", t("FEEGBN") == QLatin1String("1")   ? QStringLiteral("유상")
                         : t("FEEGBN") == QLatin1String("0") ? QStringLiteral("무상")
                                                             : QString());
        set(r, "IMGYN", t("HASIMG") == QLatin1String("1") ? QStringLiteral("√") : QString());
    }
    m->endUpdate();
    m_loading = false;
    const int n = rows.rowCount();
    if (n == 0) {
        ClearTicket();
        return 0;
    }
    // An empty result has already returned, which std::clamp needs, since its upper bound must not
    // be below the lower one. Asking for row 7 of five tickets gives row 4, the last.
    const int row = std::clamp(selectRow, 0, n - 1);
    // The focus is moved with m_loading set, and the ticket is then loaded by the direct LoadRow
    // call, which also covers the case that the focused row has not changed.
    m_loading = true;
    grdList->setFocusedRecord(row);
    m_loading = false;
    LoadRow(row);
    return n;
}

// The ticket's key is recovered from the number shown in the list. If the number cannot be parsed,
// the query fails or the ticket is gone, the method returns before any member is changed, and the
// ticket loaded before stays.
void TfAS1000::LoadRow(int record)
{
    const QString number = grdList->model()->text(record, grdList->ColIndexByName(u"AS_NUM"));
    QString date;
    int serial = 0;
    if (!AsTicket::ParseNumber(number, &date, &serial))
        return;
    Net::DataSet row;
    try {
        row = fKDM->db->Open(QStringLiteral("SELECT A.*, B.PRDNME FROM TALVR_AS_DB.AS10 A "
                                            "LEFT OUTER JOIN TALVR_AS_DB.AS01 B ON B.CUSCDE = A.CUSCDE "
                                            "AND B.PRDCDE = A.PRDCDE "
                                            "WHERE A.CUSCDE = ? AND A.AS_DAT = ? AND A.AS_SER = ?"),
                             {m_customer, date, serial});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (row.rowCount() == 0)
        return;
    // The number, date and serial are set together and only once the row has been read: m_loaded
    // tells the other methods that a ticket is present, and the other two form the key of their
    // statements.
    m_loaded = number;
    m_date = date;
    m_serial = serial;
    // The state text is copied from the list because the query above reads only the state's code,
    // not its name or the receiving company.
    m_stateText = grdList->model()->text(record, grdList->ColIndexByName(u"STATXT"));
    LoadTicket(row);
}

void TfAS1000::LoadTicket(const Net::DataSet &row)
{
    // Stays set until the fields, the lines and the photo are in place, so that filling them does
    // not enable the save button through MarkEdited.
    m_loading = true;
    m_inserting = false;
    auto t = [&](const char *name) { return row.text(0, row.columnIndex(QString::fromLatin1(name))); };
    m_state = t("STACDE");
    m_holder = t("YIGCDE");
    m_repairer = t("DAMDNG");
    const QStringList plain{"CUSTNM", "CUSTZP", "CUSTAD", "CUSTA2", "PRDNME", "JEJOYM", "CSFAIL", "DUNCDE",
                            "CHKAMT", "SVCORD", "DAMDNG", "EXSRNM", "SURYRM", "SPCLNM", "CHLGBN", "CHLDUN"};
    // Each of these fields has its column name as object name. A field that is not found is passed
    // over without a message, so renaming one would leave it showing the previous ticket's value.
    for (const QString &name : plain)
        if (auto *e = findChild<QLineEdit *>(name))
            e->setText(t(name.toLatin1().constData()));
    // The placeholders stand for empty and "0".
    if (CHKAMT->text() == QLatin1String("0"))
        CHKAMT->clear();
    const QStringList tel = t("CUSTTL").split(QLatin1Char('-'));
    CUSTTL1->setText(tel.value(0));
    CUSTTL2->setText(tel.value(1));
    // Everything from the third part on is joined again, so no digits are lost: "1-22-333-4" gives
    // "1", "22" and "333-4". Missing parts give empty fields.
    CUSTTL3->setText(tel.mid(2).join(QLatin1Char('-')));
    PRDCDE->setEditText(t("PRDCDE"));
    SALEDT->setText(shownDate(t("SALEDT")));
    AS_GBN->setCurrentText(t("AS_GBN"));
    // Lists lying directly in the search area are left out, because they hold search conditions
    // that would be overwritten by the ticket's values. A list without a column of its name is
    // left as it is.
    for (TAsPickList *p : findChildren<TAsPickList *>())
        if (p->parentWidget() != SA && row.columnIndex(p->objectName()) >= 0)
            p->SetCode(t(p->objectName().toLatin1().constData()));
    FEEGBN->SetCode(t("FEEGBN"));
    EXSRYN->setChecked(t("EXSRYN") == QLatin1String("Y"));
    ASMEMO->setPlainText(t("ASMEMO"));
    for (auto it = m_amounts.begin(); it != m_amounts.end(); ++it)
        it.value()->setText(t(it.key().toLatin1().constData()));
    // Reads the purchase date from SALEDT, so it has to come after that field is set.
    UpdatePeriod();
    LoadLines();
    LoadPhoto();
    m_loading = false;
    btnSave->setEnabled(false);
    // Comes last because it decides by m_state, m_holder and m_repairer, all set above for this
    // ticket.
    ApplyState();
}

void TfAS1000::ClearTicket()
{
    // Clearing m_loaded makes LoadLines below only empty its list and ApplyState treat the screen
    // as having no ticket. m_inserting is not touched, so ApplyState still opens the reception
    // fields while a new ticket is being entered.
    m_loading = true;
    m_loaded.clear();
    m_date.clear();
    m_serial = 0;
    m_state.clear();
    m_holder.clear();
    m_stateText.clear();
    m_repairer.clear();
    // The line edit inside PRDCDE is also found as a child of its area. It is left out here and
    // emptied through the combo box below, so that the selected entry and the text are reset
    // together.
    for (QWidget *area : {MR1, MR2, MR3, MR4})
        for (QLineEdit *e : area->findChildren<QLineEdit *>())
            if (e != PRDCDE->lineEdit())
                e->clear();
    PRDCDE->setCurrentIndex(-1);
    PRDCDE->setEditText(QString());
    // The search area's lists keep their choice, since this also runs when a search finds nothing
    // and the user will want to adjust the conditions.
    for (TAsPickList *p : findChildren<TAsPickList *>())
        if (p->parentWidget() != SA)
            p->setCurrentIndex(0);
    AS_GBN->setCurrentIndex(0);
    EXSRYN->setChecked(false);
    ASMEMO->clear();
    // Amounts are set to "0" after the areas are cleared, so that an amount field lying in one of
    // them does not end up blank.
    for (QLineEdit *e : std::as_const(m_amounts))
        e->setText(QStringLiteral("0"));
    lblPeriod->clear();
    LoadLines();
    ShowPhoto({});
    m_loading = false;
    btnSave->setEnabled(false);
    ApplyState();
}

bool TfAS1000::IsHolder() const { return Session.CompanyCode == m_holder; }

void TfAS1000::SetAreaEnabled(QWidget *area, bool on) { area->setEnabled(on); }

// The controls the loaded ticket's state allows, then the holder rule.
void TfAS1000::ApplyState()
{
    // The order must be that of the enum below, since the last loop pairs actions[i] with on[i].
    // Cancelling a reception and deleting are kept apart because they depend on the holder rule
    // alone.
    QPushButton *const actions[] = {btnTransfer, btnReceive, btnStart, btnAddLine, btnComplete,
                                    btnShip, btnCancelStart, btnCancelComplete, btnCancelShip};
    const bool loaded = !m_loaded.isEmpty();
    btnNew->setEnabled(true);
    btnPrint->setEnabled(loaded);
    // With no ticket loaded, everything but btnNew is off, unless a new one is being entered: then
    // the reception fields, the memo and btnReceive are open. No state below sets on[Receive], so
    // a loaded ticket cannot be received again.
    if (!loaded) {
        for (QPushButton *b : actions)
            b->setEnabled(false);
        btnReceive->setEnabled(m_inserting);
        btnCancelRecv->setEnabled(false);
        btnDelete->setEnabled(false);
        MR1->setEnabled(m_inserting);
        for (QWidget *w : {static_cast<QWidget *>(MR2), static_cast<QWidget *>(MR3), static_cast<QWidget *>(MR4),
                           static_cast<QWidget *>(pnlAmounts)})
            w->setEnabled(false);
        ASMEMO->setEnabled(m_inserting);
        return;
    }
    // Levels 0 and 3 may take back the start or completion of any repairer's ticket; other levels
    // only where they are the repairer themselves.
    const bool ownRepair = m_level == 0 || m_level == 3 || m_repairer == Session.UserId;
    bool on[9] = {};
    bool reception = false, start = false, result = false, memo = false, amounts = false, shipping = false;
    enum { Transfer, Receive, Start, AddLine, Complete, Ship, CancelStart, CancelComplete, CancelShip };
    const QString &s = m_state;
    if (s == QLatin1String("10")) {
        on[Transfer] = on[Start] = true;
        reception = start = memo = shipping = true;
    } else if (s == QLatin1String("20") || s == QLatin1String("25")) {
        on[AddLine] = true;
        // State 25 takes further lines but cannot be completed; completion is open in 20 and 27.
        on[Complete] = s == QLatin1String("20");
        on[CancelStart] = ownRepair;
        reception = start = result = memo = amounts = shipping = true;
    } else if (s == QLatin1String("27")) {
        on[Complete] = true;
        reception = start = result = memo = amounts = shipping = true;
    } else if (s == QLatin1String("30")) {
        on[Ship] = true;
        on[CancelComplete] = ownRepair;
        reception = start = memo = amounts = shipping = true;
    } else if (s == QLatin1String("40") || s == QLatin1String("41") || s == QLatin1String("42")
               || s == QLatin1String("44")) {
        // In these four states only level 0 can still change the reception fields, and only from
        // 40 can the shipping be cancelled. The start, result, memo and amount areas stay closed
        // for everyone.
        reception = m_level == 0;
        if (s == QLatin1String("40") && m_level == 0)
            on[CancelShip] = shipping = true;
    } else {
        return; // any other value leaves the controls as they were
    }
    // Cancel reception and delete also follow the holder rule.
    bool cancelRecv = true, remove = true;
    // Overrides whatever the state allowed: a level 3 user of another company gets none of the
    // nine actions even in state 10. Level 0 is exempt, and btnPrint, set above, stays available
    // to everybody.
    if (!IsHolder() && m_level != 0) {
        for (bool &b : on)
            b = false;
        reception = start = result = memo = amounts = shipping = false;
        cancelRecv = remove = false;
    }
    for (int i = 0; i < 9; ++i)
        actions[i]->setEnabled(on[i]);
    // Disabling an area disables the fields inside it as well, so they need no calls of their own.
    MR1->setEnabled(reception);
    MR2->setEnabled(start);
    MR3->setEnabled(result);
    MR4->setEnabled(shipping);
    ASMEMO->setEnabled(memo);
    pnlAmounts->setEnabled(amounts);
    btnCancelRecv->setEnabled(cancelRecv);
    btnDelete->setEnabled(remove);
}

// Typing in a loaded ticket's fields (the memo too) enables the save.
void TfAS1000::MarkEdited()
{
    // The holder rule is the one of ApplyState. Values set by the program are filtered out by
    // m_loading, and a ticket still being entered by m_inserting.
    if (!m_loading && !m_inserting && !m_loaded.isEmpty() && (IsHolder() || m_level == 0))
        btnSave->setEnabled(true);
}

void TfAS1000::UpdatePeriod()
{
    // Undoes the dashes of shownDate, so both dates reach PeriodOfUse as eight digits,
    // "2024-03-15" as "20240315".
    QString bought = SALEDT->text();
    bought.remove(QLatin1Char('-'));
    lblPeriod->setText(AsTicket::PeriodOfUse(bought, QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
}

// While an amount is edited: total = the seven amounts, VAT rounded.
void TfAS1000::ShowEditedTotals()
{
    double total = 0;
    for (const char *c : {"GIMAMT", "OUTAMT", "PRTAMT", "CHNAMT", "ETCAMT", "EXRAMT"})
        total += m_amounts.value(QString::fromLatin1(c))->text().remove(QLatin1Char(',')).toDouble();
    total -= m_amounts.value(QStringLiteral("DSCAMT"))->text().remove(QLatin1Char(',')).toDouble();
    const qint64 vat = AsTicket::ShownVat(total);
    m_amounts.value(QStringLiteral("TOTAMT"))->setText(QString::number(qint64(total)));
    m_amounts.value(QStringLiteral("VATAMT"))->setText(QString::number(vat));
    // The supply amount is what remains after VAT, not a rounded figure of its own, so supply and
    // VAT add up exactly to the total shown.
    m_amounts.value(QStringLiteral("GONAMT"))->setText(QString::number(qint64(total) - vat));
}

// Enter in the customer name: the latest ticket of the last 365 days with
// that name gives its contact fields.
void TfAS1000::CopyLatestTicket()
{
    // Names of one or two characters start no lookup. Longer ones must match the stored name in
    // full, as the query compares with = and not LIKE.
    const QString name = CUSTNM->text().trimmed();
    if (name.size() <= 2 || m_customer.isEmpty())
        return;
    Net::DataSet row;
    try {
        row = fKDM->db->Open(QStringLiteral("SELECT CUSTNM, CUSTTL, CUSTZP, CUSTAD, CUSTA2 FROM TALVR_AS_DB.AS10 "
                                            "WHERE CUSCDE = ? AND CUSTNM = ? "
                                            "AND AS_DAT > DATE_FORMAT(CURDATE() - INTERVAL 365 DAY, '%Y%m%d') "
                                            "ORDER BY AS_DAT DESC LIMIT 1"),
                             {m_customer, name});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Without an earlier ticket the fields keep what was typed; they are overwritten only when a
    // row was found.
    if (row.rowCount() == 0)
        return;
    CUSTNM->setText(row.text(0, 0));
    // Splits at dashes, closing brackets and blanks, so "02) 123-4567" gives "02", "123" and
    // "4567". Skipping empty parts matters here: the bracket and blank side by side would
    // otherwise put an empty text into the second field.
    const QStringList tel = row.text(0, 1).split(QRegularExpression(QStringLiteral("[-) ]")), Qt::SkipEmptyParts);
    CUSTTL1->setText(tel.value(0));
    CUSTTL2->setText(tel.value(1));
    CUSTTL3->setText(tel.value(2));
    CUSTZP->setText(row.text(0, 2));
    CUSTAD->setText(row.text(0, 3));
    CUSTA2->setText(row.text(0, 4));
}
