// The common frame of the bulk registration dialogs.
#include "screens/masters/uploaddialog.h"

#include "core/data/kdm.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdexcel.h"
#include "platform/sheet/application.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

// The code comes without the leading "f": "LWEE10" makes the object name "fLWEE10".
TUploadDialog::TUploadDialog(QWidget *owner, const char *code, const QString &caption, const QStringList &guide)
    : TSuperForm(owner)
{
    setObjectName(QStringLiteral("f") + QString::fromLatin1(code));
    setWindowTitle(caption);
    SetTag(1);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(360, 293);
    auto *page = new QVBoxLayout(this);
    for (const QString &line : guide)
        page->addWidget(NamedLabel(this, "", line));
    Button1 = NamedButton(this, "Button1", QStringLiteral("불러오기"));
    page->addWidget(Button1);
    EdFilePath = NamedLineEdit(this, "EdFilePath", {});
    page->addWidget(EdFilePath);
    Gauge1 = Named(new QProgressBar(this), "Gauge1", {});
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: blue; }"));
    page->addWidget(Gauge1);
    qdExl = new TqdExcel(this);
    qdExl->setObjectName(QStringLiteral("qdExl"));
    // Register is called at the click, when the derived dialog is complete; a call from this
    // constructor could not reach the override.
    connect(Button1, &QPushButton::clicked, this, [this] { Register(); });
}

// Null while fKDM is null, so callers have to test the result.
Net::TRequest *TUploadDialog::Db() const
{
    return fKDM ? fKDM->db : nullptr;
}

QString TUploadDialog::FilePath() const
{
    return EdFilePath->text();
}

QString TUploadDialog::AskWorkbook()
{
    const QString path = OpenFileDialog(this, QStringLiteral("Open Excel File"),
                                        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                        QStringLiteral("excel|*.xls; *.xlsx"));
    // A cancelled dialog and a path that does not exist give the same empty answer, and EdFilePath
    // keeps its former text.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    EdFilePath->setText(path);
    return path;
}

std::unique_ptr<Sheet::Application> TUploadDialog::OpenWorkbook(const QString &path)
{
    auto app = std::make_unique<Sheet::Application>();
    try {
        app->addWorkbook();
        app->openWorkbook(path);
    } catch (const Sheet::AutomationError &) {
        // The application object already exists when either call throws, so it is told to quit
        // before the pointer is dropped. On success the caller owns it.
        app->quit();
        return nullptr;
    }
    SetProgress(0);
    return app;
}

void TUploadDialog::SetProgress(int percent)
{
    Gauge1->setValue(percent);
    // Lets the bar repaint while Register is still running; waiting clicks are handled here too,
    // so other handlers can run in the middle of the caller's loop.
    QApplication::processEvents();
}

int TUploadDialog::Say(const QString &text, int kind, int buttons, const QString &title)
{
    // The casts keep the low 8 bits of kind and the low 16 of buttons: a kind of 256 would arrive
    // as 0.
    return ShowMsgDialog(text, std::uint8_t(kind), std::uint16_t(buttons), this, title);
}
