#pragma once
// What the after-service list screens build their top from: the navigator
// on the main connection, and the controls of a search area laid out from
// left to right (labels, "YYYYMMDD" date edits, lookup edits with their
// read-only name edits), none of which puts the screen into editing.
#include "core/framework/attr.h"
#include "core/framework/lookupsql.h"
#include "core/framework/qdnavigator.h"

#include <QString>
#include <QVariantList>

class QBoxLayout;
class TqdCalEdit;
class TqdEdit;
class TqdPanel;
class TqdPopEdit;
class TSuperForm;

// The screen's navigator (display type 2) with the buttons `visible`, the
// first spare one captioned `nick1Caption`, made the form's navigator and
// added to `page`.
TqdNavigator *AsListNavigator(TSuperForm *form, QBoxLayout *page, TButtonSet visible,
                              const QString &nick1Caption = {});

class TAsSearchRow {
public:
    // `area` is initialised by the caller; the controls go into `row`.
    TAsSearchRow(TqdPanel *area, QBoxLayout *row) : m_area(area), m_row(row) {}

    void Label(const QString &text);
    // A date edit of text "YYYYMMDD", 100 pixels wide; `caption` is its
    // accessible name, `attrCaption` the caption of its record.
    TqdCalEdit *DateEdit(const char *name, const char *field, const QString &caption,
                         const QString &attrCaption = {});
    // The label `caption`, a lookup edit of 80 pixels on `field` and its
    // name edit of 120 beside it; the name edit is returned in *nameEdit.
    TqdPopEdit *Lookup(const char *codeName, const char *nameName, const QString &caption, const QString &field,
                       const TLookupSql &sql, const QString &table, TqdEdit **nameEdit);
    // Whether every control was bound (false: the form stops the program).
    bool Ok() const { return m_ok; }
    void Require(bool ok) { m_ok = m_ok && ok; }

private:
    TqdPanel *m_area;
    QBoxLayout *m_row;
    bool m_ok = true;
};

// The lookups the ticket lists filter by: the agency (every AS05 row), and
// the brand (A-S34) and the state (A-S11) of the A/S customer.
struct TAsTicketFilters {
    TqdPopEdit *DEVCDE_SA = nullptr, *BRNDCD_SA = nullptr, *STACDE_SA = nullptr;
    TqdEdit *DEVNME_SA = nullptr, *BRNDNM_SA = nullptr, *STANME_SA = nullptr;

    void Build(TAsSearchRow &row, bool withState = true);
    // " AND ..." for each one filled: the holder A.YIGCDE, the item's brand
    // B.BRNDCD, the state A.STACDE.
    void Append(QString &where, QVariantList &params) const;
};

// The period from the first of the server's month to the server's today.
void SetMonthToDate(TqdCalEdit *from, TqdCalEdit *to);
