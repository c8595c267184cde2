#pragma once
// Where prepared pages go: a PDF file, a printer by name or through the print
// dialog. Each call is one print job. When the environment variable
// TALVORIN_PRINT_TO_PDF_DIR names a folder, every print job becomes the next
// numbered PDF file there (print-0001.pdf, ...) instead, so that machines
// without printers and the tests can count and read the jobs.

#include "platform/report/document.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace Report {

bool exportPdf(const Document &doc, const QString &path);

QStringList installedPrinters();
QString defaultPrinter();

// The printer the program prints on unless told otherwise: chosen by the
// program for its own run; the system's default printer is never changed.
QString currentPrinter();
void setCurrentPrinter(const QString &name);

// A named printer when it is installed, else the default printer.
QString resolvePrinter(const QString &name);

// Prints every page without a dialog on the named printer (empty: the
// current printer). Answers whether the job was sent.
bool print(const Document &doc, const QString &printerName = {});

// Prints on a printer already set up: all pages, or the printer's page
// range (1-based) when it has one.
bool print(const Document &doc, QPrinter &printer);

// The print dialog preset with the given printer and the pages 1 to the
// count, then the chosen pages: all, a range, or (with `currentPage`, 1-based)
// the page shown as "selection" or "current page". Answers false when
// cancelled. With the PDF folder set there is no dialog and all pages go.
bool printWithDialog(const Document &doc, QWidget *parent, const QString &printerName = {},
                     int currentPage = 0);

// Answers the print dialog in its place in unattended runs: given the page
// count and the page shown (0: none), it answers nullopt (no answer: the
// dialog opens), false (cancelled) or true with the chosen pages in *from and
// *to (1-based, preset to all). The chosen pages go to the PDF folder when it
// is set. Installed by the program layer, which keeps the dialog script.
using PrintDialogStandIn = std::function<std::optional<bool>(int count, int currentPage, int *from, int *to)>;
void setPrintDialogStandIn(PrintDialogStandIn standIn);

// The folder of the print-to-PDF mode, empty when it is off.
QString printToPdfDir();

} // namespace Report
