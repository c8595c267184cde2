/*
 * Puts one active driver of the host's company on a line and empties its hand-over cells. The
 * server's date, fetched in Prepare(), becomes CHLHAK in the confirmed view, both in the grid and
 * in L222; in the other view CHLHAK is emptied and only the grid changes.
 */
#include "screens/dispatch/JW7116.h"

#include "core/data/kdm.h"
#include "platform/net/request.h"

#include <stdexcept>

TfJW7116::TfJW7116(TLineBatchHost *host, QWidget *owner)
    : TLineBatchDialog(host, owner, "fJW7116", QStringLiteral("배송사원일괄등록-[JW7116]"), QStringLiteral("배송사원 일괄등록"),
                       "SABUNN_SA", QStringLiteral("배송사원코드"))
{
    AddLookupEdit();
    setWindowModality(Qt::ApplicationModal);
}

TLookupSql TfJW7116::Lookup()
{
    return TLookupSql(QStringLiteral("select BASCDE[코드], KORNME[배송사원명] from T101 WHERE DEVCDE = :DEVCDE AND ENDDAT = ''"))
        .Bind(QStringLiteral("DEVCDE"), m_host->BatchCompany());
}

void TfJW7116::Prepare(const QString &code)
{
    Q_UNUSED(code)
    m_today = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
    // Apply() writes this date into L222 without looking at it, so an empty one has to be stopped
    // here.
    if (m_today.isEmpty())
        throw std::runtime_error("server time");
}

void TfJW7116::Apply(int record, const QString &code, const QString &name, bool confirmedView)
{
    // A driver replaces a hand-over to another carrier: never both.
    SetCell(record, "TARDEV", QString());
    SetCell(record, "TARNME", QString());
    SetCell(record, "BAESAB", code);
    SetCell(record, "BAENME", name);
    SetCell(record, "CHLHAK", confirmedView ? m_today : QString());
    if (confirmedView)
        fKDM->db->Exec(QStringLiteral("UPDATE L222 SET CHLHAK = ? WHERE BACODE = ?"), {m_today, Cell(record, "BACODE")});
    else if (m_host->BatchUncheckAfterDriver())
        Uncheck(record);
}
