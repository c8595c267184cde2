/*
 * Answers column widths from a map per table that is filled by one catalogue query at the first
 * question. Table and column names are upper-cased as keys, so the caller's spelling does not
 * matter.
 */
#include "core/data/columnwidths.h"

#include "core/data/kdm.h"
#include "platform/net/request.h"

#include <QHash>

namespace {

using Widths = QHash<QString, int>; // upper-case column name -> characters

QHash<QString, Widths> &cache()
{
    static QHash<QString, Widths> tables;
    return tables;
}

} // namespace

int ColumnWidth(Net::TRequest *db, const QString &table, const QString &column)
{
    if (!db || table.isEmpty() || column.isEmpty())
        return 0;
    const QString key = table.toUpper();
    auto found = cache().constFind(key);
    if (found == cache().constEnd()) {
        Widths widths;
        try {
            const Net::DataSet ds = db->Open(QStringLiteral("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH "
                                                            "FROM information_schema.COLUMNS "
                                                            "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ?"),
                                             {table});
            // Columns without a character length are left out, so they answer 0 like unknown ones.
            for (int r = 0; r < ds.rowCount(); ++r)
                if (!ds.isNull(r, 1))
                    widths.insert(ds.text(r, 0).toUpper(), ds.text(r, 1).toInt());
        } catch (const std::exception &) {
            // Returns before the insert, so a failed query is not remembered.
            return 0;
        }
        // An empty result is stored too, so an unknown table is queried once.
        found = cache().insert(key, widths);
    }
    return found->value(column.toUpper(), 0);
}

int ColumnWidth(const QString &table, const QString &column)
{
    if (!fKDM || !fKDM->db || !fKDM->db->Connected())
        return 0;
    return ColumnWidth(fKDM->db, table, column);
}
