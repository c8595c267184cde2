/*
 * Gives a line another carrier: code and name are set together, the driver cells are emptied and
 * the delivery way is derived from the new code.
 */
#include "screens/dispatch/JW7119.h"

TfJW7119::TfJW7119(TLineBatchHost *host, QWidget *owner)
    : TLineBatchDialog(host, owner, "fJW7119", QStringLiteral("타배송사일괄등록-[JW7119]"), QStringLiteral("타배송사 일괄등록"),
                       "DEVCDE_SA", QStringLiteral("타배송사코드"))
{
    AddLookupEdit();
}

TLookupSql TfJW7119::Lookup() { return CarrierLookup(m_host->BatchOwnCarriers()); }

void TfJW7119::Prepare(const QString &code)
{
    Q_UNUSED(code)
    ReadParcelCarriers();
}

void TfJW7119::Apply(int record, const QString &code, const QString &name, bool confirmedView)
{
    // A hand-over replaces the driver: never both.
    SetCell(record, "TARDEV", code);
    SetCell(record, "TARNME", name);
    SetCell(record, "BAESAB", QString());
    SetCell(record, "BAENME", QString());
    SetCell(record, "BAEGBN", WayOf(code));
    // In the confirmed view the tick stays, as Finish still has ConfirmOnHost to run.
    if (!confirmedView)
        Uncheck(record);
}
