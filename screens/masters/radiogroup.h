#pragma once
// A captioned group of radio buttons with an item index, as the master
// screens use them: setting the index in code raises Changed only when the
// index really changes, a click by the user the same.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString &name, const QString &caption, const QStringList &items, QWidget *parent,
                bool horizontal = true);

    int ItemIndex() const;
    void SetItemIndex(int index);
    // Sets the index without raising Changed.
    void SetItemIndexQuietly(int index);

signals:
    void Changed(int index);

private:
    QButtonGroup *m_buttons;
    bool m_quiet = false;
};
