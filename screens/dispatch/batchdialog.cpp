/*
 * Builds the common frame of the batch dialogs and handles the code typed into it. A derived
 * dialog adds its edit through AddCodeEdit and may replace the lookup later; a click on "등 록" then
 * runs its Register, which gets the checked code from Code and the matching name from CodeName.
 * What is done with the code is left to the derived class.
 */
#include "screens/dispatch/batchdialog.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TBatchDialog::TBatchDialog(QWidget *owner, const char *formName, const QString &caption, const QString &title)
    : TSuperForm(owner)
{
    setWindowFlag(Qt::Window);
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(caption);
    SetTag(1);
    resize(360, 160);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(CloseB));
    page->addWidget(NamedLabel(this, "lblTitle", title));
    SA = Named(new TqdPanel(this), "SA", {});
    m_row = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("I101"));
    m_saAttr.ActivationKind = 0;
    // QApplication::exit only tells the event loop to end, so the constructor still runs to its
    // last line after a failed Init.
    if (!SA->Init(&m_saAttr))
        qApp->exit(1);
    page->addWidget(SA);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("등 록"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("닫 기"));
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton2);
    page->addLayout(buttons);
    // The lambda calls Register at the click, when the derived object is complete. In this
    // constructor the function is still pure virtual.
    connect(cxButton1, &QPushButton::clicked, this, [this] { Register(); });
    connect(cxButton2, &QPushButton::clicked, this, &QWidget::close);
}

// The edit's name carries a three-character suffix that the lookup must not see: "DEVCDE_SA"
// becomes "DEVCDE". The name edit is created first because the lookup attributes take a pointer to
// it.
void TBatchDialog::AddCodeEdit(const char *field, const QString &caption, const TLookupSql &lookup)
{
    m_row->addWidget(NamedLabel(SA, "", caption));
    m_code = Named(new TqdPopEdit(SA), field, caption);
    m_name = Named(new TqdEdit(SA), "CDENME_SA", caption + QStringLiteral("명"));
    TqdPopEditAttr pa = LookupAttr(QString::fromLatin1(field).chopped(3), caption, lookup, QStringLiteral("I101"),
                                   QStringLiteral("CDENME"), m_name, SA);
    pa.KeyKind = 0;
    pa.Required = false;
    pa.Validate = true;
    if (!m_code->Init(&pa) || !InitTextEdit(m_name, QStringLiteral("CDENME")))
        qApp->exit(1);
    m_row->addWidget(m_code);
    m_row->addWidget(m_name, 1);
}

// Does nothing in a dialog that has no code edit.
void TBatchDialog::SetLookup(const TLookupSql &lookup)
{
    if (m_code)
        m_code->GetAttribute()->Query = lookup;
}

// An empty result tells the caller to stop, whether nothing was entered, the code was unknown or
// the lookup failed. Only the failed lookup shows an error here.
QString TBatchDialog::Code()
{
    if (!m_code || m_code->text().trimmed().isEmpty())
        return {};
    try {
        m_code->CheckCode();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return {};
    }
    // Read again after CheckCode, which may have emptied the edit.
    return m_code->text().trimmed();
}

QString TBatchDialog::CodeName() const { return m_name ? m_name->text() : QString(); }

void TBatchDialog::SayUpdateFailed()
{
    ShowMsgDialog(QStringLiteral("데이터 업데이트 오류 : 다시 실행해 주시기 바랍니다"), mtInformation, mbOK, this,
                  windowTitle());
}

void TBatchDialog::Done() { ShowMsgDialog(QStringLiteral("완료 되었습니다."), mtInformation, mbOK, this, windowTitle()); }
