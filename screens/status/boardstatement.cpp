/*
 * Turns the search conditions into SQL text with its values in matching order. BuildWhere collects
 * the conditions and notes which joined tables they name, and JoinsOf adds just those joins to the
 * count and to the label select. PageStatement wraps the label select in Outer, which fetches the
 * display fields. Count and page go through the same BuildWhere, so a condition added there
 * reaches both. Inner and outer select use the same aliases: A is L222, G the line's own L333 row,
 * K the linked one and Y L111_JOBS.
 */
#include "screens/status/boardstatement.h"

namespace StatusBoard {

namespace {

struct DateKindName {
    DateKind kind;
    const char16_t *item;
};

// Read in both directions: DateKindItems lists the texts in this order and DateKindOf looks one
// up. A new kind needs a row here and a case in BuildWhere, whose switch has no default; without
// the case the search would run with no period at all.
constexpr DateKindName kDateKinds[] = {
    {DateKind::Registered, u"등록일자"},     {DateKind::Received, u"접수일자"},
    {DateKind::StaffRelease, u"사원출고일자"}, {DateKind::Delivered, u"배송완료일자"},
    {DateKind::Cancelled, u"주문취소일자"},   {DateKind::ManualDone, u"수동완료"},
    {DateKind::MallCancelled, u"쇼핑몰주문취소일"}, {DateKind::Scheduled, u"예정일"},
};

// The WHERE clause and the joins its conditions need.
struct Where {
    QString sql;
    QVariantList params;
    bool own = false;     // L333 G
    bool linked = false;  // L333 K
    bool extras = false;  // L111_JOBS Y

    // The first condition opens with WHERE, later ones with AND, so a condition holding an OR must
    // bring its own parentheses. Text and values grow in the same call, which keeps the nth mark
    // on the nth value; pass as many values as the condition has marks.
    void add(const QString &condition, const QVariantList &values = {})
    {
        sql += (sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition;
        params += values;
    }
};

Where BuildWhere(const Conditions &c)
{
    Where w;
    const QVariantList period = {c.fromDate, c.toDate};
    const DateKind kind = c.byRegistration ? DateKind::Registered : c.dateKind;
    switch (kind) {
    case DateKind::Registered:
        w.add(QStringLiteral("A.ADDDAT BETWEEN ? AND ?"), period);
        break;
    case DateKind::Received:
        // The join to Y is a left join, so a line without an L111_JOBS row has a null ORCDAT; the
        // IS NULL test keeps such lines in the result beside those with an empty date.
        w.extras = true;
        w.add(QStringLiteral("A.ADDDAT BETWEEN ? AND ? AND A.CODAMT = 0 AND (Y.ORCDAT IS NULL OR Y.ORCDAT = '')"),
              period);
        break;
    case DateKind::StaffRelease:
        w.own = true;
        w.add(QStringLiteral("G.DCHDAT BETWEEN ? AND ?"), period);
        break;
    case DateKind::Delivered:
    case DateKind::ManualDone: {
        // Both kinds filter the delivery date and differ only in the code: '04' is manual
        // completion, other codes are normal delivery. A null code satisfies neither test, because
        // an SQL comparison with null is not true.
        const QString test = kind == DateKind::Delivered ? QStringLiteral("<> '04'") : QStringLiteral("= '04'");
        w.own = true;
        if (c.company.isEmpty()) {
            w.add(QStringLiteral("(G.BAEDAT BETWEEN ? AND ? AND A.BAECDE %1)").arg(test), period);
        } else {
            // With a company given, a line also matches through the linked row K, tested on K's
            // own date and code. The condition then has four date marks, so the period is passed
            // twice: 20240101, 20240131, 20240101, 20240131.
            w.linked = true;
            w.add(QStringLiteral("((G.BAEDAT BETWEEN ? AND ? AND A.BAECDE %1) OR (K.BAEDAT BETWEEN ? AND ? AND "
                                 "K.BAECDE %1))")
                      .arg(test),
                  period + period);
        }
        break;
    }
    case DateKind::Cancelled:
        w.extras = true;
        w.add(QStringLiteral("Y.ORCDAT BETWEEN ? AND ?"), period);
        break;
    case DateKind::MallCancelled:
        w.extras = true;
        w.add(QStringLiteral("Y.ORCDA2 BETWEEN ? AND ?"), period);
        break;
    // Compared as text: for the to-date 20240131 the upper bound is 2024013199999, and '20240131
    // 0930' stays below it because a blank sorts before 9.
    case DateKind::Scheduled:
        // dates stored with a time behind them ("YYYYMMDD HHMM") still fall on the to-date
        w.add(QStringLiteral("A.YEADAT BETWEEN ? AND ?"), {c.fromDate, c.toDate + QStringLiteral("99999")});
        break;
    }
    if (!c.company.isEmpty())
        w.add(QStringLiteral("A.%1 = ?").arg(c.companyColumn), {c.company});
    if (!c.mallName.isEmpty())
        w.add(QStringLiteral("A.ORDNME LIKE CONCAT('%', ?, '%')"), {c.mallName});
    if (!c.receiver.isEmpty())
        w.add(QStringLiteral("A.MEMNME LIKE CONCAT('%', ?, '%')"), {c.receiver});
    if (!c.seller.isEmpty())
        w.add(QStringLiteral("A.PANCDE = ?"), {c.seller});
    if (!c.batch.isEmpty())
        w.add(QStringLiteral("A.ADMCHH = ?"), {c.batch.toLongLong()});
    if (!c.maker.isEmpty())
        w.add(QStringLiteral("A.MAKCDE = ?"), {c.maker});
    if (!c.orderPrefix.isEmpty())
        w.add(QStringLiteral("A.ORDCDE LIKE CONCAT(?, '%')"), {c.orderPrefix});
    // Added even when the label is empty, unlike the text tests around it: leaving it out would
    // widen a search that found no label to all lines the other conditions allow.
    if (c.labelSearch)
        w.add(QStringLiteral("A.BACODE = ?"), {c.label});
    if (!c.orderFrom.isEmpty() && !c.orderTo.isEmpty())
        w.add(QStringLiteral("LEFT(A.GOODAT, 8) BETWEEN ? AND ?"), {c.orderFrom, c.orderTo});
    if (c.consigned)
        w.add(QStringLiteral("A.CHNCDE <> ''"));
    if (c.edi)
        w.add(QStringLiteral("A.ENTCDE LIKE 'EDI%' AND A.SHPCDE <> ''"));
    if (!c.phoneDigits.isEmpty())
        w.add(QStringLiteral("(A.OWNTEL LIKE CONCAT('%', ?, '%') OR A.MODTEL LIKE CONCAT('%', ?, '%'))"),
              {c.phoneDigits, c.phoneDigits});
    if (!c.orderer.isEmpty())
        w.add(QStringLiteral("A.JUUNME = ?"), {c.orderer});
    // an agency works on the lines of its own customers only
    if (!c.agency.isEmpty())
        w.add(QStringLiteral("EXISTS (SELECT 1 FROM I101 I WHERE I.SABUNN = A.CUSCDE AND I.SABUNN <> '' AND "
                             "I.BIZSAB = ?)"),
              {c.agency});
    return w;
}

// A flag left unset for an alias that a condition uses makes the database reject the statement, as
// that table is then not joined. The join conditions have to stay the same as in Outer, or the
// filter would look at other rows than the display.
QString JoinsOf(const Where &w)
{
    QString joins;
    if (w.own)
        joins += QStringLiteral(" LEFT JOIN L333 G ON A.ORDCDE = G.ORDCDE AND A.MATCDE = G.MATCDE");
    if (w.linked)
        joins += QStringLiteral(" LEFT JOIN L333 K ON A.ORDCDE = K.ORDCDE AND A.CHNCDE = K.MATCDE");
    if (w.extras)
        joins += QStringLiteral(" LEFT JOIN L111_JOBS Y ON A.BACODE = Y.BACODE");
    return joins;
}

// A field of the line's own delivery state, or of the linked line's when
// the line was handed to another carrier.
QString OwnOrLinked(const char *field, const char *as = nullptr)
{
    // The arguments "WIICHL" and "WIICH2" give CASE WHEN A.CHNCDE = '' THEN G.WIICHL ELSE K.WIICHL
    // END AS WIICH2; the second name serves where the field's own name is already taken in the
    // result. A null CHNCDE takes the ELSE branch.
    return QStringLiteral("CASE WHEN A.CHNCDE = '' THEN G.%1 ELSE K.%1 END AS %2")
        .arg(QLatin1String(field), QLatin1String(as ? as : field));
}

QString DeliveredAt(const char *alias)
{
    // 20240131 and 0930 give 2024/01/31 09:30. CONCAT yields null as soon as one part is null, so
    // a null date or time leaves the whole text null, and DeliveredMark falls back to BAEDA2 and
    // BAEDA3.
    return QStringLiteral("CONCAT(SUBSTR(%1.BAEDAT, 1, 4), '/', SUBSTR(%1.BAEDAT, 5, 2), '/', SUBSTR(%1.BAEDAT, 7, 2), "
                          "' ', SUBSTR(%1.BAETIM, 1, 2), ':', SUBSTR(%1.BAETIM, 3, 2))")
        .arg(QLatin1String(alias));
}

// The outer statement over the derived table PG of the page's labels.
QString Outer(const QString &page)
{
    // RowState's fields carry the result names used here. Three delivery dates travel side by
    // side: BAEDA2 from L222, BAEDA3 from the own L333 row, and BAEDAT, the formatted time of the
    // own or else the linked row. ADDDAT is display text too; the plain date goes out as ADDDA2.
    QStringList f = {
        QStringLiteral("0 AS COLCNT"), QStringLiteral("A.CSSNME"), QStringLiteral("A.JUUNME"), QStringLiteral("A.DUNCDE"),
        QStringLiteral("CASE WHEN A.BOXQTY = 0 THEN '분할' ELSE CAST(A.BOXQTY AS CHAR) END AS BOXQTY"),
        QStringLiteral("A.YEADAT"), QStringLiteral("A.MATCDE"), QStringLiteral("A.JUUTEL"), QStringLiteral("A.JUUMOD"),
        QStringLiteral("A.BAECDE"), QStringLiteral("A.BAEDAT AS BAEDA2"), QStringLiteral("G.BAEDAT AS BAEDA3"),
        QStringLiteral("A.ADDDAT AS ADDDA2"), QStringLiteral("A.ADMCHH"),
        QStringLiteral("CONCAT(SUBSTR(A.ENTTME, 1, 4), '/', SUBSTR(A.ENTTME, 5, 2), '/', SUBSTR(A.ENTTME, 7, 2), ' ', "
                       "SUBSTR(A.ENTTME, 10, 5)) AS ADDDAT"),
        QStringLiteral("H.CMPNME AS PANNME"), QStringLiteral("A.BACODE"), QStringLiteral("L.CMPNME AS SHPNME"),
        QStringLiteral("A.ORDNME"), QStringLiteral("A.ORDCDE"), QStringLiteral("A.JANGNM"), QStringLiteral("A.SOLORD"),
        QStringLiteral("A.MEMNME"), QStringLiteral("A.OWNADD"), QStringLiteral("A.OWNTEL"), QStringLiteral("A.MODTEL"),
        QStringLiteral("CASE WHEN IFNULL(G.IPPDAT, '') = '' THEN A.IPPDAT ELSE G.IPPDAT END AS IPPDAT"),
        QStringLiteral("A.ITMLST"), QStringLiteral("A.ITMOPT"), QStringLiteral("A.ITMOP1"), QStringLiteral("A.ADMEMO"),
        QStringLiteral("A.ADMEM2"), QStringLiteral("A.GIMEMO"), QStringLiteral("A.ORDQTY"),
        QStringLiteral("CASE WHEN A.CHNCDE = '' THEN E.KORNME ELSE P.KORNME END AS KORNME"),
        QStringLiteral("A.PRDAMT"), QStringLiteral("A.REGDAT"), QStringLiteral("A.PIKCHK"), OwnOrLinked("FLNAME"),
        QStringLiteral("A.BASONM"), QStringLiteral("F.KORNME AS OPDNME"), QStringLiteral("A.MAKCDE"),
        QStringLiteral("IFNULL(Q.CMPNME, A.SANSAN) AS MAKNME"), QStringLiteral("A.SUNAMT"), QStringLiteral("A.CHKAMT"),
        QStringLiteral("CASE WHEN A.CHNCDE = '' THEN C.CMPNME ELSE CONCAT(IFNULL(C.CMPNME, ''), '(', "
                       "IFNULL(T.CMPNME, ''), ')') END AS DEVNME"),
        QStringLiteral("W.CMPNME AS ORDCUS"), QStringLiteral("A.MAKDAT"), OwnOrLinked("DCHDAT"), OwnOrLinked("DCRDAT"),
        OwnOrLinked("SILBDT"), OwnOrLinked("SILYDT"), QStringLiteral("Y.HPYCNT"),
        QStringLiteral("CASE WHEN A.CHNCDE <> '' THEN K.DCHDAT ELSE '' END AS WIICHL"), OwnOrLinked("WIICHL", "WIICH2"),
        QStringLiteral("A.CHNCDE"), OwnOrLinked("IPPDAT", "IPPDA2"),
        QStringLiteral("CASE WHEN IFNULL(G.BAEDAT, '') <> '' THEN %1 WHEN IFNULL(K.BAEDAT, '') <> '' THEN %2 ELSE '' "
                       "END AS BAEDAT")
            .arg(DeliveredAt("G"), DeliveredAt("K")),
        OwnOrLinked("MIIDAT"), OwnOrLinked("MIICDE"), OwnOrLinked("NOOCDE"), OwnOrLinked("YEADCH"),
        OwnOrLinked("SNGCHA"), QStringLiteral("B.USERNM AS SABUNN"), QStringLiteral("A.BRDNME"),
        QStringLiteral("A.GOODAT"), QStringLiteral("IFNULL(X.CMPNME, A.ENTCDE) AS ENTNME"),
        QStringLiteral("CASE WHEN Y.HPYCAL = 'Y' OR N.HPYCAL = 'Y' THEN 'Y' ELSE 'N' END AS HPYCAL"),
        QStringLiteral("Y.ORDCNL")};
    for (int i = 1; i <= 12; ++i)
        f << QStringLiteral("Y.GIOPT%1").arg(i);
    // CHLSNO is a subselect with LIMIT 1 because a join to L222_MALL would repeat the line for
    // each of its rows there. PRNYES is null when one of its six parts is null or no P111 row
    // exists, and DerivedStatus then does not report a printed waybill.
    f << QStringLiteral("Y.ORCDAT") << QStringLiteral("Y.ORCDA1") << QStringLiteral("Y.ORCDA2")
      << QStringLiteral("Y.MAECHE") << QStringLiteral("Y.PRDCDE") << QStringLiteral("Y.BAEGUU")
      << QStringLiteral("Y.GIITAR") << QStringLiteral("Y.JNGYMM") << QStringLiteral("Y.CHIDAT")
      << QStringLiteral("Y.MAEDAT") << QStringLiteral("Y.SAUNPM") << QStringLiteral("J.CDENME AS PIKCHKDSC")
      << QStringLiteral("A.CHLHAK")
      << QStringLiteral("(SELECT M2.CHLSNO FROM L222_MALL M2 WHERE M2.BACODE = A.BACODE ORDER BY M2.MALLSEQ LIMIT 1) "
                        "AS CHLSNO")
      << QStringLiteral("I.CMPTEL") << QStringLiteral("A.MACHUL") << QStringLiteral("A.BAEGBN")
      << QStringLiteral("O.JNGCDE") << QStringLiteral("O.JNGNUM") << QStringLiteral("G.BANDAT")
      << QStringLiteral("G.BAECDE AS BAECD2")
      << QStringLiteral("CONCAT(S.FRMT03, S.FRMT04, S.FRMT05, S.FRMT06, S.FRMT10, S.FRMT11) AS PRNYES")
      << QStringLiteral("A.GUNYOK") << QStringLiteral("A.PANCDE") << QStringLiteral("A.ORDAMT")
      << QStringLiteral("A.JUUHAK") << OwnOrLinked("APPTAK") << OwnOrLinked("APPIMG");

    // The order is written again because a join does not promise to keep the order of its derived
    // table. It names PG's columns, since a bare ADDDAT would mean the formatted text of the
    // select list. The left joins keep a line whose company code is unknown, and the <> '' tests
    // stop blank codes from matching a blank company row.
    return QStringLiteral("SELECT ") + f.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + page +
           QStringLiteral(
               " JOIN L222 A ON A.BACODE = PG.BACODE"
               " LEFT JOIN I101 H ON A.PANCDE = H.SABUNN AND H.SABUNN <> ''"
               " LEFT JOIN L333 G ON A.ORDCDE = G.ORDCDE AND A.MATCDE = G.MATCDE"
               " LEFT JOIN L333 K ON A.ORDCDE = K.ORDCDE AND A.CHNCDE = K.MATCDE"
               " LEFT JOIN I101 C ON A.DEVCDE = C.SABUNN AND C.SABUNN <> ''"
               " LEFT JOIN I101 T ON A.CHNSAB = T.SABUNN AND T.SABUNN <> ''"
               " LEFT JOIN T101 E ON G.BAESAB = E.BASCDE"
               " LEFT JOIN T101 P ON K.BAESAB = P.BASCDE"
               " LEFT JOIN T101 F ON G.OPDSAB = F.BASCDE"
               " LEFT JOIN I101 Q ON A.MAKCDE = Q.SABUNN AND Q.SABUNN <> ''"
               " LEFT JOIN L111_JNG Z ON A.BACODE = Z.BACODE"
               " LEFT JOIN I101 I ON A.CUSCDE = I.SABUNN AND I.SABUNN <> ''"
               " LEFT JOIN L001 B ON Z.SABUNN = B.USERID"
               " LEFT JOIN I101 L ON A.SHPCDE = L.SABUNN AND L.SABUNN <> ''"
               " LEFT JOIN I101 W ON A.NEWCDE = W.SABUNN AND W.SABUNN <> ''"
               " LEFT JOIN I101 X ON A.ENTCDE = X.SABUNN AND X.SABUNN <> ''"
               " LEFT JOIN L111_JOBS Y ON A.BACODE = Y.BACODE"
               " LEFT JOIN L111_JOBS N ON K.BACODE = N.BACODE"
               " LEFT JOIN L117 O ON A.ORDCDE = O.ORDCDE AND A.MATCDE = O.MATCDE AND A.CODAMT = O.ORDSLN"
               " LEFT JOIN P111 S ON A.BACODE = S.BACODE AND S.CUSCDE = A.DEVCDE"
               " LEFT JOIN J104 J ON J.JOBCDE = 'C-002' AND J.CDEKEY = A.PIKCHK"
               " ORDER BY PG.ADDDAT, PG.ADMCHH, PG.ADMSER, PG.BACODE");
}

} // namespace

DateKind DateKindOf(const QString &item)
{
    for (const DateKindName &k : kDateKinds)
        if (item == QStringView(k.item))
            return k.kind;
    return DateKind::Registered;
}

QStringList DateKindItems()
{
    QStringList items;
    for (const DateKindName &k : kDateKinds)
        items << QString::fromUtf16(k.item);
    return items;
}

QString CompanyColumn(const QString &boardKind)
{
    if (boardKind == u"판매자전체배송상황조회")
        return QStringLiteral("PANCDE");
    if (boardKind == u"배송사전체배송상황조회")
        return QStringLiteral("DEVCDE");
    if (boardKind == u"쇼핑몰전체배송상황조회")
        return QStringLiteral("SHPCDE");
    if (boardKind == u"제조사전체배송상황조회")
        return QStringLiteral("MAKCDE");
    return QStringLiteral("CUSCDE");
}

Statement CountStatement(const Conditions &c)
{
    const Where w = BuildWhere(c);
    return {QStringLiteral("SELECT COUNT(*) AS M, SUM(A.ORDAMT) AS ORDAMT FROM L222 A") + JoinsOf(w) + w.sql, w.params};
}

Statement PageLabelsStatement(const Conditions &c)
{
    const Where w = BuildWhere(c);
    // BACODE closes the sort keys so that lines equal in the other three keep one fixed order;
    // otherwise neighbouring pages could repeat or skip them.
    return {QStringLiteral("SELECT A.BACODE, A.ADDDAT, A.ADMCHH, A.ADMSER FROM L222 A") + JoinsOf(w) + w.sql +
                QStringLiteral(" ORDER BY A.ADDDAT, A.ADMCHH, A.ADMSER, A.BACODE LIMIT ?, ?"),
            w.params};
}

Statement PageStatement(const Conditions &c)
{
    // Outer adds no marks of its own, so the values of the inner select are all there are and the
    // two limit marks stay last, where Pager appends offset and size.
    const Statement labels = PageLabelsStatement(c);
    return {Outer(QLatin1Char('(') + labels.sql + QStringLiteral(") PG")), labels.params};
}

Statement LabelsStatement(const QStringList &labels)
{
    Statement st;
    QStringList marks;
    for (const QString &label : labels) {
        marks << QStringLiteral("?");
        st.params << label;
    }
    // An empty list would give IN (), which is a syntax error; IN (NULL) is valid and matches no
    // line. Three labels give IN (?,?,?).
    if (marks.isEmpty())
        marks << QStringLiteral("NULL");
    st.sql = Outer(QStringLiteral("(SELECT BACODE, ADDDAT, ADMCHH, ADMSER FROM L222 WHERE BACODE IN (") +
                   marks.join(QLatin1Char(',')) + QStringLiteral(")) PG"));
    return st;
}

} // namespace StatusBoard
