#pragma once
// The frame every batch dialog of the dispatch screens shares: a title, one
// code edit with its name (or another edit in its row), "등 록" and "닫 기".
// Its host makes it anew for every use and owns it.
#include "core/framework/attr.h"
#include "core/framework/lookupsql.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QHBoxLayout;
class QPushButton;
class TqdEdit;
class TqdNavigator;
class TqdPanel;
class TqdPopEdit;

class TBatchDialog : public TSuperForm {
    Q_OBJECT
public:
    // "등 록": the dialog's value over the host's checked rows.
    virtual void Register() = 0;
    QPushButton *RegisterButton() const { return cxButton1; }

protected:
    TBatchDialog(QWidget *owner, const char *formName, const QString &caption, const QString &title);

    // The code edit `field` with its lookup and its name edit.
    void AddCodeEdit(const char *field, const QString &caption, const TLookupSql &lookup = {});
    void SetLookup(const TLookupSql &lookup);
    // The code entered (its name looked up first; an unknown code is emptied).
    QString Code();
    QString CodeName() const;
    // "데이터 업데이트 오류 : 다시 실행해 주시기 바랍니다": the dialog stays open.
    void SayUpdateFailed();
    void Done();
    QHBoxLayout *EditRow() const { return m_row; }

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdPopEdit *m_code = nullptr;
    TqdEdit *m_name = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;
    TqdAreaAttr m_saAttr;

private:
    QHBoxLayout *m_row = nullptr;
};
