#pragma once
// Which lines a signed-in user may look up in the tracking windows: staff
// ("슈퍼", "관리자") every line; a partner the lines where his company is the
// party its kind stands for; an agency the lines of its customers; anyone
// else, or a partner whose company row is missing, none.
#include <QString>
#include <QVariantList>

namespace StatusBoard {

// The condition on L222 A for the session's user (empty: no restriction);
// its values are appended to `params`. Reads the company's kind from I101;
// throws when that read fails.
QString PartnerCondition(QVariantList &params);
// The same from a known company kind (I101.GUUBUN; `found` false when the
// company has no row).
QString PartnerCondition(const QString &userKind, const QString &company, const QString &companyKind, bool found,
                         QVariantList &params);

} // namespace StatusBoard
