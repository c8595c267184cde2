#include "screens/dispatch/JW7215.h"

#include "screens/dispatch/linegrid.h"

TfJW7215::TfJW7215(TLineBatchHost *host, QWidget *owner)
    : TLineBatchDialog(host, owner, "fJW7215", QStringLiteral("제조사일괄등록-[JW7215]"), QStringLiteral("제조사 일괄등록"),
                       "DEVCDE_SA", QStringLiteral("제조사코드"))
{
    AddLookupEdit();
}

// The dialog asks itself whether the company has makers of its own.
TLookupSql TfJW7215::Lookup() { return MakerLookup(LineGrid::HasOwnMakers(m_host->BatchCompany())); }

void TfJW7215::Apply(int record, const QString &code, const QString &name, bool confirmedView)
{
    ApplyMaker(record, code, name, confirmedView);
}
