/*
 * Builds the window the grid tests share and drives the grid as a user would. GridForm wires
 * navigator, master area, key edit and grid area in its constructor but leaves the grid
 * uninitialised, so a test can still change gridAttr and add columns before it calls init(). After
 * that fill() writes rows straight into the grid's buffer, while typeInto() goes through a cell
 * editor that openEditor() finds by name. Cells count from 1 in typeInto() and from 0 in the
 * buffer.
 */
#pragma once
// A screen-like window for the grid tests: navigator, a master record area
// MR with a key edit, and the grid area DG (master MR) holding the grid.
#include "core/framework/attr.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

inline TqdGridColAttr gridCol(const char *field, const char *caption, std::uint8_t dataType = dttText,
                              std::uint8_t keyKind = 4)
{
    TqdGridColAttr c;
    c.FieldName = QString::fromLatin1(field);
    c.Caption = QString::fromUtf8(caption);
    c.DataType = dataType;
    c.KeyKind = keyKind;
    return c;
}

struct GridForm {
    // Declared first because the initialisers below take its address as parent; area must likewise
    // stand before grid.
    QWidget window;
    TqdNavigator *nav = new TqdNavigator(&window);
    TqdPanel *master = new TqdPanel(&window);
    TqdEdit *masterKey = nullptr;
    TqdPanel *area = new TqdPanel(&window);
    TqdGrid *grid = new TqdGrid(area);
    TqdAreaAttr masterAttr, areaAttr;
    TqdGridAttr gridAttr;
    TqdGridColAttrs cols;

    explicit GridForm(const QString &table = QStringLiteral("TQG1"), const QString &masterTable = QStringLiteral("TQGM"))
    {
        window.resize(800, 600);
        nav->setObjectName(QStringLiteral("CA"));
        master->setObjectName(QStringLiteral("MR"));
        master->setGeometry(0, 40, 800, 60);
        area->setObjectName(QStringLiteral("DG"));
        area->setGeometry(0, 100, 800, 480);
        grid->setObjectName(QStringLiteral("grd"));
        grid->setGeometry(0, 0, 800, 480);
        masterKey = new TqdEdit(master);
        masterKey->setObjectName(QStringLiteral("MSTCDE"));
        TqdEditAttr k;
        k.FieldName = QStringLiteral("MSTCDE");
        k.Caption = QStringLiteral("마스터");
        k.KeyKind = 0;
        masterKey->Init(&k);
        masterAttr.AreaMode = amMR;
        masterAttr.Navigator = nav;
        masterAttr.TableName = masterTable;
        master->Init(&masterAttr);
        areaAttr.AreaMode = amDG;
        areaAttr.Navigator = nav;
        areaAttr.TableName = table;
        areaAttr.ParentArea = master;
        area->Init(&areaAttr);
        gridAttr.ParentArea = area;
        gridAttr.GridType = gtEntry;
        gridAttr.EntryType = etInGrid;
    }
    void add(const TqdGridColAttr &c) { cols.Add(c); }
    bool init() { return grid->Init(&gridAttr, &cols); }
    void show()
    {
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }
    // Fills the buffer by hand, as screens do, and shows it.
    void fill(const QList<QVariantList> &rows)
    {
        grid->ClearRows();
        // After ClearRows the buffer still has one row, so row 0 is written directly and only
        // later rows are appended: three rows need two appends.
        for (int r = 0; r < rows.size(); ++r) {
            if (r > 0)
                grid->AppendBufferRow();
            for (int c = 0; c < rows[r].size(); ++c)
                grid->SetCell(rows[r][c], c, r);
        }
        grid->ShowBuffer();
    }
};

// The open cell editor (closed ones are deleted first).
inline QLineEdit *openEditor(TqdGrid *grid)
{
    // A closed editor waiting for its deferred delete would still be a child named CellEditor, and
    // findChild could return it instead of the open one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return grid->findChild<QLineEdit *>(QStringLiteral("CellEditor"));
}

// Types a text into a cell as the user does: editor, keys, Enter.
inline void typeInto(TqdGrid *grid, int colNo, int dataRow, const QString &text)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->setCurrentIndex(grid->model()->index(dataRow - 1, colNo - 1));
    grid->edit(grid->currentIndex());
    QLineEdit *editor = openEditor(grid);
    // Without an editor nothing is typed and nothing is reported; the caller notices only by its
    // own later checks.
    if (!editor)
        return;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegates commit on Return through a queued call, so the cell may hold the new
    // text only after the events have run.
    QCoreApplication::processEvents();
}
