/*
 * Answers the account operations of one client connection: sign-in, passwords, hand-off between
 * programs, sign-up and the invoice run. handle is the entry; it checks that the connection is
 * signed in where needed, renews the database link and passes the arguments to one method, which
 * sends the answer. m_bound, the signed-in user, is the state the operations share: bind and
 * resumeSession set it, and later operations act for that user rather than for an id in the
 * arguments. Database errors go through dbFailure, other errors through refuse, and outcomes such
 * as a wrong password travel as "result" in an ordinary reply.
 */
#include "server/accounts.h"
#include "server/webcall.h"

#include "platform/net/auth.h"
#include "platform/net/credentials.h"
#include "server/passwords.h"
#include "server/programgrants.h"
#include "server/server.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

namespace Server {

using Net::Wire::Value;
using Net::Wire::Writer;

namespace {

// The fifth wrong password in a row locks the user. countWrongPassword also returns this value
// when it cannot count.
constexpr int kMaxWrongPasswords = 5;
// Used from both sides: signIn turns away a password of this age, and a reset dates the new
// password back by as many days to bring that about.
constexpr int kPasswordDays = 90;
constexpr int kUnitAttempts = 10;    // runs of a unit of work that met conflicts   // a password this old must be changed
// Lifetime of a hand-off token, measured by the database's clock both when it is stored and when
// it is redeemed.
constexpr int kHandoffSeconds = 60;
constexpr int kSessionKeySeconds = 7 * 24 * 3600;   // a desk that runs for a week re-binds its links

// changePassword gives this same text for an unknown id and for a wrong password, so the answer
// does not tell which it was.
const std::string kRetype = "유저아이디와 패스워드를 정확하게 입력하여 주십시요.";
const std::string kLocked = "더 이상 로그인이 불가합니다. 관리자에게 문의해 주세요.  ";
const std::string kLockedChange = "더 이상 로그인이 불가합니다. 관리자에게 문의해 주세요. ";
const std::string kRule = "패스워드 설정 규칙이 변경되었습니다.\n영문자 + 숫자조합 10자리 이상 20 이하여야 합니다.  ";

// An integer argument is accepted where text is expected, 42 as "42". Other tags, NULL among them,
// read as empty.
std::string text(const Value &v)
{
    switch (v.tag) {
    case Net::Wire::Tag::Text: return v.s;
    case Net::Wire::Tag::Int: return std::to_string(v.i);
    default: return {};
    }
}

// A missing argument reads as empty, so the operations need no count check; each one must treat an
// empty value as not given.
std::string arg(const std::vector<Value> &a, size_t i) { return i < a.size() ? text(a[i]) : std::string(); }

Value t(const std::string &s) { return Value::text(s); }

// NULL and a column beyond the row both read as empty. Where NULL has its own meaning, as with the
// password age in signIn, the row must be looked at directly.
std::string col(const Backend::Row &r, size_t i) { return i < r.size() && r[i] ? *r[i] : std::string(); }

// Two digits for each byte, the high half first: 0x3F gives "3f", or "3F" with upper set. The cast
// to unsigned char in the loop matters, as a negative char would index outside the digits.
std::string hex(std::string_view bytes, bool upper)
{
    static const char *digits[] = {"0123456789abcdef", "0123456789ABCDEF"};
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[upper][c >> 4];
        out += digits[upper][c & 15];
    }
    return out;
}

// Gives 64 lower-case hex digits. Session keys and hand-off tokens are stored and looked up in
// this form; the plain value goes only to the client.
std::string sha256Hex(std::string_view s)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(s.data(), s.size(), md, &len, EVP_sha256(), nullptr);
    return hex(std::string_view(reinterpret_cast<char *>(md), len), false);
}

bool validPassword(const std::string &utf8)
{
    return Net::IsValidPassword(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
}

// Removes dashes and nothing else, "123-45-67890" to "1234567890"; digitsOf below drops every
// character that is not a digit.
std::string withoutDashes(std::string s)
{
    std::erase(s, '-');
    return s;
}

std::string digitsOf(const std::string &s)
{
    std::string out;
    for (char c : s)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

} // namespace

// The answer of an operation: key/value pairs.
class Accounts::Reply {
public:
    // Pairs go out in the order they were added, and a key added twice is sent twice. The returned
    // reference lets calls be chained up to send.
    Reply &add(const std::string &key, const std::string &value)
    {
        m_pairs.emplace_back(key, value);
        return *this;
    }
    // Writes the number of pairs and then each key with its value, as one Ok message. An operation
    // sends one reply, so a path that has sent must return at once.
    void send(Net::Wire::Channel &ch) const
    {
        Writer w;
        w.varint(m_pairs.size());
        for (const auto &[k, v] : m_pairs) {
            w.str(k);
            w.value(Value::text(v));
        }
        ch.send(Net::Wire::Op::Ok, w.data());
    }

private:
    std::vector<std::pair<std::string, std::string>> m_pairs;
};

Accounts::Accounts(Server &server, Net::Wire::Channel &ch, const std::string &peer)
    : m_server(server), m_ch(ch), m_peer(peer)
{
}

// Lists what a connection may ask for before sign-in. An operation that relies on m_bound must
// stay out of this list, or it would run for an empty user id.
bool Accounts::allowedUnbound(std::string_view name)
{
    static constexpr std::string_view names[] = {"SignIn", "ChangePassword", "RedeemHandoff", "ResumeSession",
                                                 "ServerTime", "UpdateList", "SignUpCompany", "SignUpIdFree",
                                                 "SignUp"};
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

void Accounts::handle(std::string_view name, const Args &a)
{
    // This stands before ensureLink so that a refused request costs no database work. An unknown
    // name gets this same answer until the connection is signed in.
    if (m_bound.empty() && !allowedUnbound(name)) return refuse("NetServer: sign in first");
    if (!ensureLink()) return dbFailure();
    if (name == "SignIn") return signIn(a);
    if (name == "ChangePassword") return changePassword(a);
    if (name == "SetPassword") return setPassword(a, false);
    if (name == "ResetPassword") return setPassword(a, true);
    if (name == "ArmHandoff") return armHandoff();
    if (name == "RedeemHandoff") return redeemHandoff(a);
    if (name == "ResumeSession") return resumeSession(a);
    if (name == "CheckPassword") return checkPassword(a);
    if (name == "ServerTime") return serverTime();
    if (name == "UpdateList") return updateList();
    if (name == "SignUpCompany") return signUpCompany(a);
    if (name == "SignUpIdFree") return signUpIdFree(a);
    if (name == "SignUp") return signUp(a);
    if (name == "InvoiceRun") return invoiceRun(a);
    refuse("NetServer: unknown operation " + std::string(name));
}

bool Accounts::ensureLink()
{
    // A link the database dropped (a restart, KILL, its idle time-out) is
    // renewed before the operation runs on it.
    if (m_auth.connected() && m_auth.linkStands()) return true;
    // The link was opened but no longer stands. After dbFailure has closed it, connected is false
    // and the full connect below runs instead.
    if (m_auth.connected()) return m_auth.reconnect();
    const Config &c = m_server.config();
    return m_auth.connect(c, c.authDbUser, c.authDbPassword, "TALVRDB");
}

void Accounts::dbFailure()
{
    m_server.log().write("operation of " + (m_bound.empty() ? std::string("(not signed in)") : m_bound) + " from "
                         + m_peer + " failed: " + m_auth.error());
    // The log line and the answer both need the error's code and text, so they come before the
    // link is closed.
    sendError(m_ch, m_auth.errorCode(), "NetServer: " + m_auth.error());
    if (Backend::lostLink(m_auth.errorCode())) m_auth.close();   // reconnects next time
}

// Code 0 marks a refusal by the server itself; dbFailure sends the database's own code.
void Accounts::refuse(const std::string &message) { sendError(m_ch, 0, message); }

// --- passwords ---------------------------------------------------------------

bool Accounts::legacyHash(const std::string &password, std::string &out)
{
    // The older hash is computed by the database's own PASSWORD function, so this needs a working
    // link. False means that the query failed, which callers must keep apart from a wrong
    // password.
    std::vector<Row> rows;
    if (!m_auth.select("SELECT PASSWORD(?)", {t(password)}, rows)) return false;
    out = rows.empty() ? std::string() : col(rows[0], 0);
    return true;
}

// Compares a password with the stored value in whichever form it has. Wrapped forms are verified
// against the digest or the older hash they enclose; bare forms are compared directly and, on a
// match, replaced by their wrapped form. Failed means that no comparison could be made. The table
// and column names become part of the SQL text and must be constants of the program, while the key
// and the hashes are bound as parameters.
Passwords::Verdict Accounts::matches(const std::string &stored, const std::string &password, const char *table,
                                     const char *keyColumn, const std::string &key)
{
    using Passwords::Form;
    using Passwords::Verdict;
    std::string legacy;
    bool ok = false;
    const Form form = Passwords::formOf(stored);
    switch (form) {
    case Form::Wrapped: return Passwords::verifyWrapped(stored, Passwords::digest(password));
    case Form::WrappedLegacy:
        if (!legacyHash(password, legacy)) return Verdict::Failed;
        return Passwords::verifyWrapped(stored, legacy);
    case Form::Digest: {
        // Hex digits may be stored in either case, so the stored value is lowered before it is
        // compared with the digest.
        std::string lower = stored;
        for (char &c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        ok = lower == Passwords::digest(password);
        break;
    }
    case Form::LegacyDigest:
        if (!legacyHash(password, legacy)) return Verdict::Failed;
        ok = legacy == stored;
        break;
    default: return Verdict::Mismatch;
    }
    if (ok) {
        // A row written after the start in the older form: wrap it now.
        const std::string wrapped = Passwords::wrapStored(stored);
        // The condition on the old NEWPASS keeps a password that was changed meanwhile from being
        // overwritten. The result is not looked at: the match stands, and a row left as it was is
        // wrapped at a later check.
        if (!wrapped.empty() && wrapped != stored)
            m_auth.run(std::string("UPDATE ") + table + " SET NEWPASS = ? WHERE " + keyColumn + " = ? AND NEWPASS = ?",
                       {t(wrapped), t(key), t(stored)});
    }
    return ok ? Verdict::Match : Verdict::Mismatch;
}

void Accounts::checkFailed(const std::string &userId)
{
    // Not a wrong password: nothing is counted.
    m_server.log().write("password of " + userId + " from " + m_peer
                         + " could not be checked (no memory for Argon2id, or the database failed)");
    refuse("NetServer: the password cannot be checked now; try again");
}

bool Accounts::storeHash(const std::string &userId, const std::string &password, int ageDays)
{
    // The digest is wrapped, not the password itself, because matches verifies the Wrapped form
    // against the digest.
    const std::string wrapped = Passwords::wrap(Passwords::digest(password), false);
    // An empty result means that the hash could not be computed. The reason is put into m_auth
    // because callers answer a false with dbFailure, which reports the error from there.
    if (wrapped.empty()) {
        m_auth.fail(0, "cannot compute the password hash");
        return false;
    }
    // A new password lifts a lock and starts the count of wrong ones again.
    uint64_t n = 0;
    // ageDays dates the password back: 0 stores today, 90 stores a day that the age rule of signIn
    // already turns away.
    return m_auth.run("UPDATE L001 SET NEWPASS = ?, PASDAT = DATE_FORMAT(NOW() - INTERVAL ? DAY, '%Y%m%d'), "
                      "PASSCK = 'N', PASERR = 0 WHERE USERID = ?",
                      {t(wrapped), Value::integer(ageDays), t(userId)}, &n);
}

// The user id goes into SVRIPP, the event into CURLOG and the address that the client reported
// into DNSIPP.
void Accounts::usageRow(const std::string &userId, const char *what, const std::string &localAddress)
{
    // The usage log never stops an operation.
    m_auth.run("INSERT INTO ERRLOG (LOGTIM, SVRIPP, CURLOG, DNSIPP) "
               "VALUES (DATE_FORMAT(NOW(), '%Y%m%d%H%i%s'), ?, ?, ?)",
               {t(userId), t(what), t(localAddress)});
}

int Accounts::countWrongPassword(const std::string &userId)
{
    // The count comes back with the update itself (no second read of the row).
    uint64_t n = 0;
    // When the update fails or changes no row, the limit is returned, so callers take the path of
    // the last allowed attempt instead of granting a further one.
    if (!m_auth.run("UPDATE L001 SET PASERR = LAST_INSERT_ID(PASERR + 1) WHERE USERID = ?", {t(userId)}, &n)
        || n != 1)
        return kMaxWrongPasswords;
    // LAST_INSERT_ID with an argument makes the new count the link's insert id: PASERR 3 becomes 4
    // and 4 is read here. No other statement may run on this link in between.
    return int(mysql_insert_id(m_auth.handle()));
}

// signIn and changePassword go on only when PASSCK is exactly 'N', so 'Y' stops both until the
// value is changed or storeHash sets a new password.
bool Accounts::lockUser(const std::string &userId)
{
    // The count starts again once an administrator lifts the lock.
    return m_auth.run("UPDATE L001 SET PASSCK = 'Y', PASERR = 0 WHERE USERID = ?", {t(userId)});
}

// Signs the connection in and issues a session key for resumeSession. It only adds "user" and
// "key" to the reply; the caller adds the result and sends it.
bool Accounts::bind(const std::string &userId, Reply &reply)
{
    // 32 random bytes give a key of 64 hex digits. The client gets the key, the table its hash.
    const std::string key = hex(Net::Wire::randomBytes(32), false);
    // Expired keys are cleared at each sign-in, so the table needs no separate clean-up.
    if (!m_auth.run("DELETE FROM SESSKEY WHERE EXPTIM < NOW()", {})
        || !m_auth.run("INSERT INTO SESSKEY (KEYHSH, USERID, EXPTIM) VALUES (?, ?, NOW() + INTERVAL ? SECOND)",
                       {t(sha256Hex(key)), t(userId), Value::integer(kSessionKeySeconds)}))
        return false;
    // Set only once the key's row is stored: a failure above leaves the connection not signed in.
    m_bound = userId;
    m_server.log().write("signed in " + userId + " from " + m_peer);
    reply.add("user", userId).add("key", key);
    return true;
}

// --- sign-in ---------------------------------------------------------------

void Accounts::signIn(const Args &a)
{
    const std::string id = arg(a, 0), password = arg(a, 1), local = arg(a, 2);
    // A new attempt ends the earlier sign-in of this connection, so a refused one does not go on
    // acting for the former user.
    m_bound.clear();
    std::vector<Row> rows;
    // The last column is the password's age in days. A blank PASDAT is turned into NULL, the
    // difference is then NULL too, and the age rule below does not apply.
    if (!m_auth.select("SELECT NEWPASS, CUSCHK, SUNGIN, USEGBN, PASSCK, SAUPNM, DAEPOO, "
                       "DATEDIFF(DATE_FORMAT(NOW(), '%Y%m%d'), NULLIF(TRIM(PASDAT), '')) "
                       "FROM L001 WHERE USERID = ?",
                       {t(id)}, rows))
        return dbFailure();
    Reply reply;
    auto answer = [&](const char *result, const std::string &message) {
        reply.add("result", result).add("message", message).send(m_ch);
    };
    // Writes two usage rows, the attempt and its failure, before answering. A reason added to the
    // reply beforehand goes out with it.
    auto refused = [&](const std::string &message) {
        usageRow(id, "LOGIN", local);
        usageRow(id, "LOGIN FAIL", local);
        answer("refused", message);
    };
    if (rows.empty()) return refused("등록된 아이디가 없습니다. 다시 확인해 주세요.  ");
    const Row &u = rows[0];
    const std::string stored = col(u, 0), cuschk = col(u, 1), sungin = col(u, 2), usegbn = col(u, 3),
                      passck = col(u, 4), saupnm = withoutDashes(col(u, 5));
    // A partner head administrator's first password is his business number:
    // he must choose his own before anything else.
    using Passwords::Verdict;
    const Verdict verdict = matches(stored, password, "L001", "USERID", id);
    if (verdict == Verdict::Failed) return checkFailed(id);
    // This comes before the lock test, so the first password leads to the change even when PASSCK
    // is not 'N'. saupnm has lost its dashes, so the password must be typed without them.
    if (cuschk == "Y" && password == saupnm && verdict == Verdict::Match) {
        reply.add("reason", "initial");
        return answer("change", " 처음 사용자는 패스워드를 변경등록 하셔야 합니다.");
    }
    // Anything but 'N' counts as locked, an empty or NULL column included. The test precedes the
    // counting, so attempts on a locked user do not raise the count.
    if (passck != "N") return refused(kLocked);
    if (verdict != Verdict::Match) {
        const int wrong = countWrongPassword(id);
        // With a limit of 5 the third wrong password leaves 5 - 3 = 2 tries, which the message
        // shows; the fifth falls through to the lock.
        if (wrong < kMaxWrongPasswords)
            return refused("5회 입력 오류시(현재" + std::to_string(kMaxWrongPasswords - wrong)
                           + "회 남음) 로그인 불가합니다. ");
        if (!lockUser(id)) return dbFailure();
        m_server.log().write("locked " + id + " after " + std::to_string(wrong) + " wrong passwords from " + m_peer);
        usageRow(id, "LOGIN FAIL", local);
        return answer("locked", kLocked);
    }
    // A correct password ends the run of wrong ones, even when a rule below still refuses the
    // user. The condition avoids a write when the count is already 0.
    m_auth.run("UPDATE L001 SET PASERR = 0 WHERE USERID = ? AND PASERR <> 0", {t(id)});
    if (usegbn == "Y") return refused("사용권한이 일시 중지 되었습니다. 해당 사업장 관리자에게 문의해 주세요.  ");
    if (cuschk == "Y" && sungin == "N") return refused("승인 권한이 해제되었습니다.  ");
    // u[7] is tested for NULL because col would hide it. At 89 days the user still gets in, at 90
    // he is sent to change the password.
    if (u.size() > 7 && u[7] && std::atoll(u[7]->c_str()) >= kPasswordDays) {
        reply.add("reason", "age");
        return refused("패스워드는 90일 마다 변경해 줘야 합니다. 암호변경을 해주세요.  ");
    }
    usageRow(id, "LOGIN", local);
    // The rule can be tested only on the typed password, since the stored hash does not show its
    // length or letters.
    if (!validPassword(password)) {
        reply.add("reason", "rule");
        return answer("change", kRule);
    }
    reply.add("company", col(u, 6));
    if (!bind(id, reply)) return dbFailure();
    answer("ok", std::string());
}

// Needs no sign-in, because the old password proves who asks; that is how a user whose password is
// too old can change it. It does not sign the connection in, so the client follows with SignIn.
void Accounts::changePassword(const Args &a)
{
    const std::string id = arg(a, 0), old = arg(a, 1), fresh = arg(a, 2);
    if (!m_bound.empty() && id != m_bound) return refuse("NetServer: a signed-in session changes only its own password");
    Reply reply;
    auto answer = [&](const char *result, const std::string &message) {
        reply.add("result", result).add("message", message).send(m_ch);
    };
    // The new password is tested first, so one that breaks the rule costs no attempt on the old
    // one.
    if (!validPassword(fresh)) return answer("refused", kRule);
    std::vector<Row> rows;
    if (!m_auth.select("SELECT NEWPASS, PASSCK FROM L001 WHERE USERID = ?", {t(id)}, rows)) return dbFailure();
    if (rows.empty()) return answer("refused", kRetype);
    if (col(rows[0], 1) != "N") return answer("refused", kLockedChange);
    const Passwords::Verdict verdict = matches(col(rows[0], 0), old, "L001", "USERID", id);
    if (verdict == Passwords::Verdict::Failed) return checkFailed(id);
    if (verdict != Passwords::Verdict::Match) {
        // Guesses through the change count like those of the sign-in.
        if (countWrongPassword(id) >= kMaxWrongPasswords) {
            if (!lockUser(id)) return dbFailure();
            return answer("refused", kLockedChange);
        }
        return answer("refused", kRetype);
    }
    if (!storeHash(id, fresh)) return dbFailure();
    m_server.log().write("password changed for " + id + " from " + m_peer);
    answer("ok", "패스워드가 변경되었습니다. 다시 로그인하여 주세요.");
}

// An administrator sets or resets another user's password: operator staff
// (the super user or an administrator of the operator's staff) for anyone,
// a company's head administrator for the users of his company.
void Accounts::setPassword(const Args &a, bool reset)
{
    const std::string target = arg(a, 0);
    // A reset ignores any password in the arguments and makes a temporary one, which goes back in
    // the reply below.
    std::string fresh = reset ? Net::NewTemporaryPassword().toStdString() : arg(a, 1);
    std::vector<Row> me, them;
    // The caller's rights are read anew for each request from the row of m_bound. The test on an
    // empty SABUNN keeps a user without one from being joined to an L101 row that has none either.
    if (!m_auth.select("SELECT A.USERCK, A.SANGWI, A.DAEPOO, IFNULL(B.DPTCDE, '') FROM L001 A "
                       "LEFT JOIN L101 B ON B.SABUNN = A.SABUNN AND A.SABUNN <> '' WHERE A.USERID = ?",
                       {t(m_bound)}, me)
        || !m_auth.select("SELECT DAEPOO FROM L001 WHERE USERID = ?", {t(target)}, them))
        return dbFailure();
    if (them.empty()) return refuse("NetServer: no user " + target);
    // Staff are users with USERCK 'Y', or users without a company in DAEPOO whose DPTCDE is "102".
    const bool staff = !me.empty() && (col(me[0], 0) == "Y" || (col(me[0], 2).empty() && col(me[0], 3) == "102"));
    // The company must not be empty: otherwise a head administrator without one would match every
    // user whose DAEPOO is empty too.
    const bool headAdmin = !me.empty() && col(me[0], 1) == "Y" && !col(me[0], 2).empty()
        && col(me[0], 2) == col(them[0], 0);
    if (!staff && !headAdmin) {
        m_server.log().write("refused a password of " + target + " to " + m_bound + " from " + m_peer);
        return refuse("NetServer: " + m_bound + " may not set the password of " + target);
    }
    if (!validPassword(fresh)) return refuse(kRule);
    // A temporary password is dated 90 days back: the launcher's age rule
    // then sends its user to choose his own before anything else.
    if (!storeHash(target, fresh, reset ? kPasswordDays : 0)) return dbFailure();
    m_server.log().write(std::string(reset ? "password reset for " : "password set for ") + target + " by "
                         + m_bound + " from " + m_peer);
    Reply reply;
    reply.add("result", "ok");
    if (reset) reply.add("password", fresh);
    reply.send(m_ch);
}

// Checks the password of the signed-in user; the id comes from m_bound, not from the arguments. A
// user whose row is gone gets "0", the same as for a wrong password.
void Accounts::checkPassword(const Args &a)
{
    std::vector<Row> rows;
    if (!m_auth.select("SELECT NEWPASS FROM L001 WHERE USERID = ?", {t(m_bound)}, rows)) return dbFailure();
    const Passwords::Verdict verdict = rows.empty() ? Passwords::Verdict::Mismatch
                                                    : matches(col(rows[0], 0), arg(a, 0), "L001", "USERID", m_bound);
    if (verdict == Passwords::Verdict::Failed) return checkFailed(m_bound);
    Reply().add("match", verdict == Passwords::Verdict::Match ? "1" : "0").send(m_ch);
}

// --- hand-off and session keys -------------------------------------------------

void Accounts::armHandoff()
{
    // 20 bytes in upper-case hex give 40 characters, the exact form that redeemHandoff accepts.
    // Change the two together.
    const std::string token = hex(Net::Wire::randomBytes(20), true);
    if (!m_auth.run("DELETE FROM HANDOFF WHERE EXPTIM < NOW()", {})
        || !m_auth.run("INSERT INTO HANDOFF (TOKHSH, USERID, EXPTIM) VALUES (?, ?, NOW() + INTERVAL ? SECOND)",
                       {t(sha256Hex(token)), t(m_bound), Value::integer(kHandoffSeconds)}))
        return dbFailure();
    Reply().add("token", token).send(m_ch);
}

// Signs in a connection by a token that armHandoff gave to another one. The user id must be the
// one the token was made for.
void Accounts::redeemHandoff(const Args &a)
{
    const std::string id = arg(a, 0), token = arg(a, 1);
    bool wellFormed = token.size() == 40;
    for (char c : token) wellFormed = wellFormed && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'));
    uint64_t n = 0;
    // The delete is check and use in one statement: of two requests with the same token only one
    // removes the row and sees n = 1. The token is therefore spent even when the bind below fails.
    if (wellFormed
        && !m_auth.run("DELETE FROM HANDOFF WHERE TOKHSH = ? AND USERID = ? AND EXPTIM >= NOW()",
                       {t(sha256Hex(token)), t(id)}, &n))
        return dbFailure();
    Reply reply;
    if (!wellFormed || n != 1) {
        m_server.log().write("refused a hand-off for " + id + " from " + m_peer);
        return reply.add("result", "refused").send(m_ch);
    }
    if (!bind(id, reply)) return dbFailure();
    reply.add("result", "ok").send(m_ch);
}

// Binds a new connection to the user of a session key without a password. The key is neither used
// up nor extended: it can serve several links until the seven days from its sign-in are over.
void Accounts::resumeSession(const Args &a)
{
    std::vector<Row> rows;
    if (!m_auth.select("SELECT USERID FROM SESSKEY WHERE KEYHSH = ? AND EXPTIM >= NOW()",
                       {t(sha256Hex(arg(a, 0)))}, rows))
        return dbFailure();
    if (rows.empty()) return refuse("NetServer: the session key is not valid; sign in again");
    m_bound = col(rows[0], 0);
    m_server.log().write("resumed " + m_bound + " from " + m_peer);
    Reply().add("user", m_bound).send(m_ch);
}

// --- read-only operations of the launcher -------------------------------------------

void Accounts::serverTime()
{
    std::vector<Row> rows;
    // The time is the database's, the same clock that the expiry of keys and tokens and the
    // password age are measured by.
    if (!m_auth.select("SELECT DATE_FORMAT(NOW(), '%Y-%m-%d %H:%i:%s')", {}, rows)) return dbFailure();
    Reply().add("now", rows.empty() ? std::string() : col(rows[0], 0)).send(m_ch);
}

// Sends the table of programs as flat pairs: "count" first, then each row under its index from 0,
// such as "0.PROGID" and "0.LSTVER". The client needs the count to know where the rows end.
void Accounts::updateList()
{
    std::vector<Row> rows;
    if (!m_auth.select("SELECT PROGID, LSTVER, DOWNCK, HASHSUM FROM S100", {}, rows)) return dbFailure();
    Reply reply;
    reply.add("count", std::to_string(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string p = std::to_string(i) + ".";
        reply.add(p + "PROGID", col(rows[i], 0)).add(p + "LSTVER", col(rows[i], 1));
        reply.add(p + "DOWNCK", col(rows[i], 2)).add(p + "HASHSUM", col(rows[i], 3));
    }
    reply.send(m_ch);
}

// --- member sign-up ---------------------------------------------------------------

void Accounts::signUpCompany(const Args &a)
{
    const std::string bizNo = withoutDashes(arg(a, 0));
    std::vector<Row> company, admins;
    // The second query counts the users, not marked deleted, of a company row that already carries
    // a USERID. One such user is enough for the answer "taken".
    if (!m_auth.select("SELECT SABUNN, CMPNME, SUNGIN FROM I101 WHERE SAUPNM = ?", {t(bizNo)}, company)
        || !m_auth.select("SELECT COUNT(*) FROM I101 I JOIN L001 L ON L.DAEPOO = I.SABUNN AND I.SABUNN <> '' "
                          "WHERE I.SAUPNM = ? AND I.USERID <> '' AND L.DELUSE = 'N'",
                          {t(bizNo)}, admins))
        return dbFailure();
    Reply reply;
    // The order decides which answer wins: a company that is not approved is reported so even when
    // it already has a user. "ok" also returns the SABUNN that SignUp expects as its second
    // argument.
    if (company.empty()) reply.add("result", "unknown");
    else if (col(company[0], 2) != "Y") reply.add("result", "unapproved");
    else if (!admins.empty() && std::atoi(col(admins[0], 0).c_str()) > 0) reply.add("result", "taken");
    else reply.add("result", "ok").add("SABUNN", col(company[0], 0)).add("CMPNME", col(company[0], 1));
    reply.send(m_ch);
}

// Only a hint for the form, as it reserves nothing; signUp looks for the id again inside its
// transaction.
void Accounts::signUpIdFree(const Args &a)
{
    std::vector<Row> rows;
    if (!m_auth.select("SELECT USERID FROM L001 WHERE USERID = ?", {t(arg(a, 0))}, rows)) return dbFailure();
    Reply().add("free", rows.empty() ? "1" : "0").send(m_ch);
}

// The company row, the user and his programs in one transaction, on the
// company row (number and code) that the business check confirmed, checked
// again under a row lock.
void Accounts::signUp(const Args &a)
{
    const std::string bizNo = digitsOf(arg(a, 0)), sabunn = arg(a, 1), id = arg(a, 2), name = arg(a, 3),
                      dept = arg(a, 4), title = arg(a, 5), mobile = digitsOf(arg(a, 6)),
                      tel = digitsOf(arg(a, 7)), email = arg(a, 8), password = arg(a, 9);
    Reply reply;
    // The id needs at least four bytes. These tests come before the hash and the transaction, so
    // bad input costs neither.
    if (id.size() <= 3 || !validPassword(password) || bizNo.empty())
        return reply.add("result", "refused").send(m_ch);
    // Computed once, outside the unit: a repeated run does not pay for it again, and no row lock
    // is held meanwhile.
    const std::string hash = Passwords::wrap(Passwords::digest(password), false);
    if (hash.empty()) return refuse("NetServer: cannot compute the password hash");
    // The unit runs again after a deadlock or a cluster's certification
    // conflict (1213: the database rolled it all back), as the desks' units do.
    enum class Outcome { Done, Refused, Conflict };
    // One complete attempt, from START TRANSACTION to COMMIT. Every way out before the commit
    // rolls back, so the next attempt starts clean on the same link.
    auto unit = [&]() -> Outcome {
        auto rollback = [&] {
            // The code is read before ROLLBACK runs, since that statement may replace it. Only
            // 1213 is worth another run; other errors end as Refused.
            const bool conflict = m_auth.errorCode() == 1213;
            m_auth.run("ROLLBACK", {});
            return conflict ? Outcome::Conflict : Outcome::Refused;
        };
        if (!m_auth.run("START TRANSACTION", {})) return rollback();
        std::vector<Row> company, admins, taken;
        uint64_t users = 0;
        // The locking read has to come first. A second sign-up for the same company waits here
        // until the first has ended, and its count of users then finds the one just added.
        if (!m_auth.select("SELECT SUNGIN FROM I101 WHERE SAUPNM = ? AND SABUNN = ? FOR UPDATE",
                           {t(bizNo), t(sabunn)}, company)
            || !m_auth.select("SELECT COUNT(*) FROM I101 I JOIN L001 L ON L.DAEPOO = I.SABUNN AND I.SABUNN <> '' "
                              "WHERE I.SAUPNM = ? AND I.USERID <> '' AND L.DELUSE = 'N'",
                              {t(bizNo)}, admins)
            || !m_auth.select("SELECT USERID FROM L001 WHERE USERID = ?", {t(id)}, taken))
            return rollback();
        // The business number and code together must name one approved company that has no active
        // user yet, and the id must still be free.
        if (company.size() != 1 || col(company[0], 0) != "Y" || (!admins.empty() && col(admins[0], 0) != "0")
            || !taken.empty()) {
            m_auth.run("ROLLBACK", {});
            return Outcome::Refused;
        }
        // The company row is written first because the insert copies the user from it. The new
        // user gets SANGWI 'Y', which setPassword takes as the mark of a head administrator.
        if (!m_auth.run("UPDATE I101 SET USERID = ?, KORNME = ?, STRDAT = DATE_FORMAT(NOW(), '%Y%m%d'), "
                        "DPTNME = ?, GIKGUP = ?, MODTEL = ?, CMPTEL = ?, EEMAIL = ?, NEWPASS = ? "
                        "WHERE SAUPNM = ? AND SABUNN = ?",
                        {t(id), t(name), t(dept), t(title), t(mobile), t(tel), t(email), t(hash), t(bizNo), t(sabunn)})
            || !m_auth.run("INSERT INTO L001 (USERID, USERNM, NEWPASS, DAEPOO, SANGWI, SAUPNM, CMPNME, GUUBUN, "
                           "STRDAT, GIKGUP, CMPTEL, MODTEL, EEMAIL, SUNGIN, CUSCHK, DPTNME, PASSCK, DELUSE) "
                           "SELECT USERID, KORNME, NEWPASS, SABUNN, 'Y', SAUPNM, CMPNME, GUUBUN, STRDAT, GIKGUP, "
                           "CMPTEL, MODTEL, EEMAIL, 'Y', 'Y', DPTNME, 'N', 'N' "
                           "FROM I101 WHERE SAUPNM = ? AND SABUNN = ?",
                           {t(bizNo), t(sabunn)}, &users))
            return rollback();
        // The insert takes its row from a select, so it can succeed without adding exactly one
        // user; that counts as a refusal.
        if (users != 1) {
            m_auth.run("ROLLBACK", {});
            return Outcome::Refused;
        }
        std::vector<Row> kind;
        if (!m_auth.select("SELECT GUUBUN FROM L001 WHERE USERID = ?", {t(id)}, kind)) return rollback();
        // The values must follow the order of the question marks: the id for "SELECT ?" comes
        // first, then those of the condition, for which GrantCondition receives the same list.
        QVariantList params{QString::fromStdString(id)};
        const QString condition = GrantCondition(QString::fromStdString(kind.empty() ? "" : col(kind[0], 0)), params);
        std::vector<Value> values;
        for (const QVariant &p : params) values.push_back(t(p.toString().toStdString()));
        // Rows left under this id are removed before the grants are copied from J130. COMMIT is
        // part of the chain, so a conflict reported only at that point also leads to another run.
        if (!m_auth.run("DELETE FROM J131 WHERE USERID = ?", {t(id)})
            || !m_auth.run("INSERT INTO J131 (USERID, PRDLVL, PRDNME) SELECT ?, PRONUM, PRONME FROM J130 WHERE "
                               + condition.toStdString(),
                           values)
            || !m_auth.run("COMMIT", {}))
            return rollback();
        return Outcome::Done;
    };
    // Starting from Conflict lets the loop run the first time; Done and Refused both end it. Ten
    // conflicts in a row are answered as refused, like any other failure.
    Outcome outcome = Outcome::Conflict;
    for (int attempt = 0; attempt < kUnitAttempts && outcome == Outcome::Conflict; ++attempt) outcome = unit();
    if (outcome != Outcome::Done) return reply.add("result", "refused").send(m_ch);
    m_server.log().write("member sign-up of " + id + " from " + m_peer);
    reply.add("result", "ok").send(m_ch);
}

// --- start of the server --------------------------------------------------------

void Accounts::wrapStoredHashes(Server &server)
{
    // Runs on a link of its own, as there is no client connection yet. A failure is only logged,
    // because matches can still check the older forms and wraps them at the next correct password.
    const Config &c = server.config();
    Backend db;
    if (!db.connect(c, c.authDbUser, c.authDbPassword, "TALVRDB")) {
        server.log().write("stored password hashes not checked: " + db.error());
        return;
    }
    struct Store { const char *table, *key; };
    for (const Store s : {Store{"L001", "USERID"}, Store{"I101", "SABUNN"}}) {
        std::vector<Row> rows;
        // Selects only rows that are neither empty nor in one of the two wrapped forms, so a later
        // start finds just those written since in an older form.
        if (!db.select(std::string("SELECT ") + s.key + ", NEWPASS FROM " + s.table
                           + " WHERE NEWPASS <> '' AND NEWPASS NOT LIKE '$argon2id$%' "
                             "AND NEWPASS NOT LIKE '*$argon2id$%'",
                       {}, rows)) {
            server.log().write(std::string("stored password hashes of ") + s.table + " not checked: " + db.error());
            // The other table is still tried.
            continue;
        }
        int wrapped = 0;
        for (const Row &r : rows) {
            const std::string stored = col(r, 1), w = Passwords::wrapStored(stored);
            // An empty result means that there is no wrapped form to store; the row stays as it
            // is.
            if (w.empty() || w == stored) continue;
            // The old hash in the condition protects a password that was changed after the select,
            // for this loop can take a while.
            if (db.run(std::string("UPDATE ") + s.table + " SET NEWPASS = ? WHERE " + s.key
                           + " = ? AND NEWPASS = ?",
                       {t(w), t(col(r, 0)), t(stored)}))
                ++wrapped;
        }
        if (wrapped) server.log().write("wrapped " + std::to_string(wrapped) + " stored password hashes of " + s.table);
    }
}

// --- the home-shopping invoice interface -----------------------------------

// The page is called here, not by the clients: its address and key are the
// server's settings, the customer's permission (an L009 row) is checked on
// the server, and neither the key nor the address is ever logged.
void Accounts::invoiceRun(const Args &a)
{
    const std::string customer = arg(a, 0), from = arg(a, 1), to = arg(a, 2);
    // Tests the form only, eight digits such as 20240131, not whether the day exists.
    const auto isDate = [](const std::string &d) {
        return d.size() == 8 && std::all_of(d.begin(), d.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    if (customer.empty() || !isDate(from) || !isDate(to))
        return refuse("NetServer: InvoiceRun takes a customer and two dates YYYYMMDD");
    std::vector<Row> rows;
    // A row in L009 for the customer is the permission; its content does not matter, so one row is
    // enough.
    if (!m_auth.select("SELECT CUSCDE FROM L009 WHERE CUSCDE = ? LIMIT 1", {t(customer)}, rows)) return dbFailure();
    if (rows.empty()) return refuse("NetServer: 작업권한이 없습니다.");
    const Config &c = m_server.config();
    // The same reason goes to the log and to the client, so a text passed here must contain
    // neither the address nor the key.
    const auto failed = [&](const std::string &why) {
        m_server.log().write("invoice run of " + m_bound + " for " + customer + " failed: " + why);
        refuse("NetServer: the invoice run failed: " + why);
    };
    Web::Address address;
    if (c.mallPushKey.empty() || c.mallPushAddress.empty()) return failed("the interface is not configured");
    if (!Web::parseAddress(c.mallPushAddress, address)) return failed("the interface's address is not valid");
    // Each value is encoded by itself, so that a "&" in the customer code cannot start another
    // parameter. The finished target holds the key and must not reach a log or an error text.
    const std::string target = std::string("/api/out/lumestashop/putLumesta.asp?apikey=")
        + Web::percentEncode(c.mallPushKey) + "&frmdat=" + Web::percentEncode(from) + "&toodat="
        + Web::percentEncode(to) + "&pancde=" + Web::percentEncode(customer);
    // The connection waits here for the page, for at most the time-out set in seconds.
    const Web::Result reply = Web::get(address, target, std::chrono::seconds(c.mallPushTimeout));
    if (!reply.ok) return failed(reply.error);
    // The log records only that the page answered. Its body is passed on unread, so the client has
    // to judge whether the run succeeded.
    m_server.log().write("invoice run of " + m_bound + " for " + customer + " answered");
    Reply().add("reply", reply.body).send(m_ch);
}

} // namespace Server
