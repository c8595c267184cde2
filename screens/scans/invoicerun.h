#pragma once
// The manual run of the home-shopping invoice interface ("송장 수동발번    ")
// of the delivery-complete batch and the completion batch: for one customer
// and a range of days the middleware calls the operator's interface page
// (its address and key are the server's settings, never the client's) and
// answers the page's reply; "OK" means the run was accepted. The end date
// of the last successful run is kept per user ("dundat").
#include <QString>

class TqdCalEdit;
class TqdPopEdit;
class TSuperForm;

namespace InvoiceRun {

enum class Screen {
    DeliveryBatch,    // TfLE5339: yesterday back 31 days, or 32 before the first run
    CompletionBatch,  // TfLE5340: from the last run's end date, else 7 days back, to yesterday
};

struct Range {
    QString From, To;   // YYYYMMDD
};

// The range from the server date and the stored end date (`stored` tells
// whether one is stored at all).
Range DateRange(Screen screen, const QString &serverDate, const QString &dundat, bool stored);

// Whether the page's reply means success: "OK", blanks and line breaks around it.
bool Accepted(const QString &reply);

// The run from the screen's button, after its usage row: the customer and
// its permission, the range written into the date fields, the request, the
// messages; "dundat" written only on success.
void Run(TSuperForm *form, Screen screen, TqdPopEdit *customer, TqdCalEdit *from, TqdCalEdit *to);

} // namespace InvoiceRun
