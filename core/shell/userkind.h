#pragma once
// The user kind of a signed-in user, derived in a fixed order from his row of
// L001 with his staff row (L101) and company (I101).
#include <QString>

struct TLoginRow {
    QString USERID, USERNM, USERCK, DELUSE, DAEPOO, CMPNME, GUUBUN, SUNGIN, SANGWI;
    QString DPTCDE, SABUNN, KORNME; // staff row, empty when there is none
    QString JUNCHK;                 // company flag read by the menu tree
};

struct TUserKind {
    bool ok = false;
    QString refusal; // message dialog text of a refused kind; empty when none is shown
    QString kind, companyCode, companyName, actingCode, agencyDept, headAdmin;
    bool lookUpAsCustomer = false; // the after-service customer code applies to this kind
};

TUserKind DeriveUserKind(const TLoginRow &row);

// Partner kinds by the company kind code; empty for an unknown code.
QString PartnerKindName(const QString &guubun);
