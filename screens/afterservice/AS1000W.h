#pragma once
// TfAS1000W: the modal dialog in which one repair line of an after-service
// ticket is entered (add mode) or changed (edit mode). It only collects and
// checks the values; the ticket screen writes the line and the ticket. A
// small window kept on top, centred on the main window, made for one use.
#include "core/framework/superform.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TAsModelField;

// The values of a repair line (AS11).
struct AsRepairLine {
    int line = 0;                           // AS_SLN
    QString part, fault, repair;            // BUWICD, GOJNCD, SURYCD
    QString partCode, partName;             // PARTCD, PARTNM
    qint64 ascPrice = 0, consumerPrice = 0; // ASCAMT, GNRAMT
    qint64 quantity = 1;                    // PARTQY
    QString fee;                            // FEEGBN: "0" free, "1" paid
    QString exchangeModel, exchangeReason;  // CHNMDL, CHNSAU
    qint64 exchangeDiff = 0, refund = 0;    // CHNCHA, HWNBUL
    bool shipNow = false;                   // NOWCHL
};

class TfAS1000W : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS1000W(QWidget *owner = nullptr);

    // The lists of the customer, loaded once before the dialog is shown:
    // part of product, fault, repair and exchange-reason codes (AS04), the
    // parts (AS02) and the models of the brand of the ticket's `model`
    // (AS01). A failed query is shown and leaves its list and the later
    // ones empty.
    void LoadLists(const QString &customer, const QString &model);
    // Add mode: line `line` of the ticket; free/paid at the ticket's own
    // position (`paid`); quantity 1, all else empty.
    void SetAdd(const QString &customer, const QString &date, int serial, int line, const QString &model,
                const QString &modelName, bool paid);
    // Edit mode on a stored line.
    void SetEdit(const QString &customer, const QString &date, int serial, const QString &model,
                 const QString &modelName, const AsRepairLine &stored);
    bool AddMode() const;
    // The values as the caller reads them: codes are the text before the
    // first ")" of the shown entry ("" for none).
    AsRepairLine Values() const;
    // "저 장": the checks in order, then the modal result (OK in add mode,
    // Yes in edit mode).
    void Save();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void ApplyRepairRules(bool closing);
    void PartChosen(int index);

    QString m_model, m_modelName;
    bool m_shown = false;

    QLineEdit *CUSCDE = nullptr, *AS_DAT = nullptr, *AS_SER = nullptr, *AS_SLN = nullptr;
    QLabel *lblTitle = nullptr;
    QCheckBox *cbAdd = nullptr;
    QComboBox *BUWICD = nullptr, *GOJNCD = nullptr, *SURYCD = nullptr, *PARTCD = nullptr, *CHNSAU = nullptr;
    QComboBox *FEEGBN = nullptr;
    TAsModelField *CHNMDL = nullptr;
    QLineEdit *PARTNM = nullptr, *CHNMNM = nullptr;
    QLineEdit *ASCAMT = nullptr, *GNRAMT = nullptr, *PARTQY = nullptr, *CHNCHA = nullptr, *HWNBUL = nullptr;
    QCheckBox *NOWCHL = nullptr;
    QPushButton *btnSave = nullptr, *btnClose = nullptr;
};
