#pragma once
// TfLE5340 "완료/취소일괄등록-[LE5340]": travel orders of a land operator and
// its guides completed, cancelled or rescheduled in bulk from a sheet of
// order numbers (column A; the schedule also reads the new date in B and the
// amount in C). Each upload writes as it reads, one transaction per order,
// and shows the orders it registered. Only the first open line of an order
// qualifies: it has its L111_JOBS row, is neither cancelled nor completed
// and belongs to the company (a company of kind "A" sells the order, any
// other carries it). The screen also searches orders, confirms checked rows
// as completed and starts the manual invoice interface run.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;
namespace StatusHistory {
class Writer;
}
namespace ConsultLine {
class Writer;
}

class TfLE5340 : public TSuperForm {
    Q_OBJECT
public:
    enum class Upload { Completion, Cancellation, Schedule };

    explicit TfLE5340(QWidget *owner);
    ~TfLE5340() override;

    void InitForm() override;
    void DoFind() override { Search(); }

    void Search();
    // "완료 업로드" / "취소 업로드" / "확인 업로드".
    void UploadSheet(Upload kind);
    // "스캔등록확정".
    void ConfirmRows();
    // "스캔삭제" / "전체삭제".
    void DeleteScan();
    void DeleteAll();
    // Enter in the guide code.
    void GuideEntered();

    // Lines registered by the last upload.
    int Registered() const { return m_registered; }

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    QComboBox *ComboBox1 = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *BAESAB_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *BAENME_SA = nullptr, *ORDCDE_SA = nullptr;
    QLabel *NumCurCount = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QPushButton *finda = nullptr, *cxButton3 = nullptr, *cxButton6 = nullptr, *cxButton7 = nullptr,
                *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton4 = nullptr, *cxButton5 = nullptr;
    TqdGrid *grd = nullptr;
    QMenu *PopupMenu1 = nullptr;

    // The writers of the history rows and of the schedule's notes (tests put
    // in ones that fail).
    std::unique_ptr<StatusHistory::Writer> History;
    std::unique_ptr<ConsultLine::Writer> Notes;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Line;
    // The company's kind decides the column it is matched on: "A" the
    // seller PANCDE, any other the carrier DEVCDE. Throws on a failed read.
    QString CompanyColumn(const QString &company);
    // The first qualifying line of the order, read with a lock inside the
    // caller's transaction; false when none.
    bool LookUp(const QString &order, const QString &companyColumn, Line &line);
    // Columns A to C of rows 1 to the active sheet's last row; false when
    // no file was chosen or it could not be read.
    bool AskSheet(QList<QStringList> &rows);
    // Writes one line of an upload; answers whether the line is shown.
    bool WriteLine(Upload kind, const Line &line, const QStringList &cells, QVariantMap &row);
    QVariantMap RowOf(const Line &line) const;
    void SetGauge(int percent);
    int Say(const QString &text);

    TqdAreaAttr m_saAttr, m_dgAttr;
    QString m_lastFolder, m_now, m_mobile;
    int m_registered = 0;
    bool m_shown = false;
};
