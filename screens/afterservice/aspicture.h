#pragma once
// Pictures of the after-service screens (ticket proof photos, item photos)
// are stored as Base64 text of their JPEG bytes, with a small thumbnail
// beside them.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace AsPicture {

// Standard Base64 (RFC 4648, "=" padding, no line breaks).
QString ToBase64(const QByteArray &bytes);
// Decodes four characters at a time: a carriage return after a group is
// skipped with the line feed behind it; "==" ends with one byte, "=" with
// two; a character outside the alphabet counts as 0.
QByteArray FromBase64(const QString &text);
// The thumbnail's size: a picture narrower than `narrowerThan` stays as it
// is, else it becomes `height` high and Round(w * height / h) wide.
QSize ThumbnailSize(const QSize &size, int narrowerThan = 71, int height = 70);
// The picture scaled smoothly to ThumbnailSize.
QImage Thumbnail(const QImage &image, int narrowerThan = 71, int height = 70);
// The thumbnail of a JPEG as Base64 of its own JPEG; "" for bytes that are
// no readable JPEG.
QString ThumbnailText(const QByteArray &jpeg, int narrowerThan = 71, int height = 70);

} // namespace AsPicture
