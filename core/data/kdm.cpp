/*
 * Configures three connections from one client configuration and runs the helpers' statements and
 * server procedures on the first of them, db. Two query objects sit on db: the shared working
 * dataset, and a second one for the waybill check, which may need two results open together.
 * Waybill numbers pass from a server procedure through a retry loop to the formatter. Lookups and
 * numbering turn an exception into a fallback value, while the print flags, the password hash and
 * the waybill check let it reach the caller.
 */
#include "core/data/kdm.h"

#include "core/data/session.h"
#include "platform/text/codepage.h"
#include "core/util/dateformat.h"
#include "platform/net/clientconfig.h"
#include "platform/net/credentials.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"

#include <algorithm>

#include <QDateTime>
#include <QThread>
#include <QTimer>
#include <openssl/evp.h>

TfKDM *fKDM = nullptr;

namespace {

// Gives a connection its settings; the three differ only in the time-out passed in. SetHost can
// replace the host and port later.
void configure(Net::TRequest *r, int timeOut, const Net::ClientConfig &cfg)
{
    r->setPort(13025);
    r->setApplicationName(QStringLiteral("MerakoSoft"));
    r->setPingInterval(30);
    r->setCompression(false);
    r->setTimeOut(timeOut);
    r->setHost(cfg.host);
    // The host is assigned either way, but without a loaded configuration the password and
    // fingerprint keep whatever the request object already holds.
    if (cfg.loaded) {
        r->setPassword(cfg.password);
        r->setFingerprint(cfg.fingerprint);
    }
}

} // namespace

// The requests come first because both query objects are built on db. The requests and the timer
// are children of this object, so Qt deletes them with it. The timer gets its interval but is not
// started here.
TfKDM::TfKDM(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("fKDM"));
    FormatSettings.DateSeparator = QLatin1Char('-');
    FormatSettings.ShortDateFormat = QStringLiteral("yyyy-mm-dd");

    const Net::ClientConfig cfg = Net::loadClientConfig();
    db = new Net::TRequest(this);
    db->setObjectName(QStringLiteral("db"));
    configure(db, 1200, cfg);
    db_lock = new Net::TRequest(this);
    db_lock->setObjectName(QStringLiteral("db_lock"));
    configure(db_lock, 600, cfg);
    Transdb = new Net::TRequest(this);
    Transdb->setObjectName(QStringLiteral("Transdb"));
    configure(Transdb, 5, cfg);

    comquery = std::make_unique<Net::TQueryMan>(db);
    qry = std::make_unique<Net::TQueryMan>(db);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    // Published last, so code reaching the module through fKDM finds the connections and queries
    // already built.
    fKDM = this;
}

TfKDM::~TfKDM()
{
    // The queries were built on db, which lives until the QObject base deletes its children, so
    // they are released while it still exists.
    comquery.reset();
    qry.reset();
    // Cleared only when it still names this object; a module created later keeps its own entry.
    if (fKDM == this)
        fKDM = nullptr;
}

void TfKDM::SetHost(const QString &host, int port)
{
    for (Net::TRequest *r : {db, db_lock, Transdb}) {
        r->setHost(host);
        r->setPort(port);
    }
}

Net::ProcResult TfKDM::CallProc(const QString &name, const QVariantList &args, const QStringList &outNames)
{
    return db->CallProc(name, args, outNames);
}

QString TfKDM::GetServerTime(const QString &pattern)
{
    try {
        comquery->setSQL(QStringLiteral("select now()"));
        comquery->Open();
        if (comquery->IsEmpty())
            return {};
        // The pattern must match the whole text. An answer in another shape, such as one with
        // fractional seconds, is invalid and gives an empty result instead of a wrong time.
        const QDateTime now = QDateTime::fromString(comquery->Fields(0).AsString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        comquery->Close();
        if (!now.isValid())
            return {};
        return FormatDateTime(pattern, now);
    } catch (const std::exception &) {
        return {};
    }
}

void TfKDM::WriteErrLog(const QString &localAddress, const QString &where, const QString &what)
{
    // Place and message are stored as one text: "Login" and "refused" become "Login:refused".
    WriteErrLog(*db, Session.UserId, localAddress, where + QLatin1Char(':') + what);
}

// The user id goes into SVRIPP, the text into CURLOG and the local address into DNSIPP. The time
// is taken from the server's clock, as 14 digits, so a wrong clock on the client does not disturb
// the order of the log.
void TfKDM::WriteErrLog(Net::TRequest &db, const QString &userId, const QString &localAddress, const QString &text)
{
    try {
        db.Exec(QStringLiteral("INSERT INTO ERRLOG (LOGTIM, SVRIPP, CURLOG, DNSIPP) "
                               "VALUES (DATE_FORMAT(NOW(), '%Y%m%d%H%i%s'), ?, ?, ?)"),
                {userId, text, localAddress});
    } catch (const std::exception &) {
        // the usage log never reports its own failure
    }
}

namespace {

// Binds positional values to a statement of the screens ("?" markers).
Net::DataSet openWith(Net::TRequest *db, Net::TQueryMan &q, const QString &sql, const QVariantList &params)
{
    // Without values the statement runs on the shared query, and the data is taken out before
    // Close. With values it goes straight to the connection, which binds them to the markers in
    // order and leaves the shared query alone.
    if (params.isEmpty()) {
        q.setSQL(sql);
        q.Open();
        Net::DataSet data = q.Data();
        q.Close();
        return data;
    }
    return db->Open(sql, params);
}

} // namespace

// Answers the first column of the first row. No row, NULL and blank text give 1; text that is no
// number and a failed statement give -1. A caller cannot tell these from a stored 1 or -1.
int TfKDM::GetSqlInt(const QString &sql, const QVariantList &params)
{
    try {
        const Net::DataSet data = openWith(db, *comquery, sql, params);
        if (data.rowCount() == 0 || data.columnCount() == 0 || data.isNull(0, 0))
            return 1;
        const QString text = data.text(0, 0).trimmed();
        if (text.isEmpty())
            return 1;
        bool ok = false;
        const int v = text.toInt(&ok);
        if (ok)
            return v;
        // Reached when the text is no plain integer: "17.00" gives 17 and "17.50" rounds to 18,
        // while "abc" fails here too and gives -1.
        const double d = text.toDouble(&ok); // a decimal sum such as "17.00"
        return ok ? int(qRound64(d)) : -1;
    } catch (const std::exception &) {
        return -1;
    }
}

// No row and a failed statement both answer an empty text, so the caller cannot tell one from the
// other.
QString TfKDM::GetSqlStr(const QString &sql, const QVariantList &params)
{
    try {
        const Net::DataSet data = openWith(db, *comquery, sql, params);
        if (data.rowCount() == 0 || data.columnCount() == 0)
            return {};
        return data.text(0, 0);
    } catch (const std::exception &) {
        return {};
    }
}

TLookupSql TfKDM::GetCustomerSql() const
{
    TLookupSql sql(QStringLiteral("Select SABUNN[거래처코드], CMPNME[거래처명] from I101 WHERE  SABUNN <> '' "));
    if (Session.AgencyDept == QLatin1String("701")) {
        // The base text already has a WHERE condition and ends in a space, so this can be appended
        // directly. The company code is bound by name and must use the same name as the marker.
        sql.Text += QStringLiteral("AND BIZSAB = :BIZSAB ");
        sql.Bind(QStringLiteral("BIZSAB"), Session.CompanyCode);
    }
    return sql;
}

// The column name is placed in the statement text because an identifier cannot be bound; both
// callers pass a fixed literal. Only an exact "Y" counts as set, so a customer without a row
// answers false.
bool TfKDM::printFlag(const char *column, const QString &customerCode)
{
    comquery->setSQL(QStringLiteral("SELECT %1 FROM L003 WHERE CUSCDE = :CUSCDE").arg(QLatin1String(column)));
    comquery->setParam(QStringLiteral("CUSCDE"), customerCode);
    comquery->Open();
    const bool flag = !comquery->IsEmpty() && comquery->Fields(0).AsString() == QLatin1String("Y");
    comquery->Close();
    return flag;
}

bool TfKDM::IsPrnJum(const QString &customerCode) { return printFlag("PRNJUM", customerCode); }

bool TfKDM::IsPrnAdd(const QString &customerCode) { return printFlag("PRNADD", customerCode); }

int TfKDM::GetNextAdmSer(const QString &customerCode, const QString &date, int count)
{
    try {
        // A count below 1 is sent as 1. With a count of 3 and an answer of 41, the caller owns 41,
        // 42 and 43.
        const Net::ProcResult r = CallProc(QStringLiteral("tv_next_admser"),
                                           {customerCode, date, QString::number(std::max(count, 1))},
                                           {QStringLiteral("sernum")});
        // A refused call counts as 0, and a serial of 0 or less is answered as 1.
        const int first = r.ok ? r.value(QStringLiteral("sernum")).toInt() : 0;
        return first > 0 ? first : 1;
    } catch (const std::exception &) {
        return 1;
    }
}

// The try block encloses the whole loop, so an exception ends the search at once; only a call that
// returns without a usable number is repeated.
QString TfKDM::FindMaxChhSerial(const QString &customerCode, const QString &date)
{
    try {
        const QVariantList args{customerCode, date};
        const QStringList outs{QStringLiteral("sernum")};
        // A call that fails, or issues no batch (0), is asked once more at once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const Net::ProcResult r = CallProc(QStringLiteral("gm_MaxChh_Find2"), args, outs);
            const QString sernum = r.value(QStringLiteral("sernum")).toString();
            // The number is converted just for this test. The caller receives the server's own
            // text, with any leading zeros kept.
            if (r.ok && sernum.toLongLong() > 0)
                return sernum;
        }
    } catch (const std::exception &) {
    }
    return {};
}

// Asks for a waybill serial at most twice. The prefix and the issued kind are written only on
// success, so callers set them beforehand. Exceptions pass through to the two public methods,
// which turn them into an empty text.
bool TfKDM::nextWaybill(const QString &kind, int count, qint64 *serial, qint64 *prefix, QString *issuedKind)
{
    const QVariantList args{kind, QString::number(count)};
    const QStringList outs{QStringLiteral("sernum"), QStringLiteral("fixnum"), QStringLiteral("takcde")};
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The pause comes only before the second attempt and blocks the calling thread for that
        // time.
        if (attempt > 0)
            QThread::msleep(100);
        const Net::ProcResult r = CallProc(QStringLiteral("gm_LastSongJangNumber"), args, outs);
        *serial = r.ok ? r.value(QStringLiteral("sernum")).toLongLong() : 0;
        // A refused call was stored as 0 just above, so this one test covers both a refusal and an
        // answer without a number.
        if (*serial != 0) {
            *prefix = r.value(QStringLiteral("fixnum")).toLongLong();
            *issuedKind = r.value(QStringLiteral("takcde")).toString();
            return true;
        }
    }
    return false;
}

QString TfKDM::GetNextWaybillNo(const QString &kind, int count)
{
    try {
        qint64 serial = 0, prefix = 0;
        QString issued;
        if (!nextWaybill(kind, count, &serial, &prefix, &issued))
            return {};
        // The layout follows the kind the server reports as issued, not the kind asked for.
        return FormatWaybillNo(issued, prefix, serial);
    } catch (const std::exception &) {
        return {};
    }
}

QString TfKDM::GetNextWaybillNoCached(const QString &kind, int count, QString &result, int &serial, int &prefix)
{
    // A serial or prefix other than 0 means a number was drawn earlier: it is formatted again
    // without a server call, and count is ignored. The caller passes both as 0 to draw a new one.
    if (serial != 0 || prefix != 0) {
        result = FormatWaybillNo(kind, prefix, serial);
        return result;
    }
    try {
        qint64 s = 0, p = 0;
        QString issued;
        const bool ok = nextWaybill(kind, count, &s, &p, &issued);
        // When no number was issued both are still 0, so the next call asks the server again.
        serial = int(s);
        prefix = int(p);
        result = ok ? FormatWaybillNo(issued, p, s) : QString();
    } catch (const std::exception &) {
        // Zeroing the pair after an exception keeps the next call from formatting a leftover value
        // as a drawn number.
        result.clear();
        serial = 0;
        prefix = 0;
    }
    return result;
}

QString TfKDM::FindOrderDuplicate(const QString &orderNo, const QString &tel, const QString &waybill,
                                  const QString &result)
{
    try {
        const Net::ProcResult r = CallProc(QStringLiteral("gm_ordjngbok"), {orderNo, tel, waybill},
                                           {QStringLiteral("BACODE")});
        if (!r.ok)
            return result;
        // An accepted call answers the label as the server gave it, which is empty when there is
        // no duplicate.
        return r.value(QStringLiteral("BACODE")).toString();
    } catch (const std::exception &) {
        // A server that refused the call answers the caller's marker, so it is
        // never read as "no duplicate"; after a lost connection the answer is
        // empty and the caller sees db->Connected() false.
        return db && db->Connected() ? result : QString();
    }
}

QString TfKDM::MySqlPassword(const QString &text)
{
    // The password travels as a bound value, never in the statement text.
    comquery->setSQL(QStringLiteral("SELECT PASSWORD(:PASS) AS PMSS"));
    comquery->setParam(QStringLiteral("PASS"), text);
    comquery->Open();
    const QString hash = comquery->IsEmpty() ? QString() : comquery->FieldByName(QStringLiteral("PMSS")).AsString();
    comquery->Close();
    // The shared query outlives this call, so the password is replaced by an empty value once the
    // hash has been read.
    comquery->setParam(QStringLiteral("PASS"), QVariant());
    return hash;
}

QString TfKDM::Sha256Hex(const QString &text) { return Net::PasswordDigest(text); }

// A waybill is refused only if its row names another seller whose PYOGUM is "N". An unknown
// waybill, a row without a seller and a seller missing from I101 all leave it usable.
bool TfKDM::IsWaybillUsable(const QString &waybill, const QString &sellerCode)
{
    // The column to search is filled in later, so one statement serves both lookups. The left join
    // keeps the L222 row even when no I101 row matches.
    const QString select = QStringLiteral(
        "SELECT A.PANCDE, A.NEWSAB, B.PYOGUM FROM L222 A "
        "LEFT JOIN I101 B ON B.SABUNN = A.PANCDE AND A.PANCDE <> '' WHERE A.%1 = :CODE LIMIT 1");
    comquery->setSQL(select.arg(QStringLiteral("BACODE")));
    comquery->setParam(QStringLiteral("CODE"), waybill);
    comquery->Open();
    // Points at the result that decides. It moves to the second query when the first row names a
    // successor in NEWSAB; if that successor does not exist, the result is empty and the waybill
    // stays usable.
    Net::TQueryMan *row = comquery.get();
    if (!comquery->IsEmpty()) {
        const QString newsab = comquery->FieldByName(QStringLiteral("NEWSAB")).AsString();
        if (!newsab.isEmpty()) {
            qry->setSQL(select.arg(QStringLiteral("MATCDE")));
            qry->setParam(QStringLiteral("CODE"), newsab);
            qry->Open();
            row = qry.get();
        }
    }
    bool usable = true;
    if (!row->IsEmpty()) {
        const QString pancde = row->FieldByName(QStringLiteral("PANCDE")).AsString();
        const QString pyogum = row->FieldByName(QStringLiteral("PYOGUM")).AsString();
        // With PANCDE "A" and seller "B", a PYOGUM of "N" gives false and "Y" gives true; for
        // seller "A" the answer is true in both cases.
        usable = !(!pancde.isEmpty() && pancde != sellerCode && pyogum == QLatin1String("N"));
    }
    comquery->Close();
    qry->Close();
    return usable;
}
