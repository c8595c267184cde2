#pragma once
// TfAS2003: the period closing list: the A/S customer's tickets shipped or
// received in a period, one row per ticket, and their export with every
// repair line as tab-separated text. It only reads.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "screens/afterservice/assearcharea.h"

#include <QVariantList>

class QComboBox;
class TqdCalEdit;
class TqdPanel;
namespace Grid {
class View;
}

class TfAS2003 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS2003(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    void DoNick1() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void BuildSearchArea();
    void BuildGrid();
    // " WHERE ..." over the ticket A and its item B from the search fields.
    QString Conditions(QVariantList &params) const;
    int Say(const QString &text);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    QComboBox *CB_DAT = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TAsTicketFilters m_filters;
    Grid::View *TV = nullptr;
    TqdAreaAttr m_saAttr;
};
