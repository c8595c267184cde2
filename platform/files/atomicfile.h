#pragma once
// A file is written whole or not at all: the bytes go to a temporary file in
// the same folder, which then takes the place of the target in one step
// (rename(2)). A failure leaves an existing file as it was.
#include <QByteArray>
#include <QString>

namespace Files {

// Writes `bytes` to `path`; on failure answers false with the reason in *error.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Moves a finished temporary file (in the target's folder) over `path`; the
// temporary file is removed when that fails.
bool replaceAtomically(const QString &temporary, const QString &path, QString *error = nullptr);

} // namespace Files
