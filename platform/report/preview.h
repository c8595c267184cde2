#pragma once
// The preview of prepared pages: a page view with paging and zoom, and the
// modal preview window of the print forms (paging, zoom, print, save as PDF).

#include "platform/report/document.h"

#include <QDialog>
#include <QScrollArea>

class QLabel;
class QToolButton;

namespace Report {

class PreviewWidget : public QScrollArea {
    Q_OBJECT
public:
    explicit PreviewWidget(QWidget *parent = nullptr);

    void setDocument(Document doc);
    const Document &document() const { return m_doc; }

    int page() const { return m_page; }  // 1-based, 0 without pages
    int pageCount() const { return int(m_doc.pages.size()); }
    double zoom() const { return m_zoom; }  // percent

    void setPage(int page);       // pages outside 1..count are ignored
    void setZoom(double percent); // zooms outside 2..2000 are ignored
    void fitWidth();
    void fitPage();

signals:
    void pageChanged(int page);
    void zoomChanged(double percent);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();

    Document m_doc;
    QLabel *m_view;
    int m_page = 0;
    double m_zoom = 100;
};

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(Document doc, const QString &printerName = {}, QWidget *parent = nullptr);
    PreviewWidget *view() const { return m_view; }

private:
    QToolButton *addButton(const QString &name, const QString &caption, const QKeySequence &key);
    void updateStatus();
    void savePdf();

    PreviewWidget *m_view;
    QLabel *m_status;
    QString m_printer;
};

// Shows the pages in the modal preview window; returns when it is closed.
void preview(const Document &doc, QWidget *parent = nullptr, const QString &printerName = {});

// The print forms' way out: "-v" shows the modal preview (printing from it
// goes to `printerName`), any other mode prints at once on `printerName`
// without a dialog. Answers false when a direct print failed.
bool previewOrPrint(const Document &doc, QStringView mode, const QString &printerName,
                    QWidget *parent = nullptr);

} // namespace Report
