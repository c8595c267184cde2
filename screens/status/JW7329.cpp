#include "screens/status/JW7329.h"

#include "screens/masters/mastersupport.h"
#include "screens/status/happycallmemo.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

const QStringList &TfJW7329::Choices()
{
    static const QStringList choices = {
        QStringLiteral("잠시 후 다시 해피콜 예정(당일)"), QStringLiteral("1일 후 해피콜 예정"),
        QStringLiteral("2일 후 해피콜 예정"), QStringLiteral("3일 후 해피콜 예정"),
        QStringLiteral("4일 후 해피콜 예정"), QStringLiteral("기타")};
    return choices;
}

TfJW7329::TfJW7329(QWidget *board, const QString &label, const QString &order, const QString &match)
    : QDialog(board), m_label(label), m_order(order), m_match(match)
{
    setObjectName(QStringLiteral("fJW7329"));
    setWindowTitle(QStringLiteral("해피콜부재메세지등록-[JW7329]"));
    auto *page = new QVBoxLayout(this);
    auto *box = Named(new QGroupBox(QStringLiteral("부재사유"), this), "cxRadioGroup1", QStringLiteral("부재사유"));
    auto *choices = new QVBoxLayout(box);
    m_group = new QButtonGroup(this);
    for (int i = 0; i < Choices().size(); ++i) {
        const QByteArray name = "cxRadio" + QByteArray::number(i + 1);
        auto *radio = Named(new QRadioButton(Choices()[i], box), name.constData(), Choices()[i]);
        m_group->addButton(radio, i);
        choices->addWidget(radio);
        cxRadio << radio;
    }
    page->addWidget(box);
    cxMemo1 = StatusBoard::NewHappyCallMemo(this, "cxMemo1", "LengthLB", &LengthLB);
    page->addWidget(cxMemo1);
    page->addWidget(LengthLB, 0, Qt::AlignRight);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("등록"));
    cxButton3 = NamedButton(this, "cxButton3", QStringLiteral("삭제"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("취소"));
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton3);
    buttons->addWidget(cxButton2);
    page->addLayout(buttons);
    resize(360, 360);

    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            ChoiceChanged();
    });
    connect(cxButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(cxButton2, &QPushButton::clicked, this, &QDialog::reject);
}

int TfJW7329::Choice() const { return m_group->checkedId(); }
QString TfJW7329::Memo() const { return cxMemo1->toPlainText(); }

void TfJW7329::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Reset();
}

void TfJW7329::Reset()
{
    cxMemo1->clear();
    cxRadio.first()->setChecked(true);
    ChoiceChanged();
}

// Only "기타" takes a memo; another choice clears it.
void TfJW7329::ChoiceChanged()
{
    const bool other = Choice() == int(Choices().size()) - 1;
    if (!other)
        cxMemo1->clear();
    cxMemo1->setEnabled(other);
}
