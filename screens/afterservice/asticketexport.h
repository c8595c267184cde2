#pragma once
// The tab-separated ticket export the after-service screens share (the
// ticket screen, the period closing list, the product exchange): one line
// per ticket with its 42 ticket values, then five codes per repair line,
// every value followed by a tab, under one header line.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QWidget;
namespace Net {
class DataSet;
class TRequest;
}

namespace AsTicketExport {

// What sets the exports apart.
struct Kind {
    // The ticket screen's five further ticket columns: call-out fee, period
    // of use (purchase to reception), memo, shipping time and waybill.
    bool ticketExtras = false;
    // The repairer's user name (TALVRDB.L001); else his user id as stored.
    bool repairerName = true;
    // Only the repair lines with an exchange model (tickets without one left out).
    bool exchangeLinesOnly = false;
    // The first line's five values stand in every ticket's line, empty for
    // a ticket without repair lines; else such a ticket's line ends before them.
    bool firstLineAlways = true;
};

QStringList Headings(const Kind &kind);

// The statement up to its conditions: the ticket A (AS10), its item B
// (AS01) and its repair lines L (AS11) with the names the file shows.
QString Select(const Kind &kind);

// The file's lines: the header, then one line per ticket of `rows` (the
// statement's rows ordered by ticket and line).
QList<QStringList> Lines(const Net::DataSet &rows, const Kind &kind);

// Runs the statement with `conditions` (" WHERE ..." on A, B and L with
// `params`) and writes the file at `path`, the header alone when no ticket
// matches; false with the reason when the statement or the file fails.
bool Write(Net::TRequest *db, const Kind &kind, const QString &conditions, const QVariantList &params,
           const QString &path, QString *why = nullptr);

// The save dialog "Save Excel File" in the desktop folder; ".XLS" goes
// behind whatever name is chosen. "" when cancelled.
QString AskPath(QWidget *owner);

} // namespace AsTicketExport
