#pragma once
// TfLW5524 "박스추가생성-[LW5524]": extra box lines for one shipment. The
// source line (order and match code of the edit dialog that opens it) is
// copied into the chosen number of new lines, each with a new label number
// and order number and its own job extras, sharing one new match code, all
// in one transaction: a run is whole or leaves nothing. Box lines (box
// quantity 0) cannot be a source.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

class TfLW5524 : public QDialog {
    Q_OBJECT
public:
    explicit TfLW5524(QWidget *owner);

    void SetSource(const QString &order, const QString &match);
    // "생성": answers true when the lines were made.
    bool Create();

    QSpinBox *PRNCNT_1 = nullptr;
    QLineEdit *ORDCDE_MR = nullptr, *MATCDE_MR = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;

private:
    void Say(const QString &text);
};
