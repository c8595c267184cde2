#pragma once
// Pictures of the after-service screens (ticket proof photos, item photos)
// are stored as Base64 text of their JPEG bytes, with a small thumbnail
// beside them.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>

class QDragEnterEvent;
class QDropEvent;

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

// A photo row's two texts: the whole JPEG and its thumbnail, as Base64.
struct PhotoTexts {
    QString base64;
    QString thumbnail;
};
// The texts of a JPEG file as dropped (its own bytes); false when the file
// cannot be read or is no readable JPEG.
bool PhotoFromFile(const QString &path, PhotoTexts *out, int narrowerThan = 71, int height = 70);

// The one .jpg file of a drop of files, after the screens' first checks: more
// than one file says "한 개의 파일만 드롭하세요.", another extension (compared
// exactly, so ".JPG" is refused) "jpg 파일만 처리 가능합니다.."; "" then, and
// for a drop without files.
QString DroppedJpeg(const QList<QUrl> &urls);
// The photo screens' drag and drop: a drag carrying files is accepted; a
// drop answers its files (none for anything else).
void AcceptFileDrag(QDragEnterEvent *e);
QList<QUrl> DroppedFiles(QDropEvent *e);

} // namespace AsPicture
