#pragma once
// Shared between the engine and the renderer; not part of the interface.

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Report {
struct Document;
}

namespace Report::Internal {

// Pages are drawn in hundredths of a millimetre, so that fonts sized in that
// unit keep the same metrics on every device.
constexpr double kUnits = 100;

// The font of a designed family and point size, sized in page units.
QFont unitFont(const QString &family, double points, bool bold, bool underline);

// Whether the file is an image that can be read (its header only).
bool isPictureFile(const QString &path);
// The image file decoded; null when there is none or it is no readable image.
QImage readPictureFile(const QString &path);

// While it lives, the picture files of pages from..to are decoded on a
// worker thread a few pictures ahead of the drawing on this thread, so that
// drawing (the PDF writer compresses every picture) and decoding overlap.
// Pictures are handed over in drawing order; memory stays at a few images.
class PictureReadAhead {
public:
    PictureReadAhead(const Document &doc, int from, int to);
    ~PictureReadAhead();
    PictureReadAhead(const PictureReadAhead &) = delete;
    PictureReadAhead &operator=(const PictureReadAhead &) = delete;

    // The picture of the file for drawing: the read-ahead of this thread's
    // drawing when there is one and the file is the next it holds, else the
    // file read now.
    static QImage picture(const QString &path);

private:
    QImage take(const QString &path);
    void run();

    static constexpr qsizetype kAhead = 8;
    QStringList m_paths;
    std::vector<QImage> m_images;
    qsizetype m_next = 0;   // the next to hand over
    qsizetype m_done = 0;   // decoded so far
    bool m_stop = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_worker;
    PictureReadAhead *m_outer = nullptr;
};

} // namespace Report::Internal
