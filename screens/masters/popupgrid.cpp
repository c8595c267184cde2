/*
 * Mirrors a query's rows in a grid and keeps the query's record number on the focused row.
 * OpenDataSet runs the statement and calls Reload, which copies the texts; from then on focus
 * changes drive setRecNo. The grid only borrows the dataset, which its popup owns.
 */
#include "screens/masters/popupgrid.h"

#include "core/util/colors.h"
#include "platform/net/queryman.h"
#include "screens/masters/mastersupport.h"
#include "core/lookup/editpopup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTableView>

namespace {
constexpr TColor kCurrentRowColour = 15181447;
}

TPopupGrid::TPopupGrid(QWidget *parent, Net::TQueryMan *dataSet) : Grid::View(parent), m_dataSet(dataSet)
{
    setObjectName(QStringLiteral("tsDBGrid1"));
    setAccessibleName(objectName());
    // Key presses arrive at the inner table view, not at this widget, so they are caught there.
    tableView()->installEventFilter(this);
    model()->setCellStyleHook([this](int record, int, Grid::CellStyle &style) {
        if (record == focusedRecord()) {
            style.background = BgrToColor(kCurrentRowColour);
            style.foreground = Qt::white;
        }
    });
    connect(this, &Grid::View::focusedRecordChanged, this, [this](int record, int) {
        // A negative record means no row has the focus; the dataset then keeps its position.
        if (record >= 0)
            m_dataSet->setRecNo(record);
        // The style hook colours a whole row from focusedRecord(), so both the row left and the
        // row entered need repainting.
        tableView()->viewport()->update();
    });
    connect(this, &Grid::View::cellDoubleClicked, this, [this](int, int) { emit Chosen(); });
}

void TPopupGrid::AddColumn(const QString &field, const QString &caption, int width)
{
    addColumn({.name = field, .caption = caption, .width = width});
}

void TPopupGrid::Reload()
{
    Grid::Model *m = model();
    m->beginUpdate();
    m->clear();
    const int rows = m_dataSet->RecordCount();
    m->setRecordCount(rows);
    for (int c = 0; c < m->columns(); ++c) {
        const Net::TField *field = m_dataSet->FindField(m->column(c).name);
        // A column without a matching field stays empty.
        if (!field)
            continue;
        for (int r = 0; r < rows; ++r)
            m->setText(r, c, m_dataSet->Data().text(r, field->Index()));
    }
    m->endUpdate();
    // Put on the first row explicitly, so the dataset's position does not depend on a focus signal
    // that may not come when row 0 already had the focus.
    m_dataSet->First();
    if (rows > 0)
        setFocusedRecord(0);
}

bool TPopupGrid::OpenDataSet(QWidget *owner)
{
    bool opened = true;
    try {
        m_dataSet->Open();
    } catch (const std::exception &e) {
        // Closing first lets Reload clear the rows of the previous search before the error box
        // appears.
        m_dataSet->Close();
        Reload();
        ShowProgramError(owner, e);
        opened = false;
    }
    if (opened)
        Reload();
    return opened;
}

bool TPopupGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tableView() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit Chosen();
            // Returning true consumes the key, so the table view does not act on it as well.
            return true;
        }
        if (key == Qt::Key_Escape) {
            emit Cancelled();
            return true;
        }
    }
    return Grid::View::eventFilter(watched, event);
}

void PlacePopup(QWidget *popup, QPoint topLeft)
{
    const QScreen *screen = QGuiApplication::screenAt(topLeft);
    // screenAt gives null for a point outside every screen.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize size = popup->frameGeometry().size();
    if (screen) {
        const QRect area = screen->geometry();
        if (topLeft.x() + size.width() > area.width())
            topLeft.setX(area.width() - size.width());
        if (topLeft.y() + size.height() > area.height())
            topLeft.setY(area.height() - size.height());
    }
    popup->move(topLeft);
}
