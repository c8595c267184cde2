#pragma once
// The stock history of one item of the after-service parts stock: the stock
// carried over to a day, the movements of a period summed per day or listed
// one by one, and the running stock down the rows. Every figure is a pair of
// free and paid stock. Statements run on the given connection and throw
// Net::NetError when the server refuses them.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <vector>

namespace Net {
class TRequest;
}

namespace AsStockHistory {

struct Pair {
    int free = 0;
    int paid = 0;
    Pair &operator+=(const Pair &o)
    {
        free += o.free;
        paid += o.paid;
        return *this;
    }
    Pair &operator-=(const Pair &o)
    {
        free -= o.free;
        paid -= o.paid;
        return *this;
    }
    bool isZero() const { return free == 0 && paid == 0; }
    bool operator==(const Pair &) const = default;
};

// The kinds of movement, in the order the detail lists them on one day.
enum class Kind : std::uint8_t { Receipt = 1, Issue = 2, Exchange = 3, Move = 4 };

// Which half a cell shows.
enum class Half : std::uint8_t { Free, Paid, Both };
QString CellText(const Pair &p, Half half);

// What one search asks: the stock customer, the stock-keeping start date
// ("" for none), the item and the period YYYYMMDD (both ends included).
struct Query {
    QString customer;
    QString start;
    QString item;
    QString from;
    QString to;
};

// The stock-keeping start date of the customer (A-S99), "" when there is none.
QString StartDate(Net::TRequest &db, const QString &customer);
// The stock at the end of `day`: the closing stock of the year before plus
// receipts less issues and exchange issues from January 1 through the day
// (none before the start date); moves never count.
Pair CarryOver(Net::TRequest &db, const Query &q, const QString &day);

// One row of either tab: previous stock, the four movements, the stock after.
struct Row {
    QString date;   // YYYYMMDD
    QString label;  // the daily tab's "YYYYMMDD(weekday)"
    Kind kind = Kind::Receipt;
    QString serial;
    QString fee;    // "0" free, anything else paid
    QString issuing, receiving; // agency names
    Pair prev, in, out, exchange, move, stock;
};
struct Result {
    std::vector<Row> rows;
    Row totals;
};

// The per-day sums of one kind over the query's period (date -> pair).
QHash<QString, Pair> DailySums(Net::TRequest &db, const Query &q, Kind kind);
// The days of the calendar in the period: (date, weekday name).
QList<QPair<QString, QString>> CalendarDays(Net::TRequest &db, const Query &q);
// Walks the calendar days from the carry-over with the four kinds' sums
// (indexed by Kind - 1); a day is listed when any of its figures is not 0.
Result Daily(const QList<QPair<QString, QString>> &days, const Pair &carry, const QHash<QString, Pair> sums[4]);

// Every movement of the period, by date and then kind, each with its
// quantity in the half of its fee kind.
std::vector<Row> Movements(Net::TRequest &db, const Query &q);
// Walks the movements from the carry-over.
Result Detail(std::vector<Row> movements, const Pair &carry);

} // namespace AsStockHistory
