#pragma once
// TfLB5143: a carrier's open shipment lines, sorted into delivery zones by
// the automatic classification, given drivers or other carriers in the grid,
// released again ("배송권역해제") and saved as a spreadsheet.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "screens/dispatch/linescreen.h"
#include "screens/dispatch/zonekey.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;
class TqdCalEdit;
class TqdEdit;
class TqdNavigator;
class TqdPanel;
class TqdPopEdit;
class TRadioGroup;
namespace Grid {
class View;
}

class TfLB5143 : public TLineScreen {
    Q_OBJECT
public:
    explicit TfLB5143(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    // "권역 자동분류": proposes drivers and other carriers for the checked rows.
    void cxButton2Click();
    // "권역 확정": the confirmation below with the button's guards, then a
    // new search of the open lines.
    void cxButton1Click();
    // The confirmation of the checked rows (also for the batch dialogs in
    // "지정완료"): drivers, allocation dates, rates and the chained lines of
    // hand-overs in one transaction. No checked row writes nothing; a line
    // chained already is not chained again. False after a refusal or failure
    // (shown).
    bool ConfirmZones();
    // "배송권역해제": empties the confirmed zones of the checked rows.
    void ReleaseZones();
    // "엑셀저장".
    void cxButton5Click();
    bool ExportGrid(const QString &path, QString *why) const;
    // The popup menu's batch entries: their checks, then TfJW7215 (0),
    // TfJW7116 (1) or TfJW7119 (2) over this screen.
    void OpenBatchDialog(int which);

    // The batch dialogs' view of this screen.
    bool BatchOwnCarriers() const override { return m_hasOwnCarriers; }
    bool BatchUncheckAfterDriver() const override;
    bool BatchConfirm() override { return ConfirmZones(); }

    QMenu *PopupMenu() const { return m_menu; }

    static const char *const kColumnOrderKey;
    static const char *const kColumnSizeKey;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void BuildSearchArea();
    void BuildGrid();
    void RestoreLayout();
    void ApplyOptionTitles();
    bool ValidateCell(int record, int c, QVariant &value);
    void PickCode(int record, int c);
    // A checked row handed to another carrier that has no chained line yet.
    bool IsTransfer(int record) const;
    int RowPosition(int record) const;   // 1-based position in the shown rows
    double RateOf(int record) const;
    bool ColumnFiltered(const char *code, const char *name) const;

    // The classification's two modes over the visited rows.
    void ClassifyByStores(const QHash<QString, QPair<QString, QString>> &stores);
    void ClassifyByZones(Net::TRequest &db, const QString &company, bool itemMode);

    TqdNavigator *CA = nullptr;
    QComboBox *cxord = nullptr;
    TqdPopEdit *BASCDE_SA = nullptr;
    TqdEdit *KORNME_SA = nullptr, *MEMNME_SA = nullptr, *BRDNME_SA = nullptr, *itmlst_sa = nullptr;
    QCheckBox *chk_bunruudel = nullptr;
    QPushButton *finda = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton5 = nullptr;
    QWidget *Panel1 = nullptr;
    QProgressBar *Gauge1 = nullptr;
    TqdAreaAttr m_saAttr;
    bool m_shown = false;
    bool m_restoring = false;
    // Kept between runs, refreshed at the start of each run.
    QString m_bgnord, m_companyKind;
    ZoneKey::TZoneTable m_zones;
    bool m_hasOwnCarriers = false;
};
