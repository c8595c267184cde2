// Workbooks damaged at random places: the readers refuse them or read them,
// but never crash or hang (the file readers face customers' files).
#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"
#include "sheetfixtures.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Sheet;

namespace {

// Overwrites random bytes of a good workbook, sometimes cuts it short, and hands each result to
// readWorkbook, which must return a book or an error text. Three tests feed it a BIFF8 file from
// our writer, one stored in the source tree and an .xlsx fixture, 400 rounds each. The bytes
// passed in must not be empty, since positions are drawn below their size.
void mutateAndRead(const QByteArray &original, const QString &path, int rounds)
{
    QRandomGenerator random(20240105);  // fixed: a failure can be replayed
    for (int i = 0; i < rounds; ++i) {
        QByteArray bytes = original;
        // One to eight changes; two may hit the same place, and a new byte may equal the old one.
        const int changes = 1 + int(random.bounded(8));
        for (int k = 0; k < changes; ++k)
            bytes[qsizetype(random.bounded(quint32(bytes.size())))] = char(random.bounded(256));
        // Rounds 0, 10, 20 and so on also lose their tail. The new length runs from 0 to one less
        // than the full size, so an empty file can occur.
        if (i % 10 == 0)
            bytes.truncate(qsizetype(random.bounded(quint32(bytes.size()))));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        QString error;
        const auto book = readWorkbook(path, &error);
        EXPECT_TRUE(book || !error.isEmpty());
    }
}

}  // namespace

TEST(Damaged, XlsNeverCrashes)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.xls"));
    ASSERT_TRUE(writeWorkbook(SheetFixtures::sampleBook(), good, Format::Xls));
    mutateAndRead(SheetFixtures::readAll(good), dir.filePath(QStringLiteral("bad.xls")), 400);
}

TEST(Damaged, LibreOfficeXlsNeverCrashes)
{
    QTemporaryDir dir;
    // The stored file is found through the environment variable, which has to name the source
    // tree.
    const QString good = qEnvironmentVariable("TALVORIN_SOURCE_DIR") + QStringLiteral("/tests/platform/sheet/data/libreoffice.xls");
    const QByteArray bytes = SheetFixtures::readAll(good);
    ASSERT_FALSE(bytes.isEmpty());
    mutateAndRead(bytes, dir.filePath(QStringLiteral("bad.xls")), 400);
}

TEST(Damaged, XlsxNeverCrashes)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.xlsx"));
    ASSERT_TRUE(SheetFixtures::writeForeignXlsx(good));
    mutateAndRead(SheetFixtures::readAll(good), dir.filePath(QStringLiteral("bad.xlsx")), 400);
}
