/*
 * Builds the main window and manages the screens in its tabs. A request from the menu tree or the
 * program list goes to OpenProgram, which brings an open screen forward or creates one; addTab
 * makes the page and embed puts the form into it. A tab's tooltip holds the class name and serves
 * as its search key. Tabs go by two paths, closeTab and the destroyed signal of a screen that
 * closes itself, and both update m_tabCount and the list's visibility. The start-up road waits for
 * the first show event, after the constructor has set up widgets, idle timer and connection watch.
 */
#include "core/shell/lm0002.h"

#include "core/shell/biztimer.h"
#include "core/data/session.h"
#include "core/shell/menutree.h"
#include "core/shell/placeholders.h"
#include "core/util/general.h"
#include "core/shell/programlist.h"
#include "core/shell/screenregistry.h"
#include "core/shell/shellio.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMenuPanelWidth = 223;

// Screens that keep the menu caption they were opened with.
bool takesMenuCaption(const QString &className)
{
    static const QStringList classes = {"TfBB5102", "TfLI5135", "TfBE1118", "TfLR5143", "TfLI5335"};
    // Eight characters are compared, so a longer name such as TfBB5102A also matches TfBB5102.
    return classes.contains(className.left(8));
}

QLabel *makeSplash()
{
    auto *splash = new QLabel(QStringLiteral("    프로그램 로딩중 입니다."));
    splash->setObjectName(QStringLiteral("fLoading"));
    splash->setAccessibleName(splash->text());
    splash->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setMinimumSize(320, 80);
    splash->setAlignment(Qt::AlignCenter);
    return splash;
}

} // namespace

TfLM0002::TfLM0002(TfKDM *dm, const QStringList &args, QWidget *parent)
    : QMainWindow(parent), m_dm(dm), m_args(args)
{
    setObjectName(QStringLiteral("fLM0002"));
    setWindowTitle(QStringLiteral("설치중량배송정보 솔루션!"));
    setAccessibleName(windowTitle());

    // FormCreate: top-left corner, the small size on small screens
    move(0, 0);
    if (QScreen *screen = QGuiApplication::primaryScreen(); screen && screen->size().width() <= 800)
        resize(800, 576);
    else
        resize(1280, 860);

    m_splitter = new QSplitter(this);
    m_splitter->setObjectName(QStringLiteral("Splitter1"));
    m_menuPanel = new QWidget(m_splitter);
    m_menuPanel->setObjectName(QStringLiteral("MenuPanel"));
    auto *menuLayout = new QVBoxLayout(m_menuPanel);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    auto *hide = new QToolButton(m_menuPanel);
    hide->setObjectName(QStringLiteral("HideMenu"));
    hide->setToolTip(QStringLiteral("메뉴 감추기"));
    hide->setAccessibleName(hide->toolTip());
    hide->setArrowType(Qt::LeftArrow);
    connect(hide, &QToolButton::clicked, this, [this] { setMenuPanelVisible(false); });
    menuLayout->addWidget(hide, 0, Qt::AlignRight);
    m_tree = new TMenuTree(m_menuPanel);
    menuLayout->addWidget(m_tree);

    auto *right = new QWidget(m_splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_showMenu = new QToolButton(right);
    m_showMenu->setObjectName(QStringLiteral("ShowMenu"));
    m_showMenu->setToolTip(QStringLiteral("메뉴 보이기"));
    m_showMenu->setAccessibleName(m_showMenu->toolTip());
    m_showMenu->setArrowType(Qt::RightArrow);
    // Hidden while the menu panel is open; setMenuPanelVisible shows one of the two and hides the
    // other.
    m_showMenu->hide();
    connect(m_showMenu, &QToolButton::clicked, this, [this] { setMenuPanelVisible(true); });
    rightLayout->addWidget(m_showMenu, 0, Qt::AlignLeft);
    m_pc1 = new QTabWidget(right);
    m_pc1->setObjectName(QStringLiteral("pc1"));
    m_pc1->setAccessibleName(QStringLiteral("pc1"));
    m_pc1->setTabsClosable(true);
    m_pc1->setMovable(true);
    rightLayout->addWidget(m_pc1);
    m_list = new TProgramList(m_tree, right);
    rightLayout->addWidget(m_list);
    m_splitter->addWidget(m_menuPanel);
    m_splitter->addWidget(right);
    m_splitter->setSizes({kMenuPanelWidth, width() - kMenuPanelWidth});
    setCentralWidget(m_splitter);

    for (int i = 0; i < 5; ++i) {
        auto *panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setAccessibleName(panel->objectName());
        // Only the fourth panel, index 3, stretches; ShowStatus writes to index 1, which is named
        // StatusPanel2.
        statusBar()->addWidget(panel, i == 3 ? 1 : 0);
        m_panels.append(panel);
    }
    auto *wait = new QProgressBar(this);
    wait->setObjectName(QStringLiteral("WaitIndicator"));
    wait->setAccessibleName(wait->objectName());
    wait->setRange(0, 0);   // busy, no figure
    wait->setTextVisible(false);
    wait->setFixedWidth(80);
    wait->hide();
    statusBar()->addPermanentWidget(wait);
    m_wait = wait;

    connect(m_pc1, &QTabWidget::tabCloseRequested, this, &TfLM0002::closeTab);
    connect(m_pc1, &QTabWidget::currentChanged, this, &TfLM0002::tabChanged);
    connect(m_tree, &TMenuTree::openRequested, this,
            [this](TNodeData *d) { OpenProgram(Shell::screenClassFor(d->PROIDD), d); });
    connect(m_list, &TProgramList::openRequested, this,
            [this](TNodeData *d) { OpenProgram(Shell::screenClassFor(d->PROIDD), d); });
    connect(m_tree, &TMenuTree::ownMenuChanged, this, &TfLM0002::SaveMyMenu);
    connect(m_tree, &TMenuTree::message, this, [this](const QString &text) { Shell::sayInfo(this, text); });
    // No tab exists yet, so the window starts with the program list instead of the page control.
    updateListVisibility();

    m_splash = makeSplash();
    m_splash->show();
    QCoreApplication::processEvents(); // let the splash paint

    m_idle = new TbizTimer(this);
    connect(m_idle, &QTimer::timeout, this, &TfLM0002::wf_BizTimer);
    m_idle->start();
    watchMainConnection();
    Shell::registerStartScreenPlaceholders();
}

TfLM0002::~TfLM0002()
{
    m_destroying = true; // the screens going with the window take no tabs with them
    // The splash has no parent, so Qt does not delete it with the window.
    delete m_splash;
}

void TfLM0002::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Show events can come again after the window was hidden; the start-up road must run once.
    if (!m_shown) {
        m_shown = true;
        // after the window has painted: the road shows messages and may end the program
        QTimer::singleShot(0, this, [this] { FormShow(); });
    }
}

void TfLM0002::closeEvent(QCloseEvent *event)
{
    Shell::closeMainConnection(m_dm);
    QMainWindow::closeEvent(event);
    QCoreApplication::quit(); // the modeless start-up windows do not keep the program alive
}

void TfLM0002::endProgram()
{
    // Set first, so ended() is already true while the window closes. close() then leads to
    // closeEvent, which drops the main connection and quits.
    m_ended = true;
    if (m_splash)
        m_splash->hide();
    close();
}

void TfLM0002::setMenuPanelVisible(bool visible)
{
    m_menuPanel->setVisible(visible);
    m_showMenu->setVisible(!visible);
    // Restores the fixed menu width; qMax keeps the right side from a zero or negative size in a
    // window narrower than the menu.
    if (visible)
        m_splitter->setSizes({kMenuPanelWidth, qMax(1, width() - kMenuPanelWidth)});
}

void TfLM0002::SaveMyMenu()
{
    Shell::writeOwnMenu(m_tree->ownMenuValues());
}

// --- tabs -------------------------------------------------------------------

int TfLM0002::tabOfHint(const QString &hint) const
{
    for (int i = 0; i < m_pc1->count(); ++i)
        if (m_pc1->tabToolTip(i) == hint)
            return i;
    return -1;
}

// Appends an empty page and makes it current. The page gets its layout here because embed adds the
// form through page->layout().
QWidget *TfLM0002::addTab(const QString &caption, const QString &hint)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet_") + hint);
    page->setAccessibleName(caption);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    const int index = m_pc1->addTab(page, caption);
    m_pc1->setTabToolTip(index, hint);
    ++m_tabCount;
    m_pc1->setCurrentIndex(index);
    updateListVisibility();
    return page;
}

void TfLM0002::embed(QWidget *page, QWidget *form)
{
    // the screen forms are child windows of the main window, shown maximised in their tab
    form->setParent(page, Qt::Widget);
    // With this attribute an accepted close() deletes the form, which emits destroyed and so
    // reaches the handler below.
    form->setAttribute(Qt::WA_DeleteOnClose);
    page->layout()->addWidget(form);
    // a screen that closes itself takes its tab with it
    connect(form, &QObject::destroyed, page, [this, page] {
        if (m_destroying)
            return;
        // closeTab removes the page before the closed form is deleted, so the index is then -1 and
        // the tab is not counted down twice.
        const int index = m_pc1->indexOf(page);
        if (index >= 0) {
            m_pc1->removeTab(index);
            m_tabCount = qMax(0, m_tabCount - 1);
            // The page is the context object of this running handler, so its deletion waits for
            // the event loop.
            page->deleteLater();
            updateListVisibility();
        }
    });
    // setParent hides a widget, so the form has to be shown again.
    form->show();
}

void TfLM0002::closeTab(int index)
{
    QWidget *page = m_pc1->widget(index);
    if (!page)
        return;
    // Only direct children are asked to close: the forms embed placed here, recognised by
    // WA_DeleteOnClose.
    const QList<QWidget *> forms = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *form : forms)
        if (form->isWindow() || form->testAttribute(Qt::WA_DeleteOnClose))
            if (!form->close())
                return; // the screen refused to close
    // Looked up again, since close() runs the screens' own code and the tabs may have moved
    // meanwhile.
    m_pc1->removeTab(m_pc1->indexOf(page));
    m_tabCount = qMax(0, m_tabCount - 1);
    page->deleteLater();
    updateListVisibility();
}

void TfLM0002::tabChanged(int index)
{
    updateListVisibility();
    // After the last tab goes the index is -1 and widget answers null.
    if (QWidget *page = m_pc1->widget(index))
        page->raise();
}

void TfLM0002::updateListVisibility()
{
    const bool anyTab = m_pc1->count() > 0;
    m_pc1->setVisible(anyTab);
    m_list->setVisible(!anyTab);
}

QWidget *TfLM0002::FindChildWindow(const QString &formName) const
{
    for (int i = m_pc1->count() - 1; i >= 0; --i)
        for (QWidget *w : m_pc1->widget(i)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (w->objectName().startsWith(formName))
                return w;
    return nullptr;
}

void TfLM0002::AddScreenTab(QWidget *form, const QString &caption, const QString &hint)
{
    embed(addTab(caption, hint), form);
}

// Tries three ways in order: a tab whose hint is the class name, a window of that form name in
// another tab, and last a new tab with a new screen. Form names are the class name without its
// leading T, so TfLI5135 is looked up as fLI5135.
void TfLM0002::OpenProgram(const QString &className, TNodeData *node)
{
    if (const int open = tabOfHint(className); open >= 0) {
        m_pc1->setCurrentIndex(open);
        if (m_pc1->tabText(open) == node->PRONME)
            m_pc1->widget(open)->raise();
        return;
    }
    // a window of that class opened by another screen under another hint
    if (QWidget *open = FindChildWindow(className.mid(1));
        open && open->objectName() == className.mid(1) && open->parentWidget()) {
        // FindChildWindow matches beginnings only, hence the added test for the full name. The
        // parent is the tab page, because embed moved the form there.
        m_pc1->setCurrentWidget(open->parentWidget());
        open->raise();
        return;
    }
    QWidget *page = addTab(node->PRONME, className);
    // Recorded before the screen is created, while LastCaption and the log entry follow only after
    // embedding; a class that cannot be created leaves those two untouched.
    Session.LastProgramNo = node->PRONUM;
    ShowStatusMsg(QStringLiteral("Program Loading..."), 0);
    QWidget *form = Shell::createScreen(className, page);
    if (!form) {
        Shell::sayPlatformError(this, QStringLiteral("Class %1 not found").arg(className));
        return; // the new tab stays, empty
    }
    // Set before embed, which shows the form, so the property is there at the first show event.
    if (takesMenuCaption(className))
        form->setProperty("MenuCaption", node->PRONME);
    embed(page, form);
    Session.LastCaption = node->PRONME;
    Session.LocalAddress = GetLocalIP();
    logOpening(node->PRONME);
}

void TfLM0002::ShowStatus(const QString &text, bool waiting)
{
    if (QLabel *panel = m_panels.value(1)) {
        panel->setText(QLatin1Char(' ') + text);
        // repaint draws at once instead of queuing an update, so the text appears even when the
        // caller keeps the event loop busy right after.
        panel->repaint();
    }
    m_wait->setVisible(waiting);
    statusBar()->repaint();
}

void TfLM0002::OpenProgramByClass(const QString &className, const QString &code, const QString &caption)
{
    QWidget *page = addTab(caption, className);
    if (QWidget *open = FindChildWindow(className.mid(1))) {
        open->raise();
        return;
    }
    ShowStatusMsg(QStringLiteral("Program Loading..."), 0);
    // The main window is only the first parent; embed moves the form into the page.
    QWidget *form = Shell::createScreen(className, this);
    if (!form) {
        Shell::sayInfo(this, QStringLiteral("개발중인 프로그램이거나 새 버전의 프로그램입니다.\r"));
        return; // the new tab stays
    }
    form->setToolTip(code);
    form->setWindowTitle(caption + QStringLiteral("-[") + code + QStringLiteral("]"));
    embed(page, form);
    ShowStatusMsg(QString(), 0);
    // On narrow screens the menu panel gives its room to the opened screen.
    if (QScreen *screen = QGuiApplication::primaryScreen(); screen && screen->size().width() <= 800)
        setMenuPanelVisible(false);
}
