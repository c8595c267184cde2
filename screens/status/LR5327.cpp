// The delivery-photo sheet: the photo rows of each board line, decoded in
// the client (Base64) or fetched from the file service (a short name),
// written as JPEGs under the home folder and printed to a PDF.
#include "screens/status/LR5327.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdnavigator.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/files/atomicfile.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "platform/report/dataset.h"
#include "platform/report/engine.h"
#include "platform/report/output.h"
#include "platform/report/template.h"
#include "platform/settings/store.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString kTemplate = QStringLiteral(":/status/LR5327.json");
constexpr int kPhotos = 5;
constexpr qsizetype kShortName = 45;       // a stored value this long or shorter names a file
constexpr qsizetype kLongest = 1000000;    // Base64 texts above this are left out

// A photo of this run's temporary folder, written whole or not kept. No
// flush to disk: the folder is emptied at every sheet, and a thousand
// synced writes took most of a sheet's time.
bool WritePhoto(const QString &path, const QByteArray &jpeg)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(jpeg) == jpeg.size() && file.flush())
        return true;
    file.close();
    QFile::remove(path);
    return false;
}

} // namespace

TfLR5327::TfLR5327(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLR5327"));
    setWindowTitle(QStringLiteral("IMAGEDOWN-[LR5327]"));
    SetTag(1);
}

void TfLR5327::SetBoard(const Grid::View *grid, QProgressBar *progress)
{
    m_grid = grid;
    m_progress = progress;
}

QString TfLR5327::PhotoFolder()
{
    const QString home = Session.HomeDir.isEmpty() ? QCoreApplication::applicationDirPath() : Session.HomeDir;
    return QDir(home).filePath(QStringLiteral("TEMP2"));
}

QString TfLR5327::ImageFolder()
{
    return Settings::Store(Settings::Key::TalvorinInfo).text(QStringLiteral("ImageFolder"), QStringLiteral("IMAGE"));
}

bool TfLR5327::SafeName(const QString &name)
{
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z0-9._-]+$"));
    return !name.isEmpty() && !name.contains(QLatin1String("..")) && bare.match(name).hasMatch();
}

void TfLR5327::BuildPhotoSheet()
{
    Records.clear();
    QDir folder(PhotoFolder());
    folder.mkpath(QStringLiteral("."));
    for (const QString &stale : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(stale);
    const int rows = m_grid ? m_grid->model()->recordCount() : 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        for (int r = 0; r < rows; ++r) {
            const Grid::Model *m = m_grid->model();
            LoadLinePhotos(m->text(r, m->ColIndexByName(u"BACODE")), m->text(r, m->ColIndexByName(u"STATUS")));
            if (m_progress) {
                m_progress->setValue(r * 100 / rows + 1);
                QApplication::processEvents();
            }
        }
    } catch (const std::exception &e) {
        // a statement that fails stops the sheet: no PDF of half the lines
        if (m_progress)
            m_progress->setValue(0);
        QApplication::restoreOverrideCursor();
        Records.clear();
        ShowProgramError(this, e);
        return;
    }
    if (m_progress)
        m_progress->setValue(0);
    QApplication::restoreOverrideCursor();
    if (Records.empty()) {
        ShowMsgDialog(QStringLiteral(" 등록된 사진 이미지가 없습니다..  "), mtInformation, mbOK, this, windowTitle());
        return;
    }
    QString path = SaveFileDialog(this, QStringLiteral("Save PDF File"),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  QStringLiteral("PDF Files (*.PDF)|*.PDF"));
    if (path.isEmpty())
        return;
    path += QStringLiteral(".PDF");
    // written beside the target first, so a failure leaves no half a file under its name
    const QString part = path + QStringLiteral(".part");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString why;
    const bool written = Report::exportPdf(Prepare(Records), part) && Files::replaceAtomically(part, path, &why);
    QApplication::restoreOverrideCursor();
    if (!written) {
        QFile::remove(part);
        ShowMsgDialog(QStringLiteral("파일을 저장하지 못했습니다.\n") + why, mtError, mbOK, this, windowTitle());
        return;
    }
    ShowMsgDialog(QStringLiteral(" 완료되었습니다.  "), mtInformation, mbOK, this, windowTitle());
}

bool TfLR5327::LoadLinePhotos(const QString &label, const QString &status)
{
    // the label names the local files: anything but a bare name drops the line
    if (!SafeName(label))
        return false;
    TPhotoSheetRec rec;
    // the line and its first photo rows in one statement: a sheet reads
    // hundreds of lines, each a round trip to the middleware
    const Net::DataSet photos = fKDM->db->Open(
        QStringLiteral("SELECT A.ORDCDE, "
                       "(SELECT CMPNME FROM I101 WHERE A.PANCDE <> '' AND SABUNN = A.PANCDE LIMIT 1) AS PANNME, "
                       "(SELECT CMPNME FROM I101 WHERE A.SHPCDE <> '' AND SABUNN = A.SHPCDE LIMIT 1) AS SHPNME, "
                       "A.MEMNME, A.OWNADD, A.ITMLST, "
                       "(SELECT CHLSNO FROM L222_MALL WHERE BACODE = A.BACODE ORDER BY MALLSEQ LIMIT 1) AS CHLSNO, "
                       "I.BASE64, I.SCNDAT, I.SCNTIM, "
                       "(SELECT KORNME FROM T101 WHERE BASCDE = I.BAESAB LIMIT 1) AS BAENME "
                       "FROM L222 A JOIN L222_IMG2 I "
                       "ON I.MATCDE = CASE WHEN A.CHNCDE <> '' THEN A.CHNCDE ELSE A.MATCDE END AND I.SERGBN = '1' "
                       "WHERE A.BACODE = ? ORDER BY I.IMGSEQ LIMIT 5"),
        {label});
    // no rows: no such line, or a line without photos
    if (photos.rowCount() == 0)
        return false;
    rec.ordcde = photos.text(0, 0);
    rec.pannme = photos.text(0, 1);
    rec.shpnme = photos.text(0, 2);
    rec.memnme = photos.text(0, 3);
    rec.ownadd = photos.text(0, 4);
    rec.itmlst = photos.text(0, 5);
    rec.chlsno = photos.text(0, 6);
    rec.bacode = label;
    rec.status = status;
    const QString day = photos.text(0, 8);
    rec.scndat = (day.size() == 8 ? day.left(4) + u'-' + day.mid(4, 2) + u'-' + day.mid(6, 2) : day)
                 + u' ' + photos.text(0, 9);
    rec.baesab = photos.text(0, 10);
    const QString service = ImageFolder(), local = PhotoFolder();
    for (int n = 0; n < photos.rowCount() && n < kPhotos; ++n) {
        const QString stored = photos.text(n, 7);
        QByteArray jpeg;
        if (stored.size() > kShortName) {
            if (stored.size() > kLongest)
                continue;
            jpeg = QByteArray::fromBase64(stored.toLatin1());
        } else {
            // a file of the file service; a name that could leave its folder is skipped
            if (!SafeName(stored))
                continue;
            QBuffer into(&jpeg);
            into.open(QIODevice::WriteOnly);
            try {
                fKDM->db->GetFile(service, stored, into);
            } catch (const std::exception &) {
                // a photo the file service does not have is left out;
                // the line's other photos still print
                continue;
            }
        }
        if (jpeg.isEmpty())
            continue;
        const QString path =
            QDir(local).filePath(QStringLiteral("temp%1_%2.JPG").arg(n + 1).arg(label));
        if (WritePhoto(path, jpeg))
            rec.photos << path;
    }
    Records.push_back(rec);
    return true;
}

QString TfLR5327::Variable(const TPhotoSheetRec &rec, QStringView name)
{
    if (name.startsWith(u"Jsimage_")) {
        const int n = name.mid(8).toInt();
        return n >= 1 && n <= rec.photos.size() ? rec.photos[n - 1] : QString();
    }
    if (name == u"pannme_1") return rec.pannme;
    if (name == u"shpnme_1") return rec.shpnme;
    if (name == u"memnme_1") return rec.memnme;
    if (name == u"ownadd_1") return rec.ownadd;
    if (name == u"scndat_1") return rec.scndat;
    if (name == u"baesab_1") return rec.baesab;
    if (name == u"status_1") return rec.status;
    if (name == u"itmlst_1") return rec.itmlst;
    if (name == u"ordcde_1") return rec.ordcde;
    if (name == u"chlsno_1") return rec.chlsno;
    if (name == u"bacode_1") return rec.bacode;
    return {};
}

Report::Document TfLR5327::Prepare(const std::vector<TPhotoSheetRec> &records)
{
    const auto tpl = Report::loadTemplate(kTemplate);
    if (!tpl)
        return {};
    Report::CallbackDataSet ds1(int(records.size()), [&records](int row, QStringView name) {
        return Variable(records[size_t(row - 1)], name);
    });
    return Report::prepare(*tpl, ds1);
}

TALVORIN_REGISTER_SCREEN(TfLR5327);
