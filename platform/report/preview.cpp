/*
 * Draws one page of a document at a time as a pixmap inside a scroll area, and puts that view in a
 * modal dialog with paging, zoom, print and PDF buttons. A change of document, page or zoom ends
 * in refresh(), which renders the page again, and is announced by a signal once the new state is
 * in place. The dialog listens to pageChanged to keep its page label right, so its buttons act on
 * the view alone. previewOrPrint() chooses between this dialog and a direct print.
 */
#include "platform/report/preview.h"

#include "platform/report/output.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace Report {

PreviewWidget::PreviewWidget(QWidget *parent) : QScrollArea(parent), m_view(new QLabel)
{
    setObjectName(QStringLiteral("QRPrev"));
    setAccessibleName(QStringLiteral("QRPrev"));
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
    m_view->setBackgroundRole(QPalette::Base);
    setWidget(m_view);
    setFocusPolicy(Qt::StrongFocus);
}

// The zoom is kept from the document before. The signal goes out even when the page number stays
// the same, because the page count may have changed with the document.
void PreviewWidget::setDocument(Document doc)
{
    m_doc = std::move(doc);
    m_page = m_doc.pages.empty() ? 0 : 1;
    refresh();
    emit pageChanged(m_page);
}

// Callers may pass a neighbouring page unchecked, since the guard drops 0 and count + 1; without
// pages it drops every number. A page that is already shown is neither drawn again nor announced.
// After a real change the view returns to the top left corner.
void PreviewWidget::setPage(int page)
{
    if (page < 1 || page > pageCount() || page == m_page)
        return;
    m_page = page;
    refresh();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    emit pageChanged(m_page);
}

// A refused zoom leaves the old one standing: zooming out in steps of 10 from 100 reaches 10, and
// the next step asks for 0 and is ignored.
void PreviewWidget::setZoom(double percent)
{
    if (percent < 2 || percent > 2000)
        return;
    m_zoom = percent;
    refresh();
    emit zoomChanged(m_zoom);
}

// Works out the page width in pixels at 100 percent and sets the zoom that stretches it to the
// view less 8 pixels. A 210 mm page at 96 dpi is about 794 pixels wide, so a view of 808 pixels
// leaves 800 and gives about 100.8 percent.
void PreviewWidget::fitWidth()
{
    const QSizeF mm = m_doc.pageSize();
    const double pageWidth = mm.width() / 25.4 * logicalDpiX();
    double available = viewport()->width() - 8;
    // A page fitted to the width is usually taller than the view: leave room for
    // the vertical scroll bar that it brings, or the width no longer fits.
    if (!verticalScrollBar()->isVisible()) {
        // The page height at the fitted zoom: 297 mm over 210 mm at 800 pixels wide comes to about
        // 1131. A bar that is already visible has narrowed the viewport, so it is not subtracted
        // twice.
        const double pageHeight = mm.height() / 25.4 * logicalDpiY() * available / pageWidth;
        if (pageHeight + 8 > viewport()->height())
            available -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    }
    setZoom(100.0 * available / pageWidth);
}

// The smaller of the two ratios wins, so the tighter direction fits exactly and the other has room
// to spare.
void PreviewWidget::fitPage()
{
    const QSizeF mm = m_doc.pageSize();
    const double byWidth = (viewport()->width() - 8) / (mm.width() / 25.4 * logicalDpiX());
    const double byHeight = (viewport()->height() - 8) / (mm.height() / 25.4 * logicalDpiY());
    setZoom(100.0 * qMin(byWidth, byHeight));
}

void PreviewWidget::keyPressEvent(QKeyEvent *event)
{
    // An exact comparison: Ctrl held with a further modifier does not count, and Page Up or Page
    // Down then moves by one page.
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Home:
        setPage(1);
        break;
    case Qt::Key_End:
        setPage(pageCount());
        break;
    case Qt::Key_PageUp:
        setPage(ctrl ? 1 : m_page - 1);
        break;
    case Qt::Key_PageDown:
        setPage(ctrl ? pageCount() : m_page + 1);
        break;
    default:
        // Other keys keep the scroll area's own behaviour, such as scrolling with the arrows, and
        // leave before the signal below.
        QScrollArea::keyPressEvent(event);
        return;
    }
    // Paging keys always answer with the page shown, also at either end.
    emit pageChanged(m_page);
}

void PreviewWidget::refresh()
{
    if (m_page < 1) {
        m_view->clear();
        m_view->resize(0, 0);
        return;
    }
    // The zoom goes into the resolution, so the page is rendered at its final size instead of
    // being scaled afterwards: 96 dpi at 150 percent renders at 144.
    const double dpi = logicalDpiX() * m_zoom / 100;
    m_view->setPixmap(QPixmap::fromImage(renderImage(m_doc, m_page - 1, dpi)));
    // The scroll area does not resize its widget here, so the label must take the pixmap's size
    // itself for the scroll range to match.
    m_view->adjustSize();
}

PreviewWindow::PreviewWindow(Document doc, const QString &printerName, QWidget *parent)
    : QDialog(parent), m_view(new PreviewWidget), m_status(new QLabel), m_printer(printerName)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    // The title has to be read here, before the document is moved into the view at the end.
    setWindowTitle(doc.title);
    setAccessibleName(doc.title);
    auto *bar = new QHBoxLayout;
    auto *first = addButton(QStringLiteral("bt_First"), QStringLiteral("◀"), {});
    auto *prev = addButton(QStringLiteral("bt_Prev"), QStringLiteral("◁"), {});
    auto *next = addButton(QStringLiteral("bt_Next"), QStringLiteral("▷"), {});
    auto *last = addButton(QStringLiteral("bt_Last"), QStringLiteral("▶"), {});
    auto *zoomIn = addButton(QStringLiteral("bt_ZoomIn"), QStringLiteral("확대"), QKeySequence::ZoomIn);
    auto *zoomOut = addButton(QStringLiteral("bt_ZoomOut"), QStringLiteral("축소"), QKeySequence::ZoomOut);
    auto *print = addButton(QStringLiteral("bt_Print"), QStringLiteral("출력(&P)"), {});
    auto *pdf = addButton(QStringLiteral("bt_SavePdf"), QStringLiteral("PDF 저장"), {});
    auto *close = addButton(QStringLiteral("bt_Close"), QStringLiteral("종료(&X)"), {});
    for (QWidget *w : {first, prev, next, last})
        bar->addWidget(w);
    m_status->setObjectName(QStringLiteral("PageStatus"));
    m_status->setAccessibleName(QStringLiteral("PageStatus"));
    bar->addWidget(m_status);
    for (QWidget *w : {zoomIn, zoomOut, print, pdf, close})
        bar->addWidget(w);
    bar->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_view, 1);

    connect(first, &QToolButton::clicked, this, [this] { m_view->setPage(1); });
    connect(prev, &QToolButton::clicked, this, [this] { m_view->setPage(m_view->page() - 1); });
    connect(next, &QToolButton::clicked, this, [this] { m_view->setPage(m_view->page() + 1); });
    connect(last, &QToolButton::clicked, this, [this] { m_view->setPage(m_view->pageCount()); });
    connect(zoomIn, &QToolButton::clicked, this, [this] { m_view->setZoom(m_view->zoom() + 10); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { m_view->setZoom(m_view->zoom() - 10); });
    connect(print, &QToolButton::clicked, this,
            [this] { printWithDialog(m_view->document(), this, m_printer, m_view->page()); });
    connect(pdf, &QToolButton::clicked, this, &PreviewWindow::savePdf);
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    // Connected before setDocument(), so that the first pageChanged already fills the label.
    connect(m_view, &PreviewWidget::pageChanged, this, &PreviewWindow::updateStatus);
    m_view->setDocument(std::move(doc));
    resize(900, 1000);
}

// The button is made without a parent; the window takes ownership when the layouts are installed.
QToolButton *PreviewWindow::addButton(const QString &name, const QString &caption,
                                      const QKeySequence &key)
{
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setText(caption);
    b->setAccessibleName(caption);
    // Must follow setText(), which resets the shortcut to the caption's mnemonic. Without a key
    // that mnemonic stays, such as Alt+P from "&P".
    if (!key.isEmpty())
        b->setShortcut(key);
    return b;
}

void PreviewWindow::updateStatus()
{
    m_status->setText(QStringLiteral("%1 / %2").arg(m_view->page()).arg(m_view->pageCount()));
}

void PreviewWindow::savePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDF 저장"), QString(),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        exportPdf(m_view->document(), path);
}

void preview(const Document &doc, QWidget *parent, const QString &printerName)
{
    // The window works on its own copy of the document and lives on the stack until exec()
    // returns.
    PreviewWindow window(doc, printerName, parent);
    window.exec();
}

bool previewOrPrint(const Document &doc, QStringView mode, const QString &printerName,
                    QWidget *parent)
{
    // The preview answers true once it is closed, whether or not anything was printed from it.
    if (mode == u"-v") {
        preview(doc, parent, printerName);
        return true;
    }
    return print(doc, printerName);
}

} // namespace Report
