/*
 * Builds the SQL of the board's search: a count and one page of lines. Both take their conditions
 * from Where and share the joins those conditions refer to, so they select by the same rules.
 * Placeholders are positional, so each value must be added to the parameters in the order its "?"
 * appears in the finished text.
 */
#include "screens/status/intangiblestatement.h"

namespace IntangibleBoard {

namespace {

// The joins the conditions need; the count statement takes these alone.
const char *const kConditionJoins =
    " LEFT JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE"
    " LEFT JOIN I101 I ON A.CUSCDE <> '' AND I.SABUNN = A.CUSCDE"
    " LEFT JOIN I101 H ON A.PANCDE <> '' AND H.SABUNN = A.PANCDE"
    " LEFT JOIN L111_JOBS Y ON Y.BACODE = A.BACODE";

// Adds each condition together with its values, skipping empty search fields; the date range and
// the consignor's company kind are always required.
QString Where(const Conditions &c, QVariantList &params)
{
    // Indexed by the date kind, so the order must match both that enum and the texts of
    // DateKindItems.
    static const char *const kDateColumns[] = {"A.ADDDAT", "G.BAEDAT", "Y.ORCDAT", "Y.ORCDA2"};
    QStringList parts;
    parts << QStringLiteral("%1 BETWEEN ? AND ?").arg(QLatin1String(kDateColumns[int(c.dateKind)]));
    params << c.fromDate << c.toDate;
    const auto equal = [&](const char *column, const QString &value) {
        if (value.isEmpty())
            return;
        parts << QStringLiteral("%1 = ?").arg(QLatin1String(column));
        params << value;
    };
    equal("A.DEVCDE", c.consignee);
    equal("A.SHPCDE", c.mall);
    if (!c.customer.isEmpty()) {
        parts << QStringLiteral("A.MEMNME LIKE CONCAT('%', ?, '%')");
        params << c.customer;
    }
    equal("A.PANCDE", c.consignor);
    equal("A.ORDCDE", c.order);
    if (!c.batch.isEmpty()) {
        parts << QStringLiteral("A.ADMCHH = ?");
        // Text that is no number becomes 0, so "any batch" has to arrive as an empty string, not
        // as a word.
        params << c.batch.toLongLong();
    }
    // Needs both ends; with only one of them given, the order date is not restricted.
    if (!c.orderFrom.isEmpty() && !c.orderTo.isEmpty()) {
        parts << QStringLiteral("SUBSTRING(A.GOODAT, 1, 8) BETWEEN ? AND ?");
        params << c.orderFrom << c.orderTo;
    }
    equal("I.BIZSAB", c.agency);
    if (c.edi)
        parts << QStringLiteral("SUBSTRING(A.ENTCDE, 1, 3) = 'EDI' AND A.SHPCDE <> ''");
    // The company H comes from a left join, so a line without a matching consignor has NULL here
    // and drops out.
    parts << QStringLiteral("H.GUUBUN IN ('A', 'B')");
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

} // namespace

const QStringList &DateKindItems()
{
    static const QStringList items = {QStringLiteral("등록일자"), QStringLiteral("완료일자"), QStringLiteral("여행사취소일"),
                                      QStringLiteral("쇼핑몰취소일")};
    return items;
}

// Gives -1 for a text not in the list, which must not reach Where as a date kind.
int DateKindIndex(const QString &text) { return int(DateKindItems().indexOf(text)); }

StatusBoard::Statement CountStatement(const Conditions &c)
{
    StatusBoard::Statement s;
    const QString where = Where(c, s.params);
    s.sql = QStringLiteral("SELECT COUNT(*) AS M FROM L222 A") + QLatin1String(kConditionJoins) + where;
    return s;
}

// The parameters returned do not cover the final LIMIT: the caller appends the offset and then the
// row count.
StatusBoard::Statement PageStatement(const Conditions &c, const QString &today)
{
    StatusBoard::Statement s;
    // Comes before the conditions' values because the DATEDIFF placeholder stands in the select
    // list, ahead of WHERE.
    s.params << today;
    const QString where = Where(c, s.params);
    // RowFill finds these columns by name, so the aliases must stay. "20240305 14:30:22" in ENTTME
    // is shown as "2024/03/05 14:30". When CHNCDE is filled, the delivery date comes from the L333
    // row of that code (K), and the name is the company of CHNSAB in parentheses.
    s.sql = QStringLiteral(
                "SELECT CONCAT(SUBSTRING(A.ENTTME, 1, 4), '/', SUBSTRING(A.ENTTME, 5, 2), '/', SUBSTRING(A.ENTTME, 7, 2),"
                " ' ', SUBSTRING(A.ENTTME, 10, 5)) AS ADDDAT,"
                " IF(IFNULL(A.CHNCDE, '') = '', G.BAEDAT, K.BAEDAT) AS BAEDAT,"
                " DATEDIFF(?, A.ADDDAT) AS MIICNT,"
                " H.CMPNME AS PANNME,"
                " IF(IFNULL(A.CHNCDE, '') = '', C.CMPNME, CONCAT('(', IFNULL(T.CMPNME, ''), ')')) AS DEVNME,"
                " E.KORNME AS KORNME, IFNULL(X.CMPNME, A.ENTCDE) AS ENTNME,"
                " Y.STATRD, Y.HPYCAL, Y.ORDCNL, Y.ORCDAT, Y.ORCDA2, Y.PRDCDE, Y.SONBAL,"
                " A.YEADAT, A.JUUHAK, A.ITMLST, A.ORDQTY, A.ORDAMT, A.ADMEMO, A.MEMNME, A.JUUNME, A.OWNTEL,"
                " A.MODTEL, A.OWNADD, A.ORDCDE, A.MATCDE, A.BACODE, A.PANCDE, A.DEVCDE"
                " FROM L222 A") +
            QLatin1String(kConditionJoins) +
            QStringLiteral(" LEFT JOIN L333 K ON A.CHNCDE <> '' AND K.ORDCDE = A.ORDCDE AND K.MATCDE = A.CHNCDE"
                           " LEFT JOIN I101 C ON A.DEVCDE <> '' AND C.SABUNN = A.DEVCDE"
                           " LEFT JOIN I101 T ON A.CHNSAB <> '' AND T.SABUNN = A.CHNSAB"
                           " LEFT JOIN T101 E ON G.BAESAB <> '' AND E.BASCDE = G.BAESAB"
                           " LEFT JOIN I101 X ON A.ENTCDE <> '' AND X.SABUNN = A.ENTCDE") +
            where +
            // without an order, limit/offset pages could skip or repeat lines
            QStringLiteral(" ORDER BY A.ADDDAT, A.ADMCHH, A.ADMSER, A.BACODE LIMIT ?, ?");
    return s;
}

} // namespace IntangibleBoard
