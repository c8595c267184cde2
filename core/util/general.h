#pragma once
// Free routines of the screens that are neither text nor date handling:
// phone numbers, the local address, the status repaint and printer choice.
#include <QString>

class QPrinter;

// Dashes by length and leading digits; a text with a "-" is returned as is.
// Throws EConvertError for a text of a pattern length that is not all digits.
QString FormatPhoneNo(const QString &digits);
// Dotted IPv4 address of the local host name (the last one); empty on failure.
QString GetLocalIP();
// Shows one blank and the text in the second panel of the main window's
// status bar and its wait indicator while `waiting` is not 0, painted at
// once; without a main window nothing happens. Never raises.
void ShowStatusMsg(const QString &text, int waiting);

// The program's printer: the one print jobs use unless they pick their own.
QPrinter &PlatformPrinter();
// Makes the name the program's default printer (used when a job names none).
bool SetDefaultPrinter(const QString &printerName);
// The form some print screens call, with a printer index that is not used.
bool SetDefaultPrinter(const QString &printerName, int unusedIndex);
// The printer name SetDefaultPrinter gave, else the system's default.
QString DefaultPrinterName();
// Selects the printer (an unknown name selects the default printer); with mode
// 1 also sets its paper: width 0 and length 0 A4 landscape, width 0 and length
// 1 A4 portrait-size, else a custom size in tenths of a millimetre with the
// orientation of the known label sizes.
bool SetPrinterPaper(int mode, const QString &printerName, int width, int length);
// The form some print screens call, with a second argument that is not used.
bool SetPrinterPaper(int mode, int unused, const QString &printerName, int width, int length);
