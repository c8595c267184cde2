#include "core/data/consultline.h"

#include "core/framework/servertransaction.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"

namespace ConsultLine {

namespace {
constexpr unsigned kDuplicateKey = 1062;
}

bool IsDuplicateKey(const std::exception &e)
{
    const auto *net = dynamic_cast<const Net::NetError *>(&e);
    return net && net->serverCode() == kDuplicateKey;
}

int Writer::NextNumber(const QString &bacode)
{
    const Net::DataSet ds =
        m_db->Open(QStringLiteral("SELECT COALESCE(MAX(SLINEE), 0) FROM L114 WHERE BACODE = ? FOR UPDATE"), {bacode});
    return (ds.rowCount() ? ds.text(0, 0).toInt() : 0) + 1;
}

int Writer::NumberInOpenTransaction(const QString &bacode, const std::function<bool(int number)> &insert)
{
    // Two writers of one label queue on the label's own row instead of
    // meeting in the key gap of L114, where they would deadlock.
    m_db->Open(QStringLiteral("SELECT BACODE FROM L222 WHERE BACODE = ? FOR UPDATE"), {bacode});
    for (int attempt = 1;; ++attempt) {
        const int number = NextNumber(bacode);
        if (insert(number))
            return number;
        if (attempt >= 2)
            throw Error("the consultation line number of the label was taken twice by another writer");
    }
}

int Writer::Number(const QString &bacode, const std::function<bool(int number)> &insert)
{
    // On its own the line is a unit of work that runs again when the server
    // chose it as a deadlock's victim: the first lines of two labels next to
    // each other meet in one key gap of L114.
    if (!m_db->InTransaction()) {
        int number = 0;
        if (!TServerTransaction::Run(m_db, [&] {
                number = NumberInOpenTransaction(bacode, insert);
                return true;
            }))
            throw Net::NetError(Net::NetError::Server, "the consultation line could not be committed");
        return number;
    }
    // inside an open transaction a savepoint, so a failure undoes only this line
    TServerTransaction tx(m_db);
    if (!tx.Started())
        throw Net::NetError(Net::NetError::Server, "the transaction of the consultation line could not be started");
    const int number = NumberInOpenTransaction(bacode, insert);
    if (!tx.Commit())
        throw Net::NetError(Net::NetError::Server, "the consultation line could not be committed");
    return number;
}

int Writer::Append(const Line &l)
{
    return Number(l.BaCode, [&](int number) {
        try {
            m_db->Exec(QStringLiteral("INSERT INTO L114 (BACODE, SLINEE, ORDCDE, SABUNN, SABUN2, KORNME, CSSDAT, CSSTIM, "
                                      "BAEGBN, CUSRMK, RESRMK, CSSGBN, CSSCDE, TYPCHK) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {l.BaCode, number, l.OrdCde, l.SabUnn, l.Sabun2, l.KorNme, l.CssDat, l.CssTim, l.BaeGbn,
                        l.CusRmk, l.ResRmk, l.CssGbn, l.CssCde, l.TypChk});
        } catch (const Net::NetError &e) {
            // a failed insert undoes only itself; the transaction stays open
            if (!IsDuplicateKey(e))
                throw;
            return false;
        }
        return true;
    });
}

QString NormalTime(const QString &typed)
{
    const QString t = typed.trimmed();
    QString hh, mm;
    const qsizetype colon = t.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        hh = t.left(colon);
        mm = t.mid(colon + 1);
        if (hh.size() < 1 || hh.size() > 2 || mm.size() != 2)
            return {};
    } else if (t.size() == 3 || t.size() == 4) {
        hh = t.left(t.size() - 2);
        mm = t.right(2);
    } else {
        return {};
    }
    for (const QString &part : {hh, mm})
        for (const QChar ch : part)
            if (!ch.isDigit())
                return {};
    const int h = hh.toInt(), m = mm.toInt();
    if (h > 23 || m > 59)
        return {};
    return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

} // namespace ConsultLine
