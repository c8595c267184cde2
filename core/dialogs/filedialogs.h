#pragma once
// File-open and file-save dialogs for the screens (used instead of
// QFileDialog so that unattended runs answer them from the answers file and
// journal them; core/dialogs/automation.h). Filters may be written either
// way: "Excel Files (*.CSV)|*.csv|All (*.*)|*.*" or Qt's "Excel (*.csv);;All (*)".
// Both answer the chosen path, or the empty text when cancelled.
#include <QString>

class QWidget;

QString OpenFileDialog(QWidget *owner, const QString &title, const QString &folder = {},
                       const QString &filter = {});
QString SaveFileDialog(QWidget *owner, const QString &title, const QString &folder = {},
                       const QString &filter = {}, const QString &defaultSuffix = {});

// A "name|pattern|name|pattern" filter in Qt's form.
QString QtFileFilter(const QString &filter);
