#pragma once
// A demonstration screen put together only from the framework: navigator,
// base form actions, fields in a declared Enter order, a date field with the
// calendar popup, messages through the message dialog. Not in the menu; copy
// it to start a screen (see docs/framework.md).
#include "core/framework/superform.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

class TfDemo : public TSuperForm {
    Q_OBJECT
public:
    explicit TfDemo(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    void DoNew() override;
    void DoSave() override;
    void DoCancel() override;
    void DoNick1() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    QLineEdit *addField(const char *name, const QString &caption, int row);
    void markEdited();
    void pickDate();

    TqdNavigator *CA = nullptr;
    QLineEdit *CUSCDE_ED = nullptr;   // customer code
    QLineEdit *CUSNAM_ED = nullptr;   // customer name
    QLineEdit *FRMDAT_ED = nullptr;   // date, shown yyyy-mm-dd
    QToolButton *FRMDAT_BT = nullptr;
    QPlainTextEdit *REMARK_ME = nullptr;
    QString m_savedName;              // what Cancel goes back to
};
