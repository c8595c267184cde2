/*
 * Turns a user's role and company into an SQL condition on the alias A plus its bound values. The
 * overload with only params reads the session, fetches the company's kind when the answer depends
 * on it, and leaves the decision to the other overload, which touches no database. An empty result
 * lifts the restriction, while "1 = 0" matches no line, so callers must not confuse the two.
 * Values are appended in placeholder order, so the condition must stand in the statement where its
 * values fall in params.
 */
#include "screens/status/partnerscope.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "platform/net/request.h"

namespace StatusBoard {

QString PartnerCondition(const QString &userKind, const QString &company, const QString &companyKind, bool found,
                         QVariantList &params)
{
    // This comes before the company check, so staff without a company still see every line.
    if (userKind == u"슈퍼" || userKind == u"관리자")
        return {};
    const QString none = QStringLiteral("1 = 0");
    if (company.isEmpty())
        return none;
    if (userKind == u"대리점") {
        params << company;
        // The test against '' keeps a line with an empty CUSCDE from matching an I101 row whose
        // own code is empty.
        return QStringLiteral("EXISTS (SELECT 1 FROM I101 AG WHERE AG.SABUNN = A.CUSCDE AND AG.SABUNN <> '' AND "
                              "AG.BIZSAB = ?)");
    }
    if (!found)
        return none;
    QStringList columns;
    const QString k = companyKind;
    if (k == QLatin1String("1") || k == QLatin1String("A"))
        columns = {QStringLiteral("PANCDE")};
    else if (k == QLatin1String("2") || k == QLatin1String("3") || k == QLatin1String("B"))
        columns = {QStringLiteral("DEVCDE")};
    else if (k == QLatin1String("4"))
        columns = {QStringLiteral("SHPCDE")};
    else if (k == QLatin1String("5") || k == QLatin1String("6"))
        columns = {QStringLiteral("MAKCDE")};
    else if (k == QLatin1String("7"))
        columns = {QStringLiteral("PANCDE"), QStringLiteral("DEVCDE"), QStringLiteral("MAKCDE")};
    else if (k == QLatin1String("8"))
        columns = {QStringLiteral("PANCDE"), QStringLiteral("MAKCDE")};
    else
        return none;
    // One placeholder and one copy of the company code per column: kind "7" gives "(A.PANCDE = ?
    // OR A.DEVCDE = ? OR A.MAKCDE = ?)" with three values. The parentheses hold the OR together
    // when the caller joins further conditions with AND.
    QStringList parts;
    for (const QString &c : columns) {
        parts << QStringLiteral("A.%1 = ?").arg(c);
        params << company;
    }
    return QLatin1Char('(') + parts.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString PartnerCondition(QVariantList &params)
{
    const QString kind = Session.UserKind;
    // These cases are decided without the company's kind, so the query is skipped and `found` may
    // be false.
    if (kind == u"슈퍼" || kind == u"관리자" || kind == u"대리점" || Session.CompanyCode.isEmpty())
        return PartnerCondition(kind, Session.CompanyCode, {}, false, params);
    const Net::DataSet company =
        fKDM->db->Open(QStringLiteral("SELECT GUUBUN FROM I101 WHERE SABUNN = ? LIMIT 1"), {Session.CompanyCode});
    return PartnerCondition(kind, Session.CompanyCode, company.rowCount() ? company.text(0, 0) : QString(),
                            company.rowCount() > 0, params);
}

} // namespace StatusBoard
