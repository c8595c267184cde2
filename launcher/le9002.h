#pragma once
// TfLE9002 "회원가입등록-[LE9002]": the member sign-up of the launcher. The
// first user of a pre-registered, approved company confirms the business
// number, picks a free user id and a password, and enters his data; the
// registration writes him into the company row, creates his L001 row from it
// and grants the programs of the company's kind in J131, all in one server
// transaction bound to the company row he confirmed.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QString>

class QLineEdit;
class QPushButton;
namespace Net { class TRequest; }

class TfLE9002 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE9002(QWidget *owner = nullptr);
    // The launcher's connection; the form connects it when needed.
    void SetConnection(Net::TRequest *db) { m_db = db; }

    void ResetClick();
    void BizCheckClick();
    void IdCheckClick();
    void PassCheckClick();
    void RegisterClick();

    bool BizConfirmed() const { return m_bizOk; }
    bool IdConfirmed() const { return m_idOk; }
    bool PassConfirmed() const { return m_passOk; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    QLineEdit *field(const char *name, const QString &hint);
    QPushButton *button(const char *name, const QString &caption);
    void say(const QString &text);
    // Whether the company of the number already has a head administrator.
    bool registerUser(const QString &bizNo);

    Net::TRequest *m_db = nullptr;
    QLineEdit *SAUPNM_MR, *CMPNME_MR, *USERID_MR, *PASSWD_MR, *REPASS_MR, *KORNME_MR, *DPTNME_MR, *GIKGUP_MR,
        *CMPTEL_MR, *MODTEL_MR, *EEMAIL_MR;
    QList<QLineEdit *> m_fields; // in creation order
    bool m_bizOk = false, m_idOk = false, m_passOk = false;
    QString m_bizNo, m_sabunn; // the company row the business check confirmed
};
