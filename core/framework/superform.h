#pragma once
// Base class of every business screen. It gives all screens the same
// keyboard: function keys that run the screen's actions when the matching
// navigator button is usable, Enter and Up/Down that move between fields,
// and, for a form with Tag 0, a question before closing. The actions are
// virtual, so the navigator, the keys and screen code reach the same handler.
#include "core/framework/libtype.h"

#include <QPointer>
#include <QWidget>

class QKeyEvent;
class TqdNavigator;

class TSuperForm : public QWidget {
    Q_OBJECT
public:
    explicit TSuperForm(QWidget *parent = nullptr);

    // The screen's navigator (its CA). Its clicks go to CAClick; nil turns
    // the function keys off.
    TqdNavigator *Navigator() const { return m_navigator; }
    void SetNavigator(TqdNavigator *navigator);

    // Set by a handler that uses Enter itself: the next Enter, Up or Down is
    // left to the focused control. Every character key clears it again.
    bool SkipKeyMove() const { return m_skipKeyMove; }
    void SetSkipKeyMove(bool skip) { m_skipKeyMove = skip; }

    // 0 asks "종료하시겠습니까?" before closing; any other value closes at once.
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

    virtual void InitForm() {}
    virtual void DoFind() {}
    virtual void DoNew() {}
    virtual void DoSave() {}
    virtual void DoCancel() {}
    virtual void DoDelete() {}
    virtual void DoClose();
    virtual void DoPrint() {}
    // There is no help system; the help action does nothing.
    virtual void DoHelp() {}
    virtual void DoNick1() {}
    virtual void DoNick2() {}
    virtual void DoNick3() {}

    // The navigator's click: the action of the same name for each button. A
    // screen overrides it to run other code for a button, and its own buttons
    // call it after writing their usage row.
    virtual void CAClick(TqdNavigator *sender, TNickName button);

    // Windows built like screens (search popups, dialogs) run modally: the
    // form shows as an application-modal window until it closes, and answers
    // its modal result. Setting a non-zero result closes it; a close refused
    // (Tag 0 and not Yes) resets the result to 0 and the form stays.
    int ShowModal();
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result);

    // Key handling ahead of the focused control; true when the key is used up.
    bool PreviewKey(QWidget *target, QKeyEvent *e);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    bool functionKey(int key);
    bool moveKey(QWidget *target, int key);
    bool enterKey(QWidget *target, QKeyEvent *e);
    QWidget *nextTabStop(QWidget *from, bool forward) const;
    int tabOrder(QWidget *w) const;

    QPointer<TqdNavigator> m_navigator;
    bool m_skipKeyMove = false;
    int m_tag = 0;
    bool m_delivering = false;
    int m_modalResult = 0;
    class QEventLoop *m_modalLoop = nullptr;   // Enter handed to the control ahead of the form
};
