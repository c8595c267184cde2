#pragma once
// The upload layouts' tables: B117 (layout header), B118 (order field ->
// sheet column) and B119 (the sample's columns). The layout screen, its add
// dialog and the bulk upload share these statements. Every routine runs on
// the given connection and throws Net::NetError when a statement fails;
// those that write several rows do it in one server transaction, so a
// failure leaves the layout as it was.
#include <QList>
#include <QString>

#include <functional>

namespace Net {
class TRequest;
}

namespace Layouts {

// One column of a sample's first row.
struct SampleColumn {
    int position = 0;   // 1-based
    QString letters;    // "A", "B", ..., "AA"
    QString heading;    // "공란" for an empty cell
};

// The installation's template: a mall by its "B-002" name and the layout
// whose mapping a new layout of that mall may copy. Empty: no template.
struct Template {
    QString mallName;
    QString company;
    int layout = 0;
    bool hasMall() const { return !mallName.isEmpty(); }
};
Template ReadTemplate(Net::TRequest *db);

// The company's highest layout number + 1 (1 for its first).
int NextLayoutNo(Net::TRequest *db, const QString &company);

// Inserts the layout under the next number and, when `copyFrom` names a
// layout, copies its mapping (without the removal texts) and its sample;
// one transaction. Answers the new number.
int AddLayout(Net::TRequest *db, const QString &company, const QString &name, const QString &mallCode,
              const Template *copyFrom);

// Replaces the layout's sample by `columns` (their positions become 1..n in
// the given order); `progress` gets the rows done after each insert.
void SaveSample(Net::TRequest *db, const QString &company, int layout, const QList<SampleColumn> &columns,
                const std::function<void(int done)> &progress = {});

// Maps one field to a sheet column (the row of the field is replaced, its
// removal text emptied) or removes its mapping.
void MapField(Net::TRequest *db, const QString &company, int layout, const QString &field, const QString &letters,
              const QString &heading);
void UnmapField(Net::TRequest *db, const QString &company, int layout, const QString &field);

// Every mapping and the sample of a layout; with `header` its B117 row too.
void DeleteLayoutRows(Net::TRequest *db, const QString &company, int layout, bool header);

// B117 flags.
void SetLayoutFlag(Net::TRequest *db, const QString &company, int layout, const char *column, const QString &value);

// The first row of a workbook's active sheet as sample columns; false when
// the file is no .xlsx or .xls workbook.
bool ReadSampleHeadings(const QString &path, QList<SampleColumn> *columns);

} // namespace Layouts
