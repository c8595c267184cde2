/*
 * Builds a small entry form in code and drives it through the navigator's state. Browse is the
 * resting state: typing moves it to edit, the new action to insert, and save or cancel back to
 * browse. The action handlers, the edit signals and the date picker share that state, and
 * m_savedName carries the customer name from a save to a later cancel. Saving keeps the name in
 * memory only.
 */
#include "core/demo/demoscreen.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/popcalendar.h"
#include "core/framework/qdnavigator.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

TfDemo::TfDemo(QWidget *owner) : TSuperForm(owner)
{
    // Form creation: names and captions, the navigator, the fields in their
    // Enter order, then the handlers.
    setObjectName(QStringLiteral("fDemo"));
    setWindowTitle(QStringLiteral("프레임워크 예제-[DEMO]"));
    SetTag(1);   // screens close without the question

    auto *page = new QVBoxLayout(this);
    CA = new TqdNavigator(this);
    CA->setObjectName(QStringLiteral("CA"));
    CA->SetDisType(2);
    CA->SetVisibleButtons(NickBit(FindB) | NickBit(NewB) | NickBit(SaveB) | NickBit(CancelB) | NickBit(Nick1B)
                          | NickBit(CloseB));
    CA->SetButtonCaption(Nick1B, QStringLiteral("달력(F6)"));
    page->addWidget(CA);
    SetNavigator(CA);

    auto *area = new QWidget(this);
    // addField finds this panel by its object name and casts its layout to a grid, so the name and
    // the grid must both be in place before the first field is added.
    area->setObjectName(QStringLiteral("SA"));
    auto *grid = new QGridLayout(area);
    page->addWidget(area);
    CUSCDE_ED = addField("CUSCDE_ED", QStringLiteral("거래처코드"), 0);
    CUSNAM_ED = addField("CUSNAM_ED", QStringLiteral("거래처명"), 1);
    FRMDAT_ED = addField("FRMDAT_ED", QStringLiteral("기준일자"), 2);
    // The mask supplies the dashes, so the field can be filled with bare digits: 20310204 shows as
    // 2031-02-04.
    FRMDAT_ED->setInputMask(QStringLiteral("0000-00-00"));
    FRMDAT_BT = new QToolButton(area);
    FRMDAT_BT->setObjectName(QStringLiteral("FRMDAT_BT"));
    FRMDAT_BT->setText(QStringLiteral("..."));
    FRMDAT_BT->setAccessibleName(QStringLiteral("FRMDAT_BT"));
    // Without a focus policy of its own, a click leaves the focus in the field being edited and
    // Tab passes the button by.
    FRMDAT_BT->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(FRMDAT_BT, 2, 2);

    REMARK_ME = new QPlainTextEdit(this);
    REMARK_ME->setObjectName(QStringLiteral("REMARK_ME"));
    REMARK_ME->setAccessibleName(QStringLiteral("비고"));
    page->addWidget(REMARK_ME, 1);

    // The declared field order that Enter and Up/Down follow.
    setTabOrder(CUSCDE_ED, CUSNAM_ED);
    setTabOrder(CUSNAM_ED, FRMDAT_ED);
    setTabOrder(FRMDAT_ED, REMARK_ME);

    // textEdited fires for typing but not for setText or clear, so filling these fields from code
    // does not switch the form to edit.
    for (QLineEdit *e : {CUSCDE_ED, CUSNAM_ED, FRMDAT_ED})
        connect(e, &QLineEdit::textEdited, this, &TfDemo::markEdited);
    // QPlainTextEdit has no textEdited, and textChanged also fires for changes made by code; the
    // focus test filters those out while the focus is elsewhere.
    connect(REMARK_ME, &QPlainTextEdit::textChanged, this, [this] {
        if (REMARK_ME->hasFocus())
            markEdited();
    });
    connect(FRMDAT_BT, &QToolButton::clicked, this, &TfDemo::pickDate);
}

// Adds a caption and an edit as one grid row. The label's name is derived from the edit's:
// CUSCDE_ED gets CUSCDE_LB.
QLineEdit *TfDemo::addField(const char *name, const QString &caption, int row)
{
    QWidget *area = findChild<QWidget *>(QStringLiteral("SA"));
    auto *grid = static_cast<QGridLayout *>(area->layout());
    auto *label = new QLabel(caption, area);
    label->setObjectName(QString::fromLatin1(name).replace(QLatin1String("_ED"), QLatin1String("_LB")));
    label->setAccessibleName(caption);
    auto *edit = new QLineEdit(area);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(caption);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(edit, row, 1);
    return edit;
}

void TfDemo::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    InitForm();
}

void TfDemo::InitForm()
{
    CUSCDE_ED->clear();
    CUSNAM_ED->clear();
    FRMDAT_ED->setText(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    REMARK_ME->clear();
    m_savedName.clear();
    // Set after the fields are emptied: clearing the remark while it has the focus runs
    // markEdited, and this brings the state back to browse.
    CA->SetCurStateMode(smBrowse);
    CUSCDE_ED->setFocus();
}

void TfDemo::markEdited()
{
    // Only browse turns into edit; a record being inserted stays in insert while its fields are
    // typed.
    if (CA->GetCurStateMode() == smBrowse)
        CA->SetCurStateMode(smEdit);
}

void TfDemo::DoFind()
{
    ShowMsgDialog(QStringLiteral("조회할 자료가 없습니다."), mtInformation, mbOK, this, windowTitle());
}

void TfDemo::DoNew()
{
    CUSCDE_ED->clear();
    CUSNAM_ED->clear();
    CA->SetCurStateMode(smInsert);
    CUSCDE_ED->setFocus();
}

void TfDemo::DoSave()
{
    // A code of blanks counts as missing. The early return leaves the state and m_savedName
    // untouched, so the entry goes on.
    if (CUSCDE_ED->text().trimmed().isEmpty()) {
        ShowMsgDialog(QStringLiteral("거래처코드를 입력하세요."), mtWarning, mbOK, this, windowTitle());
        CUSCDE_ED->setFocus();
        return;
    }
    m_savedName = CUSNAM_ED->text();
    CA->SetCurStateMode(smBrowse);
    ShowMsgDialog(QStringLiteral("저장되었습니다."), mtInformation, mbOK, this, windowTitle());
}

void TfDemo::DoCancel()
{
    CUSNAM_ED->setText(m_savedName);
    CA->SetCurStateMode(smBrowse);
}

void TfDemo::DoNick1()
{
    pickDate();
}

void TfDemo::pickDate()
{
    // An empty result means no date was picked, and field and state stay as they are. After a pick
    // markEdited is called by hand, because setText does not raise textEdited.
    if (const auto picked = TfPopCalendar::PickForEdit(FRMDAT_ED, FRMDAT_ED->text())) {
        FRMDAT_ED->setText(*picked);
        markEdited();
    }
    FRMDAT_ED->setFocus();
}
