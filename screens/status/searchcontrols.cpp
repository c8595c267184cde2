/*
 * Factories and small rules for search areas. The edit factories name a control, bind it through
 * its Init and return it as a child of the area; the row builders arrange such controls. The
 * remaining functions work on the shared connection and session: they read the server date, log
 * clicks, check a period and choose the consignee lookup. HasOwnCarriers is meant to supply the
 * flag for ConsigneeLookup.
 */
#include "screens/status/searchcontrols.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/attr.h"
#include "core/framework/lookupsql.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/lookup/editpopup.h"
#include "core/util/dates.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace StatusBoard {

TqdCalEdit *SearchDateEdit(QWidget *area, const char *name, const char *field, const QString &caption)
{
    TqdCalEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = caption;
    a.DataType = dttText;
    a.Length = 8.0;
    a.Validate = false;
    a.ParentArea = area;
    auto *e = Named(new TqdCalEdit(area), name, caption);
    // exit only asks the event loop to end, so the function still runs on and returns a non-null
    // edit. The other factories behave alike.
    if (!e->Init(&a))
        qApp->exit(1);
    return e;
}

TqdEdit *SearchTextEdit(QWidget *area, const char *name, const char *field, const QString &caption)
{
    auto *e = Named(new TqdEdit(area), name, caption);
    if (!InitTextEdit(e, QString::fromLatin1(field), caption))
        qApp->exit(1);
    return e;
}

// The control's name serves as its field name too. Limit, format and read-only state are set
// before Init, which binds the control.
TqdNumEdit *SearchCounter(QWidget *area, const char *name, const QString &caption)
{
    TqdNumEditAttr a;
    a.FieldName = QString::fromLatin1(name);
    a.Caption = caption;
    a.SaveKind = 2;
    a.ParentArea = area;
    auto *e = Named(new TqdNumEdit(area), name, caption);
    e->SetMax(1e15);
    e->SetDigFormatStyle(4);
    e->SetFormatStr(QStringLiteral("%12.0n"));
    e->setReadOnly(true);
    if (!e->Init(&a))
        qApp->exit(1);
    return e;
}

PagingControls NewPagingControls(QWidget *area)
{
    PagingControls p;
    p.total = SearchCounter(area, "NumTotCount", QStringLiteral("전체레코드 :"));
    p.current = SearchCounter(area, "NumCurCount", QStringLiteral("현재레코드 :"));
    p.next = Named(new QToolButton(area), "SpeedButton2", QStringLiteral("다음페이지"));
    p.next->setArrowType(Qt::DownArrow);
    // The row is created without a parent; the caller has to put it into a layout, which then
    // takes ownership. The controls themselves already belong to the area.
    p.row = new QHBoxLayout;
    p.row->addWidget(NamedLabel(area, "NumTotCount_LB", QStringLiteral("전체레코드 :")));
    p.row->addWidget(p.total);
    p.row->addWidget(NamedLabel(area, "NumCurCount_LB", QStringLiteral("현재레코드 :")));
    p.row->addWidget(p.current);
    p.row->addWidget(p.next);
    return p;
}

QHBoxLayout *CodeNamePair(QWidget *code, QWidget *name)
{
    auto *box = new QHBoxLayout;
    box->addWidget(code);
    box->addWidget(name, 1);
    return box;
}

QHBoxLayout *PeriodRow(QWidget *area, QWidget *from, QWidget *to)
{
    auto *period = new QHBoxLayout;
    period->addWidget(from);
    period->addWidget(NamedLabel(area, "TildeLB", QStringLiteral("~")));
    period->addWidget(to);
    return period;
}

QString ServerToday()
{
    if (!fKDM->db->Connected())
        fKDM->db->Connect();
    const QString today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    // An empty answer is turned into an exception, so callers need not test the returned date for
    // emptiness.
    if (today.isEmpty())
        throw Net::NetError(Net::NetError::ConnectionLost, "the server time could not be read");
    return today;
}

void OnClickWithUsageRow(QPushButton *button, const std::function<void()> &action)
{
    // The button is also the context object, so the connection ends with it. The action is copied
    // into the handler, and whatever it refers to must live as long as the button. The caption is
    // read at the click, so a changed caption is logged as it then stands.
    QObject::connect(button, &QPushButton::clicked, button, [button, action] {
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, button->text());
        action();
    });
}

bool CheckTravelPeriod(QWidget *screen, const QString &from, const QString &to)
{
    QString refusal;
    // Validity is tested first and for everyone, so the range test only sees valid dates. Staff
    // are exempt from the 31 days but not from this check.
    if (!IsValidDate(from) || !IsValidDate(to))
        refusal = QStringLiteral("조회일자를 확인해 주세요. ");
    else if (Session.UserKind != u"관리자" && Session.UserKind != u"슈퍼" && !IsInDayRange(from, to, 31))
        refusal = QStringLiteral("조회일자 기간은 31일 범위 이내여야 합니다. ");
    if (refusal.isEmpty())
        return true;
    ShowMsgDialog(refusal, mtInformation, mbOK, screen, screen->windowTitle());
    return false;
}

bool HasOwnCarriers(QWidget *screen)
{
    if (Session.UserKind != u"여행사/판매")
        return false;
    try {
        // One row is enough to prove existence, hence the LIMIT 1.
        return fKDM->db->Open(QStringLiteral("SELECT * FROM L005 WHERE CUSCDE = ? LIMIT 1"), {Session.CompanyCode})
                   .rowCount() > 0;
    } catch (const std::exception &e) {
        ShowProgramError(screen, e);
        return false;
    }
}

// With own carriers the list is limited to the session company by a bound value; otherwise it
// comes from I101 and is the same for every company. A failed read in HasOwnCarriers therefore
// leads to the general list.
TLookupSql ConsigneeLookup(bool ownCarriers)
{
    if (ownCarriers)
        return TLookupSql(
                   QStringLiteral("select DEVCDE[코드], DEVNME[수탁사명] from L005 WHERE CUSCDE = :CUSCDE ORDER BY DEVNME"))
            .Bind(QStringLiteral("CUSCDE"), Session.CompanyCode);
    return TLookupSql(QStringLiteral("select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('B') ORDER BY CMPNME"));
}

} // namespace StatusBoard
