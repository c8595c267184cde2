#pragma once
// The status history of an order line (L117) and what every writer of it
// shares: the event row with its running number ORDSLN and the line's
// L222.CODAMT kept in the same transaction, the undo of one event number,
// the event numbers and texts, the chained-line resolver, the delivery-state
// write of a scan (L333) and the insert that falls back to an update on a
// duplicate key. Every writer of L117 goes through this unit.
//
// Failures throw Net::NetError (a statement the server refused, a lost link)
// or StatusHistory::Error (the running number could not be drawn); the
// caller rolls its step back and shows its own message.
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <stdexcept>

namespace Net {
class TRequest;
class DataSet;
}

namespace StatusHistory {

// Event numbers (JNGNUM) with the texts (JNGCDE) written with them.
namespace Event {
inline constexpr const char *Receiving = "05";          // "입고", receiving batch
inline constexpr const char *RegionalLoading = "06";    // "지방상차"
inline constexpr const char *RegionalUnloading = "10";  // "지방하차"
inline constexpr const char *DeliveryStart = "18";      // "배송출발"
inline constexpr const char *DeliveryComplete = "19";   // "배송완료"
inline constexpr const char *OrderCancelled = "21";     // "주문취소"
} // namespace Event

namespace Text {
inline const QString Receiving = QStringLiteral("입고");
inline const QString RegionalLoading = QStringLiteral("지방상차");
inline const QString RegionalUnloading = QStringLiteral("지방하차");
inline const QString DeliveryStart = QStringLiteral("배송출발");
inline const QString DeliveryComplete = QStringLiteral("배송완료");
inline const QString OrderCancelled = QStringLiteral("주문취소");
// The channel word of POSTSA / POSTTE where no person is named.
inline const QString ByScan = QStringLiteral("스캔입력");
inline const QString ByBatch = QStringLiteral("일괄등록");
} // namespace Text

// One L117 row; ORDSLN is drawn by the writer.
struct Row {
    QString OrdCde, MatCde, BaCode;
    QString JngNum, JngCde, JngDat, JngTim;
    QString PostNm, PostSa, PostTe;
    QString RevMan, SabUnn, NooCde, MiiNum, JngSaa;
};

// The number of the event could not be drawn: a second concurrent writer
// took it again after the one retry.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The writer of L117 on a connection. It runs inside the caller's open
// transaction, or in a short one of its own when none is open.
class Writer {
public:
    explicit Writer(Net::TRequest *db) : m_db(db) {}
    virtual ~Writer() = default;
    void SetConnection(Net::TRequest *db) { m_db = db; }

    // Appends the row with ORDSLN = the line's highest + 1 (1 for the first)
    // and sets the line's L222.CODAMT to it; answers the number written. A
    // duplicate number (another writer of the line came first) is drawn once
    // more; a second duplicate throws Error. A deadlock or lock time-out has
    // rolled the caller's whole transaction back: it is thrown, never retried.
    int Append(const Row &row);
    // The same, for a caller that holds an open transaction on the writer's
    // connection: it spares the round trip that asks the server whether one
    // is open, which a batch of thousands of lines feels.
    int AppendInTransaction(const Row &row) { return AppendInOpenTransaction(row); }

    // Deletes the line's rows of one event number and sets CODAMT to the
    // highest remaining ORDSLN (0 when none); answers the rows deleted.
    int Undo(const QString &ordcde, const QString &matcde, const QString &jngnum);

protected:
    // The next free number of the line: a current read (FOR UPDATE), so a
    // retry inside the same transaction sees a row committed meanwhile.
    virtual int NextNumber(const QString &ordcde, const QString &matcde);

    Net::TRequest *m_db;

private:
    int AppendInOpenTransaction(const Row &row);
};

// The line a scan works on. A line handed over to another carrier
// (L222.CHNCDE set) is carried on by the line of the same ORDCDE whose MATCDE
// is that CHNCDE; its MATCDE and BACODE are the working ones.
struct WorkingLine {
    bool Found = false;      // the scanned label has a line
    bool Chained = false;    // the working line is the chained one
    QString ScannedLabel;    // BACODE of the scanned line
    QString OrdCde, MatCde, BaCode;
};
// The working line of the scanned line (ORDCDE, MATCDE, CHNCDE, BACODE);
// a chained line that does not exist leaves the scanned line working.
WorkingLine ResolveChained(Net::TRequest *db, const QString &ordcde, const QString &matcde, const QString &chncde,
                           const QString &bacode);
// The same, reading the scanned label's line by BACODE first.
WorkingLine ResolveLabel(Net::TRequest *db, const QString &bacode);

// Writes a scan's delivery state: updates the L333 row found by `keyColumns`
// (their values in `keyValues`) with `setColumns`; when no row has that key,
// inserts `insertColumns`. Answers true when a row was updated, false when it
// was inserted. The statements bind every value; column names are the
// caller's constants.
bool UpdateElseInsert(Net::TRequest *db, const QString &table, const QStringList &keyColumns,
                      const QVariantList &keyValues, const QStringList &setColumns, const QVariantList &setValues,
                      const QStringList &insertColumns, const QVariantList &insertValues);

// Inserts a row; only a duplicate key (server error 1062) makes it run the
// update instead. Answers true when the insert went in.
bool InsertElseUpdate(Net::TRequest *db, const QString &table, const QStringList &insertColumns,
                      const QVariantList &insertValues, const QStringList &keyColumns, const QVariantList &keyValues,
                      const QStringList &setColumns, const QVariantList &setValues);

} // namespace StatusHistory
