#pragma once
// TfAS1000: the after-service ticket screen. The search area and the list of
// the customer's tickets, and the loaded ticket's areas: reception, repair
// start, repair result, shipping, with the memo and the amounts in a scroll
// box. This unit builds the search, the reception (new, receive), the
// transfer, the save, the cancel of a reception and the delete;
// every action follows the ticket's state, the user's rights level and who
// holds the ticket. The repair steps (start, completion, shipping and
// their cancels) are in AS1000repair.cpp, the repair lines and their dialog
// in AS1000lines.cpp, the proof photo in AS1000photo.cpp. The address
// search and the receipt print are not built yet: their buttons are placed
// and follow the states.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;
class TAsModelField;
class TAsPickList;
namespace Grid {
class View;
}
namespace Net {
class DataSet;
}
namespace AsTicket {
struct Amounts;
}

class TfAS1000 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS1000(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;

    // Rights level fixed at show: 0/1 the A/S customer's users (head
    // administrator or not), 3/4 agency users.
    int Level() const { return m_level; }
    // The current-state text of a list row.
    // The export of the search's tickets as tab-separated text; false with
    // the reason. ExportExcel asks for the file and appends ".XLS".
    bool ExportTo(const QString &path, QString *why);
    static QStringList ExportHeadings();
    void ExportExcel();
    static QString StateText(const QString &holder, const QString &receivingCompany, const QString &viewer,
                             const QString &state, const QString &stateName);

    // Actions (the buttons call them).
    void NewTicket();
    void Receive();
    void Transfer();
    void Save();
    void CancelReception();
    void DeleteTicket();
    // Repair steps (AS1000repair.cpp).
    void StartRepair();
    void CancelStart();
    void CompleteRepair();
    void CancelCompletion();
    void Ship();
    void CancelShipping();
    // Repair lines (AS1000lines.cpp): add through the line dialog, and the
    // "수정" / "삭제" cells of a line.
    void AddLine();
    void EditLine(int record);
    void DeleteLine(int record);
    // A drop of files on the screen (the drop event calls it): a .jpg
    // becomes the loaded ticket's proof photo (AS1000photo.cpp).
    void DropFiles(const QList<QUrl> &urls);
    void OpenPhoto();
    // The ticket number loaded now ("" when none).
    QString Loaded() const { return m_loaded; }

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    // Form creation (AS1000.cpp).
    void BuildSearch(QWidget *parent);
    void BuildList(QWidget *parent);
    void BuildTicket(QWidget *parent);
    void BuildButtons(QWidget *parent);
    void BuildLines(QWidget *parent);
    // Lists, search and loading (AS1000load.cpp).
    void FillPickLists();
    void FillModels();
    int Search(int selectRow);
    void AppendConditions(QString &sql, QVariantList &params, bool holderOnly) const;
    void LoadRow(int record);
    void LoadTicket(const Net::DataSet &row);
    void ClearTicket();
    void ApplyState();
    void SetAreaEnabled(QWidget *area, bool on);
    void CopyLatestTicket();
    void UpdatePeriod();
    void ShowEditedTotals();
    void MarkEdited();
    bool IsHolder() const;
    // Writes (AS1000write.cpp).
    bool CheckReception();
    QVariantList ReceptionValues() const;
    bool ReRead(QString *state, QString *holder);
    int Say(const QString &text, int kind = 2);
    // The amounts to store for `feeKind` over the ticket's stored lines:
    // the labour of the chosen fee code, or with `shownLabour` the labour
    // field's; throws when a statement fails.
    void StoredAmounts(const QString &feeKind, AsTicket::Amounts *out, bool shownLabour = false);
    void LoadLines();
    void LoadPhoto();
    void ShowPhoto(const QString &thumbnail);
    void MarkPhotoInList(bool present);
    bool MayChangeLines(QString *state);
    void WriteLine(const struct AsRepairLine &line, bool add);
    // Runs the writes in one server transaction; false (all rolled back)
    // when a statement or the commit fails.
    bool WriteAsOne(const std::function<void()> &writes);
    bool CheckStart();
    bool CheckResult(bool withFee);
    void PresetInstallation();
    void FeeFromResult();
    void LabourChosen(int index);

    QString m_customer;  // the search's customer: Session.AsCustomerCode
    int m_level = 4;
    QString m_loaded;    // ticket number of the loaded ticket
    QString m_date;      // its key
    int m_serial = 0;
    QString m_state, m_holder, m_stateText, m_repairer;
    bool m_inserting = false;
    bool m_shown = false;
    bool m_loading = false;

    TqdNavigator *CA = nullptr;
    // Search area.
    QWidget *SA = nullptr;
    QDateEdit *FRDATE_SA = nullptr, *TODATE_SA = nullptr;
    QComboBox *SCHGBN_SA = nullptr;
    QLineEdit *SCHTXT_SA = nullptr;
    TAsPickList *YIGCDE_SA = nullptr, *BRNDCD_SA = nullptr, *PD_GBN_SA = nullptr;
    // List.
    Grid::View *grdList = nullptr;
    // Reception area.
    QWidget *MR1 = nullptr;
    QLineEdit *CUSTNM = nullptr, *CUSTTL1 = nullptr, *CUSTTL2 = nullptr, *CUSTTL3 = nullptr;
    QLineEdit *CUSTZP = nullptr, *CUSTAD = nullptr, *CUSTA2 = nullptr;
    TAsModelField *PRDCDE = nullptr; // the customer's models in use
    QLineEdit *PRDNME = nullptr, *JEJOYM = nullptr, *SALEDT = nullptr, *CSFAIL = nullptr;
    QComboBox *AS_GBN = nullptr;
    TAsPickList *TAKCDE = nullptr, *SALEGB = nullptr, *YIGSAU = nullptr, *YIGCDE = nullptr;
    QLineEdit *DUNCDE = nullptr, *CHKAMT = nullptr, *SVCORD = nullptr;
    QLabel *lblPeriod = nullptr, *pnlTel = nullptr, *pnlAddr = nullptr;
    // Repair start area.
    QWidget *MR2 = nullptr;
    QLineEdit *DAMDNG = nullptr, *EXSRNM = nullptr;
    TAsPickList *JOBGBN = nullptr, *FAILGB = nullptr, *SUNHUI = nullptr, *INITST = nullptr;
    TAsPickList *FAIL01 = nullptr, *FAIL02 = nullptr, *FAIL03 = nullptr, *FAIL04 = nullptr;
    QCheckBox *EXSRYN = nullptr;
    // Repair result area.
    QWidget *MR3 = nullptr;
    QLineEdit *SURYRM = nullptr, *SPCLNM = nullptr;
    TAsPickList *SURYST = nullptr, *SURYJS = nullptr, *SPCLCD = nullptr, *FEEGBN = nullptr, *FEEAMT = nullptr;
    // Shipping area.
    QWidget *MR4 = nullptr;
    QLineEdit *CHLGBN = nullptr, *CHLDUN = nullptr;
    TAsPickList *CHLTAK = nullptr;
    // Memo and amounts.
    QScrollArea *sbTicket = nullptr;
    QPlainTextEdit *ASMEMO = nullptr;
    QWidget *pnlAmounts = nullptr;
    QMap<QString, QLineEdit *> m_amounts; // by column: GIMAMT ... TOTAMT
    Grid::View *grdLines = nullptr;
    // The proof photo and its hints.
    QLabel *imgPhoto = nullptr, *lblProof = nullptr, *lblDrag = nullptr;
    // Buttons.
    QPushButton *btnFind = nullptr, *btnNew = nullptr, *btnReceive = nullptr, *btnTransfer = nullptr;
    QPushButton *btnSave = nullptr, *btnCancelRecv = nullptr, *btnDelete = nullptr, *btnExcel = nullptr;
    QPushButton *btnStart = nullptr, *btnAddLine = nullptr, *btnComplete = nullptr, *btnShip = nullptr;
    QPushButton *btnCancelStart = nullptr, *btnCancelComplete = nullptr, *btnCancelShip = nullptr;
    QPushButton *btnAddress = nullptr, *btnPrint = nullptr;
};
