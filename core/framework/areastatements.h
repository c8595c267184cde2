#pragma once
// The statements a data area builds for its row: INSERT, UPDATE, DELETE,
// SELECT and the key test, from its edits in their declared order. Values
// travel as bound parameters (":P1", ":P2" ... in the text); Rendered() gives
// the statement with the values written as literals, for logs and tests.
#include <QList>
#include <QString>
#include <QVariantList>

class TqdBoundEdit;

namespace Net {
class TQueryMan;
}

struct TqdStatement {
    QString Sql;           // text with ":P<n>" markers
    QVariantList Values;   // the value of ":P<n>" at position n - 1

    bool IsEmpty() const { return Sql.isEmpty(); }
    // Appends a bound value and answers its marker.
    QString Bind(const QVariant &value);
    // Values as literals: texts quoted and escaped, numbers plain.
    QString Rendered() const;
    // Text and values into a dataset of the connection.
    void ApplyTo(Net::TQueryMan &query) const;
};

// Statement kinds.
enum : int { skInsert = 0, skUpdate = 1, skDelete = 2, skSelect = 3, skKeyTest = 4 };

// How the builders of the three area classes differ.
struct TqdStatementStyle {
    bool DatesAsDisplayed = false;      // date edits give "YYYY-MM-DD" (all kinds but DELETE)
    bool KeyTestDatesAsDisplayed = false;
    bool DeleteByCurrent = false;       // DELETE keyed on the current values, not the previous
};

// The lookup join of a lookup edit for the SELECT kind.
struct TqdLookupJoin {
    QString TableCode;     // the code table; "J104" joins the common codes
    QString CodeField;     // name column of the code table (J104: the code-group column)
    QString CodeKind;      // J104.JOBCDE
    QString NameField;     // field of the edit that shows the name (J104 only)
};

// One edit as the builder sees it.
struct TqdStatementField {
    TqdBoundEdit *Edit = nullptr;
    TqdLookupJoin Join;    // set for lookup edits
};

TqdStatement BuildAreaStatement(int kind, const QString &table, const QList<TqdStatementField> &fields,
                                const TqdStatementStyle &style = {});

// The shortest decimal text of a number, "." as the point, no grouping,
// at most 15 significant digits.
QString SqlNumberText(double value);
