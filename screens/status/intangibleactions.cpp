/*
 * Closes one order line as completed or cancelled, and pushes an order to the mall. CloseOrder
 * first reads the line's state and stops if it is already closed, then writes the delivery state,
 * the status event, the change note and, last, the progress row. All four writes take their codes,
 * names and dates from that one read and from the Closer, so the records agree with each other.
 */
#include "screens/status/intangibleactions.h"

#include "core/data/consultline.h"
#include "core/data/statushistory.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"

namespace IntangibleBoard {

namespace {

struct OrderState {
    QString order, match, consignee, consignor, consigneeName, consignorName;
    bool closed = false;
};

// Fills `s` from the label's line and answers false, leaving `s` untouched, when there is none.
// The joins are left joins, so a line without a progress row, delivery row or company is still
// found.
bool ReadState(Net::TRequest *db, const QString &label, OrderState &s)
{
    const Net::DataSet ds = db->Open(
        QStringLiteral("SELECT A.ORDCDE, A.MATCDE, A.DEVCDE, A.PANCDE, B.ORCDAT, B.ORCDA2, C.BAEDAT,"
                       " D.CMPNME AS DEVNME, P.CMPNME AS PANNME FROM L222 A"
                       " LEFT JOIN L111_JOBS B ON B.BACODE = A.BACODE"
                       " LEFT JOIN L333 C ON C.ORDCDE = A.ORDCDE AND C.MATCDE = A.MATCDE"
                       " LEFT JOIN I101 D ON D.SABUNN = A.DEVCDE AND A.DEVCDE <> ''"
                       " LEFT JOIN I101 P ON P.SABUNN = A.PANCDE AND A.PANCDE <> ''"
                       " WHERE A.BACODE = ? LIMIT 1"),
        {label});
    if (!ds.rowCount())
        return false;
    const auto text = [&ds](const char *column) { return ds.text(0, ds.columnIndex(QString::fromLatin1(column))); };
    s.order = text("ORDCDE");
    s.match = text("MATCDE");
    s.consignee = text("DEVCDE");
    s.consignor = text("PANCDE");
    s.consigneeName = text("DEVNME");
    s.consignorName = text("PANNME");
    // One date is enough to count as closed: cancelled by the agency (ORCDAT), cancelled by the
    // mall (ORCDA2) or delivered (BAEDAT).
    s.closed = !text("ORCDAT").isEmpty() || !text("ORCDA2").isEmpty() || !text("BAEDAT").isEmpty();
    return true;
}

// Looks the event up by order and match code, not by label, the same pair the cancellation uses as
// its key in L333.
bool HasCancelEvent(Net::TRequest *db, const OrderState &s)
{
    return db->Open(QStringLiteral("SELECT 1 FROM L117 WHERE ORDCDE = ? AND MATCDE = ? AND JNGNUM = ? LIMIT 1"),
                    {s.order, s.match, QString::fromLatin1(StatusHistory::Event::OrderCancelled)})
               .rowCount() > 0;
}

} // namespace

bool CloseOrder(Net::TRequest *db, Closing kind, const Closer &who, const QString &label, const QString &phone)
{
    OrderState s;
    // A line without an order number is refused too, since the delivery row and the event are
    // recorded under it.
    if (!ReadState(db, label, s) || s.closed || s.order.isEmpty())
        return false;
    const bool completion = kind == Closing::Completion;
    // "14:30" becomes "1430" for the delivery row and the event; the change note below keeps the
    // form with the colon.
    const QString time4 = who.Time4();
    // the completion's handler: the consignee, else the consignor
    const QString handler = s.consignee.isEmpty() ? s.consignor : s.consignee;
    // Must test the same field as `handler`, or the event would name a different company than the
    // delivery row.
    const QString handlerName = s.consignee.isEmpty() ? s.consignorName : s.consigneeName;

    // Each call gives the insert columns, the key and the update columns, each list followed by
    // its values in the same order. The cancellation lists NOOCDE and MIIDAT in a different order
    // for the update than for the insert, so a change to one list must be carried to its own
    // values.
    if (completion)
        StatusHistory::InsertElseUpdate(
            db, QStringLiteral("L333"),
            {"BACODE", "ORDCDE", "MATCDE", "BAEDAT", "BAETIM", "SABUNN", "BAESAB", "BAECDE"},
            {label, s.order, s.match, who.today, time4, handler, handler, QStringLiteral("01")}, {"BACODE"}, {label},
            {"BAEDAT", "BAETIM", "BAECDE", "BAESAB", "SABUNN"},
            {who.today, time4, QStringLiteral("01"), handler, handler});
    else
        StatusHistory::InsertElseUpdate(
            db, QStringLiteral("L333"), {"BACODE", "ORDCDE", "MATCDE", "MIICDE", "BAECDE", "MIIDAT", "NOOCDE"},
            {label, s.order, s.match, QStringLiteral("07"), QStringLiteral("02"), who.today, QStringLiteral("03")},
            {"ORDCDE", "MATCDE"}, {s.order, s.match}, {"MIICDE", "BAECDE", "NOOCDE", "MIIDAT"},
            {QStringLiteral("07"), QStringLiteral("02"), QStringLiteral("03"), who.today});

    // A cancellation adds its event once per order and match code. ORCDAT, which ReadState tests,
    // is written only at the end, so a cancellation that failed midway can be run again, and this
    // check keeps that run from adding a second event.
    if (completion || !HasCancelEvent(db, s)) {
        StatusHistory::Row e;
        e.OrdCde = s.order;
        e.MatCde = s.match;
        e.BaCode = label;
        e.JngDat = who.today;
        e.JngTim = time4;
        if (completion) {
            e.JngNum = QString::fromLatin1(StatusHistory::Event::DeliveryComplete);
            e.JngCde = StatusHistory::Text::DeliveryComplete;
            e.PostNm = e.PostSa = handlerName;
            e.PostTe = phone;
        } else {
            e.JngNum = QString::fromLatin1(StatusHistory::Event::OrderCancelled);
            e.JngCde = StatusHistory::Text::OrderCancelled;
            e.SabUnn = who.company;
            e.NooCde = QStringLiteral("03");
            e.MiiNum = QStringLiteral("07");
            e.PostNm = who.userName;
        }
        StatusHistory::Writer(db).Append(e);
    }

    ConsultLine::Line note;
    note.BaCode = label;
    note.OrdCde = s.order;
    note.SabUnn = who.company;
    note.Sabun2 = who.userId;
    note.KorNme = who.userName;
    note.CssDat = who.today;
    note.CssTim = who.time;
    note.CssCde = QString::fromLatin1(ConsultLine::ChangeNoteType);
    note.CssGbn = QStringLiteral("2");
    note.ResRmk = completion ? QStringLiteral("배송완료 등록") : QStringLiteral("주문취소 등록");
    ConsultLine::Writer(db).Append(note);

    // The progress row comes last: "2" for a completion; "1" with the cancel mark and date for a
    // cancellation, which is what makes ReadState see the order as closed from then on.
    if (completion)
        StatusHistory::InsertElseUpdate(db, QStringLiteral("L111_JOBS"), {"BACODE", "STATRD"},
                                        {label, QStringLiteral("2")}, {"BACODE"}, {label}, {"STATRD"},
                                        {QStringLiteral("2")});
    else
        StatusHistory::InsertElseUpdate(db, QStringLiteral("L111_JOBS"), {"BACODE", "STATRD", "ORDCNL", "ORCDAT"},
                                        {label, QStringLiteral("1"), QStringLiteral("Y"), who.today}, {"BACODE"},
                                        {label}, {"STATRD", "ORDCNL", "ORCDAT"},
                                        {QStringLiteral("1"), QStringLiteral("Y"), who.today});
    return true;
}

// The arguments are positional, consignor before order. Nothing is recorded here about the push;
// the caller gets the reply text.
QString PushOrder(Net::TRequest *db, const QString &consignor, const QString &order)
{
    return db->Named(QStringLiteral("MallOrderPush"), {consignor, order}).value(QStringLiteral("reply"));
}

} // namespace IntangibleBoard
