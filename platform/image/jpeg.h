#pragma once
// JPEG through libjpeg. Decoding gives a null image for data that is not a
// readable JPEG; encoding gives empty bytes for a null image.

#include <QByteArray>
#include <QImage>

namespace Image {

bool isJpeg(const QByteArray &data);
// Format_RGB888 (Format_Grayscale8 for a grey JPEG) by default; asked for
// Format_RGB32, every JPEG comes as RGB32, the form painters and the PDF
// writer take without converting it again.
QImage decodeJpeg(const QByteArray &data, QImage::Format format = QImage::Format_RGB888);
QByteArray encodeJpeg(const QImage &image, int quality = 90);

} // namespace Image
