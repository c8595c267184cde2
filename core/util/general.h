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
// Repaints the main window at once when it exists; the text and the number
// have no further effect.
void ShowStatusMsg(const QString &text, int number);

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
