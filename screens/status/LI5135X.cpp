/*
 * Offers three buttons in a dialog and keeps the caption of the one pressed as the answer for the
 * caller.
 */
#include "screens/status/LI5135X.h"

#include "screens/masters/mastersupport.h"

#include <QHBoxLayout>
#include <QPushButton>

TfLI5135X::TfLI5135X(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fLI5135X"));
    setWindowTitle(QStringLiteral("다운로드"));
    auto *row = new QHBoxLayout(this);
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("사진"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("엑셀"));
    cxButton3 = NamedButton(this, "cxButton3", QStringLiteral("취소"));
    for (QPushButton *button : {cxButton1, cxButton2, cxButton3}) {
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button] {
            // Even the cancel button ends in accept(), so the caller must tell the choices apart
            // by this caption.
            m_answer = button->text();
            accept();
        });
    }
    connect(this, &QDialog::rejected, this, [this] { m_answer.clear(); });
}
