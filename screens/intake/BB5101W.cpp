/*
 * Asks a yes or no question and hands the answer back as the modal result: cxButton1 gives mrOk,
 * cxButton2 gives mrCancel. The dialog creates nothing itself; its caller acts on the result.
 */
#include "screens/intake/BB5101W.h"

#include "core/dialogs/msgdialog.h"
#include "screens/masters/mastersupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfBB5101W::TfBB5101W(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fBB5101W"));
    setWindowTitle(QStringLiteral("배송정보생성"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    cxLabel1 = NamedLabel(this, "cxLabel1", QStringLiteral("불러온 주문으로 배송정보를 생성합니다."));
    page->addWidget(cxLabel1);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("생성"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("취소"));
    bar->addWidget(cxButton1);
    bar->addWidget(cxButton2);
    page->addLayout(bar);
    connect(cxButton1, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(cxButton2, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    resize(360, 120);
}

// Answers the same as cxButton2, so closing never counts as consent to create the orders.
void TfBB5101W::DoClose() { SetModalResult(mrCancel); }
