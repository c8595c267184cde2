#pragma once
// Draws and edits the cells of a grid by their column's editor.
#include <QStyledItemDelegate>

namespace Grid {
class View;
class Model;
}

namespace Grid::Internal {

class Delegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    Delegate(View *owner, Model *model);

    static constexpr int kButtonWidth = 18;
    static QRect buttonRect(const QRect &cell);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    void paintText(QPainter *painter, const QStyleOptionViewItem &opt, QStyle *style) const;
    void paintButton(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect) const;
    View *m_owner;
    Model *m_model;
};

// The value a date editor's text stands for: "" for an empty entry,
// "YYYY-MM-DD" for a valid date, a null QString for an invalid one.
QString dateEntry(const QString &typed);

} // namespace Grid::Internal
