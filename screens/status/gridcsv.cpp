/*
 * Exports a status grid to a file in three steps that can also be called one by one: choosing a
 * path, writing the rows, telling the user the outcome. SaveGridAsCsv chains them for CSV. An
 * empty path means the user cancelled and ends the chain before anything is written; the write's
 * result and its reason are handed on to the closing message.
 */
#include "screens/status/gridcsv.h"

#include "core/dialogs/automation.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "platform/grid/exportmodel.h"
#include "platform/grid/view.h"
#include "platform/sheet/tableexport.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace StatusBoard {

QString ChooseCsvTarget(QWidget *owner)
{
    QString path = SaveFileDialog(owner, QStringLiteral("Save Excel File"),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  QStringLiteral("Excel Files (*.CSV)|*.csv"));
    // Any extension the user typed is kept: "list" becomes "list.csv", "list.txt" stays as it is.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    return path;
}

QString ChooseXlsxTarget(QWidget *owner)
{
    QString path = SaveFileDialog(owner, QStringLiteral("Save Excel File"),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  QStringLiteral("Excel Files (*.XLSX)|*.xlsX"));
    // Stricter than the CSV rule: "list.old" becomes "list.old.XLSX", while "list.xlsx" in any
    // letter case stays.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".XLSX");
    return path;
}

bool WriteGridCsv(const Grid::View *grid, const QString &path, QString *why)
{
    return WriteGridSheet(grid, path, Sheet::Format::Csv, why);
}

bool WriteGridSheet(const Grid::View *grid, const QString &path, Sheet::Format format, QString *why)
{
    Grid::ExportModel rows(grid->exportSource(Grid::ExportRows::All));
    Sheet::ExportLayout layout;
    layout.widths = rows.widths();
    return Sheet::exportTable(rows, layout, path, format, why);
}

void FinishCsvExport(QWidget *owner, const QString &path, bool written, const QString &why)
{
    // Without an owner there is no window to take the title from, so it stays empty.
    const QString title = owner ? owner->window()->windowTitle() : QString();
    if (!written) {
        ShowMsgDialog(QStringLiteral("파일을 저장하지 못했습니다.\n") + why, mtError, mbOK, owner, title);
        return;
    }
    // Unattended runs leave the file closed; a person gets it opened.
    if (!DialogAutomation::answering())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    ShowMsgDialog(QStringLiteral("완료 되었습니다. "), mtInformation, mbOK, owner, title);
}

QString SaveGridAsCsv(QWidget *owner, const Grid::View *grid)
{
    const QString path = ChooseCsvTarget(owner);
    if (path.isEmpty())
        return {};
    QString why;
    // The wait cursor covers the write alone; it is restored before FinishCsvExport so that the
    // message does not appear under it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = WriteGridCsv(grid, path, &why);
    QApplication::restoreOverrideCursor();
    FinishCsvExport(owner, path, written, why);
    return written ? path : QString();
}

} // namespace StatusBoard
