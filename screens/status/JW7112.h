#pragma once
// TfJW7112 "오더정보수정-[JW7112]": the progress of one travel order, opened
// modally by the intangible-goods board on its focused row: the departure
// date (set or undetermined), the goods amount, the refund and
// cancellation, the completion and the delivery memo. The save writes each
// change at once (L222, L333, L111_JOBS, the L117 events through the
// shared writer, one L114 change note), then the new values into the
// board's row, and closes.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TfLI5235;
class TqdCalEdit;
class TqdNumEdit;

class TfJW7112 : public QDialog {
    Q_OBJECT
public:
    // The owner is the board whose focused row the dialog edits.
    explicit TfJW7112(QWidget *owner);

    // The choice rules of the four progress radios; byUser: the user picked
    // the radio (a load keeps the loaded dates).
    void ChoiceChanged(bool byUser);
    void DepartureChoiceChanged();
    void LoadOrder();
    void SaveOrderInfo();

    QRadioButton *Rao_being = nullptr, *Rao_ordamt = nullptr, *rao_cancel = nullptr, *Rao_wanyoo = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QRadioButton *chk_gii = nullptr, *chk_mii = nullptr;
    TqdCalEdit *YEADAT_MR = nullptr, *ORCDAT_MR = nullptr, *BAEDAT_MR = nullptr;
    QLineEdit *ADDTME_sa = nullptr, *ORDCDE_MR = nullptr, *MATCDE_MR = nullptr;
    TqdNumEdit *ORDAMT_MR = nullptr;
    QLabel *qdPanel3 = nullptr;
    QPlainTextEdit *ADMEMO_MR = nullptr, *cxMemo1 = nullptr;
    QPushButton *cxButton2 = nullptr, *cxButton1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QRadioButton *CheckedChoice() const;
    void SetChoice(QRadioButton *choice);
    int BoardColumn(const char *name) const;
    QString BoardCell(const char *name) const;
    void SetBoardCell(const char *name, const QVariant &value);
    void Inform(const QString &text);

    TfLI5235 *m_board;
    int m_record = -1;
    bool m_loaded = false;
    QRadioButton *m_choice = nullptr;   // the choice before the last click
    // What the load found, for the save's comparisons.
    struct Loaded {
        QString undetermined, departure, cancelled, completed, memo;
        double amount = 0;
    } m_kept;
};
