#pragma once
// TfLE5227 "CS진행내역조회-": shipments found by a shipment search (tab 1)
// or by their consultation lines (tab 2) in the upper grid; the lower half
// shows the selected shipment's lines, history and memos. The tracking
// windows open it on one label (BACODE_SA) and call SearchCsProgress.
#include "core/framework/attr.h"
#include "core/framework/superform.h"
#include "screens/status/csstatement.h"

#include <functional>
#include <memory>

class QCheckBox;
class QPlainTextEdit;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdNavigator;
class TqdPanel;
class TqdPopEdit;
namespace ConsultLine {
class Writer;
}
namespace Net {
class TRequest;
}
namespace StatusBoard {
class TrackingBrowser;
}

class TfLE5227 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE5227(QWidget *owner);

    void InitForm() override;
    void DoFind() override { SearchCsProgress(); }
    // CA1 on the consultation lines (area mode amMG only).
    void DoSave() override;
    void DoCancel() override;
    void DoDelete() override;

    Q_INVOKABLE void SearchCsProgress();

    // The restriction codes the reset sets; they hold for the program run.
    static QString CustomerRestriction;
    static QString AgencyRestriction;

    TqdNavigator *CA = nullptr, *CA1 = nullptr;
    QTabWidget *PC1 = nullptr;
    TqdPanel *SA = nullptr, *SAA = nullptr, *DG = nullptr, *DDG = nullptr, *MG = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr, *FRMDA2_SA = nullptr, *TOODA2_SA = nullptr;
    TqdEdit *MEMNME_SA = nullptr, *OWNTEL_SA = nullptr, *ORDCDE_SA = nullptr, *BACODE_SA = nullptr,
            *CUSNM2_SA = nullptr, *CSSCDEDSC_SA = nullptr;
    TqdPopEdit *CUSCD2_SA = nullptr, *CSSCDE_SA = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QRadioButton *RB1 = nullptr, *RB2 = nullptr, *RB3 = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr;
    TqdGrid *grd = nullptr;
    // The lower half: consultation lines, history, memos and the photo page.
    TqdGrid *grd1 = nullptr, *grd2 = nullptr;
    QPlainTextEdit *cxMemo1 = nullptr, *cxMemo2 = nullptr;
    QPushButton *cxButton7 = nullptr;
    StatusBoard::TrackingBrowser *WebBrowser1 = nullptr;

    // The numbering of new lines; tests hand in a writer of their own.
    std::function<std::unique_ptr<ConsultLine::Writer>(Net::TRequest *)> MakeLineWriter;

    // Saves the memo box under the selected shipment and the memo owner.
    void SaveMemo();
    // Writes the owner's memos of the last three months to a workbook.
    void ExportMemos();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildSearchAreas();
    void BuildShipmentGrid();
    void PC1Change(int index);
    // The searches of the two tabs.
    void SearchShipments();
    void SearchLines();
    // Runs one statement into the grid; false when it failed (shown).
    bool LoadInto(const CsProgress::Statement &st);
    void AfterLoad(bool keepDetails);
    void FormatPhones();
    void grdDblClick();
    // The lower half of the current shipment; emptied.
    void LoadDetails();
    void ClearDetails();
    int Say(const QString &text);
    // LE5227lines.cpp: the entry grid of the consultation lines.
    void BuildLowerHalf(QWidget *lower);
    void BuildLineGrid();
    void BuildHistoryGrid();
    void LoadLines();
    void LoadHistory();
    void LoadMemos();
    void grd1RowCountChanged(int oldCount, int newCount);
    void grd1EndRowEdit(int dataRow, bool &cancel);
    bool WriteLine(int dataRow);
    // The selected shipment's row in grd (0-based), -1 when none.
    int ShipmentRow() const;
    QString Shipment(const char *field) const;
    QString Line(const char *field, int dataRow) const;
    QString Before(const char *field) const;
    bool Refuse(const QString &text, std::uint16_t buttons, const QString &title);
    QString MemoOwner() const;

    // The L222 row of the loaded details: CHNCDE else MATCDE, the photo key.
    QString m_photoKey;
    TqdAreaAttr m_saAttr, m_saaAttr, m_dgAttr, m_ddgAttr, m_mgAttr;
    bool m_shown = false;
    bool m_labelSearch = false;
};
