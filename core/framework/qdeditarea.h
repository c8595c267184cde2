#pragma once
// What an entry edit sees of the data area it belongs to. The areas (TqdPanel,
// TqdGroupBox, TqdScrollBox) hold their edits and implement this; the edits
// call back through it only, so the edit files do not depend on the areas.
#include "core/framework/libtype.h"

#include <QString>
#include <cstdint>

class QObject;
class QMetaObject;
class QWidget;
namespace Net {
class TRequest;
}

// The area class a control is exactly (subclasses do not count): the area
// an edit placed directly in it belongs to.
enum class TqdAreaClass : std::uint8_t { None, Panel, GroupBox, ScrollBox };

class TqdEditArea {
public:
    // Its class, and the meta-object a control must have exactly to count as it.
    virtual TqdAreaClass EditAreaClass() const = 0;
    virtual const QMetaObject *EditAreaMetaObject() const = 0;
    // True while the area empties its edits: they do not mark it meanwhile.
    virtual bool Clearing() const = 0;
    virtual void SetDirty(bool dirty) = 0;
    virtual TStateMode GetStateMode() = 0;
    virtual void SetStateMode(TStateMode state) = 0;
    // A key edit's text changed (record areas start editing); others ignore it.
    virtual bool KeyEdited(QWidget *edit) = 0;
    // The navigator's data source as a middleware connection, not connected
    // here; null without a navigator.
    virtual Net::TRequest *EditDataSource() const = 0;
    // The area's table code (its columns' widths limit the text edits).
    virtual QString EditAreaTable() const = 0;

protected:
    ~TqdEditArea() = default;
};

// The property by which a scroll box's contents widget names its box.
inline constexpr const char *kScrollBoxOfContents = "tqdScrollBox";

TqdEditArea *AsEditArea(QObject *object);
TqdAreaClass AreaClassOf(const QObject *object);
// The area an edit whose direct parent is `parent` belongs to, by exact class;
// null for any other container.
QWidget *AreaOfDirectParent(QWidget *parent);
