#pragma once
// Column formulas of the grid: "[QTY]*[PRICE]", "<100>-[3]". Evaluated
// strictly left to right without precedence; "[x]" is a cell of the current
// row (a whole number a column number, else a field name), "<n>" a constant,
// + - * / operators (an operator stays in force until the next one), any
// other character outside brackets is ignored. Throws EGridExprError on an
// unknown column, a cell that is not a number, or a division by zero.
#include <QString>
#include <QVariant>
#include <optional>

// The current row as the formula sees it; the grid provides it.
class TExprRow {
public:
    virtual ~TExprRow() = default;
    // The cell of the column with that number (1-based), nullopt when none.
    virtual std::optional<QVariant> cellByNo(int colNo) const = 0;
    // The cell of the column with that field name, nullopt when none.
    virtual std::optional<QVariant> cellByField(const QString &fieldName) const = 0;
};

double CalcGridExpr(const TExprRow &row, const QString &expression);
