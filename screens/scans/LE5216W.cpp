/*
 * Shows two caller-supplied lines in large bold type, centred above a close button that ends the
 * dialog with mrOk.
 */
#include "screens/scans/LE5216W.h"

#include "core/dialogs/msgdialog.h"
#include "screens/masters/mastersupport.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfLE5216W::TfLE5216W(QWidget *owner, const QString &line1, const QString &line2) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE5216W"));
    setWindowTitle(QStringLiteral("배송스캔등록"));
    SetTag(1);
    setWindowFlag(Qt::Dialog);
    auto *page = new QVBoxLayout(this);
    QFont big = font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    Label1 = NamedLabel(this, "Label1", line1);
    Label2 = NamedLabel(this, "Label2", line2);
    for (QLabel *l : {Label1, Label2}) {
        l->setFont(big);
        l->setAlignment(Qt::AlignCenter);
        page->addWidget(l);
    }
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("닫기"));
    page->addWidget(cxButton1, 0, Qt::AlignCenter);
    // The result is set before close(), so it is already in place when the window closes.
    connect(cxButton1, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); close(); });
}

void TfLE5216W::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // Focus goes to the button at each show, after the base handler, so the space bar is enough to
    // dismiss the announcement.
    cxButton1->setFocus();
}
