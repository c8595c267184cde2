#pragma once
// The file formats of the layer and how a file's format is told.
#include <QString>

namespace Sheet {

enum class Format { Unknown, Xlsx, Xls, Csv, Tsv };

// The format of an existing file by its first bytes, never by its name: a zip
// container is .xlsx, an OLE2 compound file is .xls; anything else Unknown
// (text exports are not recognised from content).
Format detectFormat(const QString &path);

// The format a file to be written gets from its name: ".xls" BIFF8, ".csv"
// comma-separated text, ".txt" tab-separated text, anything else .xlsx.
Format formatForFileName(const QString &path);

}  // namespace Sheet
