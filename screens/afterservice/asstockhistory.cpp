// The stock history's statements and walks. The grouped sums and the
// movement list take the item's rows of the period in one statement per
// table; the exchange issues are the ticket lines given out as another
// product ("T" repair codes) of completed or shipped lines, dated by their
// ticket's completion time.
#include "screens/afterservice/asstockhistory.h"

#include "core/util/dates.h"
#include "platform/net/request.h"

#include <QDate>

namespace AsStockHistory {

namespace {

// Free and paid sums of a quantity column: free is fee kind "0".
QString sums(const QString &qty, const QString &fee)
{
    // COALESCE matters because SUM over no rows is NULL, which would otherwise reach the caller
    // instead of 0. A NULL fee fails the comparison and so counts as paid. Rows of 5 with fee "0"
    // and 3 with fee "1" give 5 and 3, in that column order.
    return QStringLiteral("COALESCE(SUM(CASE WHEN %2 = '0' THEN %1 ELSE 0 END), 0), "
                          "COALESCE(SUM(CASE WHEN %2 = '0' THEN 0 ELSE %1 END), 0)")
        .arg(qty, fee);
}

// Table and column names cannot be bound as parameters, so they are pasted into the statement
// text. Keep them constants; values from the user go through the ? markers.
struct Table {
    const char *name, *date, *serial, *qty;
};
const Table kReceipts{"AS20", "WIPDAT", "WIPSER", "WIPQTY"};
const Table kIssues{"AS21", "OUTDAT", "OUTSER", "OUTQTY"};
const Table kMoves{"AS22", "MOVDAT", "MOVSER", "MOVQTY"};

// "YYYYMMDD" to the first moment of that day and of the day after, for a
// date-time range that takes the whole end day.
QString dayStart(const QString &day)
{
    // The zeros are literal text in the format: "20250310" becomes "2025-03-10 00:00:00". Text
    // that is no valid date gives an empty string.
    return QDate::fromString(day, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
}
// Used with "<", not "<=": a period ending 20250331 is bounded by "2025-04-01 00:00:00", so a
// repair completed at 23:59 on the 31st still counts.
QString nextDayStart(const QString &day) { return dayStart(AddDays(day, 1)); }

// Binds four values in this order: customer, item, first moment, first moment after the end. The
// item is matched against CHNMDL, the product given out. CarryOver and DailySums share this text,
// while Movements spells out the same conditions itself, so a change here has to be made there
// too.
const QString kExchangeLines = QStringLiteral(
    " FROM TALVR_AS_DB.AS11 L JOIN TALVR_AS_DB.AS10 T"
    " ON T.CUSCDE = L.CUSCDE AND T.AS_DAT = L.AS_DAT AND T.AS_SER = L.AS_SER"
    " WHERE L.CUSCDE = ? AND L.CHNMDL = ? AND L.SURYCD LIKE 'T%' AND L.STACDE IN ('30', '40')"
    " AND T.SURYDT >= ? AND T.SURYDT < ?");

// Expects the free sum at column `first` and the paid sum right after it, the order sums() selects
// them in. toInt() yields 0 for text that is not a whole number.
Pair pairOf(const Net::DataSet &ds, int row, int first)
{
    return {ds.text(row, first).toInt(), ds.text(row, first + 1).toInt()};
}

// Both ends of the range count, and the dates are compared as YYYYMMDD values without a time part,
// unlike the exchange lines.
Pair movementSum(Net::TRequest &db, const Table &t, const Query &q, const QString &from, const QString &to)
{
    const Net::DataSet ds = db.Open(QStringLiteral("SELECT %1 FROM TALVR_AS_DB.%2 WHERE CUSCDE = ? AND PRDCDE = ? "
                                                   "AND %3 BETWEEN ? AND ?")
                                        .arg(sums(QString::fromLatin1(t.qty), QStringLiteral("FEEGBN")),
                                             QString::fromLatin1(t.name), QString::fromLatin1(t.date)),
                                    {q.customer, q.item, from, to});
    return ds.rowCount() ? pairOf(ds, 0, 0) : Pair{};
}

} // namespace

QString CellText(const Pair &p, Half half)
{
    switch (half) {
    case Half::Free: return QString::number(p.free);
    case Half::Paid: return QString::number(p.paid);
    case Half::Both: break;
    }
    // Reached by Both, and by a value outside the enumeration, so every path returns text. Free 5
    // and paid 3 show as "5 | 3".
    return QString::asprintf("%d | %d", p.free, p.paid);
}

QString StartDate(Net::TRequest &db, const QString &customer)
{
    // The only statement here whose failure is swallowed; the others let the exception reach the
    // caller. A failed lookup and a missing row therefore look the same.
    try {
        const Net::DataSet ds = db.Open(QStringLiteral("SELECT CDEKEY FROM TALVR_AS_DB.AS04 WHERE CUSCDE = ? "
                                                       "AND JOBCDE = 'A-S99' ORDER BY CDEKEY LIMIT 1"),
                                        {customer});
        return ds.rowCount() ? ds.text(0, 0).trimmed() : QString();
    } catch (const std::exception &) {
        return {}; // no start date: nothing is refused or left out by it
    }
}

// `day` itself is included, so the stock before a period is asked for with the day before its
// first. For 20250310 without a start date this is the closing stock of 2024 plus the movements
// from 20250101 to 20250310.
Pair CarryOver(Net::TRequest &db, const Query &q, const QString &day)
{
    const int year = day.left(4).toInt();
    QString from = QString::number(year) + QStringLiteral("0101");
    // Comparing as text is enough, since YYYYMMDD sorts like the dates. A start of 20250201
    // replaces 20250101, while one from an earlier year changes nothing.
    if (!q.start.isEmpty() && q.start > from)
        from = q.start;
    const Net::DataSet closing = db.Open(QStringLiteral("SELECT COALESCE(SUM(STKQTY0), 0), COALESCE(SUM(STKQTY1), 0) "
                                                        "FROM TALVR_AS_DB.AS30 WHERE CUSCDE = ? AND SUBYER = ? "
                                                        "AND PRDCDE = ?"),
                                         {q.customer, QString::number(year - 1), q.item});
    Pair stock = closing.rowCount() ? pairOf(closing, 0, 0) : Pair{};
    // With a start date after `day`, say 20250401 against 20250310, the range is empty and the
    // closing stock stands alone.
    if (from > day)
        return stock;
    // Each half is reckoned on its own and may go below zero; nothing is clamped or shifted
    // between free and paid.
    stock += movementSum(db, kReceipts, q, from, day);
    stock -= movementSum(db, kIssues, q, from, day);
    const Net::DataSet x = db.Open(QStringLiteral("SELECT ") + sums(QStringLiteral("L.PARTQY"), QStringLiteral("L.FEEGBN"))
                                       + kExchangeLines,
                                   {q.customer, q.item, dayStart(from), nextDayStart(day)});
    if (x.rowCount())
        stock -= pairOf(x, 0, 0);
    return stock;
}

// Only days with rows get an entry. The keys must be the same YYYYMMDD text that CalendarDays
// returns, because Daily looks the sums up by it.
QHash<QString, Pair> DailySums(Net::TRequest &db, const Query &q, Kind kind)
{
    Net::DataSet ds;
    if (kind == Kind::Exchange) {
        // SURYDT carries a time, so it is cut down to the day before grouping; otherwise each
        // completion time would form its own group.
        ds = db.Open(QStringLiteral("SELECT DATE_FORMAT(T.SURYDT, '%Y%m%d') AS D, ")
                         + sums(QStringLiteral("L.PARTQY"), QStringLiteral("L.FEEGBN")) + kExchangeLines
                         + QStringLiteral(" GROUP BY D"),
                     {q.customer, q.item, dayStart(q.from), nextDayStart(q.to)});
    } else {
        const Table &t = kind == Kind::Receipt ? kReceipts : kind == Kind::Issue ? kIssues : kMoves;
        ds = db.Open(QStringLiteral("SELECT %3, %1 FROM TALVR_AS_DB.%2 WHERE CUSCDE = ? AND PRDCDE = ? "
                                    "AND %3 BETWEEN ? AND ? GROUP BY %3")
                         .arg(sums(QString::fromLatin1(t.qty), QStringLiteral("FEEGBN")), QString::fromLatin1(t.name),
                              QString::fromLatin1(t.date)),
                     {q.customer, q.item, q.from, q.to});
    }
    QHash<QString, Pair> out;
    out.reserve(ds.rowCount());
    // Grouping by day makes the keys unique, so no insert overwrites an earlier sum. Column 0 is
    // the day, and the pair starts at column 1.
    for (int r = 0; r < ds.rowCount(); ++r)
        out.insert(ds.text(r, 0), pairOf(ds, r, 1));
    return out;
}

QList<QPair<QString, QString>> CalendarDays(Net::TRequest &db, const Query &q)
{
    // The order is needed: Daily carries the stock from one entry to the next. It also looks up
    // sums only for the days returned here.
    const Net::DataSet ds = db.Open(QStringLiteral("SELECT CALDAT, KSYOIL FROM J107 WHERE CALDAT BETWEEN ? AND ? "
                                                   "ORDER BY CALDAT"),
                                    {q.from, q.to});
    QList<QPair<QString, QString>> days;
    days.reserve(ds.rowCount());
    for (int r = 0; r < ds.rowCount(); ++r)
        days.append({ds.text(r, 0), ds.text(r, 1)});
    return days;
}

namespace {

// The stock after a row: receipts add, issues and exchange issues take away.
Pair after(const Row &r)
{
    // r.move is left out on purpose of the sum: a move passes goods between agencies, so the
    // customer's stock stays the same.
    Pair s = r.prev;
    s += r.in;
    s -= r.out;
    s -= r.exchange;
    return s;
}

// prev and stock are not added up, since they are levels and not quantities. totalsRow sets the
// first and after() works out the second.
void addTo(Row &totals, const Row &r)
{
    totals.in += r.in;
    totals.out += r.out;
    totals.exchange += r.exchange;
    totals.move += r.move;
}

Row totalsRow(const Pair &carry)
{
    Row t;
    t.label = QStringLiteral(" <<합계>>");
    t.prev = carry;
    return t;
}

} // namespace

// The stock after one day is the previous stock of the next. With a carry-over of 10 | 2, receipts
// of 5 | 0 and issues of 3 | 1, the day ends at 12 | 1 and the next begins there.
Result Daily(const QList<QPair<QString, QString>> &days, const Pair &carry, const QHash<QString, Pair> sums[4])
{
    Result res;
    res.totals = totalsRow(carry);
    Pair stock = carry;
    for (const auto &[date, weekday] : days) {
        Row r;
        r.date = date;
        r.label = date + QLatin1Char('(') + weekday + QLatin1Char(')');
        r.prev = stock;
        // value() returns a zero pair for a day without an entry, so quiet days need no special
        // case.
        r.in = sums[0].value(date);
        r.out = sums[1].value(date);
        r.exchange = sums[2].value(date);
        r.move = sums[3].value(date);
        r.stock = after(r);
        stock = r.stock;
        // Must come before the row is moved into the list, which leaves its strings unspecified.
        addTo(res.totals, r);
        // A day is listed when it moved anything, in either half.
        if (!(r.in.isZero() && r.out.isZero() && r.exchange.isZero() && r.move.isZero()))
            res.rows.push_back(std::move(r));
    }
    // Carry-over plus the summed movements equals the stock of the last day walked, so the totals
    // row closes on the same figure.
    res.totals.stock = after(res.totals);
    return res;
}

std::vector<Row> Movements(Net::TRequest &db, const Query &q)
{
    // Builds one part of the union. A null agency column turns into the literal '', and COALESCE
    // makes the name empty where the join finds no agency.
    auto plain = [](const Table &t, Kind kind, const char *issuing, const char *receiving) {
        const QString out = issuing ? QStringLiteral("A.") + QString::fromLatin1(issuing) : QStringLiteral("''");
        const QString in = receiving ? QStringLiteral("A.") + QString::fromLatin1(receiving) : QStringLiteral("''");
        // UNION ALL matches columns by position, and the loop below reads them by index 0 to 6.
        // All four parts must keep these seven columns in this order.
        return QStringLiteral("SELECT A.%2 AS D, %3 AS K, A.%4 AS S, A.FEEGBN AS F, A.%5 AS Q, "
                              "COALESCE(O.DEVNME, '') AS ONAME, COALESCE(W.DEVNME, '') AS WNAME "
                              "FROM TALVR_AS_DB.%1 A "
                              "LEFT OUTER JOIN TALVR_AS_DB.AS05 O ON O.CUSCDE = A.CUSCDE AND O.DEVCDE = %6 "
                              "LEFT OUTER JOIN TALVR_AS_DB.AS05 W ON W.CUSCDE = A.CUSCDE AND W.DEVCDE = %7 "
                              "WHERE A.CUSCDE = ? AND A.PRDCDE = ? AND A.%2 BETWEEN ? AND ?")
            .arg(QString::fromLatin1(t.name), QString::fromLatin1(t.date), QString::number(int(kind)),
                 QString::fromLatin1(t.serial), QString::fromLatin1(t.qty), out, in);
    };
    // The literal 3 has to stay equal to Kind::Exchange. Although the ticket is outer joined, the
    // conditions on T.SURYDT drop lines without a ticket, so the same lines count as in
    // kExchangeLines.
    const QString exchange = QStringLiteral(
        "SELECT DATE_FORMAT(T.SURYDT, '%Y%m%d') AS D, 3 AS K, L.AS_SER AS S, L.FEEGBN AS F, L.PARTQY AS Q, "
        "COALESCE(O.DEVNME, '') AS ONAME, '' AS WNAME "
        "FROM TALVR_AS_DB.AS11 L LEFT OUTER JOIN TALVR_AS_DB.AS10 T "
        "ON T.CUSCDE = L.CUSCDE AND T.AS_DAT = L.AS_DAT AND T.AS_SER = L.AS_SER "
        "LEFT OUTER JOIN TALVR_AS_DB.AS05 O ON O.CUSCDE = L.CUSCDE AND O.DEVCDE = T.YIGCDE "
        "WHERE L.CUSCDE = ? AND L.CHNMDL = ? AND L.SURYCD LIKE 'T%' AND L.STACDE IN ('30', '40') "
        "AND T.SURYDT >= ? AND T.SURYDT < ?");
    // UNION ALL keeps identical rows: two equal issues on one day are two movements, and a plain
    // UNION would lose one. The ORDER BY applies to the whole union.
    const QString sql = plain(kReceipts, Kind::Receipt, nullptr, "DEVCDE") + QStringLiteral(" UNION ALL ")
                        + plain(kIssues, Kind::Issue, "DEVCDE", nullptr) + QStringLiteral(" UNION ALL ") + exchange
                        + QStringLiteral(" UNION ALL ") + plain(kMoves, Kind::Move, "OUTDEV", "WIPDEV")
                        + QStringLiteral(" ORDER BY D, K");
    const QVariantList range{q.customer, q.item, q.from, q.to};
    QVariantList params = range;
    // Sixteen values, four per part, in the order the parts are joined: receipts, issues,
    // exchanges, moves. Only the third group takes date-time bounds.
    params << range << QVariantList{q.customer, q.item, dayStart(q.from), nextDayStart(q.to)} << range;
    const Net::DataSet ds = db.Open(sql, params);
    std::vector<Row> rows;
    rows.reserve(ds.rowCount());
    for (int i = 0; i < ds.rowCount(); ++i) {
        Row r;
        r.date = ds.text(i, 0);
        r.label = r.date;
        r.kind = Kind(ds.text(i, 1).toInt());
        r.serial = ds.text(i, 2);
        r.fee = ds.text(i, 3);
        const int qty = ds.text(i, 4).toInt();
        // The same split as in sums(), so both tabs arrive at the same halves: quantity 4 with fee
        // "0" is 4 | 0, with any other fee 0 | 4.
        const Pair p = r.fee == QLatin1String("0") ? Pair{qty, 0} : Pair{0, qty};
        switch (r.kind) {
        case Kind::Receipt: r.in = p; break;
        case Kind::Issue: r.out = p; break;
        case Kind::Exchange: r.exchange = p; break;
        case Kind::Move: r.move = p; break;
        }
        r.issuing = ds.text(i, 5);
        r.receiving = ds.text(i, 6);
        rows.push_back(std::move(r));
    }
    return rows;
}

Result Detail(std::vector<Row> movements, const Pair &carry)
{
    Result res;
    res.totals = totalsRow(carry);
    Pair stock = carry;
    // Rows are filled in place and in the order given, so the caller must pass them sorted by
    // date. They are handed to the result only after the walk.
    for (Row &r : movements) {
        r.prev = stock;
        r.stock = after(r);
        stock = r.stock;
        addTo(res.totals, r);
    }
    res.rows = std::move(movements);
    res.totals.stock = after(res.totals);
    return res;
}

} // namespace AsStockHistory
