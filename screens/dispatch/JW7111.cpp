/*
 * Fills the carrier's code and name and the delivery way WayOf() gives for it into a line's cells,
 * then unticks the line. The parcel carriers are read in Prepare(); both views are treated alike.
 */
#include "screens/dispatch/JW7111.h"

TfJW7111::TfJW7111(TLineBatchHost *host, QWidget *owner)
    : TLineBatchDialog(host, owner, "fJW7111", QStringLiteral("배송사일괄등록-[JW7111]"), QStringLiteral("배송사 일괄등록"),
                       "DEVCDE_SA", QStringLiteral("배송사코드"))
{
    AddLookupEdit();
}

TLookupSql TfJW7111::Lookup() { return CarrierLookup(m_host->BatchOwnCarriers()); }

void TfJW7111::Prepare(const QString &code)
{
    Q_UNUSED(code)
    ReadParcelCarriers();
}

void TfJW7111::Apply(int record, const QString &code, const QString &name, bool confirmedView)
{
    Q_UNUSED(confirmedView)
    SetCell(record, "DEVCDE", code);
    SetCell(record, "DEVNME", name);
    SetCell(record, "BAEGBN", WayOf(code));
    Uncheck(record);
}
