#pragma once
// What a grid sees of the data areas around it: the area that holds it, its
// master area and its linked entry area. The areas implement this; the grid
// files call them through it only, so the grid does not depend on the areas.
#include "core/framework/libtype.h"

#include <QList>
#include <QObject>
#include <QString>

class QObject;
class QWidget;
class TqdBoundEdit;
class TqdNavigator;
namespace Net {
class TRequest;
}

class TqdGridHost {
public:
    virtual QWidget *AreaWidget() = 0;
    virtual TqdNavigator *GetNavigator() const = 0;
    virtual QString GetTableName() const = 0;
    virtual TAreaMode GetAreaMode() = 0;
    virtual TStateMode GetStateMode() = 0;
    // The master area, null when none.
    virtual TqdGridHost *MasterHost() const = 0;
    // The navigator's connection, connected; null when it cannot be had.
    virtual Net::TRequest *Connection() const = 0;
    virtual void SetRecordCount(int count) = 0;
    // The area's generated statement of a kind (2: its DELETE).
    virtual bool ExecuteKind(int kind) = 0;
    // The area's edits in declared order, and its key edits (built on first use).
    virtual QList<TqdBoundEdit *> Edits(bool withAttributeOnly = true) const = 0;
    virtual QList<TqdBoundEdit *> KeyEdits() = 0;
    // Builds the key edit list and the key field names now.
    virtual void BuildKeys() = 0;

protected:
    ~TqdGridHost() = default;
};

inline TqdGridHost *AsGridHost(QObject *object) { return dynamic_cast<TqdGridHost *>(object); }
