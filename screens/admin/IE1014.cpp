#include "screens/admin/IE1014.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/general.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/admin/gridexport.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The company lookup, whose pick runs the search.
class TPickEdit : public TqdPopEdit {
public:
    using TqdPopEdit::TqdPopEdit;
    std::function<void()> onPick;
    void ButtonClick() override
    {
        TqdPopEdit::ButtonClick();
        if (onPick)
            onPick();
    }
};

QString digitsOnly(QString text) { return text.remove(QLatin1Char('-')); }

} // namespace

TfIE1014::TfIE1014(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fIE1014"));
    setWindowTitle(QStringLiteral("관리자정보관리-[IE1014]"));
    SetTag(1);

    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB));
    auto *bar = new QHBoxLayout;
    bar->addWidget(NamedLabel(this, "TitleLB", QStringLiteral(" -회원정보관리 -")));
    bar->addStretch();
    FindBtn = NamedButton(this, "FindBtn", QStringLiteral("조회"));
    ExcelBtn = NamedButton(this, "ExcelBtn", QStringLiteral("엑셀저장"));
    bar->addWidget(FindBtn);
    bar->addWidget(ExcelBtn);
    page->addLayout(bar);

    SA = new TqdPanel(this);
    SA->setObjectName(QStringLiteral("SA"));
    auto *sa = new QHBoxLayout(SA);
    USERID_SA = Named(new TqdEdit(SA), "USERID_SA", QStringLiteral("아이디"));
    KORNME_SA = Named(new TqdEdit(SA), "KORNME_SA", QStringLiteral("이 름"));
    auto *company = new TPickEdit(SA);
    PANCDE_SA = Named(static_cast<TqdPopEdit *>(company), "PANCDE_SA", QStringLiteral("업체코드"));
    PANNME_SA = Named(new TqdEdit(SA), "PANNME_SA", {});
    sa->addWidget(NamedLabel(SA, "USERID_LB", QStringLiteral("아이디")));
    sa->addWidget(USERID_SA);
    sa->addWidget(NamedLabel(SA, "KORNME_LB", QStringLiteral("이 름")));
    sa->addWidget(KORNME_SA);
    sa->addWidget(NamedLabel(SA, "PANCDE_LB", QStringLiteral("업체코드")));
    sa->addWidget(PANCDE_SA);
    sa->addWidget(PANNME_SA, 1);
    page->addWidget(SA);

    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("I101"));
    bool ok = SA->Init(&m_saAttr);
    ok = InitTextEdit(USERID_SA, QStringLiteral("USERID"), QStringLiteral("아이디")) && ok;
    ok = InitTextEdit(KORNME_SA, QStringLiteral("KORNME"), QStringLiteral("이 름")) && ok;
    TqdPopEditAttr lookup = LookupAttr(
        QStringLiteral("PANCDE"), QStringLiteral("판매자코드"),
        QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('1', '2', '3', '5', '6', '7', '8') "),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), PANNME_SA, SA);
    ok = PANCDE_SA->Init(&lookup) && ok;
    ok = InitTextEdit(PANNME_SA, QStringLiteral("PANNME")) && ok;
    if (!ok)
        qApp->exit(1);

    cxGrid1 = new Grid::View(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setAccessibleName(QStringLiteral("cxGrid1"));
    const struct {
        const char *name, *caption;
        int width;
    } columns[] = {{"USERNM", "이름", 80},  {"USERID", "아이디", 80}, {"CMPTEL", "회사전화번호", 110},
                   {"MODTEL", "모바일", 110}, {"DPTNME", "부서", 90},   {"GIKGUP", "직급", 90},
                   {"EEMAIL", "이메일", 150}};
    for (const auto &c : columns)
        cxGrid1->addColumn({.name = QString::fromLatin1(c.name), .caption = QString::fromUtf8(c.caption), .width = c.width});
    page->addWidget(cxGrid1, 1);

    connect(FindBtn, &QPushButton::clicked, this, &TfIE1014::FindClick);
    connect(ExcelBtn, &QPushButton::clicked, this, &TfIE1014::ExcelClick);
    for (QLineEdit *e : {static_cast<QLineEdit *>(USERID_SA), static_cast<QLineEdit *>(KORNME_SA),
                         static_cast<QLineEdit *>(PANCDE_SA)})
        connect(e, &QLineEdit::returnPressed, this, &TfIE1014::Search);
    company->onPick = [this] { Search(); };
}

void TfIE1014::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (IsPartnerUser()) {
        PANCDE_SA->setText(Session.CompanyCode);
        PANNME_SA->setText(Session.CompanyName);
        PANCDE_SA->setEnabled(false);
    }
    Search();
}

void TfIE1014::FindClick()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, FindBtn->text());
    Search();
}

void TfIE1014::Search()
{
    if (PANNME_SA->text().trimmed().isEmpty()) {
        ShowMsgDialog(QStringLiteral("업체코드를  등록해 주세요. "), mtInformation, mbOK, this, windowTitle());
        return;
    }
    // a partner user's company is his own, whatever the edit holds
    const QString company = IsPartnerUser() ? Session.CompanyCode : PANCDE_SA->text().trimmed();
    QString sql = QStringLiteral(
        "SELECT L001.USERID, L001.USERNM, L001.CMPTEL, L001.MODTEL, L001.DPTNME, L001.GIKGUP, L001.EEMAIL, "
        "I101.CMPNME AS I101_CMPNME, I101.SAUPNM AS I101_SAUPNM, J104.CDENME AS GUUNME FROM L001 "
        "LEFT OUTER JOIN I101 ON I101.SABUNN <> '' AND I101.SABUNN = L001.DAEPOO "
        "LEFT OUTER JOIN J104 ON J104.JOBCDE = 'B-001' AND J104.CDEKEY = L001.GUUBUN "
        "WHERE L001.CUSCHK = 'Y' AND L001.DELUSE <> 'Y'");
    QVariantList params;
    if (!company.isEmpty()) {
        sql += QStringLiteral(" AND L001.DAEPOO = ?");
        params << company;
    }
    if (const QString id = USERID_SA->text().trimmed(); !id.isEmpty()) {
        sql += QStringLiteral(" AND L001.USERID LIKE ?");
        params << LikeContains(id);
    }
    if (const QString name = KORNME_SA->text().trimmed(); !name.isEmpty()) {
        sql += QStringLiteral(" AND L001.USERNM LIKE ?");
        params << LikeContains(name);
    }
    Net::DataSet rows;
    try {
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    Grid::Model *m = cxGrid1->model();
    m->beginUpdate();
    m->clear();
    for (int r = 0; r < rows.rowCount(); ++r) {
        const int rec = m->appendRecord();
        for (const char *column : {"USERID", "USERNM", "DPTNME", "GIKGUP", "EEMAIL"})
            m->setText(rec, m->ColIndexByName(QString::fromLatin1(column)), rows.text(r, rows.columnIndex(column)));
        for (const char *column : {"CMPTEL", "MODTEL"})
            m->setText(rec, m->ColIndexByName(QString::fromLatin1(column)),
                       FormatPhoneNo(digitsOnly(rows.text(r, rows.columnIndex(column)))));
    }
    m->endUpdate();
}

void TfIE1014::ExcelClick()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, ExcelBtn->text());
    SaveGridAsExcel(this, cxGrid1);
}

TALVORIN_REGISTER_SCREEN(TfIE1014);
