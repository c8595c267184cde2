/*
 * Shows a two-column code list as a tool window and ends with mrOk once a row is double-clicked.
 * The opener must give qry its statement before showing the form, because showEvent runs it.
 */
#include "screens/masters/pocxgrid.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/shell/screenregistry.h"
#include "platform/net/queryman.h"
#include "screens/masters/popupgrid.h"

#include <QVBoxLayout>

Tfpocxgrid::Tfpocxgrid(QWidget *owner) : TSuperForm(owner), qry(std::make_unique<Net::TQueryMan>(fKDM->db))
{
    setWindowFlags(Qt::Tool);
    setObjectName(QStringLiteral("fpocxgrid"));
    setWindowTitle(QStringLiteral(" ◈ 코드값 검색"));
    setAccessibleName(windowTitle());
    SetTag(1);
    resize(240, 360);
    auto *page = new QVBoxLayout(this);
    tsGrid1 = new TPopupGrid(this, qry.get());
    tsGrid1->AddColumn(QStringLiteral("CDEKEY"), QStringLiteral("코드키"), 70);
    tsGrid1->AddColumn(QStringLiteral("CDENME"), QStringLiteral("코드값"), 120);
    page->addWidget(tsGrid1);
    connect(tsGrid1, &Grid::View::cellDoubleClicked, this, &Tfpocxgrid::Choose);
}

// Defined here because the header only forward-declares TQueryMan, and unique_ptr needs the full
// type to delete it.
Tfpocxgrid::~Tfpocxgrid() = default;

void Tfpocxgrid::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (tsGrid1->OpenDataSet(this) && qry->RecordCount() > 0)
        tsGrid1->setFocus();
}

void Tfpocxgrid::Choose()
{
    // After a failed open the dataset is closed, so a double click then chooses nothing.
    if (qry->Active() && qry->RecordCount() > 0)
        SetModalResult(mrOk);
}

TALVORIN_REGISTER_SCREEN(Tfpocxgrid);
