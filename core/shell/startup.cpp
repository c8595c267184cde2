// The start-up road of the main window: command line, connection, the
// signed-in user and his kind, the session values, the menu tree, the start
// screens and windows, the start order, and the hand-off check.
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/shell/addupdate.h"
#include "core/shell/handoff.h"
#include "core/shell/lm0002.h"
#include "core/shell/menutree.h"
#include "core/shell/shellio.h"
#include "core/shell/userkind.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"

#include <QDate>
#include <QDateTime>

namespace {

using Settings::Key;
using Settings::Store;

// The retired middleware server and the one that replaced it.
const Settings::Entry<QString> kRetiredServer{Key::TalvorinInfo, "RetiredServer", QStringLiteral("203.0.113.10")};
const Settings::Entry<QString> kReplacementServer{Key::TalvorinInfo, "ReplacementServer",
                                                  QStringLiteral("203.0.113.20")};

constexpr const char *kNotExecutable = "실행할 수 없는 파일입니다. 실행파일은  Talvorin.exe 입니다. ";
constexpr const char *kLoginError = "료그인 도중 오류가 발생하였습니다. ";

// How a step of the road ends.
enum class Step { Ok, Failed, EndSilently };

// Reads the first row only. A missing column and an empty result both give an empty string, so
// callers can't tell them from a blank value.
QString text(const Net::DataSet &ds, const char *column)
{
    const int col = ds.columnIndex(QString::fromLatin1(column));
    return col >= 0 && ds.rowCount() > 0 ? ds.text(0, col) : QString();
}

// Text that is no number counts as 0, so a blank stored version is older than any positive VERNUM.
double asNumber(const QString &value)
{
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

// Runs the whole start-up road and ends the program when RoadSteps answers false. Any message
// about the reason has been shown by then, because the steps report their own failures.
bool TfLM0002::FormShow()
{
    m_shown = true;
    const bool ok = RoadSteps();
    if (!ok)
        endProgram();
    return ok;
}

// Steps 3 and 4 run in ConnectServer and LoadLoginUser; the rest here.
bool TfLM0002::RoadSteps()
{
    m_tabCount = 0;
    // Set before any screen opens, since OpenScreenTab uses it to choose between a tab and a
    // separate window.
    Session.MainWindow = this;
    {
        // These values are read ahead of the connection: ConnectServer needs m_version for its
        // server check and the client name, while ShowStartupWindows and SaveStartOrder use the
        // others later.
        Store info(Key::TalvorinInfo);
        Session.HomeDir = info.text(QStringLiteral("HomeDir"));
        m_updateVer = info.text(QStringLiteral("UpdateVer"));
        m_version = info.text(QStringLiteral("version"));
        m_bgnord = info.text(QStringLiteral("Bgnord"));
        m_lastMsg = info.text(QStringLiteral("lastMsg"));
    }
    // Arguments 1 to 3 are the user id, the server host and the port. value() gives an empty
    // string for an index past the end, so a short command line is caught here too.
    if (m_args.value(1).isEmpty() || m_args.value(2).isEmpty() || m_args.value(3).isEmpty()) {
        Shell::sayPlain(QString::fromUtf8(kNotExecutable));
        return false;
    }
    // The argument is only compared with this fixed text; the port really used comes from
    // middlewarePort().
    if (m_args.value(3) != QLatin1String("13025"))
        return false; // ends without a message
    // RedeemHandoff shows its own message, and this flag keeps kLoginError from following it.
    // Other refusals leave the flag false, so a kind refused without a text still ends with a
    // message.
    m_handoffRefused = false;
    if (!LoadLoginUser()) {
        if (!m_ended && !m_handoffRefused)
            Shell::sayPlain(QString::fromUtf8(kLoginError));
        return false;
    }

    // the caption by the kind, and the values the rest of the road needs
    const bool travel = Session.UserKind == QStringLiteral("여행사/판매") || Session.UserKind == QStringLiteral("여행사/랜드");
    setWindowTitle(travel ? QStringLiteral("무형상품정보연동솔루션") : QStringLiteral("설치중량물배송정보 솔루션"));
    {
        // m_prngbn is needed by OpenStartScreens, which offers the settings screen only while it
        // is empty.
        Store info(Key::TalvorinInfo);
        m_prngbn = info.text(QStringLiteral("prngbn"));
        Session.HomeDir = info.text(QStringLiteral("HomeDir"));
    }
    // the launcher's word, in any letter case
    if (m_args.value(0).toUpper() != QLatin1String("START")) {
        Shell::sayPlain(QStringLiteral("실행할 수 없는 파일입니다. "));
        return false;
    }
    // The token was redeemed before the user was read; the start that used
    // it overwrites it here, before the road writes anything or opens a screen.
    if (!CheckHandoff())
        return false;

    // A server error from here on shows the error box and skips the rest of the road.
    try {
        // The order matters when a step throws: later steps are skipped, but what is already open
        // stays. If ShowStartupWindows fails, for example, the tree and the start screens remain,
        // and SaveStartOrder does not run, so its stored value waits for the next start.
        BuildMenuTree();
        FillStatusBar();
        OpenStartScreens();
        m_tree->expandAll();
        ShowStartupWindows();
        SaveStartOrder();
    } catch (const std::exception &e) {
        Shell::sayPlatformError(this, QString::fromUtf8(e.what()));
    }
    // True even after a caught error, so FormShow keeps the main window open.
    return true;
}

// Sends clients of the retired server to its replacement, or else connects the main link and gives
// the other two the same host and port. Answers whether the main link is up.
bool TfLM0002::ConnectServer()
{
    {
        Store info(Key::TalvorinInfo);
        const QString retired = Settings::read(kRetiredServer);
        // An empty RetiredServer setting switches this redirect off. Otherwise the new address is
        // stored under all three names and the start ends here, before any connection is made; the
        // next sign-in has to bring the new host.
        if (m_version >= QLatin1String("7.144") && !retired.isEmpty() && m_args.value(2) == retired) {
            const QString replacement = Settings::read(kReplacementServer);
            info.setValue(QStringLiteral("Serverip"), replacement);
            info.setValue(QStringLiteral("updateServerip1"), replacement);
            info.setValue(QStringLiteral("curserver"), replacement);
            info.sync();
            Shell::sayInfo(this, QStringLiteral("서버 주소가 변경되었습니다. 다시 로그인 해주세요."));
            return false;
        }
    }
    // Provisional: RedeemHandoff needs the id before the user row is read, and LoadLoginUser later
    // replaces it with the USERID from the database.
    Session.UserId = m_args.value(1);
    Session.Host = m_args.value(2);
    Net::TRequest &db = Shell::mainConnection(m_dm);
    db.setHost(Session.Host);
    db.setPort(Shell::middlewarePort()); // the command line's 13025 as this installation reaches it
    // For user01 on version 7.150 at 14:07 on 5 March the name is "[0305 1407(7.150)]user01". It
    // is set before Connect.
    db.setClientUserName(QStringLiteral("[") + QDateTime::currentDateTime().toString(QStringLiteral("MMdd HHmm"))
                         + QStringLiteral("(") + m_version + QStringLiteral(")]") + Session.UserId);
    // A link that is already up is kept; Connect runs only when it is down.
    bool ok = db.Connected();
    if (!ok) {
        try {
            db.Connect();
            ok = true;
        } catch (const Net::NetError &) {
            ok = false;
        }
    }
    // Done whether or not the main link came up. The two links are only pointed at the server
    // here, not opened.
    for (Net::TRequest *other : {&Shell::lockConnection(m_dm), &Shell::transConnection(m_dm)}) {
        other->setHost(db.host());
        other->setPort(db.port());
    }
    return ok;
}

// Connects, redeems the hand-off, reads the user's row and fills Session from the kind
// DeriveUserKind finds. False means the start must end; exceptions from the queries are turned
// into false as well, and RoadSteps then shows the general login message.
bool TfLM0002::LoadLoginUser()
{
    if (!ConnectServer()) {
        hide();
        return false;
    }
    // The hand-off binds the connection to the launcher's signed-in user:
    // nothing is read before it.
    m_hashcode = Store(Key::TalvorinInfo).text(QStringLiteral("hashcode"));
    if (!RedeemHandoff()) {
        m_handoffRefused = true;
        return false;
    }
    Net::TRequest &db = Shell::mainConnection(m_dm);
    try {
        // Cleared before the query, so the kind stays empty if the query throws.
        Session.UserKind.clear();
        // The LEFT JOINs keep the user's row when he has no staff or company row, and IFNULL turns
        // the gaps into empty strings. The <> '' conditions stop a blank key from matching a row
        // whose key is blank too.
        const Net::DataSet ds = db.Open(
            QStringLiteral("SELECT A.USERID, A.USERNM, A.DELUSE, A.SUNGIN, A.SANGWI, A.DAEPOO, "
                           "A.GUUBUN, A.CMPNME, A.USERCK, IFNULL(B.DPTCDE, '') AS DPTCDE, "
                           "IFNULL(B.SABUNN, '') AS SABUNN, IFNULL(B.KORNME, '') AS KORNME, "
                           "IFNULL(C.JUNCHK, '') AS JUNCHK "
                           "FROM L001 A LEFT JOIN L101 B ON B.SABUNN = A.SABUNN AND A.SABUNN <> '' "
                           "LEFT JOIN I101 C ON C.SABUNN = A.DAEPOO AND A.DAEPOO <> '' "
                           "WHERE A.USERID = ? LIMIT 1"),
            {m_args.value(1)});
        TLoginRow row;
        // Maps result columns to fields of TLoginRow. A new field needs an entry here and a column
        // in the SELECT; if the column is missing, text() yields an empty string without any
        // error.
        static const std::pair<const char *, QString TLoginRow::*> columns[] = {
            {"USERID", &TLoginRow::USERID}, {"USERNM", &TLoginRow::USERNM},
            {"DELUSE", &TLoginRow::DELUSE}, {"SUNGIN", &TLoginRow::SUNGIN}, {"SANGWI", &TLoginRow::SANGWI},
            {"DAEPOO", &TLoginRow::DAEPOO}, {"GUUBUN", &TLoginRow::GUUBUN}, {"CMPNME", &TLoginRow::CMPNME},
            {"USERCK", &TLoginRow::USERCK}, {"DPTCDE", &TLoginRow::DPTCDE}, {"SABUNN", &TLoginRow::SABUNN},
            {"KORNME", &TLoginRow::KORNME},
        };
        for (const auto &[column, member] : columns)
            row.*member = text(ds, column);
        // Kept in a member rather than in the row, because BuildMenuTree needs it after this
        // method has returned.
        m_junchk = text(ds, "JUNCHK");
        // Emptied before the checks below, so a refused sign-in leaves no values of an earlier one
        // behind.
        Session.CompanyCode.clear();
        Session.CompanyName.clear();
        Session.AgencyDept.clear();
        Session.ActingCode.clear();
        Session.UserName.clear();
        Session.SubKind.clear();
        Session.HeadAdmin.clear();
        if (ds.rowCount() == 0) {
            db.Disconnect();
            Shell::sayPlainBox(QStringLiteral("접속실패 - 관리자에게 문의하여 주세요..(인증실패)"), QStringLiteral("택배시스템"));
            return false;
        }
        if (row.DELUSE == QLatin1String("Y")) {
            Shell::sayInfo(this, QStringLiteral(" 삭제된 아이디로는 로그인이 불가합니다."));
            return false;
        }
        // the user kind and the values it decides
        const TUserKind kind = DeriveUserKind(row);
        if (!kind.ok) {
            // A refusal without text shows nothing here; the caller's general message covers it.
            if (!kind.refusal.isEmpty())
                Shell::sayInfo(this, kind.refusal);
            return false;
        }
        Session.UserKind = kind.kind;
        Session.CompanyCode = kind.companyCode;
        Session.CompanyName = kind.companyName;
        Session.ActingCode = kind.actingCode;
        Session.AgencyDept = kind.agencyDept;
        Session.HeadAdmin = kind.headAdmin;
        Session.AsCustomerCode.clear();
        if (kind.lookUpAsCustomer) {
            // This lookup has its own handler because the code is optional: without it, an error
            // would reach the outer catch and fail the whole sign-in.
            try {
                const Net::DataSet as = db.Open(
                    QStringLiteral("SELECT CUSCDE FROM TALVR_AS_DB.AS05 WHERE DEVCDE = ? LIMIT 1"),
                    {Session.CompanyCode});
                Session.AsCustomerCode = text(as, "CUSCDE");
            } catch (const std::exception &) {
                Session.AsCustomerCode.clear(); // empty on any error
            }
        }
        Session.UserId = row.USERID;
        Session.UserName = row.USERNM;
        Session.ReportMode = 1;

        // signed in: remember the id, read the spreadsheet switch
        {
            // Written only after the kind was accepted, so a refused id does not become LastID.
            Store info(Key::TalvorinInfo);
            info.setValue(QStringLiteral("LastID"), m_args.value(1));
            info.sync();
        }
        const Net::DataSet a001 =
            db.Open(QStringLiteral("SELECT CDENME FROM J104 WHERE JOBCDE = 'A-001' LIMIT 1"));
        // No row, or any value other than "Y", switches the option off.
        Session.ExcelSave = text(a001, "CDENME") == QLatin1String("Y");
        if (m_splash)
            m_splash->hide();
    } catch (const std::exception &) {
        // Also reached when the last query fails, although Session is filled by then; callers must
        // go by the return value and not by Session.
        return false;
    }
    return true;
}

// Needs an open main connection, Session.UserId and m_hashcode. An exception counts as a refusal,
// so the user sees the same message in both cases.
bool TfLM0002::RedeemHandoff()
{
    bool accepted = false;
    try {
        accepted = Handoff::Consume(Shell::mainConnection(m_dm), Session.UserId, m_hashcode);
    } catch (const std::exception &) {
        accepted = false;
    }
    if (!accepted) {
        Shell::sayInfo(this, QStringLiteral("정상적인 접속방법이 아닙니다.\r"));
        return false;
    }
    // The program's other links run as the same user.
    const QString key = Shell::mainConnection(m_dm).sessionKey();
    // The key is passed on only after acceptance, so the lock and transaction links never receive
    // one from a refused hand-off.
    for (Net::TRequest *other : {&Shell::lockConnection(m_dm), &Shell::transConnection(m_dm)})
        other->setSessionKey(key);
    return true;
}

// Replaces the stored hashcode with kDisarmed and syncs at once, so the used value is gone from
// the settings before the menu is built. m_hashcode keeps the value that was read.
bool TfLM0002::CheckHandoff()
{
    Store info(Key::TalvorinInfo);
    info.setValue(QStringLiteral("hashcode"), QString::fromLatin1(Handoff::kDisarmed));
    info.sync();
    return true;
}

// Reads the active menu rows and hands them to the tree. The kind "슈퍼" gets all of them; others
// get only the programs listed for their id in J131, so a user without such rows gets none.
bool TfLM0002::BuildMenuTree()
{
    QString sql;
    QVariantList params;
    if (Session.UserKind == QStringLiteral("슈퍼")) {
        sql = QStringLiteral("SELECT PRONUM, PROIDD, PRONME, PRODSC, USEGBN FROM J130 WHERE USEGBN = 'Y' "
                             "ORDER BY DISSER");
    } else {
        sql = QStringLiteral("SELECT PRONUM, PROIDD, PRONME, PRODSC, USEGBN FROM J130 WHERE USEGBN = 'Y' "
                             "AND PRONUM IN (SELECT PRDLVL FROM J131 WHERE USERID = ?)");
        params << Session.UserId;
        // Appended before ORDER BY, which has to stay the last clause of the statement.
        if (Session.UserKind == QStringLiteral("판매/배송") && m_junchk == QLatin1String("Y"))
            sql += QStringLiteral(" AND PRONUM NOT IN ('5003', '5006')");
        sql += QStringLiteral(" ORDER BY DISSER");
    }
    const Net::DataSet ds = Shell::mainConnection(m_dm).Open(sql, params);
    QList<TNodeData> rows;
    for (int r = 0; r < ds.rowCount(); ++r) {
        TNodeData d;
        // Columns are read by position, so both SELECT lists above must keep this same order.
        d.PRONUM = ds.text(r, 0);
        d.PROIDD = ds.text(r, 1);
        d.PRONME = ds.text(r, 2);
        d.PRODSC = ds.text(r, 3);
        d.USEGBN = ds.text(r, 4);
        rows.append(d);
    }
    // The lambda below holds this local store by reference, so the tree may call it during build()
    // but must not keep it afterwards.
    const Store ownMenu(Key::TalvorinMyMenu);
    m_tree->build(rows, [&ownMenu](const QString &name) { return ownMenu.text(name); });
    return true;
}

void TfLM0002::FillStatusBar()
{
    const QDate today = QDate::currentDate();
    // Needs at least five panels, and the Session values that LoadLoginUser filled.
    m_panels[0]->setText(QStringLiteral("버전:") + m_version);
    m_panels[1]->setText(Session.UserName);
    m_panels[2]->setText(Session.UserId + QLatin1Char('/') + Session.UserName);
    m_panels[3]->setText(Session.UserKind);
    // Month and day are not padded: 5 March 2024 reads "2024 년3 월5 일".
    m_panels[4]->setText(QStringLiteral("%1 년%2 월%3 일").arg(today.year()).arg(today.month()).arg(today.day()));
}

void TfLM0002::OpenStartScreens()
{
    OpenProgramByClass(QStringLiteral("TfLE5401"), QStringLiteral("LE5401"), QStringLiteral("공지사항"));
    static const QStringList settingsKinds = {"판매자", "배송사", "판매/배송", "쇼핑몰", "제조/배송",
                                              "여행사/판매", "제조/벤더/배송", "제조/벤더", "슈퍼"};
    // All three conditions must hold: a listed kind, no prngbn stored yet, and the head-admin
    // mark, which DeriveUserKind takes from SANGWI.
    if (settingsKinds.contains(Session.UserKind) && m_prngbn.isEmpty() && Session.HeadAdmin == QLatin1String("Y")) {
        Shell::sayInfo(this, QStringLiteral("거래처 설정 창으로 이동합니다.\r(설정이 완료되면 이 창은 더 이상 \r"
                                            " 나타나지 않습니다.)       "));
        OpenProgramByClass(QStringLiteral("TfPE0001"), QStringLiteral("PE0001"), QStringLiteral("거래처 설정"));
    }
}

// Shows the newest update note and the newest notice if their numbers exceed the stored ones, then
// the login window in every case. show() does not wait, so all three can be open together.
void TfLM0002::ShowStartupWindows()
{
    Net::TRequest &db = Shell::mainConnection(m_dm);
    const Net::DataSet notes = db.Open(QStringLiteral(" SELECT * FROM J114 order by VERNUM desc limit 1 "));
    // The number must be strictly higher: with 12 stored, note 13 appears and note 12 does not. An
    // empty table shows nothing.
    if (notes.rowCount() > 0 && asNumber(text(notes, "VERNUM")) > asNumber(m_updateVer)) {
        auto *w = new Tfaddupdate2(this);
        w->setNote(text(notes, "VMTEXT"), asNumber(m_version));
        w->show();
    }
    const Net::DataSet notice = db.Open(QStringLiteral(" SELECT * FROM J115 order by VERNUM desc limit 1 "));
    if (notice.rowCount() > 0 && asNumber(text(notice, "VERNUM")) > asNumber(m_lastMsg)) {
        auto *w = new Tfaddupdate6(this);
        // Here the window gets the notice's own number, whereas the update note above gets the
        // program version.
        w->setNote(text(notice, "VMTEXT"), asNumber(text(notice, "VERNUM")));
        w->show();
    }
    auto *logins = new Tfaddupdate4(m_dm, this);
    logins->show();
}

// Moves the start order from the local settings to the server, for non-staff kinds that have one
// waiting.
void TfLM0002::SaveStartOrder()
{
    static const QStringList staff = {"슈퍼", "대리점", "관리자"};
    if (m_bgnord.isEmpty() || staff.contains(Session.UserKind))
        return;
    // The server is written first: if Exec throws, the local value is not cleared and the next
    // start tries again.
    Shell::mainConnection(m_dm).Exec(QStringLiteral("REPLACE INTO C006 (CUSCDE, BGNORD) VALUES (?, ?)"),
                                     {Session.CompanyCode, m_bgnord});
    Store info(Key::TalvorinInfo);
    info.setValue(QStringLiteral("bgnord"), QString());
    info.sync();
}

void TfLM0002::logOpening(const QString &caption)
{
    try {
        // The user id goes into SVRIPP, the caption into CURLOG and the local address into DNSIPP.
        // The server's clock gives the time as 14 digits, such as 20240305140709.
        Shell::mainConnection(m_dm).Exec(
            QStringLiteral("INSERT INTO ERRLOG (LOGTIM, SVRIPP, CURLOG, DNSIPP) "
                           "VALUES (DATE_FORMAT(NOW(), '%Y%m%d%H%i%s'), ?, ?, ?)"),
            {Session.UserId, caption, Session.LocalAddress});
    } catch (const Net::NetError &) {
        // the usage row never stops the opening of a screen
    }
}
