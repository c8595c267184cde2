#pragma once
// TfBE1118 "엑셀레이아웃등록-[BE1118]": a company's upload layouts. The
// sample workbook's first row lists its columns on the left (grd, B119), the
// order fields on the right (grd1, "B-031" with the mapping of B118); a
// column dragged onto a field maps it at once. The bulk upload opens the
// screen in a tab of its own (layoutopening.h); opened so it has no menu
// caption, and only the seller's menu entry may map the selling price.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "screens/intake/layoutstore.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
namespace Grid {
class View;
}

class TfBE1118 : public TSuperForm {
    Q_OBJECT
public:
    static constexpr const char *kSellerMenu = "판매자엑셀레이아웃설정";

    explicit TfBE1118(QWidget *owner);

    void InitForm() override;
    void DoFind() override { Find(); }
    void DoNew() override {}
    void DoSave() override {}
    void DoCancel() override;
    void DoDelete() override;   // one mapping
    void DoPrint() override {}
    void DoNick1() override;    // every mapping and the sample
    void DoNick2() override {}
    void DoNick3() override;    // read a sample workbook

    // Shows the layout of the search area; false when none was named or a
    // statement failed (the grids then keep what they held).
    bool Find();
    // The sample reading after its file was chosen.
    void ReadSampleFile(const QString &path);
    // Maps grd's current column onto grd1's record `target` (a record out
    // of range writes nothing); DropAt takes a point of grd1's viewport.
    void DropOnField(int target);
    void DropAt(const QPoint &viewportPos);
    void AddLayoutClick();      // "레이아웃 추가"
    void DeleteLayoutClick();   // "레이아웃 삭제"
    void CheckMappingClick();   // "매칭확인"
    void ItemListClicked();     // chk_itmList
    void TitleClicked();        // chk_title
    void ReceiptColumnReleased();   // SONOUT_MR, every key release

    // The company and layout the search area names (0: none).
    QString Company() const;
    int LayoutNo() const;
    // The menu caption the main window gave the screen (none from the upload).
    QString MenuCaption() const;

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr, *DG = nullptr, *DDG = nullptr;
    TqdPopEdit *DEVCDE_SA = nullptr, *DEVSLN_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *DEVSLNDSC_SA = nullptr;
    QLineEdit *SONOUT_MR = nullptr, *SHPNME_SA = nullptr;
    QLabel *LayoutLabel = nullptr;   // "엑셀레이아웃": the add dialog opens at it
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *cxButton1 = nullptr;
    QPushButton *FindBtn = nullptr, *Nick1Btn = nullptr, *Nick3Btn = nullptr, *CancelBtn = nullptr,
                *DeleteBtn = nullptr;
    QCheckBox *chk_itmList = nullptr, *chk_title = nullptr;
    QWidget *Pln = nullptr;
    QProgressBar *Gauge1 = nullptr;
    Grid::View *grd = nullptr, *grd1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildSearchArea();
    void BuildGrids();
    void UpdateButtons();
    void LoadSample(const QString &company, int layout);
    bool LoadFields(const QString &company, int layout, const QString &mallShown);
    void SaveShownSample();
    // The refusal of a drop of `letters` on field `code`, empty when allowed.
    QString DropRefusal(const QString &code, const QString &letters) const;
    // The mapped position of a field in grd1 (0: not mapped).
    int MappedPosition(const QString &code) const;
    int RecordOfField(const QString &code) const;
    QString Cell(int record, const char *column) const;
    void SetCell(int record, const char *column, const QString &text);
    void Inform(const QString &text);
    bool Ask(const QString &text);
    void LogUsage(const QString &caption);

    TqdAreaAttr m_saAttr, m_dgAttr, m_ddgAttr;
    QPoint m_dragStart;
    bool m_shown = false;
};
