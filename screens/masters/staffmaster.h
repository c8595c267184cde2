#pragma once
// The staff masters (drivers of the carriers, guides of the travel agencies)
// keep their people in T101. One screen serves both; TStaffKind holds what
// differs between them. Here also the statements and rules both share:
// the list statement, the save checks, retire, app-login reset, the stamp.
#include <QList>
#include <QString>

namespace Net {
class TQueryMan;
class TRequest;
}

struct TStaffKind {
    QString Code;            // screen code: "TE1010", "TE2010"
    QString Caption;         // window title
    QString CompanyLabelSA;  // search-area label of the company
    QString CompanyLabelMR;  // record-area label of the company
    QString ResetCaption;    // caption of the app-login reset button
    QString CompanyCol, CompanyNameCol, StaffCodeCol;   // grid captions 2, 3, 4
    QString LookupSA, LookupMR;                         // company lookups
    bool SameDay = true;     // the same-day delivery flag DANCHK
    bool TokenLogin = false; // the app login counts as active by TOKKEY, else by PSWORD
    bool UsageRows = true;   // the buttons write usage rows
};
const TStaffKind &DriverKind();
const TStaffKind &GuideKind();

struct TStaffColumn {
    QString Field;
    QString Caption;
    int Width = 70;
    int Align = 0;           // 0 left, 1 centre
    bool Visible = true;
    int KeyKind = 4;
    int Length = 0;
};
// The grid's columns in order; a partner company's user sees no company columns.
QList<TStaffColumn> StaffColumns(const TStaffKind &kind, bool partnerUser);

struct TStaffFilter {
    QString CompanyCode;     // empty: every company
    QString NamePart;        // empty: every name
    bool ActiveOnly = true;  // leave retired staff out
    bool OrderByName = false;
};
// The list statement with its bound values. The app password is selected
// only as whether one is set (masked), never as stored.
void PrepareStaffList(Net::TQueryMan &query, const TStaffKind &kind, const TStaffFilter &filter);
QString MaskedPassword();

// The save checks, in order. The mobile number is checked after StripMobile.
enum class TStaffProblem { None, NoStaffCode, MobileFormat, NameTooLong, NameEmpty };
TStaffProblem CheckStaffEntry(const QString &staffCode, const QString &name, const QString &mobile);
QString StaffProblemText(TStaffProblem problem);
// Every "-" and every blank removed.
QString StripMobile(const QString &typed);
// The stored number with dashes; a number that cannot be formatted is shown
// as stored (old rows may hold other characters).
QString DisplayMobile(const QString &stored);

// Statements by the staff code alone; they throw Net::NetError.
void RetireStaff(Net::TRequest *db, const QString &staffCode);
void ResetStaffLogin(Net::TRequest *db, const QString &staffCode);
void StampStaffSaved(Net::TRequest *db, const QString &companyCode, const QString &staffCode);
// Gives the row of the old key the new key, keeping every other column (the
// app's login data and the store code are not held by the screen); answers
// the number of rows moved.
qint64 MoveStaffKey(Net::TRequest *db, const QString &oldCompany, const QString &oldStaff,
                    const QString &newCompany, const QString &newStaff);
QString StaffName(Net::TRequest *db, const QString &staffCode, bool *found = nullptr);
