/*
 * Draws grid cells, opens their editors and passes what the user enters to the view. A row is
 * first translated to a record with recordAt(); a negative record is painted by the base class and
 * gets no input handling here. Typed entries run through createEditor(), setEditorData() and
 * setModelData() to commitTyped(), while check boxes, radio groups and buttons are handled in
 * editorEvent() without an editor widget. Painting and hit testing must use the same geometry, so
 * buttonRect(), hasButton() and the radio slot width have to agree in both.
 */
#include "platform/grid/delegate.h"

#include "platform/grid/format.h"
#include "platform/grid/view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace Grid::Internal {
namespace {

QIcon ellipsisIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("..."));
    return QIcon(pixmap);
}

// A ButtonOnly column shows its button even when it is not editable; the other two kinds need an
// editable column. A click is still checked against isEditingAllowed() for the record.
bool hasButton(const Column &column)
{
    return column.editor == Editor::ButtonOnly
        || (column.editable && (column.editor == Editor::Button || column.editor == Editor::Picker));
}

// An item without a value of its own stands for its index: with three items and two values, item 2
// yields the number 2.
QVariant radioValue(const Column &column, int item)
{
    return item < column.itemValues.size() ? column.itemValues[item] : QVariant(item);
}

} // namespace

// Only the digits count, so the mask's separators do not matter: "2024-03-05" is read as 20240305,
// while "2024-3-5" leaves six digits and is refused, as is a day that does not exist such as
// "2024-02-30".
QString dateEntry(const QString &typed)
{
    QString digits;
    for (QChar ch : typed)
        if (ch.isDigit())
            digits += ch;
    // An emptied date editor still returns the separators "--". The result for it must be
    // non-null, because setModelData() takes a null string as an invalid date and keeps the old
    // value.
    if (digits.isEmpty())
        return QStringLiteral("");
    const QDate date = QDate::fromString(digits, QStringLiteral("yyyyMMdd"));
    if (digits.size() != 8 || !date.isValid())
        return QString();
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The view becomes the QObject parent and so deletes the delegate; the model is only pointed to
// and has to outlive its use here.
Delegate::Delegate(View *owner, Model *model) : QStyledItemDelegate(owner), m_owner(owner), m_model(model) {}

QRect Delegate::buttonRect(const QRect &cell)
{
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: a cell from 0 with
    // width 100 has right() 99, and the button covers 82 to 99.
    return QRect(cell.right() - kButtonWidth + 1, cell.top(), kButtonWidth, cell.height());
}

void Delegate::paintButton(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect) const
{
    QStyleOptionButton button;
    // The button is drawn one pixel inside its area, but clicks count on the full area.
    button.rect = rect.adjusted(1, 1, -1, -1);
    button.text = QStringLiteral("...");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

// The cases are tried in order, and the first that fits draws the whole cell: no record, picture,
// indicator or lone button, text with a button, plain text. A Picture column is therefore drawn as
// a picture whatever its editor is.
void Delegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int record = m_model->recordAt(index.row());
    if (record < 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const Column &column = m_model->column(index.column());
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (opt.state & QStyle::State_Selected)
        opt.backgroundBrush = QBrush();   // the selection shows over a cell's own colour
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();

    if (column.kind == Kind::Picture) {
        // The picture fills the cell as far as its proportions allow, centred.
        opt.text.clear();
        // With the text cleared, the style draws just the cell's background and state, and the
        // picture goes on top.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QImage image = m_model->value(record, index.column()).value<QImage>();
        // A value that does not convert to a QImage gives a null image and leaves the cell blank.
        if (!image.isNull()) {
            const QRect cell = option.rect.adjusted(1, 1, -1, -1);
            // A 200x100 image in a 52x52 cell has 50x50 to fill, so it becomes 50x25 and starts 12
            // pixels below the inner top edge.
            const QSize size = image.size().scaled(cell.size(), Qt::KeepAspectRatio);
            const QRect target(cell.left() + (cell.width() - size.width()) / 2,
                               cell.top() + (cell.height() - size.height()) / 2, size.width(), size.height());
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(target, image);
            painter->restore();
        }
        return;
    }

    if (column.kind == Kind::Boolean || column.editor == Editor::CheckBox || column.editor == Editor::RadioGroup
        || column.editor == Editor::ButtonOnly) {
        opt.text.clear();
        // Without this the style could draw a check box of its own beside the one drawn below.
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        if (column.editor == Editor::ButtonOnly) {
            paintButton(painter, option, option.rect);
        } else if (column.editor == Editor::RadioGroup && !column.items.isEmpty()) {
            const QVariant current = m_model->value(record, index.column());
            // The division drops the remainder: 100 pixels for three items give slots of 33, and
            // the last pixel belongs to no item. editorEvent() computes the same slots.
            const int slot = option.rect.width() / int(column.items.size());
            for (int i = 0; i < column.items.size(); ++i) {
                QStyleOptionButton radio;
                const QRect area(option.rect.left() + i * slot, option.rect.top(), slot, option.rect.height());
                radio.rect = QRect(area.left() + 2, area.center().y() - 6, 13, 13);
                // Values are compared as text, so a stored number 1 matches the item value "1"; an
                // invalid value leaves every button off.
                const bool on = current.isValid() && radioValue(column, i).toString() == current.toString();
                radio.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
                style->drawPrimitive(QStyle::PE_IndicatorRadioButton, &radio, painter, widget);
                painter->drawText(area.adjusted(18, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, column.items[i]);
            }
        } else {
            QStyleOptionViewItem check = opt;
            const int size = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
            check.rect = QRect(option.rect.center().x() - size / 2, option.rect.center().y() - size / 2, size, size);
            // Both flags are cleared first, so that exactly one of them is set whatever state the
            // option arrived with.
            check.state = (check.state & ~(QStyle::State_On | QStyle::State_Off))
                | (m_model->boolean(record, index.column()) ? QStyle::State_On : QStyle::State_Off);
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
        }
        return;
    }
    if (hasButton(column)) {
        QStyleOptionViewItem textPart = opt;
        // The text is drawn over the full cell width first and the button then covers its right
        // end, so this order matters.
        style->drawControl(QStyle::CE_ItemViewItem, &textPart, painter, widget);
        paintButton(painter, option, buttonRect(option.rect));
        return;
    }
    paintText(painter, opt, style);
}

// A plain cell: its background, one line of text clipped at the cell's edge,
// the focus frame. Cheaper than the style's item drawing, which lays the text
// out for wrapping and eliding the grid never asks for.
void Delegate::paintText(QPainter *painter, const QStyleOptionViewItem &opt, QStyle *style) const
{
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
    if (!opt.text.isEmpty()) {
        painter->save();
        // Disabled takes precedence over active, so a disabled cell in the active window still
        // gets the disabled colour.
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
            : (opt.state & QStyle::State_Active) ? QPalette::Normal : QPalette::Inactive;
        painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                         : QPalette::Text));
        painter->setFont(opt.font);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        painter->drawText(opt.rect.adjusted(margin, 0, -margin, 0),
                          int(opt.displayAlignment) | Qt::TextSingleLine, opt.text);
        painter->restore();
    }
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // The qualified call copies just the fields common to all style options, as an item option
        // is not a focus rectangle option.
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = opt.palette.color(QPalette::Highlight);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
    }
}

// Answering true marks the event as used up. Check boxes and radio groups do so even where editing
// is not allowed, so a click there changes nothing and goes no further.
bool Delegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                           const QModelIndex &index)
{
    const int record = m_model->recordAt(index.row());
    if (record < 0)
        return false;
    const int c = index.column();
    const Column &column = m_model->column(c);
    const bool toggle = column.kind == Kind::Boolean || column.editor == Editor::CheckBox;

    if (event->type() == QEvent::KeyPress && toggle) {
        // Space is the one key a check box cell handles; other keys are reported as not handled.
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Space)
            return false;
        if (m_model->isEditingAllowed(record, c))
            m_owner->commitValue(record, c, !m_model->boolean(record, c));
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QPoint pos = mouse->position().toPoint();

    // A left click anywhere in the cell toggles it, not just one on the drawn box.
    if (toggle) {
        if (m_model->isEditingAllowed(record, c))
            m_owner->commitValue(record, c, !m_model->boolean(record, c));
        return true;
    }
    if (column.editor == Editor::RadioGroup && !column.items.isEmpty()) {
        const int slot = option.rect.width() / int(column.items.size());
        // With the cell at 50 and slots of 33, a click at 120 gives 70 / 33 = 2, the third item. A
        // cell narrower than its item count has slot 0, and -1 then avoids a division by zero.
        const int item = slot > 0 ? (pos.x() - option.rect.left()) / slot : -1;
        if (item >= 0 && item < column.items.size() && m_model->isEditingAllowed(record, c))
            m_owner->commitValue(record, c, radioValue(column, item));
        return true;
    }
    if (hasButton(column)) {
        // A click on the text beside the button falls through to false.
        const bool inButton = column.editor == Editor::ButtonOnly || buttonRect(option.rect).contains(pos);
        if (inButton && m_model->isEditingAllowed(record, c)) {
            m_owner->clickButton(record, c);
            return true;
        }
    }
    return false;
}

// A DropDown column gets a combo box; the remaining editors share one line edit that the switch
// below adapts.
QWidget *Delegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int record = m_model->recordAt(index.row());
    const int c = index.column();
    const Column &column = m_model->column(c);
    if (column.editor == Editor::DropDown) {
        auto *combo = new QComboBox(parent);
        combo->addItems(column.items);
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (column.maxLength > 0)
        edit->setMaxLength(column.maxLength);
    switch (column.editor) {
    case Editor::Mask:
        edit->setInputMask(column.mask);
        break;
    case Editor::Date:
        edit->setInputMask(QStringLiteral("0000-00-00"));   // digits optional: an empty date clears the cell
        break;
    case Editor::Currency:
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case Editor::Picker: {
        QAction *button = edit->addAction(ellipsisIcon(), QLineEdit::TrailingPosition);
        // createEditor() is const, but emitting closeEditor() needs a non-const delegate.
        auto *self = const_cast<Delegate *>(this);
        // The delegate is the connection's context object, so the lambda is not called once the
        // delegate is gone. Record and column are captured as numbers taken when the editor
        // opened.
        connect(button, &QAction::triggered, self, [self, edit, record, c] {
            // The lookup sets the cell itself; what was typed so far is dropped.
            emit self->closeEditor(edit, QAbstractItemDelegate::RevertModelCache);
            // This comes after the editor is closed, so the typed text is not committed over the
            // value the lookup sets.
            self->m_owner->clickButton(record, c);
        });
        break;
    }
    default:
        break;
    }
    // A right-aligned column keeps that alignment while editing; other alignments are not carried
    // over to the editor.
    if (column.cellAlignment & Qt::AlignRight)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

void Delegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int record = m_model->recordAt(index.row());
    const int c = index.column();
    const QVariant value = m_model->value(record, c);
    QString text;
    // Numbers are loaded with an empty format instead of the column's display format, and an
    // invalid value opens an empty editor rather than one showing 0.
    if (m_model->column(c).kind == Kind::Integer || m_model->column(c).kind == Kind::Number)
        text = value.isValid() ? formatNumber(value.toDouble(), QString()) : QString();
    else
        text = value.toString();
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        combo->setCurrentIndex(combo->findText(text));
        return;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(text);
}

// Text becomes a value here, and the view does the storing. Nothing is committed for an invalid
// date or for an entry equal to the stored value.
void Delegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    const int record = m_model->recordAt(index.row());
    const int c = index.column();
    const Column &column = m_model->column(c);
    QString typed;
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        typed = combo->currentText();
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        typed = edit->text();
    QVariant value = typed;
    if (column.editor == Editor::Date) {
        const QString date = dateEntry(typed);
        if (date.isNull())
            return;   // an invalid date keeps the old value
        value = date;
    }
    // The comparison is by text, so a stored number 5 and the entry "5" count as unchanged.
    if (m_model->value(record, c).toString() == value.toString())
        return;
    // Value and typed text can differ: for an emptied date the value is the empty text, while the
    // typed text is "--".
    m_owner->commitTyped(record, c, value, typed);
}

void Delegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The editor covers the whole cell, including a button drawn there; a Picker's line edit
    // brings its own.
    editor->setGeometry(option.rect);
}

} // namespace Grid::Internal
