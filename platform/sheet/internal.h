#pragma once
// Pieces shared by the readers and writers; not part of the layer's surface.
#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"

#include <QByteArray>
#include <QStringView>

namespace Sheet::Internal {

std::unique_ptr<Reader> makeXlsxReader();
std::unique_ptr<Reader> makeXlsReader();
std::unique_ptr<Reader> makeCsvReader();
std::unique_ptr<Writer> makeXlsxWriter();
std::unique_ptr<Writer> makeXlsWriter();

// Ends a failed read: empties the book and gives the reason; answers false.
bool readFailed(Workbook &book, QString *error, const QString &why);

// Error cells: the codes the binary format stores and the texts the XML one
// writes ("#DIV/0!" is 7).
int errorCode(QStringView text);
QString errorText(int code);

// "B3" -> row 3, column 2; false when it is not a cell reference.
bool parseCellRef(const char *ref, int &row, int &col);
QString columnLetters(int col);

}  // namespace Sheet::Internal
