#pragma once
// TfKDM: the main client's data module. It owns the three middleware
// connections (db for every statement, db_lock as a reachability probe,
// Transdb unused but configured) and the helpers every screen calls: server
// time, usage log, first-column lookups, numbering through the server
// procedures, waybill texts, password hash and rule, small text helpers.
// Each helper's result on failure (empty, 1, -1, False) is part of its
// contract; those documented as raising let NetError through.
// Main thread only; the helpers share comquery, so they must not nest.
#include "core/framework/lookupsql.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class QTimer;

namespace Net {
class TRequest;
class TQueryMan;
struct ProcResult;
} // namespace Net

class TfKDM : public QObject {
    Q_OBJECT
public:
    explicit TfKDM(QObject *parent = nullptr);
    ~TfKDM() override;

    Net::TRequest *db = nullptr;
    Net::TRequest *db_lock = nullptr;
    Net::TRequest *Transdb = nullptr;
    std::unique_ptr<Net::TQueryMan> comquery; // on db: the working dataset of the helpers
    std::unique_ptr<Net::TQueryMan> qry;      // on db: IsWaybillUsable's second dataset
    QTimer *Timer1 = nullptr;                 // 5000 ms, disabled; driven by the reconnection

    // Gives all three connections the address (and port) of the server.
    void SetHost(const QString &host, int port = 13025);

    QString GetServerTime(const QString &pattern);
    void WriteErrLog(const QString &localAddress, const QString &where, const QString &what);
    // The same usage row on any signed-in connection (the launcher's own);
    // its failure is never reported.
    static void WriteErrLog(Net::TRequest &db, const QString &userId, const QString &localAddress,
                            const QString &text);
    int GetSqlInt(const QString &sql, const QVariantList &params = {});
    QString GetSqlStr(const QString &sql, const QVariantList &params = {});
    // The customer lookup; agency users see only their own customers.
    TLookupSql GetCustomerSql() const;
    bool IsPrnJum(const QString &customerCode);
    bool IsPrnAdd(const QString &customerCode);
    // Reserves count consecutive ADMSER serials of the company and day and
    // answers the first (above the last issued and above every line in L222),
    // so concurrent callers never get the same serial; 1 on any error.
    int GetNextAdmSer(const QString &customerCode, const QString &date, int count = 1);
    QString FindMaxChhSerial(const QString &customerCode, const QString &date);
    QString GetNextWaybillNo(const QString &kind, int count = 1);
    QString GetNextWaybillNoCached(const QString &kind, int count, QString &result, int &serial, int &prefix);
    // The label of a stored order of the same number and phone (and waybill);
    // "" when none. A server error answers `result` (pass a marker), a lost
    // connection "" with db->Connected() false.
    QString FindOrderDuplicate(const QString &orderNo, const QString &tel, const QString &waybill,
                               const QString &result = {});
    QString MySqlPassword(const QString &text);
    bool IsWaybillUsable(const QString &waybill, const QString &sellerCode);

    static QString FormatWaybillNo(const QString &kind, qint64 prefix, qint64 serial);
    static QString Sha256Hex(const QString &text);
    static QString StripDateChars(const QString &text);
    static QString FormatTelNo(const QString &digits, const QString &fallback);
    static bool IsValidPassword(const QString &text);
    static QString MaskTail(const QString &text, int count);
    static QString ColIndexToLetters(int column);
    static int ColLettersToIndex(const QString &letters);

protected:
    // One call of a named server procedure on db; tests replace it to see
    // the retries.
    virtual Net::ProcResult CallProc(const QString &name, const QVariantList &args, const QStringList &outNames);

private:
    bool printFlag(const char *column, const QString &customerCode);
    bool nextWaybill(const QString &kind, int count, qint64 *serial, qint64 *prefix, QString *issuedKind);
};

// The data module of the running program (set while one exists).
extern TfKDM *fKDM;
