// The ticket screen's export: the tickets of the search conditions as
// tab-separated text, one line per ticket with its repair lines' codes
// appended.
#include "screens/afterservice/AS1000.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "platform/net/request.h"
#include "platform/sheet/writer.h"
#include "screens/afterservice/asticket.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// The ticket's columns in the order of the headings (after the running
// number and before the five added ones).
const char *const kTicketColumns[] = {
    "DEVNME", "BRNDNM", "PDGBNM", "AS_NUM", "ENTTIM", "SURYDT", "CUSTNM", "CUSTTL", "PRDNME", "STANME", "JOBNME",
    "FEETXT", "GIMAMT", "PRTAMT", "CHNAMT", "ETCAMT", "EXRAMT", "DSCAMT", "GONAMT", "VATAMT", "TOTAMT", "CUSTZP",
    "CUSTAD", "CUSTA2", "JEJOYM", "SALEDT", "CSFAIL", "ACPTYP", "SALEGB", "STARDT", "USERNM", "FAILGB", "SUNHUI",
    "INITST", "FAIL01", "FAIL02", "FAIL03", "SURYRM", "SURYST", "SURYJS", "SPCLCD"};
const char *const kLineColumns[] = {"BUWICD", "GOJNCD", "SURYCD", "PARTCD", "CHMDNM"};

QString timeOf(const char *column)
{
    return QStringLiteral("IF(A.%1 IS NULL OR A.%1 < '1000-01-01', '', DATE_FORMAT(A.%1, '%Y-%m-%d %H:%i')) AS %1")
        .arg(QLatin1String(column));
}

} // namespace

QStringList TfAS1000::ExportHeadings()
{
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
                  QStringLiteral("수리형태"), QStringLiteral("수리지연사유"), QStringLiteral("특기사항"),
                  QStringLiteral("출장비"),   QStringLiteral("사용기간"), QStringLiteral("메모"),
                  QStringLiteral("출고일자"), QStringLiteral("출고송장번호")};
    const QStringList line{QStringLiteral("부위코드"), QStringLiteral("고장코드"), QStringLiteral("수리코드"),
                           QStringLiteral("부품코드"), QStringLiteral("교환모델")};
    for (int n = 1; n <= 3; ++n)
        for (const QString &name : line)
            h << name + QString::number(n);
    return h;
}

bool TfAS1000::ExportTo(const QString &path, QString *why)
{
    QString sql = QStringLiteral("SELECT A.*, ") + timeOf("ENTTIM") + QStringLiteral(", ") + timeOf("SURYDT")
                  + QStringLiteral(", ") + timeOf("STARDT") + QStringLiteral(", ") + timeOf("CHLDAT")
                  + QStringLiteral(", B.PRDNME, S.CDENME AS STANME, J.CDENME AS JOBNME, L.AS_SLN AS LINE_SLN, L.BUWICD, L.GOJNCD, "
                                   "L.SURYCD, L.PARTCD, M.PRDNME AS CHMDNM, V.DEVNME, BR.CDENME AS BRNDNM, PD.CDENME AS PDGBNM, "
                                   "D.USERNM FROM TALVR_AS_DB.AS10 A "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS01 B ON B.CUSCDE = A.CUSCDE AND B.PRDCDE = A.PRDCDE "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS04 S ON S.CUSCDE = A.CUSCDE AND S.JOBCDE = 'A-S11' "
                                   "AND S.CDEKEY = A.STACDE "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS04 J ON J.CUSCDE = A.CUSCDE AND J.JOBCDE = 'A-S16' "
                                   "AND J.CDEKEY = A.JOBGBN "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS11 L ON L.CUSCDE = A.CUSCDE AND L.AS_DAT = A.AS_DAT "
                                   "AND L.AS_SER = A.AS_SER "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS05 V ON V.CUSCDE = A.CUSCDE AND V.DEVCDE = A.YIGCDE "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS04 BR ON BR.CUSCDE = B.CUSCDE AND BR.JOBCDE = 'A-S34' "
                                   "AND BR.CDEKEY = B.BRNDCD "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS04 PD ON PD.CUSCDE = B.CUSCDE AND PD.JOBCDE = 'A-S35' "
                                   "AND PD.CDEKEY = B.PD_GBN "
                                   "LEFT OUTER JOIN TALVR_AS_DB.AS01 M ON M.CUSCDE = A.CUSCDE AND M.PRDCDE = L.CHNMDL "
                                   "LEFT OUTER JOIN TALVRDB.L001 D ON D.USERID = A.DAMDNG");
    QVariantList params;
    AppendConditions(sql, params, true);
    sql += QStringLiteral(" ORDER BY A.CUSCDE, A.AS_DAT, A.AS_SER, L.AS_SLN");
    Net::DataSet rows;
    try {
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        if (why)
            *why = QString::fromUtf8(e.what());
        return false;
    }
    QList<QStringList> out{ExportHeadings()};
    QString lastKey;
    for (int r = 0; r < rows.rowCount(); ++r) {
        auto t = [&](const char *name) { return rows.text(r, rows.columnIndex(QString::fromLatin1(name))); };
        const QString key = t("CUSCDE") + QLatin1Char('|') + t("AS_DAT") + QLatin1Char('|') + t("AS_SER");
        if (key != lastKey) {
            lastKey = key;
            QStringList line{QString::number(out.size())};
            for (const char *c : kTicketColumns) {
                const QString name = QString::fromLatin1(c);
                if (name == QLatin1String("AS_NUM"))
                    line << AsTicket::Number(t("AS_DAT"), t("AS_SER").toInt());
                else if (name == QLatin1String("FEETXT"))
                    line << (t("FEEGBN") == QLatin1String("1") ? QStringLiteral("유상") : QStringLiteral("무상"));
                else
                    line << t(c);
            }
            QString memo = t("ASMEMO");
            memo.remove(QLatin1Char('\n'));
            memo.replace(QLatin1Char('\r'), QLatin1Char(' '));
            line << t("OUTAMT") << AsTicket::PeriodOfUse(t("SALEDT"), t("AS_DAT")) << memo << t("CHLDAT")
                 << t("CHLDUN");
            out << line;
        }
        if (t("LINE_SLN").isEmpty())
            continue; // a ticket without repair lines
        for (const char *c : kLineColumns)
            out.last() << t(c);
    }
    return Sheet::writeTextTable(out, path, Sheet::tsvOptions(), why);
}

void TfAS1000::ExportExcel()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, btnExcel->text());
    if (m_customer.isEmpty()) {
        Say(QStringLiteral("거래처코드를 입력하세요.\r"));
        return;
    }
    const QString chosen = SaveFileDialog(this, QStringLiteral("Save Excel File"),
                                          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                          QStringLiteral("Excel Files (*.XLS)|*.xls"));
    if (chosen.isEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString why;
    const bool saved = ExportTo(chosen + QStringLiteral(".XLS"), &why);
    QGuiApplication::restoreOverrideCursor();
    Say(saved ? QStringLiteral("저장이 완료 되었습니다. ") : QStringLiteral("저장중 에러가 발생하였습니다. "));
}
