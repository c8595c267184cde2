#pragma once
// What the zip-code, carrier and mall searches share: a navigator with find,
// select ("선택(F6)") and close, a search area of one edit and its hints, the
// browse grid over the dataset qry. A search runs the popup's statement with
// the typed text bound; the opener reads the chosen row from qry.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QStringList>
#include <memory>

class TPopupGrid;
class TqdEdit;
class TqdPanel;

namespace Net {
class TQueryMan;
}

class TfSearchPopup : public TSuperForm {
    Q_OBJECT
public:
    struct Design {
        const char *formName;
        QString caption;
        const char *editName;
        QString editLabel;
        QStringList hints;
        // (field, heading, width) of each grid column
        QList<std::tuple<QString, QString, int>> columns;
    };

    TfSearchPopup(QWidget *owner, const Design &design);
    ~TfSearchPopup() override;

    std::unique_ptr<Net::TQueryMan> qry;
    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdEdit *SearchEdit = nullptr;
    TPopupGrid *tsGrid1 = nullptr;

    void DoFind() override;
    void DoNick1() override;
    void DoClose() override;

protected:
    // False stops the search before any statement runs.
    virtual bool BeforeSearch() { return true; }
    // The statement with the typed text as :SEARCH (a LIKE pattern).
    virtual QString Statement() const = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SelectClick();
    TqdAreaAttr m_saAttr;
};
