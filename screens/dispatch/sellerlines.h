#pragma once
// The screen over a seller's shipment lines (L222.PANCDE = the company) that
// the shipment confirmation and the contractor allocation are configurations
// of: the search area, the grid of lines filled in code with the receivers of
// delivered lines masked, the view radio that searches on change, the check
// menu, the filter count, the column layout in the settings store, the
// progress panel and the run of one transaction per checked line.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "screens/dispatch/linescreen.h"

#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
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
namespace Net {
class TRequest;
}

// What one screen of the family chooses.
struct TSellerLineConfig {
    const char *formName;
    QString caption;
    std::vector<TLineColumn> columns;
    // The date kinds of ComboBox1 with the column each one ranges over.
    QStringList dateKinds;
    QStringList dateColumns;
    QString viewCaption;
    QStringList viewItems;
    QString itemLabel;
    // The receiver, the order-number kind and the number in the search area.
    bool numberSearch = false;
    // The SELECT list over the joined tables (A line, C its delivery state,
    // H the chained line's, J its extras, D/P/S/M firm names, T the driver).
    QString selectList;
    QString orderBy;
    QString layoutOrderKey, layoutSizeKey;
    // The fields with a picker button.
    QStringList pickers;
};

class TSellerLineScreen : public TLineScreen {
    Q_OBJECT
public:
    void InitForm() override;
    void DoFind() override;

protected:
    TSellerLineScreen(const TSellerLineConfig &config, QWidget *owner);
    void showEvent(QShowEvent *e) override;
    // After the reset and the layout at the first showing.
    virtual void FirstShown() {}
    // Each row once the search has filled it.
    virtual void RowFilled(int record) { Q_UNUSED(record) }
    virtual void PickCode(int record, int c) { Q_UNUSED(record) Q_UNUSED(c) }
    virtual bool ValidateCell(int record, int c, QVariant &value);

    QString CompanyKind(const QString &company);
    // A button of the search area's button row.
    QPushButton *AddButton(const char *name, const QString &caption);
    // The code list over `sql` (CDEKEY, CDENME); false when cancelled.
    bool PickFromList(const QString &sql, QString *code, QString *name);
    // Whether the line's delivery state shows it has moved (dispatch,
    // delivery, receiving or loading date), read for update.
    static bool LineHasProgressed(Net::TRequest &db, const QString &ordcde, const QString &matcde);
    // For each record: `write` in a server transaction of its own, then
    // `done` once it committed, with the progress panel. The first failure
    // stops the run with "데이타가 저장이 안되었습니다" and a new search: false.
    bool WritePerLine(const QList<int> &records, const std::function<void(Net::TRequest &db, int record)> &write,
                      const std::function<void(int record)> &done = {});

    TSellerLineConfig m_config;
    TqdNavigator *CA = nullptr;
    QComboBox *cxord = nullptr;
    TqdEdit *MEMNME_SA = nullptr, *BRDNME_SA = nullptr, *itmlst_sa = nullptr;
    QPushButton *finda = nullptr;
    QWidget *pln2 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    TqdAreaAttr m_saAttr;
    bool m_shown = false;
    QString m_companyKind;

private:
    void BuildSearchArea();
    void BuildGrid();
    void ApplyOptionTitles();

    QGridLayout *m_area = nullptr;
    int m_buttonColumn = 0;
};
