#pragma once
// The openers of a grid's lookup cells: the lookup window under the current
// cell and the calendar of a date cell. The grid writes what they answer.
#include "core/framework/lookupsql.h"

#include <QString>

class TqdGrid;

namespace Net {
class TRequest;
}

// Opens the lookup window under the current cell, searching from the name
// in the cell to its right. True when the user chose: code and name set (a
// choice in an empty list empties the name and keeps the code). A failure
// shows "Popup시 에러입니다." and answers false.
bool GridPopup(Net::TRequest *connection, const TLookupSql &statement, TqdGrid *grid, const QString &tableCode,
               QString &name, QString &code);

// Opens the calendar on the current cell's date ("YYYYMMDD" or "YYYY-MM-DD",
// else today). True with the chosen date in the cell's own form: dashed for
// a dashed value, else "YYYYMMDD".
bool GridCalendarPopup(TqdGrid *grid, QString &date);
