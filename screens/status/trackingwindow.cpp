/*
 * Lays out the frame shared by the tracking windows and drives its keyboard, focus and search
 * start. The constructor makes the navigator, then the search and record panels that are attached
 * to it; a derived constructor finishes with BuildRecordPane, which needs those panels and the
 * page layout. Enter goes through the event filter to the derived EnterPressed, and BeginSearch
 * decides whether a search may run. Until one has, each activation of the window puts the focus
 * back in the number field.
 */
#include "screens/status/trackingwindow.h"

#include "core/data/kdm.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screentabs.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/trackingbrowser.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TTrackingWindow::TTrackingWindow(QWidget *owner, const char *objectName, const QString &title,
                                 const QString &recordTable)
    : TSuperForm(owner)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(title);
    move(0, 0);
    resize(800, 700);
    CA = NewHiddenNavigator(this, NickBit(FindB));

    auto *page = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    header->addWidget(NamedLabel(this, "HeaderLB", QStringLiteral("- 배송정보상세조회 -")));
    header->addStretch();
    finda = NamedButton(this, "finda", QStringLiteral("조회(F2)"));
    csbtn = NamedButton(this, "csbtn", QStringLiteral("CS조회"));
    header->addWidget(finda);
    header->addWidget(csbtn);
    page->addLayout(header);

    SA = Named(new TqdPanel(this), "SA", {});
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L111"));
    m_ok = SA->Init(&m_saAttr);
    auto *search = new QHBoxLayout(SA);
    MATCDE_SA = Named(new TqdEdit(SA), "MATCDE_SA", QStringLiteral("운송장번호"));
    // The call stands before "&& m_ok" so that the edit is initialised even when an earlier step
    // failed; the other way round, the short circuit would skip it.
    m_ok = InitTextEdit(MATCDE_SA, QStringLiteral("MATCDE"), QStringLiteral("운송장번호")) && m_ok;
    search->addWidget(NamedLabel(SA, "MATCDE_LB", QStringLiteral("운송장번호")));
    search->addWidget(MATCDE_SA);
    search->addStretch();
    BACODE_SA = AddHiddenField("BACODE_SA", "BACODE");
    ORDCDE_SA = AddHiddenField("ORDCDE_SA", "ORDCDE");
    OWNTEL_SA = AddHiddenField("OWNTEL_SA", "OWNTEL");
    GUUBUN_SA = AddHiddenField("GUUBUN_SA", "GUUBUN");
    page->addWidget(SA);

    MR = Named(new TqdPanel(this), "MR", {});
    SetAreaAttr(m_mrAttr, amMR, 2, CA, recordTable);
    m_ok = MR->Init(&m_mrAttr) && m_ok;

    MATCDE_SA->installEventFilter(this);
    BACODE_SA->installEventFilter(this);
}

TqdEdit *TTrackingWindow::AddHiddenField(const char *name, const char *field)
{
    auto *edit = Named(new TqdEdit(SA), name, QString::fromLatin1(field));
    m_ok = InitTextEdit(edit, QString::fromLatin1(field)) && m_ok;
    edit->hide();
    return edit;
}

// Call it once, at the end of the derived constructor. The body row is added below the header and
// the search panel with stretch 1, and within it the browser takes the spare width.
void TTrackingWindow::BuildRecordPane(const std::vector<std::vector<StatusBoard::AreaField>> &rows)
{
    StatusBoard::BuildRecordArea(MR, rows, {"MATCDM"});
    auto *body = new QHBoxLayout;
    body->addWidget(MR);
    WebBrowser1 = Named(StatusBoard::NewTrackingBrowser(this), "WebBrowser1", {});
    body->addWidget(WebBrowser1, 1);
    static_cast<QVBoxLayout *>(layout())->addLayout(body, 1);
    // m_ok collects the results of the panels and search fields during construction and is acted
    // on only here, by asking the application to leave with code 1.
    if (!m_ok)
        qApp->exit(1);
}

void TTrackingWindow::InitForm()
{
    SA->ClearValues();
    MR->ClearValues();
    CA->SetCurStateMode(smBrowse);
}

bool TTrackingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == MATCDE_SA || watched == BACODE_SA)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return is the main key and Enter the one on the keypad. Returning true ends the event
        // here, so neither the edit nor the base class handles the key as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            EnterPressed();
            return true;
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

void TTrackingWindow::changeEvent(QEvent *event)
{
    TSuperForm::changeEvent(event);
    // ActivationChange arrives on gaining and on losing activation; isActiveWindow keeps only the
    // gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_searched)
        FocusNumber();
}

void TTrackingWindow::FocusNumber()
{
    MATCDE_SA->setFocus();
    MATCDE_SA->selectAll();
    // once more after the key that started the search has moved the focus on
    QTimer::singleShot(0, this, [this] {
        MATCDE_SA->setFocus();
        MATCDE_SA->selectAll();
    });
}

bool TTrackingWindow::BeginSearch()
{
    try {
        if (!fKDM->db->Connected())
            fKDM->db->Connect();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    // Either number is enough for a search. BACODE_SA is hidden here, so a caller that opens the
    // window with a label fills it directly.
    if (BACODE_SA->text().trimmed().isEmpty() && MATCDE_SA->text().trimmed().isEmpty()) {
        FocusNumber();
        return false;
    }
    // Nothing sets this back, InitForm included: after the first accepted search the window no
    // longer pulls the focus on activation.
    m_searched = true;
    return true;
}

void TTrackingWindow::OpenCsProgress()
{
    // The rows given to BuildRecordPane must contain a text field named BACODE, whose edit is read
    // here.
    const QString label = MR->findChild<TqdEdit *>(QStringLiteral("BACODE"))->text();
    if (label.isEmpty())
        return;
    // The callback refers to the local label, so it has to run before this method returns.
    Shell::OpenScreenTab({QStringLiteral("TfLE5227"), QStringLiteral("CS진행내역조회"), QStringLiteral("TfLE5227")}, this,
                         [&label](QWidget *cs) {
                             if (auto *pages = cs->findChild<QTabWidget *>(QStringLiteral("PC1")))
                                 pages->setCurrentIndex(0);
                             if (auto *field = cs->findChild<QLineEdit *>(QStringLiteral("BACODE_SA")))
                                 field->setText(label);
                         },
                         "SearchCsProgress");
}
