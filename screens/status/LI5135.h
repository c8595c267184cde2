#pragma once
// TfLI5135 "전체배송 상황조회-[LI5135]": the whole-delivery status board. Lists
// the order lines of a period with their delivery state, filtered by company
// (the column follows the board kind), people, numbers and flags; find either
// searches the server or, with "그리드필터" ticked, filters the rows loaded.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "platform/net/dataset.h"
#include "screens/status/boardpaging.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TqdCalEdit;
class TqdEdit;
class TqdNumEdit;
class TqdPanel;
class TqdPopEdit;
namespace Grid {
class View;
enum class Match;
} // namespace Grid
namespace StatusBoard {
class BoardEdits;
class BoardMenus;
}

class TfLI5135 : public TSuperForm {
    Q_OBJECT
public:
    static constexpr int kPageSize = 3000;

    explicit TfLI5135(QWidget *owner);

    void InitForm() override;
    void DoFind() override;
    void DoNew() override {}
    void DoSave() override {}
    void DoCancel() override {}
    void DoDelete() override {}
    void DoPrint() override {}
    // F6 "엑셀데이터저장": every row to a spreadsheet (.xls) under a chosen name.
    void DoNick1() override;

    // The board kind (the menu name it was opened with); creators set it
    // before the first show, the menu through the property "MenuCaption".
    QString BoardKind() const { return m_boardKind; }
    void SetBoardKind(const QString &kind) { m_boardKind = kind; }

    void RunSearch();
    // Fetches the next page of the last search and appends it.
    void FillNextPage();
    // The label whose MATCDE, CHNCDE or NEWSAB is the number (within the
    // board's company when one is set); empty when none. Throws NetError.
    QString FindLabelByNumber(const QString &number);

    // "화면설정": the column settings of the company in the search area.
    void ColumnSettingsClick();
    // " 파일저장": the download chooser, then the export it names.
    void DownloadClick();
    // Asks the chooser (modal); answers its caption. Tests answer it.
    std::function<QString()> AskDownload;
    // "알림톡저장": the notification-talk upload sheet of the loaded rows.
    void NotificationSheetClick();

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr;
    QComboBox *ComboBox1 = nullptr, *ADMCHH_SA = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr, *GOODA1_SA = nullptr, *GOODA2_SA = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *MAKCDE_SA = nullptr, *PANCDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *MAKNME_SA = nullptr, *PANNME_SA = nullptr, *MEMNME_SA = nullptr,
            *OWNTEL_SA = nullptr, *ORDNME_SA = nullptr, *BRDNME_SA = nullptr, *JUUNME_SA = nullptr;
    QPushButton *opena = nullptr, *cxButton1 = nullptr, *Button1 = nullptr, *finda = nullptr, *altalkbtn = nullptr;
    QCheckBox *WIITAK = nullptr, *filter_search = nullptr, *edichk = nullptr;
    QProgressBar *gauge1 = nullptr;
    QGroupBox *cxord = nullptr;
    QRadioButton *cxordOrder = nullptr, *cxordMall = nullptr, *cxordWaybill = nullptr;
    TqdNumEdit *NumTotCount = nullptr, *NumCurCount = nullptr, *totqty_mr = nullptr, *totamt_mr = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QTabWidget *pc1 = nullptr;
    QWidget *Panel_Making = nullptr;
    Grid::View *cxGrid2 = nullptr;
    // The in-grid edits (tests answer their dialogs through it).
    StatusBoard::BoardEdits *Edits = nullptr;
    // The right click and the row menus.
    StatusBoard::BoardMenus *Menus = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildSearchArea();
    void BindSearchArea();
    void LoadCompanySets();
    void ApplyColumnSettings();
    void CompanyPicked();
    void SellerPicked();
    void FindClick();
    void FilterLoadedRows();
    void ApplyGridFilter(const QString &value, const QString &column);
    // The label of a mall order number; empty when none or when its row has none.
    QString MallOrderLabel(const QString &number);
    void BuildConditions(StatusBoard::Conditions &c, const QString &today);
    // Writes the rows after the records the grid holds, numbered from
    // `number` + 1. A failure in one row of the first page ends that row only;
    // on a further page it ends the fill (and is thrown on).
    void FillRows(const Net::DataSet &rows, int number, bool firstPage);
    void NextPageClick();
    void OpenTracking(int record);
    void UpdateCounters();
    void RestoreLayout();
    void ClearResult();
    void Inform(const QString &text);

    TqdAreaAttr m_saAttr, m_dgAttr;
    QString m_boardKind;
    bool m_shown = false;
    bool m_hasOwnMakers = false, m_hasOwnSellers = false;
    Net::DataSet m_columnDefaults;  // J104 "L-315"
    Net::DataSet m_companyColumns;  // L315 of the session company
    // Paging of the last search.
    StatusBoard::Pager m_pager{kPageSize};
    QString m_today;
};
