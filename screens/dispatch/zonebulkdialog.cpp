#include "screens/dispatch/zonebulkdialog.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "screens/dispatch/zonemaster.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TZoneBulkDialog::TZoneBulkDialog(TZoneMasterScreen *host, const char *formName, const QString &caption,
                                 const QString &title)
    : TSuperForm(host), m_host(host)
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
    connect(cxButton1, &QPushButton::clicked, this, [this] { Register(); });
    connect(cxButton2, &QPushButton::clicked, this, &QWidget::close);
}

void TZoneBulkDialog::AddCodeEdit(const char *field, const QString &caption, const TLookupSql &lookup)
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

QString TZoneBulkDialog::Code()
{
    if (!m_code || m_code->text().isEmpty())
        return {};
    try {
        m_code->CheckCode();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return {};
    }
    return m_code->text();
}

QString TZoneBulkDialog::CodeName() const { return m_name ? m_name->text() : QString(); }

void TZoneBulkDialog::UpdateFailed()
{
    if (m_host)
        m_host->Redraw();
    ShowMsgDialog(QStringLiteral("데이터 업데이트 오류 : 다시 실행해 주시기 바랍니다"), mtInformation, mbOK, this,
                  windowTitle());
}

void TZoneBulkDialog::Done() { ShowMsgDialog(QStringLiteral("완료 되었습니다."), mtInformation, mbOK, this, windowTitle()); }

bool TZoneBulkDialog::WriteCheckedZones(
    const std::function<void(Net::TRequest &db, const QString &carrier, const QString &zone, double rate)> &write,
    const std::function<void(TZoneMasterScreen *host, int row)> &cells)
{
    TZoneMasterScreen *h = m_host;
    if (!h)
        return false;
    const QString carrier = h->HostCode();
    for (int r : h->CheckedRows()) {
        const QString zone = h->Cell(QStringLiteral("CODKEY"), r);
        const double rate = h->Cell(QStringLiteral("JNGRAT"), r).toDouble();
        bool ok = false;
        try {
            ok = TServerTransaction::Run(fKDM->db, [&] {
                write(*fKDM->db, carrier, zone, rate);
                return true;
            });
        } catch (const std::exception &) {
            ok = false;
        }
        if (!ok) {
            UpdateFailed();
            return false;
        }
        cells(h, r);
    }
    h->Redraw();
    return true;
}
