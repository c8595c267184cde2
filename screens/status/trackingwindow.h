#pragma once
// The common frame of the two tracking windows (shipment and order): the
// header with "조회(F2)" and "CS조회", the search area with the number field
// and the hidden fields creators fill, the read-only record area beside the
// tracking page, Enter in the number fields, and the focus kept in the
// number field until a search has run.
#include "core/framework/attr.h"
#include "core/framework/superform.h"
#include "screens/status/trackingarea.h"

class QPushButton;
class TqdEdit;
class TqdNavigator;
class TqdPanel;
namespace StatusBoard {
class TrackingBrowser;
}

class TTrackingWindow : public TSuperForm {
    Q_OBJECT
public:
    void InitForm() override;

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *MR = nullptr;
    TqdEdit *MATCDE_SA = nullptr, *BACODE_SA = nullptr, *ORDCDE_SA = nullptr, *OWNTEL_SA = nullptr,
            *GUUBUN_SA = nullptr;
    QPushButton *finda = nullptr, *csbtn = nullptr;
    StatusBoard::TrackingBrowser *WebBrowser1 = nullptr;

protected:
    // `recordTable` is the table the record area's edits take their widths from.
    TTrackingWindow(QWidget *owner, const char *objectName, const QString &title, const QString &recordTable);

    // One more hidden search field after the common ones.
    TqdEdit *AddHiddenField(const char *name, const char *field);
    // The record area's edits and the page beside it; ends the construction.
    void BuildRecordPane(const std::vector<std::vector<StatusBoard::AreaField>> &rows);

    // Enter in the number field or the label field.
    virtual void EnterPressed() = 0;
    // The connection checked and a number given; false: nothing to search
    // (the focus is back in the number field, or the failure was shown).
    bool BeginSearch();
    void FocusNumber();
    // The CS progress inquiry on the label the record area shows.
    void OpenCsProgress();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TqdAreaAttr m_saAttr, m_mrAttr;
    bool m_ok = true;
    bool m_searched = false;
};
