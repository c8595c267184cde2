/*
 * Writes a grid to an .xls file, with or without the dialogs around it. SaveGridAsExcel asks for
 * the path and reports the result, while ExportGridXls does the writing and can be called alone.
 * Between the grid and the writer sits a filtering source that hides the left-out columns, so the
 * writer sees a smaller table and needs no knowledge of the omission.
 */
#include "screens/admin/gridexport.h"

#include "core/dialogs/automation.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "platform/grid/exportmodel.h"
#include "platform/grid/view.h"
#include "platform/sheet/tableexport.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace {

// The grid's export less some columns (a credential never leaves the screen).
class LeaveOut : public Grid::ExportSource {
public:
    // Names are matched exactly against the inner columns. With columns A, B, C and B left out,
    // m_keep becomes {0, 2}, so column 1 here reads inner column 2. m_keep and m_columns must stay
    // the same length and order.
    LeaveOut(std::unique_ptr<Grid::ExportSource> inner, const QStringList &names) : m_inner(std::move(inner))
    {
        const QList<Grid::ExportColumn> all = m_inner->columns();
        for (int i = 0; i < all.size(); ++i)
            if (!names.contains(all[i].name)) {
                m_keep << i;
                m_columns << all[i];
            }
    }
    QList<Grid::ExportColumn> columns() const override { return m_columns; }
    QList<Grid::ExportBand> bands() const override { return {}; }
    int rowCount() const override { return m_inner->rowCount(); }
    // The column counts among the kept ones and must be below columns().size().
    QVariant value(int row, int column) const override { return m_inner->value(row, m_keep.value(column)); }
    QString text(int row, int column) const override { return m_inner->text(row, m_keep.value(column)); }

private:
    std::unique_ptr<Grid::ExportSource> m_inner;
    QList<int> m_keep;
    QList<Grid::ExportColumn> m_columns;
};

} // namespace

bool ExportGridXls(const Grid::View *grid, const QString &path, const QStringList &leftOut, QString *why)
{
    // The model owns the filter, which in turn owns the grid's export source.
    Grid::ExportModel rows(std::make_unique<LeaveOut>(grid->exportSource(Grid::ExportRows::All), leftOut));
    Sheet::ExportLayout layout;
    // Widths are taken from the filtered model, so they line up with the columns written.
    layout.widths = rows.widths();
    return Sheet::exportTable(rows, layout, path, Sheet::Format::Xls, why);
}

void SaveGridAsExcel(QWidget *owner, const Grid::View *grid, const QStringList &leftOut)
{
    QString path = SaveFileDialog(owner, QStringLiteral("Save Excel File"),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  QStringLiteral("Excel Files (*.XLS)|*.xls"));
    if (path.isEmpty())
        return;
    // "list" becomes "list.xls", while "LIST.XLS" is kept as typed.
    if (!path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        path += QStringLiteral(".xls");
    const QString title = owner ? owner->windowTitle() : QString();
    QString why;
    if (!ExportGridXls(grid, path, leftOut, &why)) {
        ShowMsgDialog(QStringLiteral("파일을 저장하지 못했습니다.\n") + why, mtError, mbOK, owner, title);
        return;
    }
    if (!DialogAutomation::answering())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    ShowMsgDialog(QStringLiteral("완료 되었습니다. "), mtInformation, mbOK, owner, title);
}
