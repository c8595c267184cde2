/*
 * Builds the statements that find shipments by label or period and list the lines of V224, and the
 * lookup of their types. Each search starts from a head made with Names and Joins for one alias; a
 * Builder then collects conditions with their values, and the agency limit is added where one is
 * set. DateColumn and the agency tests rely on the aliases G and H that Joins sets up. MonthChunks
 * splits a long period into ranges of the form RangeStatement takes.
 */
#include "screens/status/csstatement.h"

#include "core/util/dates.h"

#include <QDate>

namespace CsProgress {

namespace {

// The status of a line from its delivery state G, tested in this order.
const char *const kStatus =
    "CASE WHEN DATE_FORMAT(NOW(), '%Y%m%d') < G.DCHDAT THEN '배송예정' "
    "WHEN IFNULL(G.MIIDAT, '') <> '' AND IFNULL(G.BAEDAT, '') <> '' THEN '배송완료' "
    "WHEN IFNULL(G.BAEDAT, '') = '' AND IFNULL(G.DCHDAT, '') <> '' AND IFNULL(G.MIIDAT, '') = '' "
    "AND IFNULL(G.YEADCH, '') <> '6' THEN '배송중' "
    "WHEN IFNULL(G.BAEDAT, '') = '' AND IFNULL(G.DCHDAT, '') <> '' AND IFNULL(G.MIIDAT, '') = '' "
    "AND G.YEADCH = '6' THEN '시간미정' "
    "WHEN IFNULL(G.MIIDAT, '') <> '' THEN '미배송' "
    "WHEN IFNULL(G.BAEDAT, '') <> '' THEN '배송완료' "
    "ELSE '' END AS STATUS";

// The company names, the delivery state and the customer company of the
// line alias `a`.
QString Joins(const QString &a)
{
    // Names reads B, C, E and G from here, so the two functions go together with the same alias.
    // The <> '' tests keep a line with a blank code from picking up a blank company row.
    return QStringLiteral("LEFT JOIN I101 B ON B.SABUNN = %1.DEVCDE AND B.SABUNN <> '' "
                          "LEFT JOIN I101 C ON C.SABUNN = %1.PANCDE AND C.SABUNN <> '' "
                          "LEFT JOIN I101 E ON E.SABUNN = %1.SHPCDE AND E.SABUNN <> '' "
                          "LEFT JOIN L333 G ON G.ORDCDE = %1.ORDCDE AND G.MATCDE = %1.MATCDE "
                          "LEFT JOIN I101 H ON H.SABUNN = %1.CUSCDE AND H.SABUNN <> '' ")
        .arg(a);
}

QString Names(const QString &a)
{
    return QStringLiteral("B.CMPNME AS DEVNME, C.CMPNME AS PANNME, IFNULL(E.CMPNME, %1.ORDNME) AS SHPNME, "
                          "G.BAEDAT AS BAEDA2, ")
               .arg(a) +
        QString::fromUtf8(kStatus);
}

class Builder {
public:
    explicit Builder(QString sql) { m_st.sql = std::move(sql); }
    // The name holds the position of the value just added: the first is :P1, the second :P2. C++
    // does not fix which bind in an expression like bind(from) + bind(to) runs first, but each
    // name still belongs to its own value.
    QString bind(const QVariant &value)
    {
        m_st.params << value;
        return QStringLiteral(":P%1").arg(m_st.params.size());
    }
    void where(const QString &condition) { m_where << condition; }
    // WHERE is appended without a blank in front, so the starting text must end in one. Conditions
    // are joined by AND; one with an OR needs its own parentheses.
    Statement done(const QString &order = {})
    {
        if (!m_where.isEmpty())
            m_st.sql += QStringLiteral("WHERE ") + m_where.join(QStringLiteral(" AND "));
        if (!order.isEmpty())
            m_st.sql += QStringLiteral(" ORDER BY ") + order;
        return m_st;
    }

private:
    Statement m_st;
    QStringList m_where;
};

QString ShipmentHead()
{
    // the worked-out columns before A.*, whose own STATUS and PANNME they replace
    return QStringLiteral("SELECT 0 AS COLCNT, ") + Names(QStringLiteral("A")) +
        QStringLiteral(", L.USERNM AS SUUNME, A.* FROM L222 A ") + Joins(QStringLiteral("A")) +
        QStringLiteral("LEFT JOIN L111_JNG K ON K.BACODE = A.BACODE LEFT JOIN L001 L ON L.USERID = K.SABUNN ");
}

void Restrict(Builder &b, const Restriction &r, const QString &customerColumn)
{
    if (!r.customer.isEmpty())
        b.where(customerColumn + QStringLiteral(" = ") + b.bind(r.customer));
    if (!r.agency.isEmpty())
        b.where(QStringLiteral("H.BIZSAB = ") + b.bind(r.agency));
}

// A LIKE pattern that matches texts beginning with `text` exactly.
QString BeginsWith(const QString &text)
{
    QString escaped = text;
    // The backslash goes first; replaced later, it would double the ones put before % and _. The
    // text 5%_A becomes 5\%\_A%, where only the last % is a wildcard.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return escaped + QLatin1Char('%');
}

} // namespace

QString DateColumn(int periodKind, const QString &companyKind)
{
    if (periodKind == 1)
        return QStringLiteral("G.BAEDAT");
    if (companyKind == QLatin1String("1") || companyKind == QLatin1String("4"))
        return QStringLiteral("A.ADDDAT");
    return QStringLiteral("A.JUUHAK");
}

std::vector<std::pair<QString, QString>> MonthChunks(const QString &from, const QString &to)
{
    std::vector<std::pair<QString, QString>> chunks;
    const QDate first = ParseDate8(from);
    const auto monthEnd = [](const QDate &d) { return QDate(d.year(), d.month(), d.daysInMonth()); };
    QString start = from;
    QString end = monthEnd(first).toString(QStringLiteral("yyyyMMdd"));
    // Dates are compared as yyyyMMdd text. 20240115 to 20240310 gives 0115 to 0131, 0201 to 0229
    // and 0301 to 0310. If from lies after to, the single chunk ends before it starts and BETWEEN
    // finds nothing.
    if (end > to)
        end = to;
    chunks.emplace_back(start, end);
    // Thirteen chunks cover a year that begins mid-month: 20230115 to 20240114 touches 13 months.
    while (chunks.size() < 13 && end < to && start <= to) {
        const QDate next = ParseDate8(end).addDays(1);
        start = next.toString(QStringLiteral("yyyyMMdd"));
        end = monthEnd(next).toString(QStringLiteral("yyyyMMdd"));
        if (end > to)
            end = to;
        chunks.emplace_back(start, end);
    }
    return chunks;
}

Statement LabelStatement(const QString &label, const Restriction &r)
{
    Builder b(ShipmentHead());
    b.where(QStringLiteral("A.BACODE = ") + b.bind(label));
    Restrict(b, r, QStringLiteral("A.CUSCDE"));
    return b.done();
}

Statement RangeStatement(const ShipmentSearch &s, const Restriction &r, const QString &from, const QString &to,
                         bool byMonth)
{
    Builder b(ShipmentHead());
    b.where(s.dateColumn + QStringLiteral(" BETWEEN ") + b.bind(from) + QStringLiteral(" AND ") + b.bind(to));
    QStringList group;
    const auto test = [&](const QString &column, const QString &value) {
        return s.beginsWith ? column + QStringLiteral(" LIKE ") + b.bind(BeginsWith(value))
                            : column + QStringLiteral(" = ") + b.bind(value);
    };
    if (!s.name.isEmpty())
        group << test(QStringLiteral("A.MEMNME"), s.name);
    if (!s.order.isEmpty())
        group << test(QStringLiteral("A.ORDCDE"), s.order);
    if (!s.phone.isEmpty()) {
        // Hyphens go from the value here and from the columns in SQL, so 12-34 finds 1234 and the
        // other way round.
        const QString digits = QString(s.phone).remove(QLatin1Char('-'));
        const QString home = test(QStringLiteral("REPLACE(A.OWNTEL, '-', '')"), digits);
        const QString mobile = test(QStringLiteral("REPLACE(A.MODTEL, '-', '')"), digits);
        group << QStringLiteral("(%1 OR %2)").arg(home, mobile);
    }
    if (!group.isEmpty())
        b.where(QLatin1Char('(') + group.join(QStringLiteral(" AND ")) + QLatin1Char(')'));
    Restrict(b, r, QStringLiteral("A.CUSCDE"));
    // Orders by the first six characters, the month, such as 202401; days within a month come in
    // no fixed order.
    return b.done(byMonth ? QStringLiteral("LEFT(%1, 6)").arg(s.dateColumn) : QString());
}

Statement LineStatement(const LineSearch &s, const Restriction &r)
{
    Builder b(QStringLiteral("SELECT 0 AS COLCNT, ") + Names(QStringLiteral("J")) +
              QStringLiteral(", P.CUSRMK, P.RESRMK, J.* FROM V224 A LEFT JOIN L222 J ON J.BACODE = A.BACODE ") +
              Joins(QStringLiteral("J")) +
              QStringLiteral("LEFT JOIN L114 P ON P.BACODE = A.BACODE AND P.SLINEE = A.SLINEE "));
    b.where(QStringLiteral("A.CSSDAT BETWEEN ") + b.bind(s.from) + QStringLiteral(" AND ") + b.bind(s.to));
    // These tests on P also drop lines without an L114 row, since its columns are null there; the
    // left join does not keep them.
    if (s.progress.isEmpty())
        b.where(QStringLiteral("P.CSSGBN IN ('1', '2')"));
    else
        b.where(QStringLiteral("P.CSSGBN = ") + b.bind(s.progress));
    if (!s.customer.isEmpty())
        b.where(QStringLiteral("J.CUSCDE = ") + b.bind(s.customer));
    if (!s.type.isEmpty())
        b.where(QStringLiteral("P.CSSCDE = ") + b.bind(s.type));
    if (!r.agency.isEmpty())
        b.where(QStringLiteral("H.BIZSAB = ") + b.bind(r.agency));
    return b.done();
}

TLookupSql TypeLookup()
{
    // The third column is the sort key, compared as text: 011 puts 배송지연 after 01 and before 02,
    // whatever its own code is.
    return TLookupSql(QStringLiteral("select CDEKEY[코드], CDENME[코드명], IF(CDENME=\"배송지연\",\"011\",CDEKEY) as SORT "
                                     "from J104 WHERE JOBCDE = \"C-032\" AND REMARK = \"Y\" ORDER BY 3 "));
}

} // namespace CsProgress
