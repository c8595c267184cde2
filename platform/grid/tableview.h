#pragma once
// The QTableView inside Grid::View, with the band row and the filter row
// above its rows and the footer below them, group heading rows and the
// nested views of expanded master records.
#include <QHeaderView>
#include <QTableView>

#include <map>

class QLineEdit;

namespace Grid {
class View;
class Model;
}

namespace Grid::Internal {

class HeaderView : public QHeaderView {
    Q_OBJECT
public:
    HeaderView(Model *model, QWidget *parent);
    bool filtersEnabled = false;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QRect glyphRect(const QRect &section) const;
    void popupFilter(int logical, const QPoint &at);
    Model *m_model;
    int m_hovered = -1;   // the section under the mouse, whose filter button shows
};

// A strip aligned to the header's sections: bands, the filter row or the footer.
class SectionBar : public QWidget {
    Q_OBJECT
public:
    enum class Role { Bands, Filters, Footer };
    SectionBar(Role role, Model *model, QHeaderView *header, QWidget *parent);
    bool wanted = false;
    int barHeight() const;
    void rebuildFilters();
    void follow();   // after a move, resize or scroll of the header's sections
    QString footerText(int c) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void placeFilters();
    Role m_role;
    Model *m_model;
    QHeaderView *m_header;
    std::map<int, QLineEdit *> m_filters;   // by column
};

class TableView : public QTableView {
    Q_OBJECT
public:
    TableView(View *owner, Model *model, QWidget *parent);

    SectionBar *bands() const { return m_bands; }
    SectionBar *filters() const { return m_filters; }
    SectionBar *footer() const { return m_footer; }
    HeaderView *header() const { return m_header; }
    void relayout();
    void layoutDetails();
    void forgetDetails(int first, int count);
    void commitOpenEditor();
    void dropOpenEditor();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void moveToNextCell();
    View *m_owner;
    Model *m_model;
    HeaderView *m_header;
    SectionBar *m_bands;
    SectionBar *m_filters;
    SectionBar *m_footer;
    bool m_inGeometry = false;
    std::map<int, QTableView *> m_details;   // nested views by master record
};

} // namespace Grid::Internal
