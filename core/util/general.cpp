/*
 * Groups phone digits, finds the local IPv4 address, passes status texts to the main window and
 * sets up one shared printer. The printer routines meet in g_defaultPrinter and the single
 * QPrinter of PlatformPrinter: a name stored by SetDefaultPrinter takes effect when
 * SetPrinterPaper is next called with a name that is not installed.
 */
#include "core/util/general.h"

#include "core/data/session.h"
#include "core/util/dates.h"
#include "platform/text/numberformat.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

QString FormatPhoneNo(const QString &digits)
{
    if (digits.contains(QLatin1Char('-')))
        return digits;
    const qsizetype n = digits.size();
    QString pattern;
    if (n == 9)
        pattern = QStringLiteral("00-000-0000");
    else if (n == 10)
        pattern = digits.startsWith(QLatin1String("02")) ? QStringLiteral("00-0000-0000") : QStringLiteral("000-000-0000");
    else if (n == 11) {
        // This prefix must be tested before the plain leading zero: "05012345678" becomes
        // "0501-234-5678", but "01012345678" becomes "010-1234-5678".
        if (digits.startsWith(QLatin1String("050")))
            pattern = QStringLiteral("0000-000-0000");
        else if (digits.startsWith(QLatin1Char('0')))
            pattern = QStringLiteral("000-0000-0000");
        else
            pattern = QStringLiteral("00-00-000-0000");
    } else if (n == 12)
        pattern = digits.startsWith(QLatin1Char('0')) ? QStringLiteral("0000-0000-0000") : QStringLiteral("00-00-0000-0000");
    else
        return digits;
    // All digits: each "0" of the pattern takes the next digit, which is what
    // the number format gives, without the detour through a double (the
    // status board formats thousands of phones per page).
    bool plain = true;
    for (QChar ch : digits)
        plain = plain && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (plain) {
        QString out;
        out.reserve(pattern.size());
        qsizetype next = 0;
        // Every pattern above holds exactly as many zeros as the text has digits, so the index
        // cannot run past the end. A new pattern must keep that count.
        for (QChar ch : pattern)
            out.append(ch == QLatin1Char('0') ? digits.at(next++) : ch);
        return out;
    }
    // Only a text with some non-digit gets here. Blanks at its ends are trimmed before the
    // conversion; letters raise EConvertError.
    return FormatFloat(pattern, double(StrToInt64Legacy(digits)));
}

QString GetLocalIP()
{
    // This lookup blocks the calling thread until it is finished. A failed one has no addresses,
    // which leaves the result empty.
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    QString last;
    for (const QHostAddress &a : info.addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol)
            last = a.toString();
    return last;
}

void ShowStatusMsg(const QString &text, int waiting)
{
    // The main window shows it (TfLM0002::ShowStatus); any other window, or
    // none, is only repainted. Nothing here may raise.
    try {
        QWidget *main = Session.MainWindow;
        if (!main)
            return;
        // The direct connection runs the slot before this call returns. The answer is false when
        // the window has no such method, and then a repaint is all that happens.
        if (!QMetaObject::invokeMethod(main, "ShowStatus", Qt::DirectConnection, Q_ARG(QString, text),
                                       Q_ARG(bool, waiting != 0)))
            main->repaint();
    } catch (...) {
    }
}

namespace {
QString g_defaultPrinter;
}

QPrinter &PlatformPrinter()
{
    // Created on first use and kept until the program ends, so the settings of one job remain for
    // the next unless they are set again.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool SetDefaultPrinter(const QString &printerName)
{
    g_defaultPrinter = printerName;
    return true;
}

QString DefaultPrinterName()
{
    return g_defaultPrinter.isEmpty() ? QPrinterInfo::defaultPrinterName() : g_defaultPrinter;
}

bool SetPrinterPaper(int mode, const QString &printerName, int width, int length)
{
    QPrinter &p = PlatformPrinter();
    const bool known = QPrinterInfo::availablePrinterNames().contains(printerName);
    p.setPrinterName(known ? printerName : DefaultPrinterName());
    // Other modes change only the printer and leave paper and orientation as they were.
    if (mode != 1)
        return true;
    if (width == 0 && length == 0) {
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Landscape);
    } else if (width == 0 && length == 1) {
        p.setPageSize(QPageSize(QSizeF(210.0, 297.0), QPageSize::Millimeter, QStringLiteral("A4")));
    } else {
        // The sizes arrive in tenths: 1096 by 1850 is 109.6 by 185 mm. A size not listed below
        // keeps the current orientation.
        p.setPageSize(QPageSize(QSizeF(width / 10.0, length / 10.0), QPageSize::Millimeter));
        const auto is = [&](int w, int l) { return width == w && length == l; };
        if (is(1096, 1850) || is(580, 280))
            p.setPageOrientation(QPageLayout::Portrait);
        else if (is(1120, 2720) || is(1120, 2050) || is(1060, 2030) || is(1035, 2030))
            p.setPageOrientation(QPageLayout::Landscape);
    }
    return true;
}

bool SetDefaultPrinter(const QString &printerName, int) { return SetDefaultPrinter(printerName); }

bool SetPrinterPaper(int mode, int, const QString &printerName, int width, int length)
{
    return SetPrinterPaper(mode, printerName, width, length);
}
