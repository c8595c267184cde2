#pragma once
// TfLM0002, the main window of Talvorin: the menu tree on the left, the
// screens in tabs of the page control pc1 on the right (the program list
// while no tab is open), the status bar, the idle lock, and the start-up road
// that runs when the window is first shown (startup.cpp).
#include "core/shell/nodedata.h"

#include <QLabel>
#include <QMainWindow>
#include <QStringList>

class QTabWidget;
class QToolButton;
class QSplitter;
class TfKDM;
class TMenuTree;
class TProgramList;
class TbizTimer;

class TfLM0002 : public QMainWindow {
    Q_OBJECT
public:
    // args: the command line without the program name.
    TfLM0002(TfKDM *dm, const QStringList &args, QWidget *parent = nullptr);
    ~TfLM0002() override;

    // The start-up road; answers false when the program is to end (the
    // window is closed then).
    bool FormShow();
    bool BuildMenuTree();
    void SaveMyMenu();
    void OpenProgram(const QString &className, TNodeData *node);
    void OpenProgramByClass(const QString &className, const QString &code, const QString &caption);
    // Puts a screen a screen created itself into a new active tab: caption,
    // hint the class name of the window shown in it.
    void AddScreenTab(QWidget *form, const QString &caption, const QString &hint);
    // The open screen window whose form name begins with the given text,
    // looked for from the last tab to the first.
    QWidget *FindChildWindow(const QString &formName) const;
    // The index of the tab whose hint is the given text, -1 when none.
    int FindTabByHint(const QString &hint) const { return tabOfHint(hint); }

    QTabWidget *pc1() const { return m_pc1; }
    TMenuTree *menuTree() const { return m_tree; }
    TProgramList *programList() const { return m_list; }
    TbizTimer *idleTimer() const { return m_idle; }
    int tabCount() const { return m_tabCount; }
    QLabel *statusPanel(int i) const { return m_panels.value(i); }
    // The status text (one blank, then the text) in the second panel and
    // the wait indicator on or off, painted at once (ShowStatusMsg).
    Q_INVOKABLE void ShowStatus(const QString &text, bool waiting);
    QWidget *waitIndicator() const { return m_wait; }
    // Idle check, every second: locks the screen after the idle threshold.
    void wf_BizTimer();
    // Whether the start-up road ended the program.
    bool ended() const { return m_ended; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *addTab(const QString &caption, const QString &hint);
    void embed(QWidget *page, QWidget *form);
    void closeTab(int index);
    void tabChanged(int index);
    int tabOfHint(const QString &hint) const;
    void updateListVisibility();
    void setMenuPanelVisible(bool visible);
    void logOpening(const QString &caption);
    void endProgram();
    void watchMainConnection();

    // start-up road (startup.cpp)
    bool ConnectServer();
    bool LoadLoginUser();
    bool RoadSteps();
    void FillStatusBar();
    void OpenStartScreens();
    void ShowStartupWindows();
    void SaveStartOrder();
    // Redeems the launcher's token: the main connection then runs as its user.
    bool RedeemHandoff();
    // Overwrites the used token so that a second start needs the launcher.
    bool CheckHandoff();

    TfKDM *m_dm;
    QStringList m_args;
    QTabWidget *m_pc1 = nullptr;
    TMenuTree *m_tree = nullptr;
    TProgramList *m_list = nullptr;
    QWidget *m_menuPanel = nullptr;
    QToolButton *m_showMenu = nullptr;
    QSplitter *m_splitter = nullptr;
    QList<QLabel *> m_panels;
    QWidget *m_wait = nullptr;
    TbizTimer *m_idle = nullptr;
    QWidget *m_splash = nullptr;
    int m_tabCount = 0;
    bool m_shown = false;
    bool m_ended = false;
    bool m_handoffRefused = false; // the start ended at the hand-off's own message
    bool m_locking = false;
    bool m_reconnecting = false;
    bool m_destroying = false;

    // kept from the road
    QString m_junchk, m_prngbn, m_hashcode, m_version, m_updateVer, m_lastMsg, m_bgnord;
};
