/*
 * Wraps exclusive radio buttons so that the item index and the button id are the same number. User
 * clicks and SetItemIndex both end in idToggled, which is turned into Changed.
 */
#include "screens/masters/radiogroup.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString &name, const QString &caption, const QStringList &items, QWidget *parent,
                         bool horizontal)
    : QGroupBox(caption, parent), m_buttons(new QButtonGroup(this))
{
    setObjectName(name);
    setAccessibleName(caption.isEmpty() ? name : caption);
    QBoxLayout *layout = horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(this))
                                    : static_cast<QBoxLayout *>(new QVBoxLayout(this));
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        button->setObjectName(name + QString::number(i));
        button->setAccessibleName(items[i]);
        m_buttons->addButton(button, i);
        layout->addWidget(button);
    }
    layout->addStretch();
    // A switch from item 0 to item 2 toggles both buttons; only the one becoming checked is passed
    // on, giving a single Changed(2).
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !m_quiet)
            emit Changed(id);
    });
}

// Gives -1 while no button is checked.
int TRadioGroup::ItemIndex() const { return m_buttons->checkedId(); }

void TRadioGroup::SetItemIndex(int index)
{
    // An index without a button, such as -1, leaves the selection as it was.
    if (QAbstractButton *button = m_buttons->button(index))
        button->setChecked(true);
}

void TRadioGroup::SetItemIndexQuietly(int index)
{
    m_quiet = true;
    SetItemIndex(index);
    m_quiet = false;
}
