#include "screens/status/searchcontrols.h"

#include "core/framework/attr.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>

namespace StatusBoard {

TqdCalEdit *SearchDateEdit(QWidget *area, const char *name, const char *field, const QString &caption)
{
    TqdCalEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = caption;
    a.DataType = dttText;
    a.Length = 8.0;
    a.Validate = false;
    a.ParentArea = area;
    auto *e = Named(new TqdCalEdit(area), name, caption);
    if (!e->Init(&a))
        qApp->exit(1);
    return e;
}

TqdEdit *SearchTextEdit(QWidget *area, const char *name, const char *field, const QString &caption)
{
    auto *e = Named(new TqdEdit(area), name, caption);
    if (!InitTextEdit(e, QString::fromLatin1(field), caption))
        qApp->exit(1);
    return e;
}

TqdNumEdit *SearchCounter(QWidget *area, const char *name, const QString &caption)
{
    TqdNumEditAttr a;
    a.FieldName = QString::fromLatin1(name);
    a.Caption = caption;
    a.SaveKind = 2;
    a.ParentArea = area;
    auto *e = Named(new TqdNumEdit(area), name, caption);
    e->SetMax(1e15);
    e->SetDigFormatStyle(4);
    e->SetFormatStr(QStringLiteral("%12.0n"));
    e->setReadOnly(true);
    if (!e->Init(&a))
        qApp->exit(1);
    return e;
}

} // namespace StatusBoard
