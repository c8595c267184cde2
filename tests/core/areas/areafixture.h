/*
 * Gives the area and edit tests one-line helpers for text, number and date edits, plus a window
 * with a navigator and one record area. A helper parents its edit to the area and runs the edit's
 * Init at once. The area's own Init waits for AreaForm::init(), so a test can still add edits or
 * change attr before it.
 */
#pragma once
// A record area of a few edits of each kind, as a screen's form creation
// binds them, for the area and edit tests.
#include "core/framework/attr.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"

#include <QWidget>

// keyKind 0 makes a key field, 1 a detail's key field shared with its parent area; 3 leaves the
// column out of SELECT. saveKind 1 keeps it out of INSERT and UPDATE, 2 out of the area's own
// columns altogether.
inline TqdEdit *addText(QWidget *area, const char *field, const char *caption, int keyKind = 4, int saveKind = 0)
{
    auto *e = new TqdEdit(area);
    e->setObjectName(QString::fromLatin1(field));
    TqdEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = QString::fromUtf8(caption);
    a.KeyKind = std::uint8_t(keyKind);
    a.SaveKind = std::uint8_t(saveKind);
    e->Init(&a);
    return e;
}

inline TqdNumEdit *addNumber(QWidget *area, const char *field, const char *caption, bool required = false)
{
    auto *e = new TqdNumEdit(area);
    e->setObjectName(QString::fromLatin1(field));
    TqdNumEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = QString::fromUtf8(caption);
    a.Required = required;
    e->Init(&a);
    return e;
}

inline TqdCalEdit *addDate(QWidget *area, const char *field, const char *caption, bool required = false)
{
    auto *e = new TqdCalEdit(area);
    e->setObjectName(QString::fromLatin1(field));
    TqdCalEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = QString::fromUtf8(caption);
    a.Required = required;
    e->Init(&a);
    return e;
}

// A screen-like window: navigator and one record area on table `table`.
struct AreaForm {
    // Declared first because the initialisers of nav and panel take its address.
    QWidget window;
    TqdNavigator *nav = new TqdNavigator(&window);
    TqdPanel *panel = new TqdPanel(&window);
    TqdAreaAttr attr;

    explicit AreaForm(const QString &table, TAreaMode mode = amMR)
    {
        window.resize(600, 400);
        panel->setGeometry(0, 60, 600, 300);
        attr.AreaMode = mode;
        attr.Navigator = nav;
        attr.TableName = table;
    }
    bool init() { return panel->Init(&attr); }
};
