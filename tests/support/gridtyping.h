#pragma once
// Typing into a screen as a person would: the screen shown and active, text
// typed key by key (Hangul as text events), a grid cell edited through its
// cell editor and left with Enter.
#include "core/framework/qdgrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

namespace GridTyping {

inline bool showActive(QWidget &screen)
{
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        return false;
    screen.activateWindow();
    return QTest::qWaitForWindowActive(&screen);
}

inline void typeText(QWidget *edit, const QString &text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClicks(edit, QString(ch));
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &press);
        QApplication::sendEvent(edit, &release);
    }
}

// Types the text over the cell (data row and column 1-based) and commits it.
inline void typeCell(TqdGrid *grid, int colNo, int dataRow, const QString &text)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid->setCurrentIndex(grid->model()->index(dataRow - 1, colNo - 1));
    grid->edit(grid->currentIndex());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("CellEditor"));
    if (!editor)
        return;
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

inline void typeCell(TqdGrid *grid, const char *field, int dataRow, const QString &text)
{
    typeCell(grid, grid->ColIndexByName(QString::fromLatin1(field)) + 1, dataRow, text);
}

} // namespace GridTyping
