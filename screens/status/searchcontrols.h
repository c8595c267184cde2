#pragma once
// The bound edits of the status screens' search areas: a date edit (text
// YYYYMMDD), a text edit and a read-only counter ("%12.0n"). A failed
// binding ends the program, as on every screen.
class QWidget;
class QString;
class TqdCalEdit;
class TqdEdit;
class TqdNumEdit;

namespace StatusBoard {

TqdCalEdit *SearchDateEdit(QWidget *area, const char *name, const char *field, const QString &caption);
TqdEdit *SearchTextEdit(QWidget *area, const char *name, const char *field, const QString &caption);
TqdNumEdit *SearchCounter(QWidget *area, const char *name, const QString &caption);

} // namespace StatusBoard
