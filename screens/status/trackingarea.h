#pragma once
// The read-only record area of the tracking windows: captions and edits laid
// out by rows, named by the result column each shows, and its load from one
// row of a result.
#include <QString>

#include <vector>

class TqdPanel;
namespace Net {
class DataSet;
}

namespace StatusBoard {

enum class FieldKind { Text, Date, Number };

struct AreaField {
    const char *column;
    const char16_t *caption;   // empty: the edit continues the row before it
    FieldKind kind;
};

// Adds the edits (read-only) to the area; `hidden` columns get hidden edits.
void BuildRecordArea(TqdPanel *area, const std::vector<std::vector<AreaField>> &rows,
                     const std::vector<const char *> &hidden);
// The first row's columns into the area's edits of the same names (the
// others keep what they show); the area is emptied first.
void LoadRecordArea(TqdPanel *area, const Net::DataSet &rows);
// The first row's text of a column, empty for NULL or no such column.
QString FirstText(const Net::DataSet &rows, const char *column);
// Sets the text of the area's text edit of that name (nothing when none).
void SetAreaText(TqdPanel *area, const char *column, const QString &text);

} // namespace StatusBoard
