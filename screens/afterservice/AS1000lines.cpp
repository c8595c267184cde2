// The ticket screen's repair lines: the list of the loaded ticket's lines,
// and adding, editing and deleting one through the line dialog. Each write
// keeps the line and the ticket's amounts and state together in one
// transaction, so the stored amounts never count a line that is not there.
#include "screens/afterservice/AS1000.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/afterservice/AS1000W.h"
#include "screens/afterservice/asmodelfield.h"
#include "screens/afterservice/aspicklist.h"
#include "screens/afterservice/asticket.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kSaveFailed = QStringLiteral("데이터 저장중 에러발생 하였습니다.");
// Takes customer, reception date and serial, in that order, as its three values. Statements for a
// single repair line append " AND AS_SLN = ?" after it, so the line number then has to follow
// these three in the parameters.
const QString kKey = QStringLiteral(" WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?");

// Serves both as the SELECT list of LoadLines and as the names of the list's columns: result
// column i goes into the cell named kLineColumns[i]. A name added here needs a column of the same
// name in BuildLines.
const char *const kLineColumns[] = {"AS_SLN", "BUWICD", "GOJNCD", "SURYCD", "PARTCD", "PARTNM", "ASCAMT", "GNRAMT",
                                    "PARTQY", "FEEGBN", "CHNMDL", "CHNSAU", "CHNCHA", "NOWCHL", "HWNBUL"};

// The ten amount columns of the ticket's update, and their values.
const QString kAmountSet = QStringLiteral("GIMAMT = ?, OUTAMT = ?, PRTAMT = ?, CHNAMT = ?, ETCAMT = ?, EXRAMT = ?, "
                                          "DSCAMT = ?, GONAMT = ?, VATAMT = ?, TOTAMT = ?");

// The order must follow the placeholders of kAmountSet one for one. The values are bound by
// position, so swapping two of them would store one amount in another's column.
QVariantList amountValues(const AsTicket::Amounts &a)
{
    return {a.labour, a.callOut, a.parts, a.exchange, a.other, a.accessories, a.discount, a.supply, a.vat, a.total};
}

} // namespace

// The columns carry the database column names, through which LoadLines fills the cells and
// EditLine reads them back. EDIT and DELETE have no stored value; they are text cells that act as
// buttons through the click handler.
void TfAS1000::BuildLines(QWidget *parent)
{
    grdLines = new Grid::View(parent);
    grdLines->setObjectName(QStringLiteral("grdLines"));
    grdLines->setAccessibleName(QStringLiteral("수리내역"));
    auto column = [](const char *name, const QString &caption, int width, bool number = false) {
        Grid::Column c;
        c.name = QString::fromLatin1(name);
        c.caption = caption;
        c.width = width;
        if (number) {
            c.kind = Grid::Kind::Integer;
            c.format = QStringLiteral("#,0");
            c.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        return c;
    };
    for (const Grid::Column &c :
         {column("EDIT", QStringLiteral("수정"), 40), column("DELETE", QStringLiteral("삭제"), 40),
          column("AS_SLN", QStringLiteral("순번"), 40, true), column("BUWICD", QStringLiteral("부위코드"), 60),
          column("GOJNCD", QStringLiteral("고장코드"), 60), column("SURYCD", QStringLiteral("수리코드"), 60),
          column("PARTCD", QStringLiteral("부품코드"), 70), column("PARTNM", QStringLiteral("부품명"), 120),
          column("ASCAMT", QStringLiteral("ASC공급가"), 70, true), column("GNRAMT", QStringLiteral("소비자가"), 70, true),
          column("PARTQY", QStringLiteral("수량"), 40, true), column("FEEGBN", QStringLiteral("유/무료"), 50),
          column("CHNMDL", QStringLiteral("교환모델"), 80), column("CHNSAU", QStringLiteral("교환사유"), 60),
          column("CHNCHA", QStringLiteral("교환차액"), 70, true), column("NOWCHL", QStringLiteral("즉시출고"), 50),
          column("HWNBUL", QStringLiteral("환불금액"), 70, true)})
        grdLines->addColumn(c);
    connect(grdLines, &Grid::View::cellClicked, this, [this](int record, int c, Qt::MouseButton button, const QPoint &) {
        if (button != Qt::LeftButton || record < 0)
            return;
        // The clicked column is compared by name, so the columns can be rearranged in the list
        // above without changing the handler.
        if (c == grdLines->ColIndexByName(u"EDIT"))
            EditLine(record);
        else if (c == grdLines->ColIndexByName(u"DELETE"))
            DeleteLine(record);
    });
}

// The list is emptied first and filled only when a ticket is loaded, so ClearTicket can call this
// after clearing m_loaded to get an empty list. The query uses m_date and m_serial, which LoadRow
// sets before the ticket is shown.
void TfAS1000::LoadLines()
{
    Grid::Model *m = grdLines->model();
    m->beginUpdate();
    m->clear();
    if (!m_loaded.isEmpty()) {
        try {
            QString sql = QStringLiteral("SELECT ");
            for (const char *c : kLineColumns)
                sql += QLatin1String(c) + QStringLiteral(", ");
            // Removes the ", " left behind the last column name, which would otherwise stand
            // directly before FROM and break the statement.
            sql.chop(2);
            const Net::DataSet rows = fKDM->db->Open(sql + QStringLiteral(" FROM TALVR_AS_DB.AS11") + kKey
                                                         + QStringLiteral(" ORDER BY AS_SLN"),
                                                     {m_customer, m_date, m_serial});
            m->setRecordCount(rows.rowCount());
            for (int r = 0; r < rows.rowCount(); ++r) {
                m->setText(r, grdLines->ColIndexByName(u"EDIT"), QStringLiteral("수정"));
                m->setText(r, grdLines->ColIndexByName(u"DELETE"), QStringLiteral("삭제"));
                for (int i = 0; i < rows.columnCount(); ++i)
                    m->setText(r, grdLines->ColIndexByName(QString::fromLatin1(kLineColumns[i])), rows.text(r, i));
                const int fee = grdLines->ColIndexByName(u"FEEGBN");
                // The stored code is replaced by its display text: "1" becomes 유료, and everything
                // else, an empty value included, 무료. EditLine turns the text back into a code by
                // comparing with 유료, so both places must use the same word.
                m->setText(r, fee, m->text(r, fee) == QLatin1String("1") ? QStringLiteral("유료") : QStringLiteral("무료"));
            }
        } catch (const std::exception &e) {
            // The update is closed before the error dialog opens, because this path returns early
            // and would otherwise leave the model inside beginUpdate.
            m->endUpdate();
            ShowProgramError(this, e);
            return;
        }
    }
    m->endUpdate();
}

// The holder may change the lines (the A/S customer's head administrator
// any ticket's); false when the ticket is gone.
bool TfAS1000::MayChangeLines(QString *state)
{
    // The decision rests on the holder and state that ReRead delivers, not on m_holder and
    // m_state, which date from when the ticket was loaded and may be outdated by now.
    QString holder;
    return ReRead(state, &holder) && (holder == Session.CompanyCode || m_level == 0);
}

void TfAS1000::AddLine()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnAddLine->text());
    // CheckResult runs before the ticket is read again and before a line number is fetched, so an
    // incomplete result ends the action without either.
    if (m_loaded.isEmpty() || !CheckResult(true))
        return;
    const QString fee = FEEGBN->currentText();
    QString state;
    // Only states 20 and 25 take a new line, the same two for which ApplyState enables the button.
    // The test is repeated on the state just read, since the ticket may have moved on since it was
    // loaded.
    if (!MayChangeLines(&state) || (state != QLatin1String("20") && state != QLatin1String("25")))
        return;
    // The line is numbered when the dialog opens; a failed query (-1)
    // opens no dialog, so no line is ever stored under -1.
    const int line = fKDM->GetSqlInt(QStringLiteral("SELECT IFNULL(MAX(AS_SLN), 0) + 1 FROM TALVR_AS_DB.AS11") + kKey,
                                     {m_customer, m_date, m_serial});
    if (line < 1) {
        Say(kSaveFailed);
        return;
    }
    TfAS1000W dialog(this);
    dialog.LoadLists(m_customer, PRDCDE->Code());
    dialog.SetAdd(m_customer, m_date, m_serial, line, PRDCDE->Code(), PRDNME->text(),
                  fee == QStringLiteral("1) 유상"));
    if (dialog.ShowModal() != mrOk)
        return;
    WriteLine(dialog.Values(), true);
}

void TfAS1000::EditLine(int record)
{
    // The row index comes from a click, so it is checked against the present row count before
    // cells are read from it.
    if (m_loaded.isEmpty() || record < 0 || record >= grdLines->model()->recordCount())
        return;
    QString state;
    if (!MayChangeLines(&state))
        return;
    auto text = [&](const char *c) { return grdLines->model()->text(record, grdLines->ColIndexByName(QString::fromLatin1(c))); };
    // An empty cell gives 0, as toLongLong returns 0 for text it cannot convert. The line handed
    // to the dialog is built from the list's cells, not from a new query.
    auto number = [&](const char *c) { return text(c).toLongLong(); };
    AsRepairLine stored;
    stored.line = text("AS_SLN").toInt();
    stored.part = text("BUWICD");
    stored.fault = text("GOJNCD");
    stored.repair = text("SURYCD");
    stored.partCode = text("PARTCD");
    stored.partName = text("PARTNM");
    stored.ascPrice = number("ASCAMT");
    stored.consumerPrice = number("GNRAMT");
    stored.quantity = number("PARTQY");
    stored.fee = text("FEEGBN") == QStringLiteral("유료") ? QStringLiteral("1") : QStringLiteral("0");
    stored.exchangeModel = text("CHNMDL");
    stored.exchangeReason = text("CHNSAU");
    stored.exchangeDiff = number("CHNCHA");
    stored.shipNow = text("NOWCHL") == QLatin1String("Y");
    stored.refund = number("HWNBUL");
    TfAS1000W dialog(this);
    dialog.LoadLists(m_customer, PRDCDE->Code());
    dialog.SetEdit(m_customer, m_date, m_serial, PRDCDE->Code(), PRDNME->text(), stored);
    // Editing is confirmed with mrYes, while AddLine waits for mrOk; any other result leaves the
    // stored line alone.
    if (dialog.ShowModal() != mrYes)
        return;
    WriteLine(dialog.Values(), false);
}

// The line's insert or update and the ticket's update in one transaction:
// adding sets the state by the line's repair code ("25" for an exchange,
// else "20") and the result columns; both set CHN_YN and the amounts.
void TfAS1000::WriteLine(const AsRepairLine &v, bool add)
{
    const QString feeKind = TAsPickList::CodeOf(FEEGBN->currentText());
    // A repair code beginning with a capital T marks an exchange: "T1" sets CHN_YN to "Y" and, for
    // an added line, the state to 25, while "A1" gives "N" and 20.
    const bool exchange = v.repair.startsWith(u'T');
    // These fourteen values serve both statements. The insert puts the key and line number in
    // front of them, the update puts them behind, so the INSERT column list and the SET list must
    // both keep this order.
    const QVariantList values{v.part, v.fault, v.repair, v.partCode, v.partName, v.ascPrice, v.consumerPrice,
                              v.quantity, v.fee, v.exchangeModel, v.exchangeReason, v.exchangeDiff,
                              QString::fromLatin1(v.shipNow ? "Y" : "N"), v.refund};
    const bool done = WriteAsOne([&] {
        if (add)
            fKDM->db->Exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, BUWICD, "
                                          "GOJNCD, SURYCD, PARTCD, PARTNM, ASCAMT, GNRAMT, PARTQY, FEEGBN, CHNMDL, "
                                          "CHNSAU, CHNCHA, NOWCHL, HWNBUL) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           QVariantList{m_customer, m_date, m_serial, v.line} + values);
        else
            fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS11 SET BUWICD = ?, GOJNCD = ?, SURYCD = ?, "
                                          "PARTCD = ?, PARTNM = ?, ASCAMT = ?, GNRAMT = ?, PARTQY = ?, FEEGBN = ?, "
                                          "CHNMDL = ?, CHNSAU = ?, CHNCHA = ?, NOWCHL = ?, HWNBUL = ?")
                               + kKey + QStringLiteral(" AND AS_SLN = ?"),
                           values + QVariantList{m_customer, m_date, m_serial, v.line});
        // The amounts are worked out after the line has been written and inside the same
        // transaction, then stored on the ticket below. The last argument is false for an added
        // line and true for an edited one; DeleteLine passes true as well.
        AsTicket::Amounts a;
        StoredAmounts(feeKind, &a, !add);
        QString sql = QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET CHN_YN = ?, ") + kAmountSet;
        QVariantList params = QVariantList{QString::fromLatin1(exchange ? "Y" : "N")} + amountValues(a);
        // An edited line leaves the ticket's state and result columns as they are. For an added
        // one, the extra columns go behind the amounts and their values are appended in the same
        // order, ahead of the key.
        if (add) {
            sql += QStringLiteral(", STACDE = ?, SURYRM = ?, SURYST = ?, SURYJS = ?, SPCLCD = ?, SPCLNM = ?, "
                                  "FEEGBN = ?, FEEAMT = ?");
            params << QString::fromLatin1(exchange ? "25" : "20") << SURYRM->text() << SURYST->Code()
                   << SURYJS->Code() << SPCLCD->Code() << AsTicket::WithoutQuotes(SPCLNM->text()) << feeKind
                   << FEEAMT->Code();
        }
        fKDM->db->Exec(sql + kKey, params + QVariantList{m_customer, m_date, m_serial});
    });
    if (!done)
        Say(kSaveFailed);
    // The search runs after a failure too, so the screen returns to what is stored. With no
    // focused row the index is negative and becomes 0; Search itself limits the upper end.
    Search(std::max(0, grdList->focusedRecord()));
}

void TfAS1000::DeleteLine(int record)
{
    if (m_loaded.isEmpty() || record < 0 || record >= grdLines->model()->recordCount())
        return;
    const int line = grdLines->model()->text(record, grdLines->ColIndexByName(u"AS_SLN")).toInt();
    if (ShowMsgDialog(QStringLiteral("해당 수리내역건을 삭제하시겠습니까?"), mtConfirmation, mbYes | mbNo, this,
                      windowTitle())
        != mrYes)
        return;
    // The right is checked after the question is answered, so the time spent in the dialog does
    // not lie between the check and the delete.
    QString state;
    if (!MayChangeLines(&state))
        return;
    const QString feeKind = TAsPickList::CodeOf(FEEGBN->currentText());
    const QVariantList key{m_customer, m_date, m_serial};
    const bool done = WriteAsOne([&] {
        // The delete comes first because both the amounts and the count of remaining lines must be
        // taken without this line.
        fKDM->db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS11") + kKey + QStringLiteral(" AND AS_SLN = ?"),
                       key + QVariantList{line});
        AsTicket::Amounts a;
        StoredAmounts(feeKind, &a, true);
        // The ticket's last line gone: no exchange, and a ticket waiting
        // for its exchange is back in repair.
        const bool last = fKDM->db->Open(QStringLiteral("SELECT COUNT(*) FROM TALVR_AS_DB.AS11") + kKey, key)
                              .text(0, 0)
                              .toInt()
                          == 0;
        // While other lines remain, only the amounts change. When none is left, state 25 becomes
        // 20, but a state such as 27 or 30 is kept by the IF.
        fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET ") + kAmountSet
                           + (last ? QStringLiteral(", CHN_YN = 'N', STACDE = IF(STACDE IN ('20', '25'), '20', "
                                                    "STACDE)")
                                   : QString())
                           + kKey,
                       amountValues(a) + key);
    });
    if (!done)
        Say(kSaveFailed);
    Search(std::max(0, grdList->focusedRecord()));
}
