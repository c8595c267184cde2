/*
 * Offers the makers looked up for the host's BatchOwnMakers() and passes each line, together with
 * its view flag, to ApplyMaker(), which does the setting.
 */
#include "screens/dispatch/JW7115.h"

TfJW7115::TfJW7115(TLineBatchHost *host, QWidget *owner)
    : TLineBatchDialog(host, owner, "fJW7115", QStringLiteral("제조사일괄등록-[JW7115]"), QStringLiteral("제조사 일괄등록"),
                       "DEVCDE_SA", QStringLiteral("제조사코드"))
{
    AddLookupEdit();
}

TLookupSql TfJW7115::Lookup() { return MakerLookup(m_host->BatchOwnMakers()); }

void TfJW7115::Apply(int record, const QString &code, const QString &name, bool confirmedView)
{
    ApplyMaker(record, code, name, confirmedView);
}
