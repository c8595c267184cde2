#pragma once
// TfJW7329 "해피콜부재메세지등록-[JW7329]": the reason of a happy call that
// reached nobody: when to call again, or "기타" with a memo. Closes with
// Accepted (register) or Rejected (cancel); the board reads Choice() and
// Memo() afterwards.
#include <QDialog>

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TfJW7329 : public QDialog {
    Q_OBJECT
public:
    // The choices in order; the last, "기타", takes the memo.
    static const QStringList &Choices();

    TfJW7329(QWidget *board, const QString &label, const QString &order, const QString &match);

    int Choice() const;
    QString Memo() const;
    void Reset();

    QList<QRadioButton *> cxRadio;
    QPlainTextEdit *cxMemo1 = nullptr;
    QLabel *LengthLB = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton3 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ChoiceChanged();

    QButtonGroup *m_group = nullptr;
    QString m_label, m_order, m_match;
};
