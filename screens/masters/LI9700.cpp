/*
 * Narrows the general code list to one fixed statement, replacing how the list is opened and
 * searched while the dialog, grid and selection stay those of TfLI9701.
 */
#include "screens/masters/LI9700.h"

#include "core/shell/screenregistry.h"
#include "screens/masters/popupgrid.h"
#include "screens/masters/radiogroup.h"

#include <QLineEdit>

namespace {
// Ends inside its WHERE clause, so further conditions can be appended with AND.
const QString kMallSql = QStringLiteral("SELECT SABUNN AS CDEKEY, CMPNME AS CDENME FROM I101 WHERE GUUBUN = '4'");
}

TfLI9700::TfLI9700(QWidget *owner) : TfLI9701(owner)
{
    setObjectName(QStringLiteral("fLI9700"));
    // OpenList and Search here read kMallSql directly, so changing SqlText later does not alter
    // this list.
    SqlText = kMallSql;
}

void TfLI9700::OpenList() { OpenStatement(kMallSql + QStringLiteral(" ORDER BY CMPNME"), {}); }

void TfLI9700::Search()
{
    const QString typed = CDENME_SA->text();
    if (SearchOption->ItemIndex() == 0)
        OpenStatement(kMallSql + QStringLiteral(" AND SABUNN = :SEARCH ORDER BY CMPNME"), typed);
    else
        OpenStatement(kMallSql + QStringLiteral(" AND CMPNME LIKE :SEARCH ORDER BY CMPNME"),
                      QStringLiteral("%") + typed + QStringLiteral("%"));
    if (Grid1->RowCount() == 0)
        CDENME_SA->setFocus();
    else
        Grid1->setFocus();
}

TALVORIN_REGISTER_SCREEN(TfLI9700);
