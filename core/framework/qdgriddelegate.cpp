/*
 * Paints the grid's cells and runs their line editors, asking the grid for columns, texts and
 * colours through TqdGridCells. An editor carries a "changed" property that ties the methods
 * together: typing sets it and reports to the grid, setEditorData() then stops refilling the
 * editor, and setModelData() writes back only when it is set. Key presses pass through
 * eventFilter() first, which drops characters the column does not take and turns F1 and F2 into
 * popup requests.
 */
#include "core/framework/qdgriddelegate.h"

#include "core/framework/attr.h"
#include "core/framework/qdgridcells.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace {

// The grid's cell popup clears this same property by its literal name, so the two spellings must
// stay equal.
const char *const kChanged = "tvChanged";

QIcon cellButtonIcon()
{
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    for (int x : {3, 7, 11})
        p.drawPoint(x, 10);
    return QIcon(pm);
}

} // namespace

TqdGridDelegate::TqdGridDelegate(TqdGridCells *cells, QObject *parent) : QStyledItemDelegate(parent), m_grid(cells) {}

bool TqdGridDelegate::AcceptsChar(std::uint8_t dataType, QChar c)
{
    if (dataType != dttNumber && dataType != dttDate)
        return true;
    // Control characters must pass, or Backspace and Enter would be swallowed in number and date
    // cells.
    return c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('-') || c.category() == QChar::Other_Control;
}

int TqdGridDelegate::InputLength(std::uint8_t dataType, double length)
{
    if (length <= 0 || (dataType != dttText && dataType != dttNumber))
        return 0;
    const int whole = int(std::floor(length));
    if (dataType == dttText)
        return whole;
    // Rounding is needed because 5.3 - 5 is slightly below 0.3 and would truncate to 2. The
    // remainder turns a fraction that rounds up to 10, as in 5.96, into no decimals.
    const int decimals = int(std::lround((length - whole) * 10)) % 10;
    return whole + (decimals > 0 ? 1 + decimals : 0);
}

void TqdGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TqdGridColAttr *col = m_grid->CellColumn(index.column());
    if (!col || col->DataType == dttCheck)
        return QStyledItemDelegate::paint(painter, option, index);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &pal = option.palette;
    // One question for both colours, straight to the grid (not through the model's roles).
    TColor background = col->Color, foreground = col->FontColor;
    m_grid->CellColours(index.column(), index.row(), background, foreground);
    // Selection wins over the cell's own colours; an unselected cell with clNone gets no fill
    // here.
    if (selected)
        painter->fillRect(option.rect, pal.brush(QPalette::Highlight));
    else if (background != clNone)
        painter->fillRect(option.rect, BgrToColor(background));
    const QString text = m_grid->CellDisplay(index.column(), index.row());
    if (text.isEmpty())
        return;
    QColor pen = pal.color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (!selected && foreground != clNone)
        pen = BgrToColor(foreground);
    const QRect r = option.rect.adjusted(3, 0, -3, 0);
    const auto align = index.data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    painter->setPen(pen);
    painter->setFont(option.font);
    painter->drawText(r, int(align | Qt::TextSingleLine), text);
}

QLineEdit *TqdGridDelegate::LineEditOf(QWidget *editor) { return qobject_cast<QLineEdit *>(editor); }

QWidget *TqdGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const TqdGridColAttr *col = m_grid->CellColumn(index.column());
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("CellEditor"));
    edit->setAccessibleName(col ? col->Caption : QString());
    edit->setFrame(false);
    // The numbers are fixed when the editor opens, so its button and change reports keep naming
    // this cell even if the current cell moves.
    const int colNo = index.column() + 1, dataRow = index.row() + 1;
    edit->setProperty("tvCol", colNo);
    edit->setProperty("tvRow", dataRow);
    if (const int limit = col ? InputLength(col->DataType, col->Length) : 0; limit > 0)
        edit->setMaxLength(limit);
    if (col && col->ColKind == 0) {
        QAction *button = edit->addAction(cellButtonIcon(), QLineEdit::TrailingPosition);
        button->setObjectName(QStringLiteral("CellButton"));
        button->setText(col->Caption);
        connect(button, &QAction::triggered, edit, [this, colNo, dataRow] { m_grid->CellButtonClicked(colNo, dataRow); });
    }
    // textEdited comes from the user's typing and not from setText(), so filling the editor does
    // not start a row edit. It fires on every keystroke; the grid ignores the repeats while a row
    // edit runs.
    connect(edit, &QLineEdit::textEdited, edit, [this, edit, colNo, dataRow] {
        edit->setProperty(kChanged, true);
        m_grid->CellUserChanged(colNo, dataRow);
    });
    m_grid->CellEditorOpened(edit);
    return edit;
}

void TqdGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Once the user has typed, a refresh from the model must not overwrite the text.
    if (QLineEdit *edit = LineEditOf(editor); edit && !edit->property(kChanged).toBool()) {
        const QString text = index.data(Qt::EditRole).toString();
        // A stored value longer than the input length is shown whole, never cut.
        if (edit->maxLength() < text.size())
            edit->setMaxLength(int(text.size()));
        edit->setText(text);
    }
}

void TqdGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    QLineEdit *edit = LineEditOf(editor);
    // An editor that was opened but not typed in writes nothing, so looking at a cell does not
    // count as changing it.
    if (edit && edit->property(kChanged).toBool())
        model->setData(index, edit->text(), Qt::EditRole);
}

void TqdGridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                           const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

bool TqdGridDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        auto *edit = qobject_cast<QLineEdit *>(watched);
        const TqdGridColAttr *col = m_grid->CellColumn(m_grid->CellCurrentColumn());
        // Arrow and function keys usually carry no text and so skip the character test. Returning
        // true here eats the key before the line edit sees it.
        if (edit && col && !key->text().isEmpty() && !AcceptsChar(col->DataType, key->text().front()))
            return true;
        if (edit && (key->key() == Qt::Key_F1 || key->key() == Qt::Key_F2)) {
            m_grid->CellPopupKey(key->key() == Qt::Key_F1 ? QStringLiteral("F1") : QStringLiteral("F2"));
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
