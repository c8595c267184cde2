/*
 * Shows a prepared report in a window with paging, zoom, printing, saving and password-protected
 * copies, and gives up the hand-off file it was started with. Start reads the command line and
 * either tells its caller to show the window, or prints or refuses the file, closes and tells it
 * to leave. Reports come in through LoadFile or DecodeClick, and both end in ShowReport, which
 * sets title, zoom, page and panels. The shared m_fileName names the file the window answers for:
 * SwitchToFile and closeEvent hand it to RemoveHandOffFile, so the old name must be dealt with
 * before a new one is stored.
 */
#include "viewer/AP101W.h"

#include "core/dialogs/filedialogs.h"
#include "core/dialogs/inputbox.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/qdnumedit.h"
#include "platform/report/output.h"
#include "platform/report/prepared.h"
#include "platform/report/preview.h"
#include "viewer/handoff.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kCaption = QStringLiteral("Report Viewer");
// The part before the bar is the text the user sees, the part after it the pattern.
const QString kReportFilter = QStringLiteral("레포트 형식 (*.QRP)|*.QRP");
const QString kProtectedFilter = QStringLiteral("레포트 형식 (*.QRE)|*.QRE");
// The tests compare this text and the next one whole, so the spaces at their ends count.
const QString kNotAReport = QStringLiteral("형식에 맞지않는 파일입니다. ");
const QString kCannotRead = QStringLiteral(" 읽을 수 없는 파일입니다. ");

// The object name is what findChild looks up. The button has no caption, so the hint doubles as
// its accessible name.
QToolButton *pictureButton(const QString &name, const QString &hint, QStyle::StandardPixmap icon)
{
    auto *b = new QToolButton;
    b->setObjectName(name);
    b->setAccessibleName(hint);
    b->setToolTip(hint);
    b->setIcon(QApplication::style()->standardIcon(icon));
    return b;
}

QPushButton *textButton(const QString &name, const QString &caption, const QString &hint = {})
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAccessibleName(caption);
    // A click leaves the keyboard focus where it was, for instance in the page number field.
    b->setFocusPolicy(Qt::NoFocus);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

// Compares absolute paths, so with the working folder /w the names "a.QRP" and "/w/a.QRP" are the
// same file. Neither file has to exist, and symbolic links are not resolved.
bool SameFile(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// The menu owns the new action; callers connect it by the pointer returned.
QAction *menuEntry(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

} // namespace

// The order matters: the panels must exist before pageChanged or a paging key can reach Panel(2),
// so the connection and the event filter come after BuildStatusBar.
TfAP101W::TfAP101W(QWidget *parent) : QMainWindow(parent), m_preview(new Report::PreviewWidget)
{
    setObjectName(QStringLiteral("fAP101W"));
    setWindowTitle(kCaption);
    setAccessibleName(kCaption);
    // The main window takes ownership of the preview here; it was created without a parent.
    setCentralWidget(m_preview);
    // A right click on the preview shows the actions added to it at the end of BuildMenus.
    m_preview->setContextMenuPolicy(Qt::ActionsContextMenu);
    BuildToolBar();
    BuildMenus();
    BuildStatusBar();
    connect(m_preview, &Report::PreviewWidget::pageChanged, this,
            [this](int page) { Panel(2)->setText(QString::number(page)); });
    // The window sees the paging keys before its controls.
    qApp->installEventFilter(this);
    resize(900, 1000);
}

TfAP101W::~TfAP101W()
{
    // The application object outlives the window, so the filter is taken off while the window is
    // still whole, before its children are destroyed.
    qApp->removeEventFilter(this);
}

void TfAP101W::BuildToolBar()
{
    auto *bar = addToolBar(QStringLiteral("ToolBar"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    auto *open = pictureButton(QStringLiteral("bt_Open"), QStringLiteral("불러오기"), QStyle::SP_DialogOpenButton);
    auto *save = pictureButton(QStringLiteral("bt_Save"), QStringLiteral("다른 이름으로 저장"), QStyle::SP_DialogSaveButton);
    auto *pageSave = pictureButton(QStringLiteral("bt_wmfSave"), QStringLiteral("페이지를 PDF(*.pdf)로 저장"),
                                   QStyle::SP_FileIcon);
    auto *first = textButton(QStringLiteral("bt_First"), QStringLiteral("◀"), QStringLiteral("첫 페이지"));
    auto *prior = textButton(QStringLiteral("bt_Prev"), QStringLiteral("◁"), QStringLiteral("이전 페이지"));
    auto *next = textButton(QStringLiteral("bt_Next"), QStringLiteral("▷"), QStringLiteral("다음 페이지"));
    auto *last = textButton(QStringLiteral("bt_Last"), QStringLiteral("▶"), QStringLiteral("마지막 페이지"));
    m_pageNum = new TqdNumEdit;
    m_pageNum->setObjectName(QStringLiteral("qdpagenum"));
    m_pageNum->setAccessibleName(QStringLiteral("qdpagenum"));
    m_pageNum->SetDigits(0);
    // Twelve digits do not fit a 32-bit int, which is why GoToTypedPage compares in 64 bits.
    m_pageNum->setMaxLength(12);
    m_pageNum->setText(QStringLiteral("0"));
    m_pageNum->setFixedWidth(80);
    auto *go = pictureButton(QStringLiteral("BitBtn1"), QStringLiteral("다음 페이지"), QStyle::SP_ArrowRight);
    auto *zoomIn = pictureButton(QStringLiteral("bt_ZoomIn"), QStringLiteral("확대"), QStyle::SP_ArrowUp);
    auto *zoomOut = pictureButton(QStringLiteral("bt_ZoomOut"), QStringLiteral("축소"), QStyle::SP_ArrowDown);
    m_viewRatio = new QComboBox;
    m_viewRatio->setObjectName(QStringLiteral("viewRatio"));
    m_viewRatio->setAccessibleName(QStringLiteral("보기배율"));
    m_viewRatio->setToolTip(QStringLiteral("보기배율"));
    m_viewRatio->addItems({QStringLiteral("쪽 맞춤"), QStringLiteral("100%"), QStringLiteral("전체보기")});
    // Set before the signal is connected below, so that building the bar does not run
    // ApplyViewRatio and its event processing inside the constructor.
    m_viewRatio->setCurrentIndex(0);
    auto *print = textButton(QStringLiteral("bt_Print"), QStringLiteral("출력(&P)"));
    auto *close = textButton(QStringLiteral("bt_Close"), QStringLiteral("종료(&X)"));
    // The order of this list is the order on the bar. The widgets have no parent until addWidget
    // hands them to it.
    for (QWidget *w : std::initializer_list<QWidget *>{open, save, pageSave, first, prior, next, last, m_pageNum,
                                                       go, zoomIn, zoomOut, m_viewRatio, print, close})
        bar->addWidget(w);

    connect(open, &QToolButton::clicked, this, &TfAP101W::OpenClick);
    connect(save, &QToolButton::clicked, this, &TfAP101W::SaveClick);
    connect(pageSave, &QToolButton::clicked, this, &TfAP101W::PageSaveClick);
    connect(first, &QPushButton::clicked, this, &TfAP101W::FirstPage);
    connect(prior, &QPushButton::clicked, this, &TfAP101W::PriorPage);
    connect(next, &QPushButton::clicked, this, &TfAP101W::NextPage);
    connect(last, &QPushButton::clicked, this, &TfAP101W::LastPage);
    connect(go, &QToolButton::clicked, this, &TfAP101W::GoToTypedPage);
    connect(zoomIn, &QToolButton::clicked, this, &TfAP101W::ZoomIn);
    connect(zoomOut, &QToolButton::clicked, this, &TfAP101W::ZoomOut);
    connect(m_viewRatio, &QComboBox::currentIndexChanged, this, &TfAP101W::ApplyViewRatio);
    connect(print, &QPushButton::clicked, this, &TfAP101W::PrintClick);
    // Goes through closeEvent, like the menu entry and the window frame, so the hand-off file is
    // dealt with on each of these ways out.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

// The entries call the same handlers as the tool bar buttons, so a change to a handler reaches
// both.
void TfAP101W::BuildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("파일(&F)"));
    file->setObjectName(QStringLiteral("mnFile"));
    connect(menuEntry(file, QStringLiteral("mnOpen"), QStringLiteral("불러오기 (&O)")), &QAction::triggered, this,
            &TfAP101W::OpenClick);
    connect(menuEntry(file, QStringLiteral("mnSave"), QStringLiteral("다른 이름으로 저장 (&S)")), &QAction::triggered,
            this, &TfAP101W::SaveClick);
    connect(menuEntry(file, QStringLiteral("mnPageSave"), QStringLiteral("페이지를 PDF(*.pdf)로 저장(&W)")),
            &QAction::triggered, this, &TfAP101W::PageSaveClick);
    file->addSeparator();
    connect(menuEntry(file, QStringLiteral("mnDecode"), QStringLiteral("불러오기(Decode)")), &QAction::triggered, this,
            &TfAP101W::DecodeClick);
    connect(menuEntry(file, QStringLiteral("mnEncode"), QStringLiteral("다른이름으로 저장(Encode)")),
            &QAction::triggered, this, &TfAP101W::EncodeClick);
    file->addSeparator();
    menuEntry(file, QStringLiteral("mnPrint"), QStringLiteral("출력 (&P)"));
    file->addSeparator();
    connect(menuEntry(file, QStringLiteral("mnClose"), QStringLiteral("종료 (&X)")), &QAction::triggered, this,
            &QWidget::close);

    QMenu *tools = menuBar()->addMenu(QStringLiteral("도구(&T)"));
    tools->setObjectName(QStringLiteral("mnTools"));
    connect(menuEntry(tools, QStringLiteral("mnFirst"), QStringLiteral("맨 앞으로 (&F)")), &QAction::triggered, this,
            &TfAP101W::FirstPage);
    connect(menuEntry(tools, QStringLiteral("mnPrior"), QStringLiteral("이전으로 (&P)")), &QAction::triggered, this,
            &TfAP101W::PriorPage);
    connect(menuEntry(tools, QStringLiteral("mnNext"), QStringLiteral("다음으로 (&N)")), &QAction::triggered, this,
            &TfAP101W::NextPage);
    connect(menuEntry(tools, QStringLiteral("mnLast"), QStringLiteral("맨 뒤로 (&L)")), &QAction::triggered, this,
            &TfAP101W::LastPage);
    tools->addSeparator();
    connect(menuEntry(tools, QStringLiteral("mnZoomIn"), QStringLiteral("확대하기 (&Z)")), &QAction::triggered, this,
            &TfAP101W::ZoomIn);
    connect(menuEntry(tools, QStringLiteral("mnZoomOut"), QStringLiteral("축소하기(&S)")), &QAction::triggered, this,
            &TfAP101W::ZoomOut);

    QMenu *help = menuBar()->addMenu(QStringLiteral("도움말(&H)"));
    help->setObjectName(QStringLiteral("mnHelp"));
    menuEntry(help, QStringLiteral("mnHelpF1"), QStringLiteral("도움말 (F1)"));

    // The preview's pop-up menu (mPRVIEW).
    auto addPopup = [this](const QString &name, const QString &caption, void (TfAP101W::*slot)()) {
        auto *a = new QAction(caption, m_preview);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        m_preview->addAction(a);
    };
    addPopup(QStringLiteral("mPRVIEW_Next"), QStringLiteral("다음 페이지"), &TfAP101W::NextPage);
    addPopup(QStringLiteral("mPRVIEW_Prior"), QStringLiteral("이전 페이지"), &TfAP101W::PriorPage);
    auto *separator = new QAction(m_preview);
    separator->setSeparator(true);
    m_preview->addAction(separator);
    addPopup(QStringLiteral("mPRVIEW_ZoomIn"), QStringLiteral("확  대"), &TfAP101W::ZoomIn);
    addPopup(QStringLiteral("mPRVIEW_ZoomOut"), QStringLiteral("축  소"), &TfAP101W::ZoomOut);
}

// Builds eight labels named SB_Panel1 to SB_Panel8: captions with empty fields beside them, which
// the handlers fill through Panel(). That numbering starts at 1: panel 2 is the current page, 4
// the page count, 7 the printer and 8 the progress text.
void TfAP101W::BuildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("SB"));
    bar->setAccessibleName(QStringLiteral("SB"));
    const QStringList texts{QStringLiteral("현재페이지:"), QString(), QStringLiteral("총페이지수:"), QString(),
                            QString(), QStringLiteral("사용 프린터:"), QString(), QString()};
    for (int i = 0; i < texts.size(); ++i) {
        auto *panel = new QLabel(texts.at(i));
        panel->setObjectName(QStringLiteral("SB_Panel%1").arg(i + 1));
        // An empty field has no text to be known by, so its object name stands in.
        panel->setAccessibleName(texts.at(i).isEmpty() ? panel->objectName() : texts.at(i));
        // Only the fifth panel, at index 4, stretches. It takes up the spare width and pushes the
        // printer panels to the right.
        bar->addWidget(panel, i == 4 ? 1 : 0);
        m_panels.append(panel);
    }
}

// Returns Show when the caller is to show the window, Leave when the work is over and the window
// already closed. The printer panel is filled first, so it is right on every way out.
TfAP101W::Outcome TfAP101W::Start(const QStringList &args)
{
    Panel(7)->setText(QStringLiteral("  ") + Report::defaultPrinter());
    const ViewerArgs parsed = ParseViewerArgs(args);
    if (!parsed.badNumber.isEmpty()) {
        MessageBox(this, QStringLiteral("'%1' is not a valid integer value").arg(parsed.badNumber),
                   QApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
        // The file was not loaded and m_fileName is still as it was, so the window comes up empty.
        return Outcome::Show;
    }
    m_keptNumber = parsed.number;
    if (parsed.file.isEmpty())
        return Outcome::Show;
    // Stored before loading: if the file is refused, close() below still finds the name and a
    // hand-off file is removed all the same.
    m_fileName = parsed.file;
    if (!LoadFile(m_fileName)) {
        ShowMessage(kNotAReport);
        // The close event is sent even though the window was never shown, so closeEvent runs here
        // too.
        close();
        return Outcome::Leave;
    }
    switch (parsed.action) {
    case ViewerSwitch::PrintWithDialog:
    case ViewerSwitch::PrintWithoutDialog:
        PrintRange(parsed.action == ViewerSwitch::PrintWithDialog);
        // Never shown: the user sees only the print dialog, if any.
        close();
        return Outcome::Leave;
    case ViewerSwitch::View:
    case ViewerSwitch::None:
        break;
    }
    return Outcome::Show;
}

// On failure the preview, the title and the panels keep what they had. m_fileName is left to the
// callers.
bool TfAP101W::LoadFile(const QString &path)
{
    std::optional<Report::Document> doc = Report::Prepared::read(path);
    if (!doc)
        return false;
    ShowReport(std::move(*doc), path);
    return true;
}

// Shared by opening and saving. The old name must be compared and its file removed before
// m_fileName is overwritten, or the hand-off file would stay behind.
void TfAP101W::SwitchToFile(const QString &path)
{
    // The hand-off file shown goes, unless it is the one opened again.
    if (!SameFile(path, m_fileName))
        RemoveHandOffFile(m_fileName);
    m_fileName = path;
    if (!LoadFile(path))
        ShowMessage(kNotAReport);
}

// The one place where a new report enters the preview, whether read from a file or decrypted in
// memory. The name becomes the document's title as well as part of the window's.
void TfAP101W::ShowReport(Report::Document doc, const QString &name)
{
    doc.title = name;
    m_preview->setDocument(std::move(doc));
    setWindowTitle(kCaption + QStringLiteral(" - ") + name);
    // Applies the choice in the combo box again, so steps made with ZoomIn or ZoomOut on the
    // previous report are dropped.
    ApplyViewRatio();
    m_preview->setPage(1);
    // Written directly and not left to pageChanged, because the panel may still hold an
    // out-of-range number from GoToTypedPage.
    Panel(2)->setText(QStringLiteral("1"));
    Panel(4)->setText(QString::number(m_preview->pageCount()));
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored, and leave the user's zoom alone. The fit is queued so that it runs after the show
// event has been handled.
void TfAP101W::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A report loaded before the window was first shown is fitted again to
    // the size the window really has.
    if (!event->spontaneous() && m_preview->pageCount() > 0)
        QMetaObject::invokeMethod(this, &TfAP101W::ApplyViewRatio, Qt::QueuedConnection);
}

void TfAP101W::closeEvent(QCloseEvent *event)
{
    // The report is held in memory only, so the file can go at once.
    RemoveHandOffFile(m_fileName);
    QMainWindow::closeEvent(event);
}

// Installed on the application, so it sees the events of every object. The type check has to come
// before the cast, since not all of them are widgets, and the window check lets the keys of
// dialogs through. Returning true swallows the key, so the focused control does not act on it as
// well.
bool TfAP101W::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()
        || static_cast<QWidget *>(watched)->window() != this)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Ctrl must be the only modifier: Shift+PageDown turns one page, and so does
    // Ctrl+Shift+PageDown.
    const bool ctrl = key->modifiers() == Qt::ControlModifier;
    switch (key->key()) {
    case Qt::Key_Home: FirstPage(); return true;
    case Qt::Key_End: LastPage(); return true;
    case Qt::Key_PageUp: ctrl ? FirstPage() : PriorPage(); return true;
    case Qt::Key_PageDown: ctrl ? LastPage() : NextPage(); return true;
    default: return QMainWindow::eventFilter(watched, event);
    }
}

void TfAP101W::FirstPage()
{
    m_preview->setPage(1);
    Panel(2)->setText(QString::number(m_preview->page()));
}

// No range check here: on page 1 this asks for page 0 and the preview stays where it is. The page
// is read back for the panel, so the panel never shows a page that was refused.
void TfAP101W::PriorPage()
{
    m_preview->setPage(m_preview->page() - 1);
    Panel(2)->setText(QString::number(m_preview->page()));
}

void TfAP101W::NextPage()
{
    m_preview->setPage(m_preview->page() + 1);
    Panel(2)->setText(QString::number(m_preview->page()));
}

// The page count is also the number of the last page, since pages are counted from 1.
void TfAP101W::LastPage()
{
    m_preview->setPage(m_preview->pageCount());
    Panel(2)->setText(QString::number(m_preview->page()));
}

void TfAP101W::GoToTypedPage()
{
    // Checked in 64 bits before narrowing: 4294967297 cut down to a 32-bit int would become 1 and
    // pass as a valid page.
    const qint64 typed = qint64(m_pageNum->Value());
    if (typed >= 1 && typed <= m_preview->pageCount())
        m_preview->setPage(int(typed));
    // Shows the number typed even when no page was turned: with 5 pages, typing 9 leaves page 5 in
    // view and 9 in the panel. It must follow setPage, whose signal writes the same panel.
    Panel(2)->setText(QString::number(typed));
}

// Steps by 10 from the present zoom, also after a fit. The combo box keeps its entry, and choosing
// that same entry again emits no signal.
void TfAP101W::ZoomIn()
{
    m_preview->setZoom(m_preview->zoom() + 10);
}

void TfAP101W::ZoomOut()
{
    m_preview->setZoom(m_preview->zoom() - 10);
}

// Called on a new choice, for each new report and after the first show. Other events can run
// inside processEvents, so callers must have their own state in order before calling.
void TfAP101W::ApplyViewRatio()
{
    // The fit choices measure the viewport as it is laid out now.
    QApplication::processEvents();
    switch (m_viewRatio->currentIndex()) {
    case 0: m_preview->fitWidth(); break;
    case 1: m_preview->setZoom(100); break;
    case 2: m_preview->fitPage(); break;
    // With no entry selected the zoom is left as it is.
    default: break;
    }
}

// A missing file is turned away before SwitchToFile, so the report shown and its hand-off file are
// kept. An empty path means that the dialog was cancelled.
void TfAP101W::OpenClick()
{
    const QString path = OpenFileDialog(this, QStringLiteral("불러오기"), {}, kReportFilter);
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        ShowMessage(kCannotRead);
        return;
    }
    SwitchToFile(path);
}

// Writes the report held in memory, all pages, and then reads the new file back through
// SwitchToFile, so the window shows what was really saved.
void TfAP101W::SaveClick()
{
    if (m_preview->pageCount() == 0)
        return;
    const QString path = SaveFileDialog(this, QStringLiteral("다른 이름으로 저장"), {}, kReportFilter,
                                        QStringLiteral("QRP"));
    if (path.isEmpty())
        return;
    QString error;
    if (!Report::Prepared::write(m_preview->document(), path, &error)) {
        // Nothing is given up when the copy could not be written.
        MessageBox(this, error, kCaption, MB_OK | MB_ICONERROR);
        return;
    }
    // Only reached with the copy on disk: this call may remove the hand-off file. Saving over the
    // file shown keeps it, as both names are the same.
    SwitchToFile(path);
}

// Exports the current page alone as a PDF. Only the title changes afterwards; m_fileName stays, so
// a hand-off file is still removed on closing.
void TfAP101W::PageSaveClick()
{
    const int page = m_preview->page();
    if (page < 1)
        return;
    const QString path = SaveFileDialog(this, QStringLiteral("페이지를 PDF(*.pdf)로 저장"), {},
                                        QStringLiteral("PDF 형식 (*.pdf)|*.pdf"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // A copy of the whole document keeps its title and other settings; only the list of pages is
    // then replaced.
    Report::Document single = m_preview->document();
    // Pages are counted from 1 but stored from 0, so page 2 is at index 1. The check above keeps
    // the index from going below 0.
    single.pages = {m_preview->document().pages.at(page - 1)};
    if (!Report::exportPdf(single, path)) {
        MessageBox(this, QStringLiteral("%1: PDF 저장 실패").arg(path), kCaption, MB_OK | MB_ICONERROR);
        return;
    }
    setWindowTitle(kCaption + QStringLiteral(" - ") + path);
}

void TfAP101W::PrintClick()
{
    if (m_preview->pageCount() == 0)
        return;
    // The page in view is put back after printing, and the panel with it, which also replaces an
    // out-of-range number left by GoToTypedPage.
    const int shown = m_preview->page();
    PrintRange(true);
    m_preview->setPage(shown);
    Panel(2)->setText(QString::number(m_preview->page()));
}

// Shared by the print button and the command line. The dialog is given the current page, which is
// page 1 in a run from Start, as the report has just been loaded.
void TfAP101W::PrintRange(bool withDialog)
{
    const Report::Document &doc = m_preview->document();
    if (withDialog)
        Report::printWithDialog(doc, this, {}, m_preview->page());
    else
        Report::print(doc);
}

// True only for a confirmed, non-empty password. The string is cleared first so that no earlier
// text is offered, and callers treat an empty entry like a cancel.
bool TfAP101W::AskPassword(QString *password)
{
    password->clear();
    return InputQuery(this, QStringLiteral("암호입력"), QStringLiteral("패스워드   "), password, 255, true)
           && !password->isEmpty();
}

// Protects a file chosen on disk, not the report in the window, which stays as it is.
void TfAP101W::EncodeClick()
{
    const QString source = OpenFileDialog(this, QStringLiteral("다른이름으로 저장(Encode)"), {}, kReportFilter);
    if (source.isEmpty())
        return;
    if (!QFileInfo::exists(source)) {
        ShowMessage(kCannotRead);
        return;
    }
    QString password;
    if (!AskPassword(&password))
        return;
    Panel(8)->setText(QStringLiteral("암호화 처리중 입니다."));
    QString error;
    // The name of the new file is derived from the source: "a.QRP" gives "a.QRe" in the same
    // folder. An empty name means failure, with the reason in error.
    const QString target = Report::Prepared::protect(source, password, &error);
    Panel(8)->clear();
    if (target.isEmpty()) {
        MessageBox(this, error, kCaption, MB_OK | MB_ICONERROR);
        return;
    }
    ShowMessage(QStringLiteral(" 인코딩 작업을 정상적으로 완료하였습니다. "));
}

// Shows a protected report without going through SwitchToFile: m_fileName keeps the file opened
// before, and closing still gives that one up if it is a hand-off file.
void TfAP101W::DecodeClick()
{
    const QString path = OpenFileDialog(this, QStringLiteral("불러오기(Decode)"), {}, kProtectedFilter);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QString password;
    if (!AskPassword(&password))
        return;
    Panel(8)->setText(QStringLiteral("복호화 처리중 입니다."));
    Report::Document doc;
    const Report::Prepared::OpenResult result = Report::Prepared::open(path, password, &doc);
    // Cleared before the result is looked at, so the progress text is gone in all cases and before
    // a message opens.
    Panel(8)->clear();
    switch (result) {
    case Report::Prepared::OpenResult::Opened:
        // Decrypted in memory only: no readable copy is left on disk.
        ShowReport(std::move(doc), path);
        break;
    // ShowReport is called for Opened only; the other results leave the previous report, title and
    // page untouched.
    case Report::Prepared::OpenResult::WrongPassword:
        ShowMessage(QStringLiteral("잘못된 암호 입니다..확인하여 주세요.."));
        break;
    case Report::Prepared::OpenResult::NotProtected:
    case Report::Prepared::OpenResult::Unreadable:
        ShowMessage(kNotAReport);
        break;
    }
}
