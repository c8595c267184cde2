/*
 * Evaluates a grid formula in one pass from left to right, holding a running result and a pending
 * operator. CalcGridExpr cuts out each bracketed operand, cellNumber fetches and converts the cell
 * ones, and apply folds the number into the result.
 */
#include "core/util/gridexpr.h"

#include "core/util/errors.h"

namespace {

double cellNumber(const TExprRow &row, const QString &ref)
{
    // A reference that reads as a whole number is looked up by position, so a field named with
    // digits alone cannot be reached by its name.
    bool isNo = false;
    const int no = ref.toInt(&isNo);
    const std::optional<QVariant> cell = isNo ? row.cellByNo(no) : row.cellByField(ref);
    if (!cell)
        throw EGridExprError(QStringLiteral("column '%1' not found").arg(ref));
    // A null cell counts as 0, while a cell of blanks fails the conversion below and throws.
    if (cell->isNull())
        return 0.0;
    bool ok = false;
    const double v = cell->toString().trimmed().toDouble(&ok);
    if (!ok)
        throw EGridExprError(QStringLiteral("'%1' is not a valid number (column %2)").arg(cell->toString(), ref));
    return v;
}

double apply(double acc, QChar op, double v)
{
    switch (op.unicode()) {
    case '+': return acc + v;
    case '-': return acc - v;
    case '*': return acc * v;
    default:
        if (v == 0.0)
            throw EGridExprError(QStringLiteral("division by zero"));
        return acc / v;
    }
}

} // namespace

double CalcGridExpr(const TExprRow &row, const QString &expression)
{
    double result = 0.0;
    QChar op = QLatin1Char('+');
    bool first = true;
    for (qsizetype i = 0; i < expression.size(); ++i) {
        const QChar c = expression.at(i);
        double operand = 0.0;
        if (c == QLatin1Char('[') || c == QLatin1Char('<')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('>');
            // Without a closing bracket the rest of the text is the operand.
            qsizetype end = expression.indexOf(close, i + 1);
            if (end < 0)
                end = expression.size();
            const QString inner = expression.mid(i + 1, end - i - 1).trimmed();
            i = end;
            if (c == QLatin1Char('[')) {
                operand = cellNumber(row, inner);
            } else {
                bool ok = false;
                operand = inner.toDouble(&ok);
                if (!ok)
                    throw EGridExprError(QStringLiteral("'%1' is not a valid number").arg(inner));
            }
            // With QTY 3 and PRICE 50, "<100>-[QTY]*[PRICE]" gives (100 - 3) * 50 = 4850. The
            // first operand is taken as it is, whatever operator precedes it.
            result = first ? operand : apply(result, op, operand);
            first = false;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/')) {
            op = c;
        }
    }
    return result;
}
