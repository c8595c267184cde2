/*
 * Turns JPEG bytes into the two Base64 texts of a stored photo and handles the drop that brings
 * the file in. DroppedFiles gives the URLs of a drop, DroppedJpeg narrows them to one path, and
 * PhotoFromFile reads it and builds both texts. The functions share no state, and most failures
 * come back as an empty or false result.
 */
#include "screens/afterservice/aspicture.h"

#include "core/dialogs/plainbox.h"
#include "platform/image/jpeg.h"

#include <QFile>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <cmath>

namespace AsPicture {

namespace {

int sextet(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    if (u >= 'a' && u <= 'z')
        return u - 'a' + 26;
    if (u >= '0' && u <= '9')
        return u - '0' + 52;
    if (u == '+')
        return 62;
    if (u == '/')
        return 63;
    return 0;
}

} // namespace

QString ToBase64(const QByteArray &bytes) { return QString::fromLatin1(bytes.toBase64()); }

QByteArray FromBase64(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() / 4 * 3);
    qsizetype i = 0;
    // Only whole groups of four are decoded; one to three characters left at the end are dropped.
    while (i + 4 <= text.size()) {
        const QChar c3 = text.at(i + 2), c4 = text.at(i + 3);
        // Four 6-bit values make one 24-bit number: "TWFu" gives 19, 22, 5 and 46, together
        // 0x4D616E, which is cut into the bytes of "Man".
        const quint32 v = (quint32(sextet(text.at(i))) << 18) | (quint32(sextet(text.at(i + 1))) << 12)
                          | (quint32(c3 == u'=' ? 0 : sextet(c3)) << 6) | quint32(c4 == u'=' ? 0 : sextet(c4));
        out.append(char(v >> 16));
        if (c3 == u'=' && c4 == u'=')
            return out;
        out.append(char((v >> 8) & 0xFF));
        if (c4 == u'=')
            return out;
        out.append(char(v & 0xFF));
        i += 4;
        if (i < text.size() && text.at(i) == u'\r') {
            ++i;
            if (i < text.size() && text.at(i) == u'\n')
                ++i;
        }
    }
    return out;
}

QSize ThumbnailSize(const QSize &size, int narrowerThan, int height)
{
    // The height test also guards the division below. A null image has size 0 by 0 and leaves here
    // unchanged.
    if (size.width() < narrowerThan || size.height() <= 0)
        return size;
    // Round halves to the even neighbour, as the stored amounts do.
    const int width = int(std::nearbyint(double(size.width()) * height / size.height()));
    // With the default sizes 640 by 480 becomes 93 by 70, and 75 by 100 gives 52.5, which rounds
    // to 52 by 70.
    return {width, height};
}

QImage Thumbnail(const QImage &image, int narrowerThan, int height)
{
    const QSize to = ThumbnailSize(image.size(), narrowerThan, height);
    if (image.isNull() || to == image.size())
        return image;
    return image.scaled(to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString ThumbnailText(const QByteArray &jpeg, int narrowerThan, int height)
{
    const QImage image = Image::decodeJpeg(jpeg);
    if (image.isNull())
        return {};
    return ToBase64(Image::encodeJpeg(Thumbnail(image, narrowerThan, height)));
}

bool PhotoFromFile(const QString &path, PhotoTexts *out, int narrowerThan, int height)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    const QString thumbnail = ThumbnailText(bytes, narrowerThan, height);
    if (thumbnail.isEmpty())
        return false;
    // The result is written only after the thumbnail succeeded, so on false the caller's texts are
    // untouched.
    out->base64 = ToBase64(bytes);
    out->thumbnail = thumbnail;
    return true;
}

QString DroppedJpeg(const QList<QUrl> &urls)
{
    if (urls.isEmpty())
        return {};
    if (urls.size() > 1) {
        ShowMessage(QStringLiteral("한 개의 파일만 드롭하세요."));
        return {};
    }
    // A URL that is no local file gives an empty path, which then gets the jpg message.
    const QString path = urls.first().toLocalFile();
    if (!path.endsWith(QLatin1String(".jpg"))) {
        ShowMessage(QStringLiteral("jpg 파일만 처리 가능합니다.."));
        return {};
    }
    return path;
}

void AcceptFileDrag(QDragEnterEvent *e)
{
    if (e->mimeData() && e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

QList<QUrl> DroppedFiles(QDropEvent *e)
{
    if (!e->mimeData() || !e->mimeData()->hasUrls())
        return {};
    e->acceptProposedAction();
    return e->mimeData()->urls();
}

} // namespace AsPicture
