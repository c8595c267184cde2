#pragma once
// The controls the status screens' search areas share: the bound edits (a
// date edit with text YYYYMMDD, a text edit, a read-only counter
// "%12.0n"), the row of the two counters with the next-page button, the
// buttons that write their usage row before they act, and the travel
// screens' period rule and consignee lookup. A failed binding ends the
// program, as on every screen.
#include <functional>

class QHBoxLayout;
class QString;
class QPushButton;
class QToolButton;
class QWidget;
struct TLookupSql;
class TqdCalEdit;
class TqdEdit;
class TqdNumEdit;

namespace StatusBoard {

TqdCalEdit *SearchDateEdit(QWidget *area, const char *name, const char *field, const QString &caption);
TqdEdit *SearchTextEdit(QWidget *area, const char *name, const char *field, const QString &caption);
TqdNumEdit *SearchCounter(QWidget *area, const char *name, const QString &caption);

// "전체레코드 :" NumTotCount, "현재레코드 :" NumCurCount and the next-page
// button SpeedButton2 in one row; the screen adds its further controls behind.
struct PagingControls {
    TqdNumEdit *total = nullptr, *current = nullptr;
    QToolButton *next = nullptr;
    QHBoxLayout *row = nullptr;
};
PagingControls NewPagingControls(QWidget *area);

// A code edit and its name edit side by side (the name takes the room).
QHBoxLayout *CodeNamePair(QWidget *code, QWidget *name);
// The period: from-date, "~" (TildeLB), to-date.
QHBoxLayout *PeriodRow(QWidget *area, QWidget *from, QWidget *to);

// The server's date YYYYMMDD on the main connection, connecting it first
// when needed; throws NetError when it cannot be read.
QString ServerToday();

// A click writes the usage row with the button's caption, then runs `action`.
void OnClickWithUsageRow(QPushButton *button, const std::function<void()> &action);

// The search period of the travel screens: both dates valid ("조회일자를
// 확인해 주세요. "), at most 31 days apart except for "관리자" and "슈퍼"
// ("조회일자 기간은 31일 범위 이내여야 합니다. "). Shows the refusal and
// answers false.
bool CheckTravelPeriod(QWidget *screen, const QString &from, const QString &to);

// Whether the session company ("여행사/판매" users only) has carriers of its
// own in L005; a failed read is shown and answers false.
bool HasOwnCarriers(QWidget *screen);
// The consignee lookup: the company's own carriers, else the land operators.
TLookupSql ConsigneeLookup(bool ownCarriers);

} // namespace StatusBoard
