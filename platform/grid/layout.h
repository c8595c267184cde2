#pragma once
// The column layout texts that screens keep per user: "NAME:pos,NAME:pos,..."
// and "NAME:width,...". An entry splits at any of "+", ",", ".", ":", ";".
#include <QList>
#include <QString>

namespace Grid {

struct LayoutEntry {
    QString name;
    int number = 0;
};

QString layoutText(const QList<LayoutEntry> &entries);
// Entries whose number is not an integer are left out.
QList<LayoutEntry> parseLayoutText(const QString &text);

} // namespace Grid
