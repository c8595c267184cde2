#pragma once
// The list of a sheet's numbers that matched no line, shown after a load:
// "행번" and the number, "파일저장" writes it as CSV (every value quoted,
// inner quotes doubled, UTF-8 with a byte-order mark, a heading row), then
// opens the file in the desktop's program except in unattended runs.
// TfLB5100W "미등록 출고번호-[LB5100W]" of the delivery-complete batch and
// TfLB5200W "미등록 주문번호-[LB5200W]" of the courier waybill import.
#include "core/framework/superform.h"

#include <QStringList>

class QPushButton;
namespace Grid {
class View;
}

class TUnmatchedList : public TSuperForm {
    Q_OBJECT
public:
    struct Options {
        QString FormName;      // "fLB5100W"
        QString Caption;       // window caption
        QString Field;         // the number's field, "CHLSNO"
        QString FieldCaption;  // its column caption, "출고번호"
    };
    TUnmatchedList(QWidget *owner, const Options &options, const QStringList &numbers);

    // "파일저장": asks for the file and writes the list.
    void SaveFile();
    // Writes the list to `path` (".csv" added when missing); false with the reason.
    bool WriteCsv(QString &path, QString *error) const;

    Grid::View *cxGrid1 = nullptr;
    QPushButton *Button1 = nullptr;   // "파일저장"
    QPushButton *Button2 = nullptr;   // "닫 기"

private:
    Options m_options;
    QStringList m_numbers;
};

class TfLB5100W : public TUnmatchedList {
    Q_OBJECT
public:
    TfLB5100W(QWidget *owner, const QStringList &numbers);
};

class TfLB5200W : public TUnmatchedList {
    Q_OBJECT
public:
    TfLB5200W(QWidget *owner, const QStringList &numbers);
};
