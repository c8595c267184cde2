/*
 * Decides what kind of user signs in and which codes go with that kind. DeriveUserKind takes the
 * first branch that fits and asks PartnerKindName for the name of a partner's kind; ok is set only
 * at the very end, so each early return is a refusal.
 */
#include "core/shell/userkind.h"

QString PartnerKindName(const QString &guubun)
{
    static const std::pair<const char *, const char *> kinds[] = {
        {"1", "판매자"}, {"2", "배송사"},         {"3", "판매/배송"}, {"4", "쇼핑몰"},     {"5", "제조사"},
        {"6", "제조/배송"}, {"7", "제조/벤더/배송"}, {"8", "제조/벤더"}, {"A", "여행사/판매"}, {"B", "여행사/랜드"},
    };
    for (const auto &[code, name] : kinds)
        if (guubun == QLatin1String(code))
            return QString::fromUtf8(name);
    // An unlisted code such as "9" ends here, and DeriveUserKind turns the empty name into a
    // refusal.
    return {};
}

TUserKind DeriveUserKind(const TLoginRow &row)
{
    TUserKind k;
    if (row.USERCK == QLatin1String("Y")) {
        k.kind = QStringLiteral("슈퍼");
        k.actingCode = row.USERID;
    } else if (row.DPTCDE == QLatin1String("701")) {
        k.kind = QStringLiteral("대리점");
        k.companyCode = row.SABUNN;
        k.companyName = row.KORNME;
        k.agencyDept = QStringLiteral("701");
        k.actingCode = row.SABUNN;
        // Makes LoadLoginUser look up the customer code by companyCode, which must therefore be
        // set.
        k.lookUpAsCustomer = true;
    } else if (!row.DAEPOO.isEmpty()) {
        if (row.SUNGIN != QLatin1String("Y")) {
            k.refusal = QStringLiteral("승인 권한이 해제 되었습니다.");
            return k;
        }
        k.kind = PartnerKindName(row.GUUBUN);
        if (k.kind.isEmpty()) {
            k.refusal = QStringLiteral("사용권한이 없습니다.");
            return k;
        }
        k.companyCode = row.DAEPOO;
        k.companyName = row.CMPNME;
        k.headAdmin = row.SANGWI;
        k.lookUpAsCustomer = true;
    } else if (row.DPTCDE == QLatin1String("102")) {
        // Tested after DAEPOO, so a row with both a company and department 102 counts as a
        // partner.
        k.kind = QStringLiteral("관리자");
        k.actingCode = row.USERID;
    } else {
        return k; // no kind: refused without a message of its own
    }
    k.ok = true;
    return k;
}
