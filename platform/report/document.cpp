/*
 * Draws the pages of a prepared report and supplies the decoded photos they name. renderPage maps
 * page units onto the target, then plays a recorded page back or passes the primitives to
 * paintItems; renderImage goes through it, while recordPage calls paintItems directly and so keeps
 * plain page units. A PictureReadAhead alive on the drawing thread decodes picture files on a
 * worker, in the order paintItems will ask for them; without one, each file is read when it is
 * drawn.
 */
#include "platform/report/document.h"

#include "platform/report/internal.h"

#include "platform/fonts/fonts.h"
#include "platform/image/jpeg.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPageSize>

namespace Report {

// Probes the file without decoding the whole picture. peek() leaves the read position at the
// start, so QImageReader still sees the complete header.
bool Internal::isPictureFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return Image::isJpeg(f.peek(4)) || QImageReader(&f).canRead();
}

// RGB32 is what the PDF writer embeds without converting it again.
QImage Internal::readPictureFile(const QString &path)
{
    if (path.isEmpty())
        return {};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    return Image::isJpeg(bytes) ? Image::decodeJpeg(bytes, QImage::Format_RGB32) : QImage::fromData(bytes);
}

namespace {
// The innermost read-ahead of this thread. Drawing on another thread finds null here and reads its
// files directly.
thread_local Internal::PictureReadAhead *t_readAhead = nullptr;
}

// Collects the paths of pages from..to, both included and clipped to the document, in item order,
// which is the order paintItems draws in. m_images gets its full size before the worker starts, so
// neither thread ever resizes it.
Internal::PictureReadAhead::PictureReadAhead(const Document &doc, int from, int to)
{
    for (int i = qMax(0, from); i <= to && i < int(doc.pages.size()); ++i)
        for (const Primitive &p : doc.pages[size_t(i)].items)
            if (p.kind == Primitive::Picture && !p.imageFile.isEmpty())
                m_paths << p.imageFile;
    m_images.resize(size_t(m_paths.size()));
    if (!m_paths.isEmpty())
        m_worker = std::thread([this] { run(); });
    // Read-aheads nest: the outer one is remembered and the destructor puts it back, so they must
    // end in reverse order on the thread that made them.
    m_outer = t_readAhead;
    t_readAhead = this;
}

Internal::PictureReadAhead::~PictureReadAhead()
{
    t_readAhead = m_outer;
    {
        // Setting m_stop under the lock keeps the worker from missing the wake-up between testing
        // its condition and going to sleep. The join then comes before the members it uses are
        // destroyed.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

QImage Internal::PictureReadAhead::picture(const QString &path)
{
    return t_readAhead ? t_readAhead->take(path) : readPictureFile(path);
}

QImage Internal::PictureReadAhead::take(const QString &path)
{
    std::unique_lock lock(m_mutex);
    // A path other than the expected one is read directly and m_next stays put, so drawing out of
    // order costs speed but still gives the right picture.
    if (m_next >= m_paths.size() || m_paths[m_next] != path) {
        lock.unlock();
        return readPictureFile(path);
    }
    m_changed.wait(lock, [this] { return m_done > m_next; });
    // Moving the image out hands its memory to the caller; advancing m_next then opens room for
    // the worker to read one more.
    QImage image = std::move(m_images[size_t(m_next)]);
    m_images[size_t(m_next)] = QImage();
    ++m_next;
    lock.unlock();
    m_changed.notify_all();
    return image;
}

void Internal::PictureReadAhead::run()
{
    for (qsizetype i = 0; i < m_paths.size(); ++i) {
        {
            std::unique_lock lock(m_mutex);
            // Bounds the decoded pictures held in memory: with m_next at 5, the worker goes no
            // further than index 5 + kAhead - 1 until the next one is taken.
            m_changed.wait(lock, [this, i] { return m_stop || i - m_next < kAhead; });
            if (m_stop)
                return;
        }
        // Decoding happens outside the lock, so take() can collect finished pictures meanwhile. An
        // unreadable file yields a null image but still counts as done, otherwise take() would
        // wait for it forever.
        QImage image = readPictureFile(m_paths[i]);
        {
            const std::lock_guard lock(m_mutex);
            m_images[size_t(i)] = std::move(image);
            m_done = i + 1;
        }
        m_changed.notify_all();
    }
}

// The pixel size is the font's height in page units: at 100 units per millimetre, 8 points are
// 2.82 mm or 282 pixels. Without hinting, glyph widths scale evenly, so text measured during
// layout keeps its proportions on every device. The cache is per thread and needs no lock.
QFont Internal::unitFont(const QString &family, double points, bool bold, bool underline)
{
    thread_local QHash<QString, QFont> cache;
    const QString key =
        QStringLiteral("%1|%2|%3|%4").arg(family).arg(points).arg(bold).arg(underline);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QFont f = Fonts::font(family, points, bold);
    f.setPixelSize(qMax(1, qRound(points * 25.4 / 72 * kUnits)));
    f.setUnderline(underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    cache.insert(key, f);
    return f;
}

namespace {

using Internal::kUnits;

QRectF units(const QRectF &mm)
{
    return QRectF(mm.x() * kUnits, mm.y() * kUnits, mm.width() * kUnits, mm.height() * kUnits);
}

void paintItems(QPainter &painter, const std::vector<Primitive> &items)
{
    for (const Primitive &p : items) {
        switch (p.kind) {
        case Primitive::Text:
            painter.setFont(Internal::unitFont(p.font, p.size, p.bold, p.underline));
            painter.setPen(p.color);
            painter.drawText(units(p.rect), p.flags, p.text);
            break;
        case Primitive::Line:
        case Primitive::Frame: {
            QPen pen(p.color, p.lineWidth * kUnits);
            // A square cap extends the line by half its width at both ends, so lines meeting at a
            // corner leave no notch.
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (p.kind == Primitive::Line)
                painter.drawLine(units(p.rect).topLeft(), units(p.rect).bottomRight());
            else
                painter.drawRect(units(p.rect));
            break;
        }
        case Primitive::Picture:
        {
            const QImage image = p.imageFile.isEmpty() ? p.image : Internal::PictureReadAhead::picture(p.imageFile);
            if (!image.isNull())
                painter.drawImage(units(p.rect), image);
            break;
        }
        case Primitive::Bars: {
            if (p.modules.empty())
                break;
            const QRectF r = units(p.rect);
            const double module = r.width() / double(p.modules.size());
            // Smoothing would blur the edges between dark and light modules; the painter's earlier
            // setting is restored after the bars.
            const bool aa = painter.testRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (size_t i = 0; i < p.modules.size();) {
                size_t run = 0;
                // Equal neighbours are filled as one rectangle, so no seam shows inside a wide
                // bar: modules 1,1,0,1 give one fill of two modules and one of a single module.
                // Each position is computed from i, so rounding does not add up.
                while (i + run < p.modules.size() && p.modules[i + run] == p.modules[i])
                    ++run;
                if (p.modules[i])
                    painter.fillRect(QRectF(r.x() + double(i) * module, r.y(),
                                            double(run) * module, r.height()),
                                     p.color);
                i += run;
            }
            painter.setRenderHint(QPainter::Antialiasing, aa);
            break;
        }
        }
    }
}

} // namespace

QSizeF Document::pageSize() const
{
    return orientation == QPageLayout::Landscape ? paper.transposed() : paper;
}

QPageLayout Document::pageLayout() const
{
    // The paper goes in untransposed, because QPageLayout applies the orientation itself.
    const QPageSize size(paper, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, orientation, QMarginsF(), QPageLayout::Millimeter);
}

// A page number out of range draws nothing. An A4 portrait page on a target 2100 wide gets the
// scale 2100 / (210 * 100) = 0.1 per unit.
void renderPage(QPainter &painter, const Document &doc, int page, const QRectF &target)
{
    if (page < 0 || page >= int(doc.pages.size()))
        return;
    const QSizeF mm = doc.pageSize();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / (mm.width() * kUnits), target.height() / (mm.height() * kUnits));
    const Page &p = doc.pages[size_t(page)];
    if (p.recorded) {
        // Playing a picture scales it by the ratio of the device's resolution
        // to the picture's own; the page units already carry the whole scale.
        const QPaintDevice *device = painter.device();
        // For a picture of 96 dpi on a 600 dpi device the factor is 0.16, which cancels the 6.25
        // that playback applies.
        painter.scale(double(p.picture.logicalDpiX()) / device->logicalDpiX(),
                      double(p.picture.logicalDpiY()) / device->logicalDpiY());
        painter.drawPicture(0, 0, p.picture);
    }
    else
        paintItems(painter, p.items);
    painter.restore();
}

// Unlike renderPage, this throws std::out_of_range for a bad page number. A page that is already
// recorded is returned as it is.
QPicture recordPage(const Document &doc, int page)
{
    const Page &p = doc.pages.at(size_t(page));
    if (p.recorded)
        return p.picture;
    QPicture picture;
    QPainter painter(&picture);
    paintItems(painter, p.items);
    painter.end();
    return picture;
}

QImage renderImage(const Document &doc, int page, double dpi)
{
    const QSizeF mm = doc.pageSize();
    QImage img(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi),
               QImage::Format_RGB32);
    // The resolution must be set before painting, since renderPage reads it back from the device
    // for recorded pages. A4 at 96 dpi gives 794 by 1123 pixels.
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing);
    renderPage(painter, doc, page, QRectF(0, 0, img.width(), img.height()));
    return img;
}

} // namespace Report
