/*
 * Joins column layout entries into one comma-separated text and reads such text back, skipping
 * pieces it cannot read.
 */
#include "platform/grid/layout.h"

#include <QRegularExpression>
#include <QStringList>

namespace Grid {

QString layoutText(const QList<LayoutEntry> &entries)
{
    QStringList parts;
    parts.reserve(entries.size());
    for (const LayoutEntry &entry : entries)
        parts.append(entry.name + QLatin1Char(':') + QString::number(entry.number));
    return parts.join(QLatin1Char(','));
}

QList<LayoutEntry> parseLayoutText(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[+.:;]"));
    QList<LayoutEntry> entries;
    if (text.isEmpty())
        return entries;
    for (const QString &piece : text.split(QLatin1Char(','))) {
        // Only the first two tokens count: "QTY:3:9" gives QTY with 3, while "QTY" alone is
        // skipped here and "QTY:x" fails the conversion below.
        const QStringList tokens = piece.split(separators);
        if (tokens.size() < 2)
            continue;
        bool ok = false;
        const int number = tokens[1].trimmed().toInt(&ok);
        if (ok)
            entries.append({tokens[0].trimmed(), number});
    }
    return entries;
}

} // namespace Grid
