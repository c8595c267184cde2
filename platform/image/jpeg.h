#pragma once
// JPEG through libjpeg. Decoding gives a null image for data that is not a
// readable JPEG; encoding gives empty bytes for a null image.

#include <QByteArray>
#include <QImage>

namespace Image {

bool isJpeg(const QByteArray &data);
QImage decodeJpeg(const QByteArray &data);
QByteArray encodeJpeg(const QImage &image, int quality = 90);

} // namespace Image
