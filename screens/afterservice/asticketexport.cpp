// The shared ticket export: statement, folding of the rows into lines, file.
#include "screens/afterservice/asticketexport.h"

#include "core/dialogs/filedialogs.h"
#include "platform/net/request.h"
#include "platform/sheet/writer.h"
#include "screens/afterservice/asticket.h"

#include <QStandardPaths>

#include <exception>
#include <vector>

namespace AsTicketExport {

namespace {

// The ticket's values in the order of the headings after the running
// number; AS_NUM is the ticket number, FEETXT the fee text.
const char *const kTicketColumns[] = {
    "DEVNME", "BRNDNM", "PDGBNM", "AS_NUM", "ENTTIM", "SURYDT", "CUSTNM", "CUSTTL", "PRDNME", "STANME", "JOBNME",
    "FEETXT", "GIMAMT", "PRTAMT", "CHNAMT", "ETCAMT", "EXRAMT", "DSCAMT", "GONAMT", "VATAMT", "TOTAMT", "CUSTZP",
    "CUSTAD", "CUSTA2", "JEJOYM", "SALEDT", "CSFAIL", "ACPTYP", "SALEGB", "STARDT", "USERNM", "FAILGB", "SUNHUI",
    "INITST", "FAIL01", "FAIL02", "FAIL03", "SURYRM", "SURYST", "SURYJS", "SPCLCD"};
// The order must match the five repair-line headings in Headings(). CHMDNM is the name of the
// product given in exchange, an alias set in Select().
const char *const kLineColumns[] = {"BUWICD", "GOJNCD", "SURYCD", "PARTCD", "CHMDNM"};

// A time as "YYYY-MM-DD HH:NN"; empty when none (NULL, or the zero of old rows).
QString timeOf(const char *column)
{
    // The alias repeats the column's own name, so the rows are read by the same name as a plain
    // column. The format keeps hours and minutes and drops the seconds.
    return QStringLiteral("IF(A.%1 IS NULL OR A.%1 < '1000-01-01', '', DATE_FORMAT(A.%1, '%Y-%m-%d %H:%i')) AS %1")
        .arg(QLatin1String(column));
}

int indexOf(const Net::DataSet &rows, const char *name) { return rows.columnIndex(QString::fromLatin1(name)); }

} // namespace

QStringList Headings(const Kind &kind)
{
    // The 42 fixed headings are the running number followed by one for each entry of
    // kTicketColumns. A column added or moved in one list has to be added or moved in the other.
    QStringList h{QStringLiteral("행번"),     QStringLiteral("대리점"),   QStringLiteral("브랜드"),
                  QStringLiteral("PD구분"),   QStringLiteral("접수번호"), QStringLiteral("접수시간"),
                  QStringLiteral("수리완료"), QStringLiteral("고객명"),   QStringLiteral("전화번호"),
                  QStringLiteral("모델명"),   QStringLiteral("현상태"),   QStringLiteral("작업구분"),
                  QStringLiteral("유/무상"),  QStringLiteral("공임"),     QStringLiteral("부품가격"),
                  QStringLiteral("교환차액"), QStringLiteral("기타금액"), QStringLiteral("엑세서리"),
                  QStringLiteral("할인금액"), QStringLiteral("공급가액"), QStringLiteral("부가세"),
                  QStringLiteral("합계금액"), QStringLiteral("우편번호"), QStringLiteral("고객주소"),
                  QStringLiteral("상세주소"), QStringLiteral("제조번호"), QStringLiteral("구입일자"),
                  QStringLiteral("고객증상"), QStringLiteral("접수타입"), QStringLiteral("구입처"),
                  QStringLiteral("수리시작"), QStringLiteral("수리담당"), QStringLiteral("고장형태"),
                  QStringLiteral("순회처"),   QStringLiteral("초기상태"), QStringLiteral("증상1"),
                  QStringLiteral("증상2"),    QStringLiteral("증상3"),    QStringLiteral("수리내역"),
                  QStringLiteral("수리형태"), QStringLiteral("수리지연사유"), QStringLiteral("특기사항")};
    // Five headings, matched by the five values that Lines() adds under the same flag.
    if (kind.ticketExtras)
        h << QStringLiteral("출장비") << QStringLiteral("사용기간") << QStringLiteral("메모") << QStringLiteral("출고일자")
          << QStringLiteral("출고송장번호");
    const QStringList line{QStringLiteral("부위코드"), QStringLiteral("고장코드"), QStringLiteral("수리코드"),
                           QStringLiteral("부품코드"), QStringLiteral("교환모델")};
    // Gives 부위코드1 to 교환모델1, then the same names with 2 and 3: fifteen headings, grouped by repair
    // line and not by name.
    for (int n = 1; n <= 3; ++n)
        for (const QString &name : line)
            h << name + QString::number(n);
    return h;
}

QString Select(const Kind &kind)
{
    // Yields one row per repair line, with the ticket's values repeated on each, and a single row
    // with NULL line columns for a ticket without lines. There is no WHERE; the caller's
    // conditions supply it.
    QString sql = QStringLiteral(
        "SELECT A.CUSCDE, A.AS_DAT, A.AS_SER, A.CUSTNM, A.CUSTTL, A.FEEGBN, A.GIMAMT, A.PRTAMT, A.CHNAMT, A.ETCAMT, "
        "A.EXRAMT, A.DSCAMT, A.GONAMT, A.VATAMT, A.TOTAMT, A.CUSTZP, A.CUSTAD, A.CUSTA2, A.JEJOYM, A.SALEDT, A.CSFAIL, "
        "A.ACPTYP, A.SALEGB, A.FAILGB, A.SUNHUI, A.INITST, A.FAIL01, A.FAIL02, A.FAIL03, A.SURYRM, A.SURYST, A.SURYJS, "
        "A.SPCLCD, A.OUTAMT, A.ASMEMO, A.CHLDUN, ");
    sql += timeOf("ENTTIM") + QStringLiteral(", ") + timeOf("SURYDT") + QStringLiteral(", ") + timeOf("STARDT")
           + QStringLiteral(", ") + timeOf("CHLDAT");
    // Either way the column is called USERNM, so Lines() needs no case for it. D exists only
    // through the join added at the end under the same flag.
    sql += kind.repairerName ? QStringLiteral(", D.USERNM") : QStringLiteral(", A.DAMDNG AS USERNM");
    // B is the ticket's own product, and the brand and PD names hang on it; M is the product given
    // out on the repair line. Only outer joins are used, so a missing code or product blanks a
    // name and does not drop the ticket.
    sql += QStringLiteral(
        ", B.PRDNME, S.CDENME AS STANME, J.CDENME AS JOBNME, L.AS_SLN AS LINE_SLN, L.BUWICD, L.GOJNCD, L.SURYCD, "
        "L.PARTCD, M.PRDNME AS CHMDNM, V.DEVNME, BR.CDENME AS BRNDNM, PD.CDENME AS PDGBNM FROM TALVR_AS_DB.AS10 A "
        "LEFT OUTER JOIN TALVR_AS_DB.AS01 B ON B.CUSCDE = A.CUSCDE AND B.PRDCDE = A.PRDCDE "
        "LEFT OUTER JOIN TALVR_AS_DB.AS04 S ON S.CUSCDE = A.CUSCDE AND S.JOBCDE = 'A-S11' AND S.CDEKEY = A.STACDE "
        "LEFT OUTER JOIN TALVR_AS_DB.AS04 J ON J.CUSCDE = A.CUSCDE AND J.JOBCDE = 'A-S16' AND J.CDEKEY = A.JOBGBN "
        "LEFT OUTER JOIN TALVR_AS_DB.AS11 L ON L.CUSCDE = A.CUSCDE AND L.AS_DAT = A.AS_DAT AND L.AS_SER = A.AS_SER "
        "LEFT OUTER JOIN TALVR_AS_DB.AS05 V ON V.CUSCDE = A.CUSCDE AND V.DEVCDE = A.YIGCDE "
        "LEFT OUTER JOIN TALVR_AS_DB.AS04 BR ON BR.CUSCDE = B.CUSCDE AND BR.JOBCDE = 'A-S34' AND BR.CDEKEY = B.BRNDCD "
        "LEFT OUTER JOIN TALVR_AS_DB.AS04 PD ON PD.CUSCDE = B.CUSCDE AND PD.JOBCDE = 'A-S35' AND PD.CDEKEY = B.PD_GBN "
        "LEFT OUTER JOIN TALVR_AS_DB.AS01 M ON M.CUSCDE = A.CUSCDE AND M.PRDCDE = L.CHNMDL");
    if (kind.repairerName)
        sql += QStringLiteral(" LEFT OUTER JOIN TALVRDB.L001 D ON D.USERID = A.DAMDNG");
    return sql;
}

QList<QStringList> Lines(const Net::DataSet &rows, const Kind &kind)
{
    // The headings are the first entry, so out.size() is the running number of the next ticket: 1
    // for the first one.
    QList<QStringList> out{Headings(kind)};
    out.reserve(rows.rowCount() + 1);
    // Column positions looked up once; -1 marks the two worked-out values.
    std::vector<int> ticket;
    for (const char *c : kTicketColumns) {
        const QLatin1String name(c);
        // The two marked names are not columns of the statement; their values are put together
        // from AS_DAT, AS_SER and FEEGBN.
        ticket.push_back(name == QLatin1String("AS_NUM") || name == QLatin1String("FEETXT") ? -1 : indexOf(rows, c));
    }
    std::vector<int> line;
    for (const char *c : kLineColumns)
        line.push_back(indexOf(rows, c));
    const int cus = indexOf(rows, "CUSCDE"), dat = indexOf(rows, "AS_DAT"), ser = indexOf(rows, "AS_SER");
    const int fee = indexOf(rows, "FEEGBN"), sln = indexOf(rows, "LINE_SLN");
    const int outAmt = indexOf(rows, "OUTAMT"), saleDt = indexOf(rows, "SALEDT"), memoAt = indexOf(rows, "ASMEMO");
    const int shipped = indexOf(rows, "CHLDAT"), waybill = indexOf(rows, "CHLDUN");

    const qsizetype width = out.first().size();
    QString lastKey;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString date = rows.text(r, dat), serial = rows.text(r, ser);
        const QString key = rows.text(r, cus) + QLatin1Char('|') + date + QLatin1Char('|') + serial;
        // Only the previous row's key is compared, so a ticket's rows must arrive next to each
        // other; the ORDER BY in Write() sees to that. The first row always opens a ticket, as a
        // real key contains "|" and is never empty.
        if (key != lastKey) {
            lastKey = key;
            QStringList values;
            values.reserve(width);
            values << QString::number(out.size());
            for (size_t i = 0; i < ticket.size(); ++i) {
                // Of the two entries marked -1, index 3 is AS_NUM and the other is FEETXT. Moving
                // AS_NUM within kTicketColumns means changing the 3 as well. Date 20250310 with
                // serial 7 gives "20250310-007".
                if (ticket[i] >= 0)
                    values << rows.text(r, ticket[i]);
                else if (i == 3)
                    values << AsTicket::Number(date, serial.toInt());
                else
                    values << (rows.text(r, fee) == QLatin1String("1") ? QStringLiteral("유상") : QStringLiteral("무상"));
            }
            if (kind.ticketExtras) {
                // Line feeds would break the line: dropped, carriage returns become blanks.
                QString memo = rows.text(r, memoAt);
                // Removing the line feeds first turns a "\r\n" pair into one blank.
                memo.remove(QLatin1Char('\n'));
                memo.replace(QLatin1Char('\r'), QLatin1Char(' '));
                // The period of use runs from the sale date to the reception date, and stays empty
                // when the sale date is not a full valid date.
                values << rows.text(r, outAmt) << AsTicket::PeriodOfUse(rows.text(r, saleDt), date) << memo
                       << rows.text(r, shipped) << rows.text(r, waybill);
            }
            out << values;
        }
        // LINE_SLN is NULL when the outer join found no repair line. With firstLineAlways five
        // empty values are added, so the first line's columns exist even then.
        if (rows.isNull(r, sln)) {
            // A ticket without repair lines.
            if (kind.firstLineAlways)
                out.last() << QStringList(qsizetype(line.size()), QString());
            continue;
        }
        // Each further row of the ticket extends the same output line by five values: three repair
        // lines add fifteen.
        for (int c : line)
            out.last() << rows.text(r, c);
    }
    return out;
}

bool Write(Net::TRequest *db, const Kind &kind, const QString &conditions, const QVariantList &params,
           const QString &path, QString *why)
{
    // `conditions` has to bring its own leading blank and WHERE, and no ORDER BY, since more text
    // follows. An OR at its top level needs brackets, because AND binds tighter.
    QString sql = Select(kind) + conditions;
    if (kind.exchangeLinesOnly)
        sql += QStringLiteral(" AND L.CHNMDL <> ''"); // false for a ticket without lines (NULL)
    // The first three columns keep a ticket's rows together for Lines(); AS_SLN puts its repair
    // lines in order.
    sql += QStringLiteral(" ORDER BY A.CUSCDE, A.AS_DAT, A.AS_SER, L.AS_SLN");
    Net::DataSet rows;
    // A failed statement returns false before any file is written, with the message in `why`
    // unless that is null.
    try {
        rows = db->Open(sql, params);
    } catch (const std::exception &e) {
        if (why)
            *why = QString::fromUtf8(e.what());
        return false;
    }
    // A search without rows still writes a table, holding just the headings.
    return Sheet::writeTextTable(Lines(rows, kind), path, Sheet::tsvOptions(), why);
}

QString AskPath(QWidget *owner)
{
    const QString chosen = SaveFileDialog(owner, QStringLiteral("Save Excel File"),
                                          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                          QStringLiteral("Excel Files (*.XLS)|*.xls"));
    // An empty choice stays empty, so the caller can tell it from a path; adding the ending would
    // make it ".XLS".
    return chosen.isEmpty() ? chosen : chosen + QStringLiteral(".XLS");
}

} // namespace AsTicketExport
