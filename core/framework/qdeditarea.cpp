#include "core/framework/qdeditarea.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

TqdEditArea *AsEditArea(QObject *object) { return dynamic_cast<TqdEditArea *>(object); }

TqdAreaClass AreaClassOf(const QObject *object)
{
    const TqdEditArea *area = object ? dynamic_cast<const TqdEditArea *>(object) : nullptr;
    if (!area || object->metaObject() != area->EditAreaMetaObject())
        return TqdAreaClass::None;
    return area->EditAreaClass();
}

QWidget *AreaOfDirectParent(QWidget *parent)
{
    if (!parent)
        return nullptr;
    if (AreaClassOf(parent) != TqdAreaClass::None)
        return parent;
    auto *box = parent->property(kScrollBoxOfContents).value<QObject *>();
    if (box && AreaClassOf(box) == TqdAreaClass::ScrollBox)
        return static_cast<QWidget *>(box);
    return nullptr;
}
