#pragma once
// What the staff masters write out: the list as tab-separated text lines in
// the legacy code page, and the sheet of barcode cards of the staff codes.
#include "screens/masters/staffmaster.h"

#include <QString>
#include <functional>
#include <vector>

namespace Net {
class TQueryMan;
}
namespace Report {
struct Document;
}

enum class TExportResult { Done, NoRows, QueryFailed, WriteFailed };

// Appends the heading line of the visible columns, runs the prepared list
// statement and appends one line per row; `afterRow` runs after each row.
// The file is closed on every path.
TExportResult WriteStaffExport(const QString &path, const QList<TStaffColumn> &columns, Net::TQueryMan &list,
                               const std::function<void()> &afterRow = {});

// One card: the staff code and the name.
struct TReca {
    QString BASCDE;
    QString KORNME;
};
// The card template's field for a card ("duncde", "duncd2", "baesab", "baenme").
QString CardValue(const TReca &card, QStringView field);
// The cards laid out on A4 pages (the template is a resource of the program).
Report::Document PrepareStaffCards(const std::vector<TReca> &cards);
// Prints them on the default printer without a dialog; false when the job failed.
bool PrintStaffCards(const std::vector<TReca> &cards);
