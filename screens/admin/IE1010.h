#pragma once
// TfIE1010 "사업자승인등록/조회-[IE1010]": the company rows (I101) in one
// editable grid. The operator registers a business, corrects it, approves it
// (which issues its company code and, with the interface in use, its
// interface key), allows manual invoice numbering (L009), deletes a company
// with its users' access, exports the list and opens the company's
// administrators ("관리자정보관리").
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "screens/admin/businessno.h"

class QPushButton;
class TqdEdit;
class TqdPanel;
namespace Grid { class View; }
namespace Net { class DataSet; }

class TfIE1010 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfIE1010(QWidget *owner);

    // Where the focus was last: the search area, the grid's panel, the grid.
    enum Area { SearchArea = 0, GridPanel = 1, GridArea = 2 };

    void DoFind() override { Find(); }

    void Find();
    void AddRow();
    // Saves the record; false when a check, the question or a write stopped it.
    bool Save(int record);
    void SaveClick();
    void DeleteClick();
    void ExcelClick();
    // Opens the company's administrators for the record.
    void OpenAdministrators(int record);

    Area area() const { return m_area; }
    void setArea(Area a) { m_area = a; }

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdEdit *SAUPNM_SA = nullptr, *CMPNME_SA = nullptr;
    QPushButton *FindBtn = nullptr, *AddBtn = nullptr, *SaveBtn = nullptr, *DeleteBtn = nullptr,
                *ExcelBtn = nullptr;
    Grid::View *cxGrid1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildGrid();
    void fillRecord(int record, const Net::DataSet &rows, int r);
    void toggled(int record, int column, bool checked);
    void pickCode(int record, int column);
    void duplicateNotice(int record);
    bool deleteCompany(int record);
    void usage(QPushButton *button);
    int col(const char *name) const;
    QString cell(int record, const char *name) const;
    bool flag(int record, const char *name) const;
    void say(const QString &text);

    TqdAreaAttr m_saAttr;
    int m_newRecord = -1; // the appended record whose business number may be typed
    Area m_area = SearchArea;
    bool m_saving = false;
};

namespace Admin {
// A fresh interface key: 20 lower-case hexadecimal characters, 80 bits of
// the system's random source.
QString NewInterfaceKey();
} // namespace Admin
