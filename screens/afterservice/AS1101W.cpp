/*
 * Shows one stored JPEG in a scroll area and lets a pop-up menu resize, delete or save it.
 * SetPicture is the way in: it keeps the raw bytes, the decoded image and the database key, and
 * the menu's methods work from these three. Both display modes end in ShowScaled, which scales
 * from the kept image and not from what is on screen, so switching between them loses no quality.
 * A successful delete empties bytes and image, after which fitting and saving return at once.
 */
#include "screens/afterservice/AS1101W.h"

#include "core/data/kdm.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "platform/image/jpeg.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWheelEvent>

TfAS1101W::TfAS1101W(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS1101W"));
    setWindowTitle(QStringLiteral("사진 보기"));
    setWindowFlag(Qt::Dialog);
    SetTag(1);
    resize(800, 600);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    sbPhoto = Named(new QScrollArea(this), "sbPhoto", QStringLiteral("사진"));
    imgPhoto = Named(new QLabel, "imgPhoto", QStringLiteral("사진"));
    imgPhoto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The scroll area takes ownership of the label. It is not told to resize its widget, so the
    // label keeps the size ShowScaled gives it and scroll bars appear when that exceeds the
    // viewport.
    sbPhoto->setWidget(imgPhoto);
    page->addWidget(sbPhoto);
    // Wheel events reach the viewport, not the scroll area itself, so the filter has to sit there.
    sbPhoto->viewport()->installEventFilter(this);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("pmPhoto"));
    connect(m_menu->addAction(QStringLiteral("원본보기")), &QAction::triggered, this, &TfAS1101W::ShowOriginal);
    connect(m_menu->addAction(QStringLiteral("전체보기")), &QAction::triggered, this, &TfAS1101W::FitWhole);
    connect(m_menu->addAction(QStringLiteral("사진삭제하기")), &QAction::triggered, this, &TfAS1101W::DeletePhoto);
    connect(m_menu->addAction(QStringLiteral("사진파일로저장")), &QAction::triggered, this, &TfAS1101W::SaveToFile);
    connect(m_menu->addAction(QStringLiteral("닫기")), &QAction::triggered, this, [this] { SetModalResult(mrCancel); });
    sbPhoto->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in sbPhoto's own coordinates, while popup expects screen
    // coordinates.
    connect(sbPhoto, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(sbPhoto->mapToGlobal(at)); });
}

void TfAS1101W::SetPicture(const QByteArray &jpeg, const AsPhotoKey &key)
{
    m_jpeg = jpeg;
    // A null image is accepted here: ShowOriginal then leads to the clearing branch of ShowScaled.
    m_image = Image::decodeJpeg(jpeg);
    m_key = key;
    ShowOriginal();
}

// With no picture shown this is the invalid size (-1, -1), not 0 x 0.
QSize TfAS1101W::ShownSize() const { return imgPhoto->pixmap().isNull() ? QSize() : imgPhoto->pixmap().size(); }

// Stretches to exactly the given size, so the caller must have worked out the proportions. With a
// null image the size is ignored and the label is emptied.
void TfAS1101W::ShowScaled(const QSize &size)
{
    if (m_image.isNull()) {
        imgPhoto->clear();
        imgPhoto->resize(0, 0);
        return;
    }
    const QImage shown = size == m_image.size()
                             ? m_image
                             : m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    imgPhoto->setPixmap(QPixmap::fromImage(shown));
    imgPhoto->resize(shown.size());
}

void TfAS1101W::ShowOriginal() { ShowScaled(m_image.size()); }

// Into the smaller side of the box, keeping the proportions.
void TfAS1101W::FitWhole()
{
    // Also keeps the divisions below away from a zero width or height.
    if (m_image.isNull())
        return;
    const QSize box = sbPhoto->viewport()->size();
    const int side = std::min(box.width(), box.height());
    const QSize own = m_image.size();
    // The longer side of the picture becomes the box's smaller side and the other follows in
    // proportion. In an 800 x 600 viewport side is 600, so 1600 x 1200 becomes 600 x 450 and 1200
    // x 1600 becomes 450 x 600. A smaller picture is enlarged: 300 x 200 becomes 600 x 400.
    const QSize fitted = own.width() >= own.height()
                             ? QSize(side, int(std::lround(double(own.height()) * side / own.width())))
                             : QSize(int(std::lround(double(own.width()) * side / own.height())), side);
    ShowScaled(fitted);
}

// The stored row goes; a delete the database refuses keeps the picture and
// says so, so nobody believes a photo gone that is still stored.
void TfAS1101W::DeletePhoto()
{
    if (ShowMsgDialog(QStringLiteral("등록된 사진을 삭제할까요 ?"), mtConfirmation, mbYes | mbNo, this, windowTitle())
        != mrYes)
        return;
    try {
        // The kind decides which key fields count: model for an item, date and serial for a
        // ticket.
        if (m_key.kind == AsPhotoKey::Item)
            fKDM->db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS01_IMG WHERE CUSCDE = ? AND PRDCDE = ?"),
                           {m_key.customer, m_key.model});
        else
            fKDM->db->Exec(QStringLiteral("DELETE FROM TALVR_AS_DB.AS10_IMG WHERE CUSCDE = ? AND AS_DAT = ? AND "
                                          "AS_SER = ?"),
                           {m_key.customer, m_key.date, m_key.serial});
    } catch (const std::exception &) {
        ShowMsgDialog(QStringLiteral("삭제중 에러발생 하였습니다."), mtError, mbOK, this, windowTitle());
        return;
    }
    // Reached only when the delete did not throw. The image must be null before ShowScaled is
    // called, since that is what makes it clear the label.
    m_jpeg.clear();
    m_image = QImage();
    ShowScaled({});
}

void TfAS1101W::SaveToFile()
{
    if (m_image.isNull())
        return;
    const QString chosen = SaveFileDialog(this, QStringLiteral("사진파일 저장"),
                                          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                          QStringLiteral("JPG Files (*.jpg)|*.jpg"));
    if (chosen.isEmpty())
        return;
    // The stored bytes are the picture's own JPEG.
    const QByteArray bytes = Image::isJpeg(m_jpeg) ? m_jpeg : Image::encodeJpeg(m_image);
    QFile f(chosen + QStringLiteral(".jpg"));
    // The tests run in order, so empty bytes never open, and thereby truncate, a file. The flush
    // is part of the test because QFile buffers writes and a full disk may show only then.
    if (bytes.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        ShowMsgDialog(QStringLiteral("저장중 에러가 발생하였습니다. "), mtError, mbOK, this, windowTitle());
}

// The wheel moves the picture by a tenth of its delta, within the range.
bool TfAS1101W::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == sbPhoto->viewport() && e->type() == QEvent::Wheel) {
        QScrollBar *bar = sbPhoto->verticalScrollBar();
        const int delta = static_cast<QWheelEvent *>(e)->angleDelta().y();
        // A usual wheel notch of 120 moves the bar by 12. Turning the wheel up gives a positive
        // delta and so lowers the value.
        bar->setValue(std::clamp(bar->value() - delta / 10, bar->minimum(), bar->maximum()));
        // Marks the event as handled, so the scroll area does not scroll a second time by its own
        // step.
        return true;
    }
    return TSuperForm::eventFilter(watched, e);
}
