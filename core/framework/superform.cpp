#include "core/framework/superform.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdnavigator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Sees every key pressed in the application before the focused control and
// hands it to the nearest base form that holds that control, the way a form
// with key preview does. Only the first delivery counts: when the control
// ignores the key, Qt passes it on to the parents, which are not previewed
// again.
class KeyPreview : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto *target = static_cast<QWidget *>(watched);
        QWidget *window = target->window();
        if (target != (window->focusWidget() ? window->focusWidget() : window))
            return false;
        for (QWidget *w = target; w; w = w->parentWidget()) {
            if (auto *form = qobject_cast<TSuperForm *>(w))
                return form->PreviewKey(target, static_cast<QKeyEvent *>(e));
            if (w->isWindow())
                break;
        }
        return false;
    }
};

void installKeyPreview()
{
    static QPointer<KeyPreview> preview;
    if (preview || !qApp)
        return;
    preview = new KeyPreview(qApp);
    qApp->installEventFilter(preview);
}

// Grids, list and tree views, and the cell editors inside them (an editor's
// Enter and arrows belong to its grid).
bool isGrid(const QWidget *w)
{
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(w))
            return true;
        if (w->isWindow())
            return false;
    }
    return false;
}
bool isMemo(const QWidget *w)
{
    return qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

bool isTabStop(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible();
}

struct KeyAction {
    int key;
    TNickName button;
    void (TSuperForm::*action)();
};

// Print and Nick3 have no key.
const KeyAction kKeys[] = {
    {Qt::Key_F2, FindB, &TSuperForm::DoFind},
    {Qt::Key_F3, NewB, &TSuperForm::DoNew},
    {Qt::Key_F4, SaveB, &TSuperForm::DoSave},
    {Qt::Key_F5, DeleteB, &TSuperForm::DoDelete},
    {Qt::Key_F6, Nick1B, &TSuperForm::DoNick1},
    {Qt::Key_F7, Nick2B, &TSuperForm::DoNick2},
    {Qt::Key_F9, CloseB, &TSuperForm::DoClose},
    {Qt::Key_F10, HelpB, &TSuperForm::DoHelp},
    {Qt::Key_Escape, CancelB, &TSuperForm::DoCancel},
};

} // namespace

TSuperForm::TSuperForm(QWidget *parent) : QWidget(parent)
{
    installKeyPreview();
}

void TSuperForm::SetNavigator(TqdNavigator *navigator)
{
    if (m_navigator)
        disconnect(m_navigator, &TqdNavigator::OnClick, this, &TSuperForm::CAClick);
    m_navigator = navigator;
    if (navigator)
        connect(navigator, &TqdNavigator::OnClick, this, &TSuperForm::CAClick);
}

void TSuperForm::CAClick(TqdNavigator *, TNickName button)
{
    switch (button) {
    case FindB: DoFind(); break;
    case NewB: DoNew(); break;
    case SaveB: DoSave(); break;
    case CancelB: DoCancel(); break;
    case DeleteB: DoDelete(); break;
    case PrintB: DoPrint(); break;
    case Nick1B: DoNick1(); break;
    case Nick2B: DoNick2(); break;
    case Nick3B: DoNick3(); break;
    case CloseB: DoClose(); break;
    case HelpB: DoHelp(); break;
    }
}

void TSuperForm::DoClose()
{
    close();
}

bool TSuperForm::PreviewKey(QWidget *target, QKeyEvent *e)
{
    if (m_delivering)
        return false;
    const QPointer<TSuperForm> alive(this);
    // Key-down part: function keys (never used up) and the arrows.
    if (m_navigator) {
        functionKey(e->key());
        if (!alive)
            return false;
        if (moveKey(target, e->key()))
            return true;
    }
    // Character part: Enter moves on, and every character clears SkipKeyMove.
    if (e->text().isEmpty())
        return false;
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !m_skipKeyMove
        && !isGrid(target) && !isMemo(target))
        return enterKey(target, e);
    m_skipKeyMove = false;
    return false;
}

bool TSuperForm::functionKey(int key)
{
    const TButtonSet usable = m_navigator->GetEnableSet() & m_navigator->VisibleButtons();
    for (const KeyAction &k : kKeys)
        if (k.key == key) {
            if (usable & NickBit(k.button)) {
                (this->*k.action)();
                return true;
            }
            return false;
        }
    return false;
}

bool TSuperForm::moveKey(QWidget *target, int key)
{
    if ((key != Qt::Key_Down && key != Qt::Key_Up) || m_skipKeyMove || isGrid(target) || isMemo(target))
        return false;
    if (key == Qt::Key_Down || tabOrder(target) != 0)
        if (QWidget *next = nextTabStop(target, key == Qt::Key_Down))
            next->setFocus(key == Qt::Key_Down ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool TSuperForm::enterKey(QWidget *target, QKeyEvent *e)
{
    // The control sees the Enter first (a barcode edit acts on it and may set
    // SkipKeyMove); then the form moves on unless it was told not to.
    const QPointer<TSuperForm> alive(this);
    const QPointer<QWidget> control(target);
    m_delivering = true;
    QCoreApplication::sendEvent(target, e);
    if (!alive)
        return true;
    m_delivering = false;
    QWidget *from = window()->focusWidget();
    if (!from || !isAncestorOf(from))
        from = control;
    if (!m_skipKeyMove && from)
        if (QWidget *next = nextTabStop(from, true))
            next->setFocus(Qt::TabFocusReason);
    m_skipKeyMove = false;
    return true;
}

QWidget *TSuperForm::nextTabStop(QWidget *from, bool forward) const
{
    // The window's focus chain, kept to this form's own controls (wrapping
    // around at the form's ends).
    QWidget *w = from;
    for (int guard = 0; guard < 100000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (isAncestorOf(w) && isTabStop(w))
            return w;
    }
    return nullptr;
}

int TSuperForm::tabOrder(QWidget *w) const
{
    // The position among the focusable controls of the same parent, in tab
    // order: the first control of a panel has tab order 0.
    QWidget *parent = w->parentWidget();
    if (!parent)
        return 0;
    int order = 0;
    QWidget *start = parent;
    for (QWidget *c = start->nextInFocusChain(); c && c != start; c = c->nextInFocusChain()) {
        if (c == w)
            return order;
        if (c->parentWidget() == parent && (c->focusPolicy() & Qt::TabFocus))
            ++order;
    }
    return order;
}

int TSuperForm::ShowModal()
{
    m_modalResult = 0;
    if (!isWindow())
        setWindowFlag(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    m_modalLoop = &loop;
    const QPointer<TSuperForm> alive(this);
    loop.exec(QEventLoop::DialogExec);
    if (!alive)
        return mrCancel;
    m_modalLoop = nullptr;
    return m_modalResult;
}

void TSuperForm::SetModalResult(int result)
{
    m_modalResult = result;
    if (result != 0 && m_modalLoop)
        close();
}

void TSuperForm::closeEvent(QCloseEvent *e)
{
    try {
        if (m_tag == 0
            && ShowMsgDialog(QStringLiteral("종료하시겠습니까?"), mtConfirmation, mbYes | mbNo, this, windowTitle())
                   != mrYes) {
            m_modalResult = 0;
            e->ignore();
            return;
        }
        e->accept();
    } catch (...) {
        e->accept();
    }
    if (m_modalLoop) {
        // A modal window closed by its close box answers Cancel; its opener
        // reads it and then frees it.
        if (m_modalResult == 0)
            m_modalResult = mrCancel;
        m_modalLoop->quit();
        return;
    }
    setAttribute(Qt::WA_DeleteOnClose);
}
