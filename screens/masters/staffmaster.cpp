/*
 * Holds the rules and SQL behind two staff master screens, drivers and guides, which share table
 * T101 and differ by a TStaffKind record. StaffColumns and PrepareStaffList both read that record,
 * so the grid columns and the selected fields have to change together. Entries are meant to pass
 * StripMobile and then CheckStaffEntry, whose result StaffProblemText turns into a message. The
 * updating functions each run one statement through exec on the connection they are given.
 */
#include "screens/masters/staffmaster.h"

#include "platform/text/codepage.h"
#include "core/util/general.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"

#include <exception>

namespace {

// Bytes of the legacy code page a name may take (ten Hangul syllables).
constexpr int kNameBytes = 20;
constexpr int kMobileDigits = 11;

// Leaves SameDay, TokenLogin and UsageRows at the defaults of TStaffKind.
TStaffKind makeDriver()
{
    TStaffKind k;
    k.Code = QStringLiteral("TE1010");
    k.Caption = QStringLiteral("배송사원마스터입력-[TE1010]");
    k.CompanyLabelSA = QStringLiteral("배 송 사");
    k.CompanyLabelMR = QStringLiteral("배송사");
    k.ResetCaption = QStringLiteral("배송기사 접속 앱초기화");
    k.CompanyCol = QStringLiteral("배송사");
    k.CompanyNameCol = QStringLiteral("배송사명");
    k.StaffCodeCol = QStringLiteral("배송사번");
    k.LookupSA = QStringLiteral(
        "Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN (\"2\", \"3\",\"6\", \"7\", \"A\", \"B\") ");
    k.LookupMR = k.LookupSA;
    return k;
}

TStaffKind makeGuide()
{
    // Starting from the driver's record means that a field set there and not overridden below
    // applies to guides too.
    TStaffKind k = makeDriver();
    k.Code = QStringLiteral("TE2010");
    k.Caption = QStringLiteral("가이드마스터입력-[TE2010]");
    k.CompanyLabelSA = QStringLiteral("여 행 사");
    k.CompanyLabelMR = QStringLiteral("여행사");
    k.ResetCaption = QStringLiteral("가이드앱초기화");
    k.CompanyCol = QStringLiteral("여행사");
    k.CompanyNameCol = QStringLiteral("여행사명");
    k.StaffCodeCol = QStringLiteral("가이드사번");
    k.LookupSA = QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN (  \"A\", \"B\") ");
    k.LookupMR = QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN (\"A\", \"B\") ");
    k.SameDay = false;
    k.TokenLogin = true;
    k.UsageRows = false;
    return k;
}

TStaffColumn column(const char *field, const QString &caption, int width, int align, int keyKind, int length)
{
    TStaffColumn c;
    c.Field = QString::fromLatin1(field);
    c.Caption = caption;
    c.Width = width;
    c.Align = align;
    c.KeyKind = keyKind;
    c.Length = length;
    return c;
}

// Binds by position: the first value goes to the first name ParamNames returns, and so on. The
// caller's list must therefore follow the order of the placeholders. Surplus names or values are
// passed over without an error.
qint64 exec(Net::TRequest *db, const QString &sql, const QVariantList &params)
{
    Net::TQueryMan q(db);
    q.setSQL(sql);
    // The names come from the statement, so the SQL has to be set first.
    const QStringList names = q.ParamNames();
    for (int i = 0; i < names.size() && i < params.size(); ++i)
        q.setParam(names[i], params[i]);
    q.ExecSQL();
    return q.RowsAffected();
}

} // namespace

const TStaffKind &DriverKind()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TStaffKind kind = makeDriver();
    return kind;
}

const TStaffKind &GuideKind()
{
    static const TStaffKind kind = makeGuide();
    return kind;
}

QList<TStaffColumn> StaffColumns(const TStaffKind &kind, bool partnerUser)
{
    QList<TStaffColumn> cols{
        column("COLCNT", QStringLiteral("행번"), 40, 1, 4, 3),
        column("DEVCDE", kind.CompanyCol, 70, 0, 0, 13),
        column("DEVNME", kind.CompanyNameCol, 90, 0, 4, 20),
        column("BASCDE", kind.StaffCodeCol, 70, 0, 0, 12),
        column("PSWORD", QStringLiteral("패스워드"), 90, 0, 4, 25),
        column("KORNME", QStringLiteral("사원명"), 90, 0, 4, 25),
        column("MODTEL", QStringLiteral("모바일번호"), 90, 1, 4, 54),
        column("CARNUM", QStringLiteral("차량정보"), 150, 0, 4, 54),
        column("DANCHK", QStringLiteral("당일배송여부"), 40, 0, 4, 54),
        column("SEMAIL", QStringLiteral("이메일"), 120, 0, 4, 54),
        column("STRDAT", QStringLiteral("입사일자"), 70, 1, 4, 7),
        column("ENDDAT", QStringLiteral("퇴사일자"), 70, 1, 4, 8),
        column("ENTTME", QStringLiteral("입력시간"), 70, 1, 4, 8),
        column("TONNME", QStringLiteral("앱활성화"), 40, 1, 0, 12),
    };
    if (!kind.SameDay)
        cols.removeAt(8);
    for (TStaffColumn &c : cols) {
        // ENTTME stays in the list, hidden, so its value remains part of the grid's columns.
        if (c.Field == QLatin1String("ENTTME"))
            c.Visible = false;
        // A partner user works for one company, so the company code and name would repeat on each
        // row.
        if (partnerUser && (c.Field == QLatin1String("DEVCDE") || c.Field == QLatin1String("DEVNME")))
            c.Visible = false;
    }
    return cols;
}

// Fixed text whatever the password's length, so the list shows that one is set and nothing about
// it.
QString MaskedPassword()
{
    return QStringLiteral("********");
}

// Only prepares the query; the caller opens it. COLCNT is selected as a constant 0, and JUMCDE is
// fetched for same-day kinds although StaffColumns has no column for it.
void PrepareStaffList(Net::TQueryMan &query, const TStaffKind &kind, const TStaffFilter &filter)
{
    // Decides the Y or N in TONNME: kinds with token login count as active once TOKKEY is filled,
    // the others once PSWORD is.
    const QString active = kind.TokenLogin ? QStringLiteral("A.TOKKEY") : QStringLiteral("A.PSWORD");
    QString sql = QStringLiteral(
        "SELECT 0 AS COLCNT, A.DEVCDE, C.CMPNME AS DEVNME, A.BASCDE, "
        "CASE WHEN A.PSWORD <> '' THEN '%1' ELSE '' END AS PSWORD, "
        "A.KORNME, A.MODTEL, A.CARNUM, A.SEMAIL, A.STRDAT, A.ENDDAT, A.ENTTME, ")
                      .arg(MaskedPassword());
    // Same condition as the DANCHK column in StaffColumns.
    if (kind.SameDay)
        sql += QStringLiteral("A.DANCHK, ");
    sql += QStringLiteral("CASE WHEN %1 <> '' THEN 'Y' ELSE 'N' END AS TONNME").arg(active);
    if (kind.SameDay)
        sql += QStringLiteral(", A.JUMCDE");
    sql += QStringLiteral(" FROM T101 A LEFT OUTER JOIN I101 C ON A.DEVCDE = C.SABUNN");
    // Belongs to the join condition, not the WHERE: a staff row without a matching company still
    // appears, with an empty company name.
    if (kind.TokenLogin)
        sql += QStringLiteral(" AND C.SABUNN <> ''");
    // Always true, so each filter below can begin with AND, whichever of them apply.
    sql += QStringLiteral(" WHERE 1 = 1");
    // An empty ENDDAT marks someone still employed; RetireStaff fills it.
    if (filter.ActiveOnly)
        sql += QStringLiteral(" AND A.ENDDAT = ''");
    if (!filter.CompanyCode.isEmpty())
        sql += QStringLiteral(" AND A.DEVCDE = :DEVCDE");
    if (!filter.NamePart.isEmpty())
        sql += QStringLiteral(" AND A.KORNME LIKE :KORNME");
    if (filter.OrderByName)
        sql += QStringLiteral(" ORDER BY A.KORNME");
    query.setSQL(sql);
    // The same tests as above, so a parameter is set only when its placeholder is in the
    // statement.
    if (!filter.CompanyCode.isEmpty())
        query.setParam(QStringLiteral("DEVCDE"), filter.CompanyCode);
    if (!filter.NamePart.isEmpty())
        query.setParam(QStringLiteral("KORNME"), QLatin1Char('%') + filter.NamePart + QLatin1Char('%'));
}

// Removes hyphens and spaces only: "010-1234 5678" becomes "01012345678". Other characters stay,
// for CheckStaffEntry to reject.
QString StripMobile(const QString &typed)
{
    QString out;
    for (const QChar c : typed)
        if (c != QLatin1Char('-') && c != QLatin1Char(' '))
            out += c;
    return out;
}

// Returns the first problem found, in the order staff code, mobile, name. The mobile number must
// already be stripped: "010-1234-5678" fails on its hyphens and its 13 characters. An empty number
// passes.
TStaffProblem CheckStaffEntry(const QString &staffCode, const QString &name, const QString &mobile)
{
    if (staffCode.isEmpty())
        return TStaffProblem::NoStaffCode;
    // Digits only: a stored number with other characters would break the
    // formatting of every later list of the company.
    bool digits = true;
    for (const QChar c : mobile)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (mobile.size() > kMobileDigits || !digits)
        return TStaffProblem::MobileFormat;
    // Counted in bytes, not characters: ten Hangul syllables take 20 and pass, while one more
    // Latin letter makes 21 and fails.
    if (CodePage::byteLength(name) > kNameBytes)
        return TStaffProblem::NameTooLong;
    if (name.isEmpty())
        return TStaffProblem::NameEmpty;
    return TStaffProblem::None;
}

QString StaffProblemText(TStaffProblem problem)
{
    switch (problem) {
    case TStaffProblem::NoStaffCode: return QStringLiteral("데이터 추가는 반드시 추가 버튼을 눌러서 등록하세요. ");
    case TStaffProblem::MobileFormat: return QStringLiteral("모바일 번호 형식이 맞지 않습니다. ");
    case TStaffProblem::NameTooLong: return QStringLiteral("글자크기는 10자를 넘을수 없습니다. ");
    case TStaffProblem::NameEmpty: return QStringLiteral("사원명을 입력하세요 ");
    case TStaffProblem::None: break;
    }
    // Reached for None, which has no message.
    return {};
}

QString DisplayMobile(const QString &stored)
{
    try {
        return FormatPhoneNo(stored);
    } catch (const std::exception &) {
        // A number the formatter refuses is shown as stored, so one bad row cannot stop a list
        // from being displayed.
        return stored;
    }
}

// Stamps today as yyyymmdd in ENDDAT, which takes the person out of lists with ActiveOnly.
// Clearing PSWORD and TOKKEY in the same statement also turns TONNME to N for both kinds.
void RetireStaff(Net::TRequest *db, const QString &staffCode)
{
    exec(db,
         QStringLiteral("UPDATE T101 SET ENDDAT = DATE_FORMAT(NOW(), '%Y%m%d'), PSWORD = '', TOKKEY = '', "
                        "HASKEY = '' WHERE BASCDE = :BASCDE"),
         {staffCode});
}

// Clears the same login fields as RetireStaff but leaves ENDDAT alone, so the person remains on
// the active list.
void ResetStaffLogin(Net::TRequest *db, const QString &staffCode)
{
    exec(db, QStringLiteral("UPDATE T101 SET PSWORD = '', TOKKEY = '', HASKEY = '' WHERE BASCDE = :BASCDE"),
         {staffCode});
}

// Uses the database server's clock, so entry times do not depend on the client PC. The row is
// found by company and staff code together, so after a key change the new pair must be passed.
void StampStaffSaved(Net::TRequest *db, const QString &companyCode, const QString &staffCode)
{
    exec(db,
         QStringLiteral("UPDATE T101 SET ENTTME = DATE_FORMAT(NOW(), '%Y%m%d %H:%i:%s') "
                        "WHERE DEVCDE = :DEVCDE AND BASCDE = :BASCDE"),
         {companyCode, staffCode});
}

qint64 MoveStaffKey(Net::TRequest *db, const QString &oldCompany, const QString &oldStaff,
                    const QString &newCompany, const QString &newStaff)
{
    // New values come first because the SET placeholders precede those of the WHERE; exec pairs
    // them in that order. The distinct names NEWDEV and NEWBAS keep new and old keys apart. A
    // result of 0 means no row was changed.
    return exec(db,
                QStringLiteral("UPDATE T101 SET DEVCDE = :NEWDEV, BASCDE = :NEWBAS "
                               "WHERE DEVCDE = :DEVCDE AND BASCDE = :BASCDE"),
                {newCompany, newStaff, oldCompany, oldStaff});
}

QString StaffName(Net::TRequest *db, const QString &staffCode, bool *found)
{
    Net::TQueryMan q(db);
    q.setSQL(QStringLiteral("SELECT KORNME FROM T101 WHERE BASCDE = :BASCDE"));
    q.setParam(QStringLiteral("BASCDE"), staffCode);
    q.Open();
    // Lets the caller tell an unknown staff code from a person whose name is empty, as both return
    // an empty string. Pass null when that does not matter.
    if (found)
        *found = !q.IsEmpty();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}
