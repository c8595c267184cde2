#pragma once
// TfLI5135X "다운로드": asks the board what to save: "사진" (the delivery-photo
// sheet), "엑셀" (the spreadsheet export) or "취소". Answer() is the caption
// of the button pressed, empty when the window was closed otherwise.
#include <QDialog>

class QPushButton;

class TfLI5135X : public QDialog {
    Q_OBJECT
public:
    explicit TfLI5135X(QWidget *owner);

    QString Answer() const { return m_answer; }

    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton3 = nullptr;

private:
    QString m_answer;
};
