// The picture routines: Base64 both ways, the lenient decoder, the
// thumbnail rule and a JPEG round trip.
#include "platform/image/jpeg.h"
#include "screens/afterservice/aspicture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace AsPicture;

TEST(AsPicture, Base64BothWays)
{
    const struct {
        const char *bytes, *text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto &c : cases) {
        EXPECT_EQ(ToBase64(QByteArray(c.bytes)), QString::fromLatin1(c.text)) << c.bytes;
        EXPECT_EQ(FromBase64(QString::fromLatin1(c.text)), QByteArray(c.bytes)) << c.text;
    }
}

TEST(AsPicture, LenientDecoding)
{
    EXPECT_EQ(FromBase64("Zm9v\r\nYmFy"), QByteArray("foobar"));
    EXPECT_EQ(FromBase64("Zm9v\rYmFy"), QByteArray("foobar"));
    // A foreign character counts as 0 ("A"): "Z*==" is "ZA==".
    EXPECT_EQ(FromBase64("Z*=="), FromBase64("ZA=="));
    // Padding ends the text.
    EXPECT_EQ(FromBase64("Zg==Zm9v"), QByteArray("f"));
    EXPECT_EQ(FromBase64("Zm8=Zm9v"), QByteArray("fo"));
}

TEST(AsPicture, ThumbnailRule)
{
    EXPECT_EQ(ThumbnailSize({140, 100}), QSize(98, 70));
    EXPECT_EQ(ThumbnailSize({60, 200}), QSize(60, 200));
    EXPECT_EQ(ThumbnailSize({71, 71}), QSize(70, 70));
    EXPECT_EQ(ThumbnailSize({200, 100}, 51, 50), QSize(100, 50));
    QImage picture(140, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    EXPECT_EQ(Image::decodeJpeg(FromBase64(ThumbnailText(Image::encodeJpeg(picture)))).size(), QSize(98, 70));
    EXPECT_EQ(ThumbnailText("not a picture"), QString());
}

TEST(AsPicture, LargeJpegRoundTrip)
{
    // A noisy picture gives a JPEG of about a megabyte.
    QImage picture(1000, 800, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random.generate());
    const QByteArray jpeg = Image::encodeJpeg(picture, 100);
    ASSERT_GT(jpeg.size(), 1000 * 1000);
    const QString text = ToBase64(jpeg);
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_EQ(FromBase64(text), jpeg);
}
