#pragma once
// TfAS2002: the product exchange: the A/S customer's tickets received in a
// period that have an exchange line, one row per such line; the ticked
// tickets are moved between the exchange states (waiting "25", in progress
// "27", cancelled "42"), the exchange date and situation are edited in the
// grid, and the list is exported as the closing list is.
#include "core/framework/attr.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "screens/afterservice/assearcharea.h"

#include <QVariantList>

class QPushButton;
class TqdCalEdit;
class TqdPanel;
namespace Grid {
class View;
}

class TfAS2002 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS2002(QWidget *owner = nullptr);

    enum class Move { Start, Cancel, Return };

    void InitForm() override;
    void DoFind() override;
    void DoNick1() override;
    // The three buttons: after Yes, every ticked row's ticket that its state
    // and the holder rule allow is moved; the others are left as they are.
    void MoveTicked(Move move);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void BuildSearchArea();
    void BuildButtons(QWidget *parent);
    void BuildGrid();
    QString Conditions(QVariantList &params) const;
    // The stored state and holder of a row's ticket; false when it is gone.
    bool ReRead(int record, QString *state, QString *holder);
    bool MayChange(const QString &holder) const;
    // A typed or picked exchange date or situation, written at once.
    bool CellEdited(int record, int c, QVariant &value);
    QVariantList Key(int record) const;
    int Say(const QString &text, std::uint8_t kind = 2);

    TqdNavigator *CA = nullptr;
    TqdPanel *SA = nullptr;
    TqdCalEdit *FRMDAT_SA = nullptr, *TOODAT_SA = nullptr;
    TAsTicketFilters m_filters;
    QPushButton *btnStart = nullptr, *btnCancel = nullptr, *btnReturn = nullptr;
    Grid::View *TV = nullptr;
    TqdAreaAttr m_saAttr;
    int m_level = 4;
};
