#pragma once
// TfLI5135P "칼럼 설정": which board columns a company sees. The configurable
// columns (common codes "L-315") sit in four check groups; once the user has
// begun to change a group, each change stores every item of that group for
// the company (L315). The board applies the settings when it is opened
// next. Shown without waiting and kept above the board.
#include <QWidget>

#include "platform/net/dataset.h"

class QCheckBox;
class QGroupBox;

class TfLI5135P : public QWidget {
    Q_OBJECT
public:
    TfLI5135P(QWidget *board, const QString &company);

    // Reads the columns and the company's settings into the four groups.
    void LoadItems();

    QList<QGroupBox *> Groups;              // "구분 1" to "구분 4"
    QList<QList<QCheckBox *>> Items;        // the items of each group in order

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Ticked(const QString &caption) const;
    void StoreGroup(int group);

    QString m_company;
    Net::DataSet m_columns;   // J104 "L-315" by SUNSER
    Net::DataSet m_settings;  // L315 of the company
    bool m_loaded = false;
};
