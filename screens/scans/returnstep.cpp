/*
 * Maps scan captions and condition names to the fixed tables of the header, and turns one event
 * into database writes. Event::Kind is an index into kKinds, the same number KindOf answers.
 * WriteState acts on two of the kinds, while AppendHistory writes a row for whichever kind it is
 * given.
 */
#include "screens/scans/returnstep.h"

#include "core/data/statushistory.h"

namespace ReturnStep {

// Only an exact match counts: "상차" gives 2, but "지방상차" gives -1. Reordering kKinds changes these
// numbers, so kRecovered and kDelivered must move with it.
int KindOf(const QString &caption)
{
    for (int i = 0; i < kKindCount; ++i)
        if (caption == QString::fromUtf8(kKinds[i].caption))
            return i;
    return -1;
}

QString ConditionCode(const QString &name)
{
    for (const Condition &c : kConditions)
        if (name == QString::fromUtf8(c.name))
            return QString::fromLatin1(c.code);
    return {};
}

void WriteState(Net::TRequest *db, const Line &line, const Event &event)
{
    const QString table = QStringLiteral("L333");
    // These two columns identify the row to update; BACODE is written by the insert only, so an
    // existing row keeps its own.
    const QStringList key{QStringLiteral("ORDCDE"), QStringLiteral("MATCDE")};
    const QVariantList keyValues{line.OrdCde, line.MatCde};
    if (event.Kind == kRecovered)
        StatusHistory::InsertElseUpdate(db, table, {"ORDCDE", "MATCDE", "BACODE", "BANDAT", "BANSAB", "BAECDE"},
                                        {line.OrdCde, line.MatCde, line.BaCode, event.Date, event.Company,
                                         event.Condition},
                                        key, keyValues, {"BANDAT", "BANSAB", "BAECDE"},
                                        {event.Date, event.Company, event.Condition});
    else if (event.Kind == kDelivered)
        StatusHistory::InsertElseUpdate(
            db, table, {"ORDCDE", "MATCDE", "BACODE", "BAEDAT", "BAESAB", "BAECDE", "BAETIM", "SABUNN"},
            {line.OrdCde, line.MatCde, line.BaCode, event.Date, event.Staff, event.Condition, event.Time,
             event.Company},
            key, keyValues, {"BAEDAT", "BAESAB", "BAECDE", "BAETIM", "SABUNN"},
            {event.Date, event.Staff, event.Condition, event.Time, event.Company});
}

void AppendHistory(StatusHistory::Writer &history, const Line &line, const Event &event)
{
    StatusHistory::Row row;
    row.OrdCde = line.OrdCde;
    row.MatCde = line.MatCde;
    row.BaCode = line.BaCode;
    // Kind indexes the table unchecked, so the caller must have turned away -1 first. Kind 5
    // yields "19" here and "배송완료" below.
    row.JngNum = QString::fromLatin1(kKinds[event.Kind].number);
    row.JngCde = QString::fromUtf8(kKinds[event.Kind].caption);
    row.JngDat = event.Date;
    row.JngTim = event.Time;
    row.PostNm = event.CompanyName;
    row.PostSa = event.Staff;
    row.SabUnn = event.Company;
    history.Append(row);
}

} // namespace ReturnStep
