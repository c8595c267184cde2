// The grid export of the after-service screens.
#include "screens/afterservice/asgridexport.h"

#include "core/dialogs/filedialogs.h"
#include "platform/grid/exportmodel.h"
#include "platform/grid/view.h"
#include "platform/sheet/tableexport.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace AsGridExport {

QString AskPath(QWidget *owner, const QString &suffix)
{
    // An empty path means the dialog was cancelled and must stay empty, or the suffix alone would
    // pass for a file name. "stock" becomes "stock.xls", while "stock.v2" already has an extension
    // and is kept.
    QString path = SaveFileDialog(owner, QStringLiteral("Save Excel File"),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  QStringLiteral("Excel Files (*.XLS)|*.xls"));
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += suffix;
    return path;
}

bool Write(const Grid::View *view, const QString &path, QString *why)
{
    // `view` must not be null.
    Grid::ExportModel rows(view->exportSource(Grid::ExportRows::All));
    Sheet::ExportLayout layout;
    const auto bands = rows.source().bands();
    const auto spans = rows.bandSpans();
    // Band headings and spans are matched by position, and a band without a span entry covers one
    // column. A view without bands leaves the list empty.
    for (int i = 0; i < bands.size(); ++i)
        layout.bands << Sheet::ExportBand{bands[i].caption, spans.value(i, 1)};
    layout.widths = rows.widths();
    return Sheet::exportTable(rows, layout, path, Sheet::Format::Xls, why);
}

} // namespace AsGridExport
