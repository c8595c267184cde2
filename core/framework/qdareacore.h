#pragma once
// What the three data-area classes (TqdPanel, TqdGroupBox, TqdScrollBox)
// share: the navigator they mirror their state and area code into, the table
// of their statements, their edits in declared order, the key list, the row
// count, the dirty flag, and clearing, saving and restoring the edits' values.
// The area implements what its edits (TqdEditArea) and its grids
// (TqdGridHost) see of it: they call back through those alone.
#include "core/framework/areastatements.h"
#include "core/framework/attr.h"
#include "core/framework/libtype.h"
#include "core/framework/qdeditarea.h"
#include "core/framework/qdgridhost.h"
#include "core/framework/qdnavigator.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QChildEvent;
class QWidget;
class TqdBoundEdit;

namespace Net {
class TQueryMan;
class TRequest;
}

using TDirtyEvent = std::function<void(QObject *sender, bool dirty)>;

class TqdAreaCore : public TqdEditArea, public TqdGridHost {
public:
    virtual ~TqdAreaCore();
    QWidget *AreaWidget() override = 0;
    const QWidget *AreaWidget() const { return const_cast<TqdAreaCore *>(this)->AreaWidget(); }

    TqdNavigator *GetNavigator() const override { return m_navigator; }
    void SetNavigator(TqdNavigator *navigator) { m_navigator = navigator; }
    QString GetTableName() const override { return m_tableName; }
    void SetTableName(const QString &name) { m_tableName = name; }
    // The master area (null for a scroll box).
    virtual TqdAreaCore *GetParentArea() const { return m_parentArea; }
    TqdGridHost *MasterHost() const override { return GetParentArea(); }
    void BuildKeys() override
    {
        GetKeyEdits();
        GetKeyFields();
    }
    // Only a record area (TqdPanel) acts on a key edit's change.
    bool KeyEdited(QWidget *) override { return false; }
    Net::TRequest *EditDataSource() const override;
    QString EditAreaTable() const override { return m_tableName; }
    // The last area that named this one as its master.
    TqdAreaCore *GetChildArea() const { return m_childArea; }
    void SetChildArea(TqdAreaCore *area) { m_childArea = area; }

    // Stored, and written into the navigator when there is one.
    void SetAreaMode(TAreaMode mode);
    // Refreshed from the navigator first when there is one.
    TAreaMode GetAreaMode() override;
    void SetStateMode(TStateMode state) override;
    TStateMode GetStateMode() override;

    // Rows loaded by the last find (or set by a grid), plus inserts, minus
    // deletes; never below 0.
    int RecordCount() const { return m_recordCount; }
    void SetRecordCount(int count) override;
    // True once a load (or a grid) has set the count.
    bool RecordCountLoaded() const { return m_countLoaded; }

    bool Dirty() const { return m_dirty; }
    // Stores the flag and reports it to OnDirtyChange, changed or not.
    void SetDirty(bool dirty) override;
    TDirtyEvent OnDirtyChange;
    // True while ClearValues runs: the edits do not mark the area meanwhile.
    bool Clearing() const override { return m_clearing; }

    // The area's edits: its direct child edits in the order they were placed
    // in the area (not the stacking order); with attribute only, or all.
    QList<TqdBoundEdit *> Edits(bool withAttributeOnly = true) const override;
    TqdBoundEdit *FindEditByField(const QString &name) const;

    // Key edits (KeyKind 0 or 1) in declared order; built on first use.
    TqdObjectList GetKeyEdits();
    void SetKeyEdits(const TqdObjectList &list) { m_keyEdits = list; m_keysBuilt = true; }
    // Builds the key list when needed, then always the field names again.
    QStringList GetKeyFields();
    void SetKeyFields(const QStringList &fields) { m_keyFields = fields; }
    QList<TqdBoundEdit *> KeyEdits() override;
    // The key edit of tab order 0 that takes the focus after a cascading
    // delete (the last such in the key list); searched again on every call.
    QWidget *GetFirstKeyEdit();
    void SetFirstKeyEdit(QWidget *edit) { m_firstKeyEdit = edit; }
    // The master's key edits and field names, copied when bound.
    const TqdObjectList &ParentKeyEdits() const { return m_parentKeyEdits; }
    const QStringList &ParentKeyFields() const { return m_parentKeyFields; }
    void SetParentKeyEdits(const TqdObjectList &list) { m_parentKeyEdits = list; }
    void SetParentKeyFields(const QStringList &fields) { m_parentKeyFields = fields; }

    // Statements of the area's row (kinds skInsert .. skKeyTest).
    TqdStatement BuildStatement(int kind) const;
    // The rendered text of BuildStatement (for logs); empty for other kinds.
    QString BuildSql(int kind) const { return BuildStatement(kind).Rendered(); }
    // Kinds 0-2 execute; kind 4 answers whether a row came back; kind 3 and
    // others do nothing and answer true. Failures answer false, no message.
    bool ExecSql(const TqdStatement &statement, int kind);
    // Kinds 3 and 4: the open dataset, the caller's; null otherwise or on failure.
    std::unique_ptr<Net::TQueryMan> OpenSql(const TqdStatement &statement, int kind);
    std::unique_ptr<Net::TQueryMan> OpenKindSql(int kind);
    // Builds and runs one statement: 0 insert (count + 1), 1 update, 2 delete
    // (count - 1), 4 key test with the duplicate message (true when a row
    // exists). Kind 3 and others answer true.
    bool ExecuteKind(int kind) override;

    // Every child edit emptied (those without attribute too).
    virtual void ClearValues();
    void SaveValues();
    // The connection of the navigator, connected when it is not; null when
    // the area has no navigator or the connection cannot be made.
    Net::TRequest *Connection() const override;

    // The duplicate message of the insert key test (owner: the area's form).
    void ShowDuplicateMessage();

protected:
    // Kept in step with the widget's children by the area classes.
    void TrackChild(QChildEvent *event);
    // Where the area's edits live (the scroll box's contents widget).
    virtual QWidget *EditHolder() { return AreaWidget(); }
    void SetParentAreaCore(TqdAreaCore *parent) { m_parentArea = parent; }
    virtual TqdStatementStyle StatementStyle() const { return {}; }
    void BuildKeyEdits();
    void BuildKeyFields();
    void FindFirstKeyEdit();
    // Runs `entered` whenever the focus moves into the area from outside it.
    void WatchEntry(const std::function<void()> &entered);

    bool m_clearing = false;
    int m_recordCount = 0;
    bool m_countLoaded = false;
    TAreaMode m_areaMode = amSA;
    TStateMode m_state = smBrowse;

private:
    QPointer<TqdNavigator> m_navigator;
    QString m_tableName;
    TqdAreaCore *m_parentArea = nullptr;
    TqdAreaCore *m_childArea = nullptr;
    QList<QPointer<QObject>> m_children;   // declared order
    TqdObjectList m_keyEdits;
    bool m_keysBuilt = false;
    QStringList m_keyFields;
    QPointer<QWidget> m_firstKeyEdit;
    QMetaObject::Connection m_entryWatch;
    TqdObjectList m_parentKeyEdits;
    QStringList m_parentKeyFields;
    bool m_dirty = false;
};

// The data area of a widget (TqdPanel, TqdGroupBox, TqdScrollBox), or null.
TqdAreaCore *AsDataArea(QObject *object);
// A control's position (0 first) in the tab order among its siblings.
int TabOrderOf(QWidget *w);
