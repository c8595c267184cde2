/*
 * Both public calls run through one helper that takes its path from the answers script or, without
 * a script, from a Qt dialog, and then journals the outcome either way.
 */
#include "core/dialogs/filedialogs.h"

#include "core/dialogs/automation.h"

#include <QFileDialog>
#include <QJsonObject>

// Text without a bar is taken to be in Qt's form already. Otherwise name and pattern are read in
// pairs: "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log);;All (*.*)". A last name without a
// pattern is dropped.
QString QtFileFilter(const QString &filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out.append(parts.at(i) + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return out.join(QStringLiteral(";;"));
}

namespace {

QString runFileDialog(bool save, QWidget *owner, const QString &title, const QString &folder,
                      const QString &filter, const QString &suffix)
{
    QString path;
    // A scripted path is used as it stands: the existing-file rule and the default suffix belong
    // to the Qt dialog and do not apply here. An empty answer gives the same empty path as a
    // cancel.
    if (const std::optional<QString> scripted = DialogAutomation::nextAnswer()) {
        path = *scripted;
    } else {
        QFileDialog dlg(owner, title, folder, QtFileFilter(filter));
        dlg.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
        dlg.setAccessibleName(title);
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // Saving accepts a name that does not exist yet; opening insists on an existing file.
        dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        if (!suffix.isEmpty())
            dlg.setDefaultSuffix(suffix);
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            path = dlg.selectedFiles().first();
    }
    // The journal keeps the filter as the caller wrote it, and a cancelled dialog is entered with
    // an empty answer.
    DialogAutomation::journal(QJsonObject{{"dialog", save ? "save" : "open"}, {"title", title},
                                          {"text", folder}, {"filter", filter}, {"answer", path}});
    return path;
}

} // namespace

QString OpenFileDialog(QWidget *owner, const QString &title, const QString &folder, const QString &filter)
{
    return runFileDialog(false, owner, title, folder, filter, {});
}

QString SaveFileDialog(QWidget *owner, const QString &title, const QString &folder, const QString &filter,
                       const QString &defaultSuffix)
{
    return runFileDialog(true, owner, title, folder, filter, defaultSuffix);
}
