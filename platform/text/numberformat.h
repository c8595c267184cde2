#pragma once
// Number display patterns as the screens write them, formatted the way the
// legacy platform did, so that grids, edits and printouts show the same text:
//  - picture patterns ("#,##0", "#,#", "####-##-##", "#,###.00", "##0.00%"):
//    0 a digit or 0, # a digit or nothing (so 0 with "#,#" is empty), "." the
//    decimal point (left out when no decimal digit follows), "," anywhere turns
//    on thousands grouping, text in quotes and any other character literal,
//    up to three sections "positive;negative;zero";
//  - printf-style patterns ("%12.0n", "%5.2f", "%d"): n is fixed-point with
//    thousands grouping, f fixed-point, d a whole number; a width right-aligns
//    with blanks, "-" left-aligns.
// Values are rounded half away from zero on their 15-digit decimal form.
#include <QString>

// Picture patterns only.
QString FormatFloat(const QString &pattern, double value);
// Printf-style patterns only.
QString FormatPercent(const QString &pattern, double value);
// Either kind: a pattern beginning with "%" is printf-style.
QString FormatNumber(const QString &pattern, double value);
