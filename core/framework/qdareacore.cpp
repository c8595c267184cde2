/*
 * Gives an area widget its data side: it tracks the widget's children, finds the bound edits among
 * them, builds statements from those edits and runs them over the navigator's connection.
 * ExecuteKind goes through BuildStatement to ExecSql, which hands a key test on to OpenSql; both
 * ask Connection for the server and turn standard exceptions into false or null. Area mode and
 * state are mirrored with the navigator, whose values win while there is one.
 */
#include "core/framework/qdareacore.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdboundedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"

#include <QApplication>
#include <QChildEvent>
#include <QWidget>

TqdAreaCore *AsDataArea(QObject *object) { return dynamic_cast<TqdAreaCore *>(object); }

// The position of a control among the focusable siblings of its parent, as
// the legacy tab order numbered them (0 first): the order of the focus chain.
int TabOrderOf(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent)
        return 0;
    int order = 0;
    QWidget *start = parent->window();
    QWidget *it = start;
    // Walks the window's focus chain but counts only siblings that take Tab: after a plain label
    // and two edits a control gets 2.
    do {
        it = it->nextInFocusChain();
        if (it == w)
            return order;
        if (it->parentWidget() == parent && (it->focusPolicy() & Qt::TabFocus))
            ++order;
    } while (it && it != start);
    return order;
}

// The area class's part is gone before the widget's children are: no entry
// may reach it meanwhile.
TqdAreaCore::~TqdAreaCore() { QObject::disconnect(m_entryWatch); }

void TqdAreaCore::SetAreaMode(TAreaMode mode)
{
    m_areaMode = mode;
    if (m_navigator)
        m_navigator->SetCurAreaMode(mode);
}

// Reading also refreshes the local copy, which is what answers when m_navigator is null.
TAreaMode TqdAreaCore::GetAreaMode()
{
    if (m_navigator)
        m_areaMode = m_navigator->GetCurAreaMode();
    return m_areaMode;
}

void TqdAreaCore::SetStateMode(TStateMode state)
{
    m_state = state;
    if (m_navigator)
        m_navigator->SetCurStateMode(state);
}

TStateMode TqdAreaCore::GetStateMode()
{
    if (m_navigator)
        m_state = m_navigator->GetCurStateMode();
    return m_state;
}

void TqdAreaCore::SetRecordCount(int count)
{
    m_recordCount = std::max(0, count);
    m_countLoaded = true;
}

void TqdAreaCore::SetDirty(bool dirty)
{
    m_dirty = dirty;
    if (OnDirtyChange)
        OnDirtyChange(AreaWidget(), dirty);
}

void TqdAreaCore::TrackChild(QChildEvent *event)
{
    if (event->added()) {
        for (const auto &c : std::as_const(m_children))
            if (c == event->child())
                return;
        // Kept as a bare QObject: when the added event arrives the child's constructor may still
        // be running, so its real type is looked up later, in Edits.
        m_children.append(event->child());
    } else if (event->removed()) {
        // Entries whose object has died have turned null and are dropped along with the removed
        // child.
        m_children.removeIf([&](const QPointer<QObject> &c) { return !c || c == event->child(); });
    }
}

// Answers the edits in the order they were added, which is also the field order BuildStatement
// passes on.
QList<TqdBoundEdit *> TqdAreaCore::Edits(bool withAttributeOnly) const
{
    QList<TqdBoundEdit *> out;
    for (const auto &c : m_children) {
        if (!c)
            continue;
        TqdBoundEdit *e = AsBoundEdit(c);
        if (e && (!withAttributeOnly || e->HasAttribute()))
            out.append(e);
    }
    return out;
}

TqdBoundEdit *TqdAreaCore::FindEditByField(const QString &name) const
{
    for (TqdBoundEdit *e : Edits())
        if (e->Binding().FieldName == name)
            return e;
    return nullptr;
}

void TqdAreaCore::BuildKeyEdits()
{
    m_keyEdits.Items.clear();
    for (TqdBoundEdit *e : Edits())
        if (e->Binding().KeyKind < 2)
            m_keyEdits.Items.push_back(e->EditWidget());
    // With no key edit found the flag stays false and the next GetKeyEdits searches again. Once
    // one is found the list is kept, and edits added later join it only when BuildKeyEdits runs
    // again.
    m_keysBuilt = !m_keyEdits.Items.empty();
}

void TqdAreaCore::BuildKeyFields()
{
    if (m_keyEdits.Items.empty())
        return;
    m_keyFields.clear();
    for (QObject *o : m_keyEdits.Items)
        if (TqdBoundEdit *e = AsBoundEdit(o))
            m_keyFields << e->Binding().FieldName;
}

TqdObjectList TqdAreaCore::GetKeyEdits()
{
    if (!m_keysBuilt)
        BuildKeyEdits();
    return m_keyEdits;
}

QStringList TqdAreaCore::GetKeyFields()
{
    if (!m_keysBuilt)
        BuildKeyEdits();
    BuildKeyFields();
    return m_keyFields;
}

QList<TqdBoundEdit *> TqdAreaCore::KeyEdits()
{
    QList<TqdBoundEdit *> out;
    for (QObject *o : GetKeyEdits().Items)
        if (TqdBoundEdit *e = AsBoundEdit(o))
            out.append(e);
    return out;
}

TqdStatement TqdAreaCore::BuildStatement(int kind) const
{
    QList<TqdStatementField> fields;
    for (TqdBoundEdit *e : Edits()) {
        TqdStatementField f{e, {}};
        if (auto *pop = dynamic_cast<TqdPopEdit *>(e); pop && pop->GetAttribute()) {
            const TqdPopEditAttr *a = pop->GetAttribute();
            f.Join.TableCode = a->TableCode;
            f.Join.CodeField = a->CodeField;
            f.Join.CodeKind = a->CodeKind;
            // The name field is passed on only if the linked name edit has an attribute; otherwise
            // NameField stays empty.
            if (TqdBoundEdit *name = AsBoundEdit(a->NameEdit); name && name->HasAttribute())
                f.Join.NameField = name->Binding().FieldName;
        }
        fields.append(f);
    }
    return BuildAreaStatement(kind, m_tableName, fields, StatementStyle());
}

Net::TRequest *TqdAreaCore::EditDataSource() const
{
    return m_navigator ? qobject_cast<Net::TRequest *>(m_navigator->DataSource()) : nullptr;
}

// Connects on demand. Null covers a missing navigator, a data source of another type and a failed
// connect, and ExecSql and OpenSql treat it as failure.
Net::TRequest *TqdAreaCore::Connection() const
{
    if (!m_navigator)
        return nullptr;
    auto *conn = qobject_cast<Net::TRequest *>(m_navigator->DataSource());
    if (!conn)
        return nullptr;
    try {
        if (!conn->Connected())
            conn->Connect();
    } catch (const std::exception &) {
        return nullptr;
    }
    return conn;
}

bool TqdAreaCore::ExecSql(const TqdStatement &statement, int kind)
{
    // For a key test true means that the query found rows; the kinds from skInsert to skDelete
    // report whether the statement ran. Kinds outside that range answer true with nothing sent.
    if (kind == skKeyTest) {
        auto q = OpenSql(statement, kind);
        return q && q->RecordCount() > 0;
    }
    if (kind < skInsert || kind > skDelete)
        return true;
    Net::TRequest *conn = Connection();
    if (!conn)
        return false;
    try {
        Net::TQueryMan q(conn);
        statement.ApplyTo(q);
        q.ExecSQL();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// The caller owns the returned query, which is already open; null stands for another kind, no
// connection or a standard exception.
std::unique_ptr<Net::TQueryMan> TqdAreaCore::OpenSql(const TqdStatement &statement, int kind)
{
    if (kind != skSelect && kind != skKeyTest)
        return nullptr;
    Net::TRequest *conn = Connection();
    if (!conn)
        return nullptr;
    try {
        auto q = std::make_unique<Net::TQueryMan>(conn);
        statement.ApplyTo(*q);
        q->Open();
        return q;
    } catch (const std::exception &) {
        return nullptr;
    }
}

std::unique_ptr<Net::TQueryMan> TqdAreaCore::OpenKindSql(int kind)
{
    if (kind != skSelect && kind != skKeyTest)
        return nullptr;
    return OpenSql(BuildStatement(kind), kind);
}

void TqdAreaCore::ShowDuplicateMessage()
{
    ShowMsgDialog(QStringLiteral("이미 입력된 데이타가 존재합니다..."), mtWarning, mbOK, AreaWidget()->window(),
                  QStringLiteral("중복체크"));
}

bool TqdAreaCore::ExecuteKind(int kind)
{
    // The record count moves only after the statement has succeeded, and a delete never takes it
    // below 0.
    switch (kind) {
    case skInsert:
        if (!ExecSql(BuildStatement(kind), kind))
            return false;
        ++m_recordCount;
        return true;
    case skUpdate:
        return ExecSql(BuildStatement(kind), kind);
    case skDelete:
        if (!ExecSql(BuildStatement(kind), kind))
            return false;
        m_recordCount = std::max(0, m_recordCount - 1);
        return true;
    case skKeyTest:
        if (!ExecSql(BuildStatement(kind), kind))
            return false;
        // True here means that a duplicate was found and reported, so it is no go-ahead for an
        // insert.
        ShowDuplicateMessage();
        return true;
    default:
        return true;
    }
}

void TqdAreaCore::ClearValues()
{
    // The flag is up just while the loop runs, so changes caused by ClearValue can be told from
    // others.
    m_clearing = true;
    for (TqdBoundEdit *e : Edits(false))
        e->ClearValue();
    m_clearing = false;
}

void TqdAreaCore::SaveValues()
{
    for (TqdBoundEdit *e : Edits(false))
        e->SaveValue();
}

void TqdAreaCore::FindFirstKeyEdit()
{
    int best = 0;
    QWidget *choice = nullptr;
    for (QObject *o : GetKeyEdits().Items) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            continue;
        const int order = TabOrderOf(w);
        if (order <= best) {
            choice = w;
            best = order;
        }
    }
    m_firstKeyEdit = choice;
}

QWidget *TqdAreaCore::GetFirstKeyEdit()
{
    // Searched anew on each call, since the focus chain can change while the key list stays
    // cached.
    FindFirstKeyEdit();
    return m_firstKeyEdit;
}

void TqdAreaCore::WatchEntry(const std::function<void()> &entered)
{
    QWidget *area = AreaWidget();
    // Calls entered when focus reaches a control inside from outside or from no widget at all.
    // Moving between two controls of the area does not count, nor does focus on the area widget
    // itself.
    const auto watch = [area, entered](QWidget *old, QWidget *now) {
        if (now && area->isAncestorOf(now) && !(old && (old == area || area->isAncestorOf(old))))
            entered();
    };
    // With area as context Qt drops the connection when the widget dies; m_entryWatch lets the
    // destructor cut it sooner.
    m_entryWatch = QObject::connect(qApp, &QApplication::focusChanged, area, watch);
}
