#pragma once
// TfLE5341 "택배송장등록 -[LE5341]": a company's sheet pairs its order numbers
// (column A) with an outside courier's waybill numbers (column B). Each line
// of the order that the company sells, carries or hands on becomes a row; the
// checked parcel rows are confirmed, one transaction each: the waybill on the
// line (L222.DUNCDE) and its M009 row. Order numbers without lines are listed
// in TfLB5200W. The search lists the stored waybills.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QStringList>

class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;

class TfLE5341 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE5341(QWidget *owner);

    void DoFind() override { Search(); }

    void Search();
    // "엑셀불러오기".
    void LoadSheet();
    // "스캔등록확정".
    void ConfirmRows();
    // "스캔삭제" / "전체삭제".
    void DeleteScan();
    void DeleteAll();

    // The unmatched order numbers of the last load.
    QStringList Unmatched() const { return m_unmatched; }

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdEdit *ORDCDE_SA = nullptr, *BACODE_SA = nullptr, *DEVNME_SA = nullptr, *TAKNME_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *TAKCDE_SA = nullptr;
    QLabel *NumCurCount = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QPushButton *finda = nullptr, *cxButton3 = nullptr, *cxButton1 = nullptr, *cxButton2 = nullptr,
                *cxButton4 = nullptr;
    TqdGrid *grd = nullptr;
    QMenu *PopupMenu1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void NarrowCourierLookup();
    int Say(const QString &text);

    TqdAreaAttr m_saAttr, m_dgAttr;
    QString m_lastFolder;
    QStringList m_unmatched;
    bool m_shown = false;
};
