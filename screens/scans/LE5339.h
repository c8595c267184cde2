#pragma once
// TfLE5339 "배송완료스캔 일괄등록 -[LE5339]": deliveries completed in bulk from
// a customer's sheet. Column A lists label numbers or mall order numbers
// ("매칭구분"); each matched line of the named carrier becomes a row with the
// load's server time and driver, the checked rows are confirmed as a
// delivery-complete scan would record them (L333 and the history row "19"),
// one transaction per row. Numbers without a line are listed in TfLB5100W.
// The verification shows what a sheet matches without any restriction and
// is offered to one configured user only; nothing it shows is written.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QStringList>
#include <QVariantMap>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;
class TRadioGroup;
namespace StatusHistory {
class Writer;
}

class TfLE5339 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE5339(QWidget *owner);
    ~TfLE5339() override;

    void DoFind() override { Search(); }

    void Search();
    // "엑셀불러오기" / "업로드검증".
    void LoadSheet();
    void VerifySheet();
    // "스캔등록확정".
    void ConfirmRows();
    // "스캔삭제" / "전체삭제".
    void DeleteScan();
    void DeleteAll();
    // Enter in the driver code.
    void DriverEntered();
    // The popup menu: the selected rows, or every row.
    void CheckSelected(bool on);
    void CheckAll(bool on);

    // The unmatched numbers of the last load (what TfLB5100W was given).
    QStringList Unmatched() const { return m_unmatched; }

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    QComboBox *ComboBox1 = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *BAESAB_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *BAENME_SA = nullptr, *ORDCDE_SA = nullptr, *BACODE_SA = nullptr;
    TRadioGroup *ma_radio = nullptr;
    QCheckBox *kerben_chk = nullptr;
    QRadioButton *cxpik1 = nullptr, *cxpik2 = nullptr;
    QLabel *NumCurCount = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QPushButton *finda = nullptr, *cxButton3 = nullptr, *cxButton6 = nullptr, *cxButton1 = nullptr,
                *cxButton2 = nullptr, *cxButton4 = nullptr, *cxButton5 = nullptr;
    TqdGrid *grd = nullptr;
    QMenu *PopupMenu1 = nullptr;

    // The status-history writer of the confirmation (tests put in one that fails).
    std::unique_ptr<StatusHistory::Writer> History;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool CheckDriver();
    // Column A of the chosen workbook (empty when cancelled or unreadable).
    bool AskSheet(QStringList &numbers, bool automation);
    // The lines each sheet number matches, in the order of `numbers`;
    // `restricted`: the carrier and the excluded mall of a load.
    QList<QList<QVariantMap>> Match(const QStringList &numbers, bool restricted);
    // One number's look-up as a SELECT tagged with `index`; its values are
    // appended to `params`.
    QString MatchBranch(int index, const QString &number, bool restricted, QVariantList &params);
    void NarrowDriverLookups();
    void ReadSettings();
    void SetGauge(int percent);
    int Say(const QString &text);

    TqdAreaAttr m_saAttr, m_dgAttr;
    QString m_lastFolder, m_excludedMall, m_verifyUser;
    QStringList m_unmatched;
    bool m_shown = false;
};
