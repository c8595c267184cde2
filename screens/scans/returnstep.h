#pragma once
// The scan events of a return or pick-up line (L222.PIKCHK "2"): the six
// kinds with their history numbers, the goods conditions, and what one
// confirmed event writes: the delivery state of "회수완료" and "배송완료" in
// L333 (insert, and only on a duplicate key the update) and the history row
// of a line through the status-history writer. The caller holds the
// transaction and rolls it back on any exception.
#include <QString>

namespace Net {
class TRequest;
}
namespace StatusHistory {
class Writer;
}

namespace ReturnStep {

struct Kind {
    const char *caption;   // also the history text JNGCDE
    const char *number;    // JNGNUM
    bool condition;        // takes a goods condition and writes L333
};
// In the order of the scan-kind combo box and the popup menu.
inline constexpr Kind kKinds[] = {
    {"집하출발", "61", false}, {"회수완료", "62", true}, {"상차", "09", false},
    {"하차", "63", false},     {"사원출고", "18", false}, {"배송완료", "19", true},
};
inline constexpr int kKindCount = 6;
inline constexpr int kRecovered = 1;   // "회수완료"
inline constexpr int kDelivered = 5;   // "배송완료"

struct Condition {
    const char *code;   // L333.BAECDE, a "D-001" code
    const char *name;
};
inline constexpr Condition kConditions[] = {{"20", "양품"}, {"21", "불량"}, {"22", "파손"}, {"23", "구분없음"}};

// The kind of a caption, -1 for none.
int KindOf(const QString &caption);
// The code of a condition name, "" for none.
QString ConditionCode(const QString &name);

struct Line {
    QString OrdCde, MatCde, BaCode;
};

struct Event {
    int Kind = -1;
    QString Date, Time;          // "YYYYMMDD", "HHNN"
    QString Company, CompanyName;
    QString Staff;
    QString Condition;           // BAECDE of "회수완료" / "배송완료"
};

// The L333 row of the line for "회수완료" (BANDAT, BANSAB, BAECDE) or
// "배송완료" (BAEDAT, BAESAB, BAECDE, BAETIM, SABUNN); nothing for the others.
void WriteState(Net::TRequest *db, const Line &line, const Event &event);

// The line's history row: the kind's text and number, the event's date and
// time, POSTNM the company name, POSTSA the staff code, SABUNN the company.
void AppendHistory(StatusHistory::Writer &history, const Line &line, const Event &event);

} // namespace ReturnStep
