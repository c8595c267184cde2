/*
 * Shows a company's configurable columns as check items in four groups and writes them back when
 * they are clicked. The first show runs LoadItems, which reads the column list and the company's
 * settings and asks Ticked for the state of each item. A click goes to StoreGroup, which saves the
 * whole group from its check boxes. Saving does not refresh the settings read at load, so from
 * then on the check boxes hold the current state.
 */
#include "screens/status/LI5135P.h"

#include "core/data/kdm.h"
#include "core/lookup/editpopup.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int kGroups = 4;

QString Text(const Net::DataSet &rows, int r, const char *column)
{
    const int c = rows.columnIndex(QString::fromLatin1(column));
    return c >= 0 ? rows.text(r, c) : QString();
}

// Answers the first matching row, so among duplicates the lowest row wins; -1 means no match.
int RowWhere(const Net::DataSet &rows, const char *column, const QString &value)
{
    for (int r = 0; r < rows.rowCount(); ++r)
        if (Text(rows, r, column) == value)
            return r;
    return -1;
}

} // namespace

TfLI5135P::TfLI5135P(QWidget *board, const QString &company) : QWidget(board, Qt::Window), m_company(company)
{
    setObjectName(QStringLiteral("fLI5135P"));
    setWindowTitle(QStringLiteral("칼럼 설정"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The window deletes itself on closing, so it must be created with new, and each new window
    // reads the settings afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *row = new QHBoxLayout(this);
    for (int g = 0; g < kGroups; ++g) {
        const QString caption = QStringLiteral("구분 %1").arg(g + 1);
        const QByteArray name = "cxCheckGroup" + QByteArray::number(g + 1);
        auto *box = Named(new QGroupBox(caption, this), name.constData(), caption);
        new QVBoxLayout(box);
        row->addWidget(box, 0, Qt::AlignTop);
        Groups << box;
        Items << QList<QCheckBox *>{};
    }
}

void TfLI5135P::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_loaded)
        LoadItems();
}

void TfLI5135P::LoadItems()
{
    // Set before the queries, so a failed load is reported once and not tried again at the next
    // show.
    m_loaded = true;
    try {
        m_columns = fKDM->db->Open(QStringLiteral("SELECT * FROM J104 WHERE JOBCDE = 'L-315' ORDER BY SUNSER"));
        m_settings = fKDM->db->Open(QStringLiteral("SELECT * FROM L315 WHERE CUSCDE = ?"), {m_company});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    for (int r = 0; r < m_columns.rowCount(); ++r) {
        bool number = false;
        // TONJAE counts the groups from 1: "2" gives index 1, while "0", "5" or text that is no
        // number skips the column.
        const int g = Text(m_columns, r, "TONJAE").trimmed().toInt(&number) - 1;
        if (!number || g < 0 || g >= kGroups)
            continue;
        const QString caption = Text(m_columns, r, "REMARK");
        const QByteArray name = "Item" + QByteArray::number(g + 1) + '_' + QByteArray::number(Items[g].size() + 1);
        auto *item = NamedCheckBox(Groups[g], name.constData(), caption);
        item->setChecked(Ticked(caption));
        Groups[g]->layout()->addWidget(item);
        Items[g] << item;
        // clicked comes from the user only: loading the ticks stores nothing
        connect(item, &QCheckBox::clicked, this, [this, g] { StoreGroup(g); });
    }
    for (int g = 0; g < kGroups; ++g)
        Groups[g]->setMinimumHeight(25 * int(Items[g].size()) + 25);
}

// The company's own setting of the caption, else the column's default.
bool TfLI5135P::Ticked(const QString &caption) const
{
    const auto shownByDefault = [this](const char *column, const QString &value) {
        const int r = RowWhere(m_columns, column, value);
        return r < 0 || Text(m_columns, r, "REMAR2") == QLatin1String("Y");
    };
    const int own = RowWhere(m_settings, "REMARK", caption);
    if (own < 0)
        return shownByDefault("REMARK", caption);
    // A stored row without a VISLNO takes the default of its FLDNME; a field the column list does
    // not know counts as shown.
    const QString visible = Text(m_settings, own, "VISLNO");
    if (visible.isEmpty())
        return shownByDefault("CDEKEY", Text(m_settings, own, "FLDNME"));
    return visible == QLatin1String("Y");
}

void TfLI5135P::StoreGroup(int group)
{
    try {
        // Each item is a statement of its own, so a failure ends the loop with the earlier items
        // already sent.
        for (QCheckBox *item : Items[group]) {
            const int r = RowWhere(m_columns, "REMARK", item->text());
            fKDM->db->Exec(QStringLiteral("REPLACE INTO L315 (CUSCDE, FLDNME, VISLNO, REMARK) VALUES (?, ?, ?, ?)"),
                           {m_company, r >= 0 ? Text(m_columns, r, "CDEKEY") : QString(),
                            item->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"), item->text()});
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}
