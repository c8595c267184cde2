#pragma once
// The order actions of the intangible-goods board that work without the
// grid: closing one travel order as completed or as cancelled by the
// agency (delivery state L333, status event L117, change note L114,
// progress L111_JOBS, each statement on its own), and its push to the
// home-shopping interface through the middleware's MallOrderPush.
#include <QString>

namespace Net {
class TRequest;
}

namespace IntangibleBoard {

enum class Closing { Completion, Cancellation };

// Who closes and when: taken once per run of the button.
struct Closer {
    QString company;    // the user's partner company (empty for staff)
    QString userId, userName;
    QString today;      // YYYYMMDD, the server's
    QString time;       // "HH:MM", the server's
    QString Time4() const { return QString(time).remove(QLatin1Char(':')); }
};

// Closes the order of `label`; `phone` is the row's second phone as shown
// (the completion event's POSTTE). Answers false, writing nothing, when the
// label has no line or its order is already cancelled or completed. Throws
// on a failed statement (what ran before it stays written).
bool CloseOrder(Net::TRequest *db, Closing kind, const Closer &who, const QString &label, const QString &phone);

// The page's answer to the push of one order (consignor, order number);
// throws when the request could not be made or was not answered.
QString PushOrder(Net::TRequest *db, const QString &consignor, const QString &order);

} // namespace IntangibleBoard
