/*
 * Builds the count and the page over L223 from one shared WHERE, so that both cover the same
 * orders. Where returns the text and appends its values to the list it is handed; the caller's
 * limit values then follow them, matching the marks from left to right.
 */
#include "screens/status/consultstatement.h"

namespace ConsultHistory {

namespace {

QString Where(const Conditions &c, QVariantList &params)
{
    QString where = QStringLiteral(" WHERE SUBSTRING(ORJDAT, 1, 8) BETWEEN ? AND ?");
    params << c.fromDate << c.toDate;
    if (!c.partner.isEmpty()) {
        where += QStringLiteral(" AND HUPCUS = ?");
        params << c.partner;
    }
    if (!c.customer.isEmpty()) {
        where += QStringLiteral(" AND CSTNME LIKE CONCAT('%', ?, '%')");
        params << c.customer;
    }
    if (!c.order.isEmpty()) {
        where += QStringLiteral(" AND ORDCDE = ?");
        params << c.order;
    }
    return where;
}

} // namespace

StatusBoard::Statement CountStatement(const Conditions &c)
{
    StatusBoard::Statement s;
    // DISTINCT counts orders instead of lines, in step with the page's one row per order.
    s.sql = QStringLiteral("SELECT COUNT(DISTINCT ORDCDE) AS M FROM L223") + Where(c, s.params);
    return s;
}

StatusBoard::Statement PageStatement(const Conditions &c)
{
    StatusBoard::Statement s;
    // without an order, limit/offset pages could skip or repeat orders
    s.sql = QStringLiteral(
                "SELECT L.ORDCDE, L.ORDSER, L.ORJDAT, L.ITMCDE, S.ORDQTY, L.ITMLST, L.ORDNME, L.ORDDDD, L.ORDTEG,"
                " L.ORDTEL, L.ORDHDD, L.ORDHDG, L.ORDMOD, L.CSTNME, L.CSTDDD, L.CSTTEG, L.CSTTEL, L.CSTHDD, L.CSTHDG,"
                " L.CSTMOD, L.HUPCUS, L.HUPNME, L.DANCDE, L.DANITM, S.PANAMT, L.SONTUS, L.SONDAT, L.SUUTUS, L.SUUDAT,"
                " L.HPYTUS, L.HPYRMK, L.FSTENT, L.FSTTME, L.GULCHK, L.FSTCNT, L.FSTCME"
                " FROM (SELECT ORDCDE, MIN(ORDSER) AS FIRSTSER, SUM(ORDQTY) AS ORDQTY, SUM(PANAMT) AS PANAMT"
                " FROM L223") +
            Where(c, s.params) +
            QStringLiteral(" GROUP BY ORDCDE ORDER BY ORDCDE LIMIT ?, ?) S"
                           " JOIN L223 L ON L.ORDCDE = S.ORDCDE AND L.ORDSER = S.FIRSTSER ORDER BY S.ORDCDE");
    return s;
}

} // namespace ConsultHistory
