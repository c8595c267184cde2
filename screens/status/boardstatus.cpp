/*
 * Works out the status text from one line's fields. DerivedStatus passes the delivered mark to
 * ByRules, where the first rule that fits returns, so moving a rule changes the status of lines
 * that fit several. An empty result sends DerivedStatus on to the driver transfer, the printed
 * waybill and at last 주문접수, so it never returns empty text. The comparisons with today need
 * YYYYMMDD text.
 */
#include "screens/status/boardstatus.h"

namespace StatusBoard {

namespace {

bool Set(const QString &text) { return !text.isEmpty(); }

// "(양품)", "(불량)", "(파손)" or "(일반)" by the line's own delivery code.
QString Quality(const QString &code)
{
    if (code == QLatin1String("20"))
        return QStringLiteral("(양품)");
    if (code == QLatin1String("21"))
        return QStringLiteral("(불량)");
    if (code == QLatin1String("22"))
        return QStringLiteral("(파손)");
    return QStringLiteral("(일반)");
}

QString Completed(const QString &baecde)
{
    return baecde == QLatin1String("04") ? QStringLiteral("수동완료") : QStringLiteral("배송완료");
}

// The status of the rules in their order; empty when none gives one.
QString ByRules(const RowState &r, bool delivered, const QString &today)
{
    // Lines with other PIKCHK values end here, mostly on JNGCDE: 회수완료 with BAECD2 21 gives
    // 회수완료(불량).
    if (r.PIKCHK != QLatin1String("1") && r.PIKCHK != QLatin1String("3")) {
        if (r.JNGCDE == u"배송완료" || r.JNGCDE == u"회수완료")
            return r.JNGCDE + Quality(r.BAECD2);
        return delivered ? QStringLiteral("배송완료") : r.JNGCDE;
    }
    if (Set(r.BANDAT))
        return QStringLiteral("반품") + Quality(r.BAECD2);
    if (r.BAEGBN == QLatin1String("1")) {
        if (r.JNGCDE == u"인수자등록" || r.JNGCDE == u"배달완료" || r.JNGCDE == u"배송완료")
            return QStringLiteral("배송완료");
        return Set(r.DUNCDE) ? QStringLiteral("택배배송중") : r.JNGCDE;
    }
    if (r.ORDCNL == QLatin1String("Y")) {
        QString word, status;
        if (Set(r.ORCDA2))
            word = QStringLiteral("취소확정");
        else if (Set(r.ORCDA1) && !delivered)
            word = QStringLiteral("취소대기");
        else if (!delivered)
            word = QStringLiteral("취소접수");
        else
            status = Completed(r.BAECDE);
        // A reason follows the cancel word: ORCDA2 set and MIICDE 07 give 취소확정 고객변심취소(환불), which
        // IsClosedStatus recognises by the part 취소확정.
        if (const QString label = ReasonLabel(r.MIICDE); !label.isEmpty())
            return word + QLatin1Char(' ') + label;
        return word.isEmpty() ? status : word;
    }
    if (delivered)
        return Completed(r.BAECDE);
    // Text comparison is date order here, and only a later day counts; a release dated today goes
    // on to the next rule.
    if (r.DCHDAT > today)
        return QStringLiteral("출고예약");
    if (Set(r.DCHDAT) && !Set(r.MIIDAT)) {
        if (r.YEADCH == QLatin1String("6"))
            return QStringLiteral("시간미정");
        if (Set(r.DCRDAT))
            return QStringLiteral("배송출발");
        // YEADAT can carry a time behind the date: 20240205 0900 is cut to 20240205 and gives 배송예정
        // while today is 20240205 or earlier.
        const QString scheduled = r.YEADAT.left(8);
        if (Set(scheduled) && scheduled >= today)
            return QStringLiteral("배송예정");
        // No scheduled day ahead: the rules below are skipped and DerivedStatus applies its
        // fallbacks.
        return {};
    }
    if (Set(r.MIIDAT))
        return Set(r.MIICDE) ? ReasonLabel(r.MIICDE) : QStringLiteral("현장취소_일반");
    if (Set(r.IPPDA2))
        return Set(r.CHNCDE) ? QStringLiteral("지사입고") : QStringLiteral("입고");
    if (Set(r.WIICH2))
        return Set(r.CHNCDE) ? QStringLiteral("지방출고(위탁)") : QStringLiteral("지방출고(자체)");
    if (Set(r.SNGCHA))
        return QStringLiteral("지사출발");
    if (Set(r.MAKDAT))
        return QStringLiteral("공장출고예정");
    if (Set(r.IPPDAT))
        return QStringLiteral("입고");
    return {};
}

} // namespace

QString DeliveredMark(const RowState &row)
{
    QString mark = row.BAEDAT;
    // 2024/01/31 09:30 becomes 20240131 0930. Text made of separators and blanks alone becomes
    // empty, so that a blank date does not count as delivered and the other two dates are asked.
    for (QChar ch : {QChar(u'\\'), QChar(u'/'), QChar(u'-'), QChar(u':')})
        mark.remove(ch);
    mark = mark.trimmed();
    if (mark.isEmpty())
        mark = row.BAEDA2;
    if (mark.isEmpty())
        mark = row.BAEDA3;
    return mark;
}

QString ReasonLabel(const QString &code)
{
    const QString c = code.trimmed();
    if (c.isEmpty())
        return {};
    if (c == QLatin1String("07"))
        return QStringLiteral("고객변심취소(환불)");
    if (c == QLatin1String("08"))
        return QStringLiteral("설치불능취소(환불)");
    if (c == QLatin1String("09"))
        return QStringLiteral("약속일미이행(환불)");
    if (c == QLatin1String("10"))
        return QStringLiteral("기타사유(환불)");
    if (c == QLatin1String("11"))
        return QStringLiteral("배송지연/부품미결합(미환불)");
    // Any other non-empty code lands here, so a new code needs its own test above to be told
    // apart.
    return QStringLiteral("기타사유(미환불)");
}

QString DerivedStatus(const RowState &row, const QString &today)
{
    const QString status = ByRules(row, !DeliveredMark(row).isEmpty(), today);
    if (!status.isEmpty())
        return status;
    if (row.JNGNUM == QLatin1String("15"))
        return QStringLiteral("기사이관");
    if (Set(row.PRNYES))
        return QStringLiteral("운송장출력");
    return QStringLiteral("주문접수");
}

bool IsClosedStatus(const QString &status)
{
    static const char16_t *const kClosed[] = {u"배송완료", u"주문취소확정", u"수동완료", u"현장취소_환불",
                                              u"현장취소_일반", u"미배송확정"};
    for (const char16_t *closed : kClosed)
        if (status == QStringView(closed))
            return true;
    return status.contains(u"취소확정");
}

} // namespace StatusBoard
