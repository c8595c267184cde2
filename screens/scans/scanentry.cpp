/*
 * Runs the scan cycle that the derived popups share. The event filter catches Enter in the label
 * field and calls EnterPressed, which cleans the text, keeps it in m_typed and passes it to the
 * popup's LabelEntered. From there the popup uses the protected helpers to refuse a duplicate,
 * show the line or append a row to the host grid. Focus is set once LabelEntered has returned, so
 * a handler that wants it elsewhere names the control through FocusAfterScan.
 */
#include "screens/scans/scanentry.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdgrid.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/radiogroup.h"
#include "screens/scans/scangrid.h"
#include "screens/scans/scansounds.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TScanEntryPopup::TScanEntryPopup(QWidget *owner, TqdGrid *host, const Options &options)
    : TSuperForm(owner), m_host(host), m_options(options)
{
    setObjectName(options.FormName);
    setWindowTitle(options.Caption);
    SetTag(1);
    // A widget with a parent is otherwise embedded in it; the flag makes the popup a window of its
    // own.
    if (owner)
        setWindowFlag(Qt::Dialog);
    auto *page = new QVBoxLayout(this);
    cxGroupBox1 = Named(new QGroupBox(options.FrameCaption, this), "cxGroupBox1", options.FrameCaption);
    auto *grid = new QGridLayout(cxGroupBox1);
    grid->addWidget(NamedLabel(cxGroupBox1, "BACODE_LB", options.FieldCaption), 0, 0);
    BACODE_SA = NamedLineEdit(cxGroupBox1, "BACODE_SA", options.FieldCaption);
    BACODE_SA->setMaxLength(30);
    BACODE_SA->setInputMethodHints(Qt::ImhLatinOnly);
    // With the input method on, a Korean keyboard state could compose the scanner's Latin
    // keystrokes into Hangul and spoil the label.
    BACODE_SA->setAttribute(Qt::WA_InputMethodEnabled, false);
    grid->addWidget(BACODE_SA, 0, 1, 1, 3);
    grid->addWidget(NamedLabel(cxGroupBox1, "MEMNME_LB", QStringLiteral("수화인")), 1, 0);
    MEMNME_SA = NamedLineEdit(cxGroupBox1, "MEMNME_SA", QStringLiteral("수화인"));
    MEMNME_SA->setReadOnly(true);
    grid->addWidget(MEMNME_SA, 1, 1);
    grid->addWidget(NamedLabel(cxGroupBox1, "ORDCDE_LB", QStringLiteral("주문번호")), 1, 2);
    ORDCDE_SA = NamedLineEdit(cxGroupBox1, "ORDCDE_SA", QStringLiteral("주문번호"));
    ORDCDE_SA->setReadOnly(true);
    grid->addWidget(ORDCDE_SA, 1, 3);
    Radio1 = new TRadioGroup(QStringLiteral("Radio1"), QStringLiteral("구  분"),
                             {QStringLiteral("등록"), QStringLiteral("삭제")}, cxGroupBox1);
    // Item 0 is "등록", so a fresh popup registers until the user picks "삭제".
    Radio1->SetItemIndexQuietly(0);
    grid->addWidget(Radio1, 2, 0, 1, 2);
    Label3 = NamedLabel(cxGroupBox1, "Label3", QStringLiteral("Count:0"));
    grid->addWidget(Label3, 2, 2, 1, 2);
    cxLabel1 = NamedLabel(cxGroupBox1, "cxLabel1", QStringLiteral("연결송장 등록후 반드시 엔터를 눌러 주세요."));
    grid->addWidget(cxLabel1, 3, 0, 1, 4);
    page->addWidget(cxGroupBox1);
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("닫기"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("닫 기"));
    bar->addWidget(cxButton1);
    bar->addWidget(cxButton2);
    page->addLayout(bar);
    // The other fields react to no key: only the label field takes the focus.
    for (QWidget *w : {static_cast<QWidget *>(MEMNME_SA), static_cast<QWidget *>(ORDCDE_SA)})
        w->setFocusPolicy(Qt::NoFocus);
    // An auto-default button in a dialog can be pressed by Enter, the very key that ends each
    // scan, and would close the popup.
    for (QPushButton *b : {cxButton1, cxButton2}) {
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); close(); });
    }
    BACODE_SA->installEventFilter(this);
    // Without the option m_sounds stays null, so a derived popup must test Sounds() before using
    // it.
    if (options.Sounds)
        m_sounds = new TScanSounds(this);
}

void TScanEntryPopup::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // A window can be shown again after being hidden; only the first show sets the count text,
    // opens the sounds and moves the focus.
    if (m_shown)
        return;
    m_shown = true;
    Label3->setText(QStringLiteral("Count:0"));
    if (m_sounds)
        m_sounds->Open();
    BACODE_SA->setFocus();
}

bool TScanEntryPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BACODE_SA && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad; either may end a scan.
        // Answering true consumes the key, so neither the field nor the form handles it again.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            SetSkipKeyMove(true);
            EnterPressed();
            return true;
        }
    }
    return TSuperForm::eventFilter(watched, event);
}

void TScanEntryPopup::EnterPressed()
{
    // With Trim and Upper on, " ab12 " becomes "AB12"; with Trim off the blanks stay and it
    // becomes " AB12 ". An empty field is passed on too, so LabelEntered has to cope with an empty
    // label.
    m_typed = BACODE_SA->text();
    QString label = m_options.Trim ? m_typed.trimmed() : m_typed;
    if (m_options.Upper)
        label = label.toUpper();
    // Stored before LabelEntered runs, because RefuseDuplicate compares this cleaned text with the
    // grid.
    m_typed = label;
    // Cleared before and after the call, so a focus request holds for one scan only.
    m_focusAfter = nullptr;
    LabelEntered(label);
    (m_focusAfter ? m_focusAfter : BACODE_SA)->setFocus();
    m_focusAfter = nullptr;
}

bool TScanEntryPopup::Registering() const { return Radio1->ItemIndex() == 0; }

// True means the label is already in the host grid and the caller should stop. Only the label
// field is emptied; receiver and order keep what they show.
bool TScanEntryPopup::RefuseDuplicate()
{
    if (ScanGrid::Find(m_host, QStringLiteral("BACODE"), m_typed) < 0)
        return false;
    Beep();
    ClearLabel();
    return true;
}

// The count covers rows added through this popup, not the rows the grid already had: two scans
// onto five rows show "Count:2". Since all three fields are emptied at the end, a ShowLine made
// before this call does not stay visible.
int TScanEntryPopup::AppendToHost(const QVariantMap &values)
{
    const int row = ScanGrid::Append(m_host, values);
    ++m_added;
    Label3->setText(QStringLiteral("Count:") + QString::number(m_added));
    ClearEntry();
    return row;
}

void TScanEntryPopup::Beep()
{
    ++m_beeps;
    QApplication::beep();
}

void TScanEntryPopup::ClearEntry()
{
    BACODE_SA->clear();
    MEMNME_SA->clear();
    ORDCDE_SA->clear();
}

void TScanEntryPopup::ClearLabel() { BACODE_SA->clear(); }

void TScanEntryPopup::ShowLine(const QString &receiver, const QString &order)
{
    MEMNME_SA->setText(receiver);
    ORDCDE_SA->setText(order);
}

int TScanEntryPopup::Say(const QString &text)
{
    return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle());
}
