// Times the delivery-photo sheet through a middleware: 200 lines with five
// photos each (half Base64 in L222_IMG2, half files of the file service),
// the whole sheet (reading, decoding, writing the JPEGs, preparing and
// writing the PDF) against fetching and decoding the same 1,000 pictures
// alone in the same run. Target: at most 2x. bench/status/run.sh runs it.
#include "bench/headless.h"
#include "bench/signin.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdnavigator.h"
#include "platform/grid/view.h"
#include "platform/image/jpeg.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/status/LR5327.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The 1,000 pictures come from these two numbers. The query in FetchAndDecode repeats the five as
// its LIMIT, so the two must change together.
constexpr int kLines = 200, kPhotos = 5;

// Pads the number to three digits: 7 gives BP-007 and 199 gives BP-199. The clean-up statements
// find the benchmark's rows by this BP- prefix.
QString Label(int i) { return QStringLiteral("BP-%1").arg(i, 3, 10, QLatin1Char('0')); }

// A photo of some substance: a gradient with the line's number, 640 x 480.
QByteArray Photo(int i)
{
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 640, 480);
    // The remainder keeps the hue within 0 to 359: photo 10 gives 370 % 360 = 10. Neighbouring
    // photos lie 37 degrees apart, so they differ in colour as well as in number.
    g.setColorAt(0, QColor::fromHsv(i * 37 % 360, 200, 230));
    g.setColorAt(1, Qt::white);
    p.fillRect(image.rect(), g);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 48));
    p.drawText(image.rect(), Qt::AlignCenter, QString::number(i));
    // Painting has to finish before the encoder reads the image.
    p.end();
    return Image::encodeJpeg(image, 80);
}

// Clears the rows of an earlier run before inserting, so a run that broke off does not add its
// photos to this one's.
void Fill(Net::TRequest &db)
{
    db.Exec(QStringLiteral("DELETE FROM L222 WHERE BACODE LIKE 'BP-%'"));
    db.Exec(QStringLiteral("DELETE FROM L222_IMG2 WHERE BACODE LIKE 'BP-%'"));
    for (int i = 0; i < kLines; ++i) {
        const QString label = Label(i);
        db.Exec(QStringLiteral("INSERT INTO L222 (BACODE, ORDCDE, MATCDE, MEMNME, OWNADD) VALUES (?, ?, ?, ?, ?)"),
                {label, QStringLiteral("O") + label, QStringLiteral("M") + label, QStringLiteral("수취인"),
                 QStringLiteral("서울특별시 중구 세종대로 1")});
        for (int n = 0; n < kPhotos; ++n) {
            QByteArray jpeg = Photo(i * kPhotos + n);
            QString stored;
            if ((i * kPhotos + n) % 2 == 0) {
                stored = QString::fromLatin1(jpeg.toBase64());
            } else {
                // The name must stay at 45 characters or fewer, because FetchAndDecode tells a
                // file name from Base64 by length alone. The longest here, BP199_4.jpg, has 11.
                stored = QStringLiteral("BP%1_%2.jpg").arg(i).arg(n);
                QBuffer src(&jpeg);
                src.open(QIODevice::ReadOnly);
                db.PutFile(QStringLiteral("IMAGE"), stored, src);
            }
            db.Exec(QStringLiteral("INSERT INTO L222_IMG2 (MATCDE, BACODE, SERGBN, BASE64, SCNDAT, SCNTIM) "
                                   "VALUES (?, ?, '1', ?, '20260301', '0930')"),
                    {QStringLiteral("M") + label, label, stored});
        }
    }
}

// The pictures alone: each line's photo rows read, every picture fetched
// and decoded.
int FetchAndDecode(Net::TRequest &db)
{
    int decoded = 0;
    for (int i = 0; i < kLines; ++i) {
        const Net::DataSet rows = db.Open(
            QStringLiteral("SELECT BASE64 FROM L222_IMG2 WHERE MATCDE = ? AND SERGBN = '1' ORDER BY IMGSEQ LIMIT 5"),
            {QStringLiteral("M") + Label(i)});
        for (int r = 0; r < rows.rowCount(); ++r) {
            const QString stored = rows.text(r, 0);
            QByteArray jpeg;
            // The row carries no mark of how its picture is stored: a longer text is the picture
            // itself, a shorter one names a file in the IMAGE folder.
            if (stored.size() > 45) {
                jpeg = QByteArray::fromBase64(stored.toLatin1());
            } else {
                QBuffer into(&jpeg);
                into.open(QIODevice::WriteOnly);
                db.GetFile(QStringLiteral("IMAGE"), stored, into);
            }
            // A picture that does not decode is left out of the count instead of stopping the run,
            // so a printed total below 1,000 shows that some were lost.
            decoded += Image::decodeJpeg(jpeg).isNull() ? 0 : 1;
        }
    }
    return decoded;
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before the application object because Qt chooses its platform plugin when that object
    // is built.
    useOffscreenWithoutDisplay();
    QApplication app(argc, argv);
    TfKDM kdm;
    kdm.SetHost(qEnvironmentVariable("TALVORIN_NET_HOST", QStringLiteral("127.0.0.1")),
                qEnvironmentVariableIntValue("TALVORIN_NET_PORT"));
    kdm.db->setPassword(qEnvironmentVariable("TALVORIN_NET_PASSWORD"));
    kdm.db->setPingInterval(0);
    // Holds the answers file and the finished sheet, and removes itself with its contents when
    // main returns.
    QTemporaryDir dir;
    try {
        kdm.db->Connect();
        signInAsSuperUser(*kdm.db);
        Fill(*kdm.db);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "set-up: %s\n", e.what());
        return 1;
    }
    Session.UserId = QStringLiteral("BENCH");
    Session.HomeDir = dir.path();
    Grid::View board;
    board.addColumn({.name = QStringLiteral("BACODE")});
    board.addColumn({.name = QStringLiteral("STATUS")});
    // The board lists the same labels that Fill stored, so the sheet and the peer work on the same
    // 200 lines.
    for (int i = 0; i < kLines; ++i) {
        const int r = board.model()->appendRecord();
        board.model()->setText(r, 0, Label(i));
        board.model()->setText(r, 1, QStringLiteral("배송완료"));
    }
    // The variable is set once, while the file it names is written anew in every round.
    qputenv("TALVORIN_DIALOG_ANSWERS", dir.filePath("answers").toUtf8());
    // rounds of the peer and the sheet in turn, the fastest of each counted,
    // so that a busy moment of a shared machine does not decide the ratio
    constexpr int kRounds = 3;
    // Starts far above any real time, so the first round always replaces it.
    double alone = 1e300, sheet = 1e300;
    int decoded = 0;
    size_t records = 0;
    try {
        for (int round = 0; round < kRounds; ++round) {
            QElapsedTimer t;
            t.start();
            decoded = FetchAndDecode(*kdm.db);
            alone = std::min(alone, double(t.nsecsElapsed()) / 1e6);
            QFile answers(dir.filePath("answers"));
            answers.open(QIODevice::WriteOnly);
            // One answer line, the path of the sheet without an extension; the PDF is later
            // measured as sheet.PDF in the same folder.
            answers.write(dir.filePath("sheet").toUtf8() + "\n");
            answers.close();
            TfLR5327 form(nullptr);
            form.SetBoard(&board, nullptr);
            // Restarted after the answers file and the form are ready, so the figure covers
            // BuildPhotoSheet alone.
            t.restart();
            form.BuildPhotoSheet();
            sheet = std::min(sheet, double(t.nsecsElapsed()) / 1e6);
            records = form.Records.size();
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "run: %s\n", e.what());
        return 1;
    }
    std::printf("photo sheet of %d lines x %d photos (%zu records, %d pictures decoded alone)\n", kLines, kPhotos,
                records, decoded);
    std::printf("  fetch and decode alone  %9.0f ms\n", alone);
    // A ratio of the two best times, which may come from different rounds: 3,000 ms against 2,000
    // ms prints 1.50x.
    std::printf("  the whole sheet         %9.0f ms  (%.2fx; target <= 2x)\n", sheet, sheet / alone);
    std::printf("  PDF size                %9lld KB\n", QFile(dir.filePath("sheet.PDF")).size() / 1024);
    try {
        // The odd running numbers are the ones Fill sent to the file service, so the same test and
        // name pattern find them again.
        for (int i = 0; i < kLines; ++i)
            for (int n = 0; n < kPhotos; ++n)
                if ((i * kPhotos + n) % 2 == 1)
                    kdm.db->DeleteFile(QStringLiteral("IMAGE"), QStringLiteral("BP%1_%2.jpg").arg(i).arg(n));
        // The figures are already printed, so a failure in this clean-up is swallowed and the exit
        // code stays 0. Fill deletes leftover rows at the next run.
        kdm.db->Exec(QStringLiteral("DELETE FROM L222 WHERE BACODE LIKE 'BP-%'"));
        kdm.db->Exec(QStringLiteral("DELETE FROM L222_IMG2 WHERE BACODE LIKE 'BP-%'"));
    } catch (const std::exception &) {
    }
    return 0;
}
