#pragma once
// The values the bulk upload writes for one checked sheet row: its labels'
// rows of L222 (59 columns), L333 (4) and L111_JOBS (20), with the cleaning,
// the layout's removal words, the code-page widths, the option cuts, the
// payment and company-kind rules and the box expansion. Pure functions: the
// creation hands in the numbers it drew and the item master it read.
#include "screens/intake/uploadlayout.h"
#include "screens/intake/uploadrules.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace Upload {

// The cleaning: double quote removed, "?" to a blank, "'" removed, line
// breaks removed, "딮" to "딥", "샾" to "샵".
QString CleanText(const QString &text);
// Every word of a "$"-separated list removed wherever it occurs.
QString DeleteWords(const QString &text, const QString &words);
// At most `bytes` code-page bytes, never splitting a character.
QString CutBytes(const QString &text, int bytes);
// Longer than `limit` bytes: the first `keep` bytes and "..".
QString CutOption(const QString &text, int limit, int keep);
// WIPGBN from the cell (with `hasColumn` false there is none) and the kind.
QString PaymentKind(const QString &cell, bool hasColumn, const QString &kind);

// Which columns take the uploading company.
struct CompanyColumns {
    bool devcde = false, pancde = false, makcde = false;
    bool allocated = true;   // JUUHAK the server date
};
CompanyColumns CompanyKindColumns(const QString &kind, const QString &junchk, bool sellerMenu);

struct ItemPrices {
    double sunamt = 0, chkamt = 0, prdamt = 0;
};

// What every row of one creation shares.
struct LineContext {
    QString company, createDate, partner, entryTime;   // entryTime "YYYYMMDD HH:MM:SS"
    int layoutNo = 0;
    const UploadLayout *layout = nullptr;
    CompanyColumns columns;
    QHash<QString, ItemPrices> items;   // the company's item master by item name
};

struct LabelRows {
    QVariantList l222, l333, l111;
};

inline constexpr int kL222Columns = 59, kL333Columns = 4, kL111Columns = 20;
QString L222Insert();
QString L333Insert();
QString L111Insert();

// The labels a row asks for: its box count, an empty or "0" cell counting as 1.
int BoxCount(const RowValues &row);
// The batch of a row: `batch` for kind "1", 996 for the others.
int RowBatch(const RowValues &row, int batch);

// The rows of one sheet row's labels; `labels` holds one number per box (the
// first from the reserved block), `match` the row's match code.
QList<LabelRows> BuildLabels(const LineContext &ctx, const RowValues &row, const QStringList &labels,
                             const QString &match, int admser, int batch);

} // namespace Upload
