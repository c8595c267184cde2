#pragma once
// The OLE2 compound file that holds a binary workbook: a tiny file system of
// 512-byte sectors. We write files with one stream ("Workbook") and read any
// stream of a file by name.
#include <QByteArray>
#include <QString>
#include <optional>

namespace Sheet::Internal {

// A compound file (version 3) holding `stream` under `name`.
QByteArray buildCompoundFile(const QString &name, const QByteArray &stream);

// The named stream of a compound file (names compared case-insensitively);
// nothing when the bytes are no compound file or the stream is missing or
// damaged.
std::optional<QByteArray> readCompoundStream(const QByteArray &file, const QString &name);

}  // namespace Sheet::Internal
