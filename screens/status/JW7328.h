#pragma once
// TfJW7328 "해피콜메세지등록-[JW7328]": the message of a happy call, with the
// direction of the call and the line's earlier happy calls (its "24" events).
// Closes with Accepted (register) or Rejected (cancel); the board reads
// Direction() and Memo() afterwards.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
namespace Grid {
class View;
}

class TfJW7328 : public QDialog {
    Q_OBJECT
public:
    TfJW7328(QWidget *board, const QString &label, const QString &order, const QString &match);

    // 0 "사무실->고객(송신)", 1 "고객->사무실(수신)".
    int Direction() const;
    QString Memo() const;
    // "등록": a memo registers; an empty one asks whether to cancel.
    void RegisterClick();
    // Clears the memo, picks the first direction and lists the history.
    void Reset();

    QRadioButton *cxRadio1 = nullptr, *cxRadio2 = nullptr;
    QPlainTextEdit *cxMemo1 = nullptr;
    QLabel *LengthLB = nullptr;
    Grid::View *cxGrid1 = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton3 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_label, m_order, m_match;
};
