/*
 * Puts one chosen firm into DEVCDE and DEVNME of a line and unticks it, in the same way for both
 * views.
 */
#include "screens/dispatch/JW7211.h"

#include "screens/dispatch/zonemaster.h"

TfJW7211::TfJW7211(TLineBatchHost *host, QWidget *owner)
    : TLineBatchDialog(host, owner, "fJW7211", QStringLiteral("수탁사일괄등록-[JW7211]"), QStringLiteral("수탁사 일괄등록"),
                       "DEVCDE_SA", QStringLiteral("수탁사코드"))
{
    AddLookupEdit();
}

// The company's own carriers when it has any, else the contractors (kind "B").
TLookupSql TfJW7211::Lookup()
{
    // The first list is bound to the batch's company; the fallback names a kind and does not
    // depend on the company.
    return m_host->BatchOwnCarriers() ? TZoneMasterScreen::CarrierLookupSql(true, m_host->BatchCompany(), {})
                                      : TZoneMasterScreen::CompanyLookupSql({QStringLiteral("B")});
}

void TfJW7211::Apply(int record, const QString &code, const QString &name, bool confirmedView)
{
    Q_UNUSED(confirmedView)
    SetCell(record, "DEVCDE", code);
    SetCell(record, "DEVNME", name);
    Uncheck(record);
}
