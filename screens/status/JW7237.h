#pragma once
// TfJW7237 "오더정보수정-[JW7237]": the answer to one line of an intangible
// order (approval request with or without an amount change, cancellation),
// opened from the consultation history on its focused row. A line already
// transmitted (INNOCHK "Y") is never changed.
#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class TfLI5225;
class TqdEdit;
class TqdNumEdit;
namespace Grid {
class View;
}

class TfJW7237 : public QDialog {
    Q_OBJECT
public:
    TfJW7237(TfLI5225 *history, const QString &order);

    // Loads the focused line's answer into the choices, amount and memo.
    void LoadAnswer();
    // The choice rule: what the amount and memo allow for the checked choice.
    void ChoiceChanged();
    void Save();

    Grid::View *cxGrid2 = nullptr;
    QRadioButton *Radio1 = nullptr, *Radio2 = nullptr, *Radio3 = nullptr;
    TqdNumEdit *YOOGUM_MR = nullptr;
    TqdEdit *ADMEMO_MR = nullptr;
    QPushButton *cxButton2 = nullptr, *cxButton1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LoadLines();
    int FocusedLine() const;
    void Say(const QString &text, int kind);

    TfLI5225 *m_history;
    QString m_order;
    bool m_loaded = false;
};
