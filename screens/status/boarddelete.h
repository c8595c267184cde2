#pragma once
// Deleting order lines from the status board: which lines the board's
// company may delete, the deletion of one order's lines to one telephone in
// one transaction with a deletion record (L222_DEL) per line, and who may
// use the forced delete. Only L222 lines go; their delivery state, extras and
// history stay.
#include <QString>
#include <QStringList>

class QWidget;

namespace StatusBoard {

// The deletion record's moment: server time "YYYYMMDD HH:NN".
QString DeletionTime();

// The question before an ordinary delete (three lines).
QString DeleteQuestion();
// The checks before an ordinary delete, each with its message: a company,
// its right to delete (I101.DELUSE), a user kind that deletes. Throws on a
// failed statement.
bool DeleteAllowed(QWidget *owner, const QString &company);

// Whether the board's company may delete the line: another seller's line
// only when it carries NEWSAB, never another mall's line or one entered
// through EDI. False when the line is gone. Throws on a failed statement.
bool CanDeleteRow(const QString &label, const QString &company);

// Deletes the line of the label with every line of its order (ORDCDE) to the
// same stored telephone (OWNTEL) that the company may delete, each with its
// deletion record, in one transaction; answers the labels deleted (the
// given one first). On a failure everything is rolled back and it throws.
QStringList DeleteOrderLines(const QString &label, const QString &company, const QString &now);

// Deletes the lines of the labels (and the continuation line of each with
// CHNCDE set) with one deletion record per label, all in one transaction;
// throws after rolling back on any failure.
void ForceDeleteLines(const QStringList &labels, const QString &now);

// The signed-in user is a head administrator or listed in the common code
// "L-120"/"ForceDeleteUserIds" (each entry trimmed and compared whole).
// Throws on a failed statement.
bool MayForceDelete();

} // namespace StatusBoard
