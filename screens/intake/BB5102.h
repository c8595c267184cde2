#pragma once
// TfBB5102 "[일괄데이터 업로드]": a customer's order sheet read through the
// company's upload layout into a checked grid (row 1 the captions, one row
// per sheet row with its error text), corrected or thinned out by the user,
// cleared of duplicate orders, then handed to the order creation. The menu
// caption it was opened with decides the seller or the carrier variant.
#include "core/framework/attr.h"
#include "core/framework/superform.h"
#include "screens/intake/duplicatehost.h"
#include "screens/intake/uploadduplicates.h"
#include "screens/intake/uploadlayout.h"
#include "screens/intake/uploadlines.h"

#include <QHash>
#include <QSet>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QWidget;
class TqdEdit;
class TqdGrid;
class TqdNavigator;
class TqdPanel;
class TqdPopEdit;
namespace Net {
class TRequest;
}

class TfBB5102 : public TSuperForm, public TDuplicateHost {
    Q_OBJECT
public:
    static constexpr const char *kSellerMenu = "판매자고객주문데이터엑셀업로드";
    static constexpr const char *kCarrierMenu = "배송사고객주문데이터엑셀업로드";

    explicit TfBB5102(QWidget *owner);

    // Buttons and actions.
    void laprintClick();              // "파일 불러오기"
    void findaClick();                // "주문정보 생성"
    void CAClick(TqdNavigator *sender, TNickName button) override;
    void SpeedButton1Click();         // previous error row
    void SpeedButton2Click();         // next error row
    void N1Click();                   // "개별삭제"
    void N2Click();                   // "선택삭제"
    // The load the file dialog starts (through a one-shot timer).
    void LoadFile(const QString &path);
    // A data row (grid row >= 2) checked again after an edit; the error line
    // is rebuilt and the dialogs are offered once.
    void RecheckRow(int dataRow);
    // The creation of the orders from the checked rows (BB5102create.cpp).
    void CreateOrders();
    // The receiver key that bundles kind "1" rows into one match code.
    static QString BundleKey(const Upload::RowValues &row);
    void InitForm();

    // What the dialogs of the upload run through (tests replace it).
    std::function<int(TSuperForm *dialog)> RunDialog;

    QString MenuCaption() const;
    bool SellerVariant() const;
    // The layout shown in the grid and the load's expected row count.
    const Upload::UploadLayout &Layout() const { return m_layout; }
    int ExpectedRows() const { return m_expected; }
    // The grid's data rows (without the caption row).
    int DataRows() const;
    QString Cell(int dataRow, const QString &field) const;   // dataRow 1-based, caption row 1
    bool DuplicatesCleared() const { return m_duplicatesCleared; }
    const Upload::DuplicateFind &Duplicates() const { return m_duplicates; }

    // TDuplicateHost.
    QString UploadCompany() const override;
    QString UploadCompanyKind() const override { return m_kind; }
    QString UploadJunchk() const override { return m_junchk; }
    QString UploadMenuCaption() const override { return MenuCaption(); }
    int RowCount() const override { return DataRows(); }
    QString RowNumber(int row) const override;
    void RemoveRow(int row) override;
    void RemoveAllRows() override;

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    QLineEdit *ADDDAT_SA = nullptr, *SHPNME_SA = nullptr, *EdFilePath = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *DEVSLN_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *DEVSLNDSC_SA = nullptr;
    QLabel *lbladmchh = nullptr, *cxLabel1 = nullptr, *LblErrLine = nullptr;
    QPushButton *laprint = nullptr, *finda = nullptr, *Nick1Btn = nullptr, *CloseBtn = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
    QCheckBox *OptCB1 = nullptr;
    QWidget *pnlProgress = nullptr;
    QProgressBar *Gauge1 = nullptr;
    TqdGrid *grd = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *N1 = nullptr, *N2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // What the creation needs of the load.
    QString CompanyName() const;
    int LayoutNo() const;
    void ClearUpload();
    void Progress(const QString &text, int done, int total);
    void HideProgress();
    void Inform(const QString &text);
    void LogUsage(const QString &caption);

    QString m_kind, m_junchk;
    bool m_running = false;

private:
    void BuildSearchArea();
    void BuildGrid();
    void InitGrid(const Upload::UploadLayout *layout);
    void LayoutChosen();
    void ReadCompany();
    void FillGrid(const QList<QHash<QString, QString>> &rows, int serverYear);
    void CheckRowAt(int r, bool correct, int serverYear);   // buffer row
    QList<Upload::UploadRow> UploadRows() const;
    Upload::RowValues ValuesAt(int r) const;
    void FindDuplicateRows();
    void RebuildErrorLine();
    bool HasErrors() const;
    void OfferNext();
    void AfterRowsChanged(bool offerAgain);
    void RemoveBufferRows(int first, int last);   // buffer rows
    void GotoError(int step);
    void ZipButtonClicked(int dataRow);
    bool ShowDialog(TSuperForm *dialog);
    bool PrepareCreation(QHash<QString, Upload::ItemPrices> *items);
    bool AssignMatchCodes();
    bool InsertChunk(Net::TRequest *db, const QList<QList<Upload::LabelRows>> &rows);
    bool Confirm(const QString &text);

    TqdAreaAttr m_saAttr, m_dgAttr;
    Upload::UploadLayout m_layout;
    QSet<QString> m_malls;
    QHash<QString, bool> m_storedKeys;
    Upload::DuplicateFind m_duplicates;
    int m_expected = 0;
    int m_loadedRows = 0;   // the rows the load put into the grid
    bool m_duplicatesCleared = false;
    bool m_offered = false;
    bool m_shown = false;
};
