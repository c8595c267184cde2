#pragma once
// The pieces the scan screens share: their search-area date edits, the
// carrier lookup, the server-date and partner preset of the search area, the
// usage row of a button and the read-only list grid built from a column table.
#include "core/framework/attr.h"

#include <functional>

class QWidget;
class TqdCalEdit;
class TqdEdit;
class TqdGrid;
class TqdPanel;
class TqdPopEdit;
class TSuperForm;

namespace ScanScreen {

struct Column {
    const char *field;
    const char *caption;
    int width;
    bool shown = true;
};

// A "####-##-##" date edit of a search area holding YYYYMMDD text.
TqdCalEdit *DateEdit(QWidget *area, const char *name, const char *field);

// The carrier lookup "배송사코드": I101 companies of kinds 2, 3, 6 and 7.
TqdPopEditAttr CarrierLookup(TqdEdit *nameEdit, QWidget *area);

// The driver lookup: T101 staff still employed, of the carrier when given
// (the name column captioned `nameCaption` then).
TLookupSql DriverLookup(const QString &carrier, const char *nameCaption);

// A driver code field's lookup (T101 "BAESAB" by BASCDE, captioned `caption`)
// filling the driver's name into `nameEdit`.
TqdPopEditAttr DriverCodeLookup(const QString &caption, TqdEdit *nameEdit, QWidget *area);

// The driver field's lookup and the grid's driver column (1-based) narrowed
// to the carrier in `carrier`.
void NarrowDriverLookups(TqdPopEdit *carrier, TqdPopEdit *driver, TqdGrid *grid, int driverColumn);

// Whether the driver's T101.DEVCDE is the carrier; throws on a failed read.
bool DriverOfCarrier(const QString &driver, const QString &carrier);

// A carrier and a driver of that carrier: "업체코드를 입력하여 주세요",
// "배송사원 코드를 입력하여 주세요", "해당 배송사원이 포함된 배송사가 맞지 않습니다."
// with the focus on the field to mend.
bool CheckCarrierDriver(TSuperForm *form, TqdPopEdit *carrier, TqdPopEdit *driver);

// Enter on a driver code: an empty code or a driver of the carrier empties
// `grid`; another carrier's driver shows `mismatch` and keeps the focus on the code.
void DriverEntered(TSuperForm *form, TqdPopEdit *carrier, TqdPopEdit *driver, TqdGrid *grid, const QString &mismatch);

// Both dates the server date; a partner user's own company, fixed.
void PresetSearch(TqdCalEdit *from, TqdCalEdit *to, TqdPopEdit *company, TqdEdit *companyName);

// The usage row of a button of `form`.
void UsageRow(const TSuperForm *form, const QString &button);

// Builds a read-only browse grid in `area` from `columns`; the first column
// is the row number; a column not `shown` is hidden. `adjust` may change a column's attributes (1-based No).
TqdGrid *ListGrid(TqdPanel *area, const Column *columns, int count,
                  const std::function<void(TqdGridColAttr &)> &adjust = {});

template <int N>
TqdGrid *ListGrid(TqdPanel *area, const Column (&columns)[N],
                  const std::function<void(TqdGridColAttr &)> &adjust = {})
{
    return ListGrid(area, columns, N, adjust);
}

} // namespace ScanScreen
