/*
 * Builds the dialog that adds one login id to a company and carries it through to a stored user
 * with a temporary password. CheckClick sets m_idChecked, typing in the id clears it again, and
 * RegisterClick refuses to go on without it. RegisterClick first loads the company row by the
 * read-only business number, because insertUser copies the company's keys from that row into the
 * user. The password step follows the insert as a separate call, and ClearFields then readies the
 * form for the next id.
 */
#include "screens/admin/IE1011W.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "platform/net/request.h"
#include "screens/admin/userinput.h"
#include "screens/masters/mastersupport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Keeps the digits and drops everything else, so "(02)1234-5678" becomes "0212345678". The phone
// edits need this because their input masks leave brackets and dashes in text(), even when nothing
// was typed.
QString digitsOf(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

} // namespace

TfIE1011W::TfIE1011W(QWidget *owner, const QString &businessNo) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fIE1011W"));
    setWindowTitle(QStringLiteral("아이디추가-[IE1011W]"));
    setWindowFlag(Qt::Dialog);
    SetTag(1);
    auto *grid = new QGridLayout(this);
    int row = 0;
    // Each call fills the next grid row, so the order of the calls below is the order on screen.
    // CheckBtn is put at row 0 by number and relies on USERID being the first field.
    const auto field = [&](const char *name, const QString &label) {
        QLineEdit *e = NamedLineEdit(this, name, label);
        grid->addWidget(NamedLabel(this, (QByteArray(name) + "_LB").constData(), label), row, 0);
        grid->addWidget(e, row, 1);
        ++row;
        return e;
    };
    USERID = field("USERID", QStringLiteral("아이디"));
    CheckBtn = NamedButton(this, "CheckBtn", QStringLiteral("중복확인"));
    grid->addWidget(CheckBtn, 0, 2);
    USERNM = field("USERNM", QStringLiteral("이름"));
    SAUPNM = field("SAUPNM", QStringLiteral("사업자번호"));
    DPTNME = field("DPTNME", QStringLiteral("부서"));
    GIKGUP = field("GIKGUP", QStringLiteral("직급"));
    EEMAIL = field("EEMAIL", QStringLiteral("이메일"));
    CMPTEL = field("CMPTEL", QStringLiteral("전화번호"));
    MODTEL = field("MODTEL", QStringLiteral("모바일"));
    AutoRights = NamedCheckBox(this, "AutoRights", QStringLiteral("사용권한 자동부여"));
    grid->addWidget(AutoRights, row++, 1);
    auto *buttons = new QHBoxLayout;
    RegBtn = NamedButton(this, "RegBtn", QStringLiteral("등록"));
    CancelBtn = NamedButton(this, "CancelBtn", QStringLiteral("취소"));
    CloseBtn = NamedButton(this, "CloseBtn", QStringLiteral("닫 기"));
    buttons->addWidget(RegBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(CloseBtn);
    grid->addLayout(buttons, row, 0, 1, 3);

    // The number comes from the caller and cannot be edited. ClearFields leaves it alone, since
    // RegisterClick finds the company by this text.
    SAUPNM->setText(businessNo);
    SAUPNM->setReadOnly(true);
    AdminInput::InstallLoginIdFilter(USERID);
    for (QLineEdit *e : {USERNM, DPTNME, GIKGUP, EEMAIL})
        AdminInput::InstallFreeTextFilter(e);
    CMPTEL->setInputMask(QStringLiteral("(999)9999-9999"));
    MODTEL->setInputMask(QStringLiteral("999-9999-9999"));

    // any change of a checked id has to be checked again
    connect(USERID, &QLineEdit::textEdited, this, [this] { m_idChecked = false; });
    connect(CheckBtn, &QPushButton::clicked, this, &TfIE1011W::CheckClick);
    connect(RegBtn, &QPushButton::clicked, this, &TfIE1011W::RegisterClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TfIE1011W::ClearFields);
    // A successful registration does not close the dialog, so several ids can be added in a row.
    connect(CloseBtn, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

void TfIE1011W::say(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

// Looks up the typed id and records whether it may be registered. If the lookup throws, the
// earlier result stays; it still belongs to the same text, because typing would have cleared it.
void TfIE1011W::CheckClick()
{
    AdminInput::IdCheck check;
    try {
        check = AdminInput::CheckNewLoginId(*fKDM->db, USERID->text());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Dropped before the answer is judged, so a refused id cannot keep an earlier success.
    m_idChecked = false;
    if (check == AdminInput::IdCheck::Taken) {
        say(QStringLiteral(" 중복된 ID가 있습니다."));
        return;
    }
    // Whatever is neither Taken nor Ok ends here with the length message.
    if (check != AdminInput::IdCheck::Ok) {
        say(QStringLiteral(" ID는 4자 이상이어야 합니다."));
        return;
    }
    m_idChecked = true;
    USERNM->setFocus();
}

// Empties the typed fields for another id. The business number and the AutoRights box keep their
// values.
void TfIE1011W::ClearFields()
{
    for (QLineEdit *e : {USERID, USERNM, DPTNME, GIKGUP, EEMAIL, CMPTEL, MODTEL})
        e->clear();
    // clear() does not emit textEdited, so the handler that voids the check does not run and the
    // flag has to be reset here.
    m_idChecked = false;
    USERID->setFocus();
}

// Validates in a fixed order and stops at the first failure with one message, leaving the input in
// place for correction. Nothing is written before insertUser.
void TfIE1011W::RegisterClick()
{
    Net::DataSet company;
    try {
        company = fKDM->db->Open(QStringLiteral("SELECT SABUNN, GUUBUN, CMPNME, USERID FROM I101 WHERE SAUPNM = ?"),
                                 {SAUPNM->text()});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (company.rowCount() == 0) {
        say(QStringLiteral("사업자 번호가 없습니다."));
        return;
    }
    // Position 0 is the bracket of the mask, so position 1 is the first digit of the area code:
    // "(02)1234-5678" gives "0" and passes. An empty field reads "()-", gives ")" and is refused
    // here too.
    if (CMPTEL->text().mid(1, 1) != QLatin1String("0")) {
        say(QStringLiteral(" 전화번호의 지역번호 형식이 맞지 않습니다."));
        return;
    }
    if (!m_idChecked) {
        say(QStringLiteral(" 아이디 중복확인 버튼을 클릭해 주세요."));
        return;
    }
    for (QLineEdit *e : {USERID, USERNM, DPTNME, GIKGUP, EEMAIL})
        if (e->text().trimmed().isEmpty()) {
            say(e->accessibleName() + QStringLiteral("(이)가 비어있습니다. "));
            e->setFocus();
            return;
        }
    // At least 7 digits are needed, counted without the mask's characters: "(02)1234-5" has 7 and
    // passes, one digit fewer is refused.
    if (digitsOf(CMPTEL->text()).size() <= 6) {
        say(QStringLiteral(" 전화번호 형식이 맞지 않습니다."));
        return;
    }
    // At least 10 digits are needed: 010-1234-567 passes, 010-1234-56 does not.
    if (digitsOf(MODTEL->text()).size() <= 9) {
        say(QStringLiteral(" 모바일번호  형식이 맞지 않습니다."));
        return;
    }
    // insertUser has already shown its own message, so this only stops and keeps the fields.
    if (!insertUser(company))
        return;
    QString temporary;
    try {
        // Runs after insertUser's transaction has ended, so an error here does not take back the
        // inserted row.
        temporary = AdminInput::ResetToTemporaryPassword(*fKDM->db, USERID->text());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    ShowMsgDialog(QStringLiteral("완료 되었습니다. ") + QStringLiteral("\n임시 패스워드: ") + temporary, mtInformation, mbOK,
                  this, windowTitle());
    ClearFields();
}

// Writes the user and, if asked, his rights. Returns true only when the transaction reported
// success; otherwise the user has been told. The company set must hold at least one row, which
// RegisterClick has made sure of.
bool TfIE1011W::insertUser(const Net::DataSet &company)
{
    // The same untrimmed text goes to the duplicate check, the insert and the password reset, so
    // all three work on one id.
    const QString id = USERID->text();
    const QString admin = company.text(0, company.columnIndex("USERID"));
    Net::TRequest *db = fKDM->db;
    try {
        if (TServerTransaction::Run(db, [&] {
                // The company's SABUNN goes into DAEPOO, the key by which TfIE1012::Find joins a
                // user to his company, and CUSCHK 'Y' is what that list filters on. The new user
                // starts as approved but not as head administrator. Phones are stored as bare
                // digits. The values are positional and must keep the column order, where GIKGUP
                // comes before DPTNME, unlike on the form.
                db->Exec(QStringLiteral("INSERT INTO L001 (USERID, USERNM, DAEPOO, SANGWI, CUSCHK, CMPTEL, MODTEL, GIKGUP, "
                                        "DPTNME, EEMAIL, SAUPNM, GUUBUN, CMPNME, SUNGIN) "
                                        "VALUES (?, ?, ?, 'N', 'Y', ?, ?, ?, ?, ?, ?, ?, ?, 'Y')"),
                         {id, USERNM->text().trimmed(), company.text(0, company.columnIndex("SABUNN")),
                          digitsOf(CMPTEL->text()), digitsOf(MODTEL->text()), GIKGUP->text().trimmed(),
                          DPTNME->text().trimmed(), EEMAIL->text().trimmed(), SAUPNM->text(),
                          company.text(0, company.columnIndex("GUUBUN")),
                          company.text(0, company.columnIndex("CMPNME"))});
                // Copies the rights rows of the user named on the company row. Levels beginning
                // with 30 are left out, so 3010 is skipped while 2030 is copied. A company without
                // a registered administrator has nothing to copy from, and the user is then added
                // without rights rows.
                if (AutoRights->isChecked() && !admin.isEmpty())
                    db->Exec(QStringLiteral("INSERT INTO J131 (USERID, PRDLVL, PRDNME) SELECT ?, PRDLVL, PRDNME FROM J131 "
                                            "WHERE USERID = ? AND PRDLVL NOT LIKE '30%'"),
                             {id, admin});
                return true;
            }))
            return true;
        // Reached when the transaction gives false without throwing; exceptions are reported
        // below.
        ShowMsgDialog(QStringLiteral("데이타가 저장이 안되었습니다"), mtError, mbOK, this, windowTitle());
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    return false;
}
