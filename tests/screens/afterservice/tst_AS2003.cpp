// The period closing list against the private database through the
// middleware, with the server clock fixed: which tickets the shipping and the
// reception period take, one grid row per ticket, and the tab-separated
// export with one line per ticket and five values per repair line.
#include "asfixture.h"
#include "core/framework/qdcaledit.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "screens/afterservice/AS2003.h"

#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

// Drives the closing-list screen TfAS2003 and compares its grid and its export file with tickets
// written straight into the tables. The server clock is fixed once on the shared connection;
// around each test function init() builds a new fixture with five tickets at the edges of the
// period, and cleanup() deletes them. A test shows the screen, sets date kind and days with
// period(), presses FindB and reads the grid through column(). The export test also gives the
// dialog script a file name, presses Nick1B and parses the result with lines(). Expected values
// are literals that follow from the rows in init().
class TestAS2003 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TALVORIN_QREQUIRE_SERVICES();
        m_kdm = connectDataModule();
        // The timestamp variable belongs to the database session, so the fixed clock holds only
        // for statements sent over this connection. The first test relies on it when it expects
        // the screen's initial period to end on 20320320.
        m_kdm->db->Exec(QStringLiteral("SET timestamp = UNIX_TIMESTAMP('2032-03-20 12:00:00')"));
    }
    void init()
    {
        // The order matters: clear() runs its deletes through fx, so the fixture must exist first,
        // and it comes before the inserts so that tickets left by a broken run do not add to the
        // expected rows.
        script = std::make_unique<DialogScript>();
        fx = std::make_unique<AsFixture>(QStringLiteral("HCL"));
        clear();
        C = fx->code("C");
        signInPartner(C, QStringLiteral("마감고객"), C);
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE, DEVNME) VALUES (?, ?, '마감센터')"),
                 {C, fx->code("A1")});
        fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS01 (CUSCDE, PRDCDE, PRDNME, BRNDCD, PD_GBN) VALUES "
                                "(?, 'R1', '냉장고', 'B1', 'P1'), (?, 'X2', '교환냉장고', 'B1', 'P1'), "
                                "(?, 'X3', '세번째모델', 'B1', 'P1')"),
                 {C, C, C});
        // Names for the codes stored in the ticket and model rows. The tests compare the names, so
        // a text changed here changes the expected values as well.
        fx->otherCode(C, "A-S11", QStringLiteral("40"), QStringLiteral("상태"), QStringLiteral("출고완료"));
        fx->otherCode(C, "A-S16", QStringLiteral("11"), QStringLiteral("작업구분"), QStringLiteral("방문수리"));
        fx->otherCode(C, "A-S34", QStringLiteral("B1"), QStringLiteral("브랜드"), QStringLiteral("마감브랜드"));
        fx->otherCode(C, "A-S35", QStringLiteral("P1"), QStringLiteral("PD"), QStringLiteral("대형가전"));
        fx->exec(QStringLiteral("INSERT INTO L001 (USERID, USERNM) VALUES (?, '마감기사')"), {fx->code("U1")});
        // Serial, reception day, shipping time (none: not shipped), fee, repair lines.
        struct Ticket {
            int serial;
            const char *received, *shipped, *fee;
            int lines;
        };
        // Each ticket is inserted with state 40, shipped or not, so it is the shipping time and
        // not the state that keeps 704 and 705 out of the shipping list.
        const Ticket tickets[] = {
            {701, "20320301", "2032-03-15 23:59:00", "1", 3}, // the end day's last minute
            {702, "20320310", "2032-03-15 00:00:00", "0", 0}, // the end day's first
            {703, "20320314", "2032-03-16 00:00:00", "1", 0}, // the next midnight
            {704, "20320315", nullptr, "1", 4},               // not shipped
            {705, "20320316", nullptr, "1", 0},               // received after the period
        };
        for (const Ticket &t : tickets) {
            fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS10 (CUSCDE, AS_DAT, AS_SER, STACDE, YIGCDE, CUSTNM, PRDCDE, "
                                    "FEEGBN, JOBGBN, DAMDNG, CHLDAT, TOTAMT) VALUES (?, ?, ?, '40', ?, ?, 'R1', ?, '11', ?, ?, 5000)"),
                     {C, QString::fromLatin1(t.received), t.serial, fx->code("A1"),
                      QStringLiteral("고객") + QString::number(t.serial), QString::fromLatin1(t.fee), fx->code("U1"),
                      t.shipped ? QVariant(QString::fromLatin1(t.shipped)) : QVariant()});
            // Line 1 has no exchange model; lines 2 on have X2, X3, ...
            for (int n = 1; n <= t.lines; ++n)
                fx->exec(QStringLiteral("INSERT INTO TALVR_AS_DB.AS11 (CUSCDE, AS_DAT, AS_SER, AS_SLN, BUWICD, SURYCD, "
                                        "CHNMDL) VALUES (?, ?, ?, ?, ?, ?, IFNULL(?, ''))"),
                         {C, QString::fromLatin1(t.received), t.serial, n, QStringLiteral("W%1").arg(n),
                          QStringLiteral("S%1").arg(n), n == 1 ? QString() : QStringLiteral("X%1").arg(std::min(n, 3))});
        }
    }
    void cleanup()
    {
        // Qt Test runs this after a failed test too. The deletes need fx, so they come before it
        // is reset.
        TestDb::quietly("tickets", [this] { clear(); });
        fx.reset();
        script.reset();
    }

    void periodByShippingAndByReception();
    void exportOfTheSearchFields();

private:
    // Deletes by prefix rather than by the exact code, so rows under other codes with the same
    // beginning go too. The prefix must stay the one given to AsFixture in init().
    void clear()
    {
        for (const char *t : {"AS10", "AS11"})
            fx->exec(QStringLiteral("DELETE FROM TALVR_AS_DB.%1 WHERE CUSCDE LIKE 'HCL%'").arg(QLatin1String(t)));
        fx->exec(QStringLiteral("DELETE FROM L001 WHERE USERID LIKE 'HCL%'"));
    }
    // Gives one text per record in the model's order, as displayed and not as stored, so comparing
    // the list checks row count, order and formatting at once.
    static QStringList column(TfAS2003 &s, const char16_t *name)
    {
        const Grid::Model *m = child<Grid::View>(s, "TV")->model();
        QStringList out;
        for (int r = 0; r < m->recordCount(); ++r)
            out << m->displayText(r, m->ColIndexByName(name));
        return out;
    }
    // Index 0 selects by shipping day, 1 by reception day. This only fills the fields; the caller
    // still has to press FindB, or Nick1B for the export.
    static void period(TfAS2003 &s, int dateKind, const char *from, const char *to)
    {
        child<QComboBox>(s, "CB_DAT")->setCurrentIndex(dateKind);
        child<TqdCalEdit>(s, "FRMDAT_SA")->SetText(QString::fromLatin1(from));
        child<TqdCalEdit>(s, "TOODAT_SA")->SetText(QString::fromLatin1(to));
    }
    // The export's lines, each split at its tabs (the last, empty part dropped).
    static QList<QStringList> lines(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = f.readAll();
        // The export must begin with the UTF-8 byte order mark. Without it the result is empty, as
        // for a file that cannot be opened, and the caller's size check fails.
        if (!bytes.startsWith("\xEF\xBB\xBF"))
            return {};
        QList<QStringList> out;
        for (const QString &line : QString::fromUtf8(bytes.mid(3)).split(QRegularExpression(QStringLiteral("\r?\n")),
                                                                         Qt::SkipEmptyParts)) {
            // The split of "a<tab>b<tab>" gives "a", "b" and an empty part. Only that one part is
            // removed, so empty values before it still count. A line lacking the closing tab gets
            // an extra entry instead, which upsets the size comparisons.
            QStringList values = line.split(u'\t');
            if (values.last().isEmpty())
                values.removeLast(); // every value is followed by a tab
            else
                values << QStringLiteral("<no tab at the end>");
            out << values;
        }
        return out;
    }

    // Receives the exported files and is removed with the test object.
    QTemporaryDir m_files;
    std::unique_ptr<TfKDM> m_kdm;
    std::unique_ptr<AsFixture> fx;
    std::unique_ptr<DialogScript> script;
    QString C;
};

void TestAS2003::periodByShippingAndByReception()
{
    TfAS2003 s;
    QVERIFY(showActive(s));
    QCOMPARE(s.windowTitle(), QStringLiteral("기간별마감-[AS2003]"));
    QCOMPARE(child<QComboBox>(s, "CB_DAT")->currentText(), QStringLiteral("출고일자"));
    QCOMPARE(child<TqdCalEdit>(s, "FRMDAT_SA")->Text(), QStringLiteral("20320301"));
    QCOMPARE(child<TqdCalEdit>(s, "TOODAT_SA")->Text(), QStringLiteral("20320320"));
    // The pointer is kept across the searches below, so the view has to go on using the same
    // model.
    const Grid::Model *m = child<Grid::View>(s, "TV")->model();
    QCOMPARE(m->columns(), 19);

    // Shipped on the end day at 23:59 and at 00:00: listed; at the next midnight or never: not.
    period(s, 0, "20320301", "20320315");
    press(s, "FindB");
    // The end day counts in full, up to but not including the next midnight. The number shown is
    // the reception day and the serial, joined by a hyphen.
    QCOMPARE(column(s, u"AS_NUM"), (QStringList{"20320301-701", "20320310-702"}));
    QCOMPARE(column(s, u"ROWNUM"), (QStringList{"1", "2"}));
    // Fee code 1 reads "Paid" and 0 "Warranty" here, while the work kind stays the bare code 11.
    // The export writes names for both.
    QCOMPARE(column(s, u"FEEGBN"), (QStringList{"Paid", "Warranty"}));
    QCOMPARE(column(s, u"JOBGBN"), (QStringList{"11", "11"}));
    // Three lines, one row; the exchange model of the first line that has one.
    QCOMPARE(column(s, u"CHMDNM"), (QStringList{"교환냉장고", ""}));
    QCOMPARE(column(s, u"PDGBNM").first(), QStringLiteral("대형가전"));
    QCOMPARE(column(s, u"DEVNME").first(), QStringLiteral("마감센터"));
    QCOMPARE(column(s, u"STANME").first(), QStringLiteral("출고완료"));
    QCOMPARE(column(s, u"USERNM").first(), QStringLiteral("마감기사"));
    QCOMPARE(column(s, u"PRDNME").first(), QStringLiteral("냉장고"));
    QCOMPARE(m->boolean(0, m->ColIndexByName(u"CHK")), false);

    // By reception: the end day's ticket too, shipped or not.
    period(s, 1, "20320301", "20320315");
    press(s, "FindB");
    // Now 703 comes in, received on the 14th though shipped after the period, and 704, received on
    // the end day. Only 705, received on the 16th, stays out.
    QCOMPARE(column(s, u"AS_NUM"), (QStringList{"20320301-701", "20320310-702", "20320314-703", "20320315-704"}));

    // The optional conditions.
    struct Case {
        const char *edit;
        QString code;
        int rows;
    };
    // A matching and a non-matching code for each field. The reception period set above still
    // applies, so a match leaves its four tickets.
    const Case cases[] = {{"DEVCDE_SA", fx->code("A1"), 4}, {"DEVCDE_SA", fx->code("A9"), 0},
                          {"BRNDCD_SA", QStringLiteral("B1"), 4}, {"BRNDCD_SA", QStringLiteral("B2"), 0},
                          {"STACDE_SA", QStringLiteral("40"), 4}, {"STACDE_SA", QStringLiteral("30"), 0}};
    for (const Case &c : cases) {
        child<QLineEdit>(s, c.edit)->setText(c.code);
        press(s, "FindB");
        QVERIFY2(m->recordCount() == c.rows, c.edit);
        // Emptied before the next case, because the conditions would otherwise combine: agency A9
        // left in place would hold the later cases at 0 rows.
        child<QLineEdit>(s, c.edit)->clear();
    }
}

void TestAS2003::exportOfTheSearchFields()
{
    TfAS2003 s;
    QVERIFY(showActive(s));
    // No rows: nothing is asked or written.
    period(s, 0, "20320101", "20320102");
    press(s, "FindB");
    press(s, "Nick1B");
    // An empty journal shows that the export stopped before any file dialog or message.
    QVERIFY(script->journal().isEmpty());

    period(s, 1, "20320301", "20320315");
    press(s, "FindB");
    const QString path = m_files.filePath(QStringLiteral("x.xls"));
    script->answer(path.toUtf8() + "\n");
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("저장이 완료 되었습니다. "));
    // The screen adds .XLS even to a name that already ends in .xls, so the file is x.xls.XLS.
    const QList<QStringList> file = lines(path + QStringLiteral(".XLS"));
    // The header and the tickets 701 to 704.
    QCOMPARE(file.size(), 5);
    const QStringList &head = file[0];
    // 42 fixed columns and three groups of five for repair lines: 42 + 3 * 5 = 57. The group of
    // line n starts at index 42 + (n - 1) * 5.
    QCOMPARE(head.size(), 57);
    QCOMPARE(head.mid(0, 3), (QStringList{"행번", "대리점", "브랜드"}));
    QCOMPARE(head[41], QStringLiteral("특기사항"));
    QCOMPARE(head.mid(42, 5), (QStringList{"부위코드1", "고장코드1", "수리코드1", "부품코드1", "교환모델1"}));
    QCOMPARE(head.last(), QStringLiteral("교환모델3"));

    const QStringList &three = file[1], &none = file[2], &four = file[4];
    QCOMPARE(three.size(), 42 + 15);
    QCOMPARE(three.mid(0, 5), (QStringList{"1", "마감센터", "마감브랜드", "대형가전", "20320301-701"}));
    QCOMPARE(three[11], QStringLiteral("방문수리")); // the work kind's name
    QCOMPARE(three[12], QStringLiteral("유상"));
    QCOMPARE(three[21], QStringLiteral("5000"));
    QCOMPARE(three[31], QStringLiteral("마감기사"));
    QCOMPARE(three.mid(42, 5), (QStringList{"W1", "", "S1", "", ""}));
    // The third group starts at 42 + 2 * 5 = 52. Its last value is the name of model X3, not the
    // code.
    QCOMPARE(three.mid(52, 5), (QStringList{"W3", "", "S3", "", "세번째모델"}));
    QCOMPARE(none.size(), 42 + 5); // no lines: the five line values empty
    QCOMPARE(none.mid(42), QStringList(5, QString()));
    QCOMPARE(none[12], QStringLiteral("무상"));
    QCOMPARE(four.size(), 42 + 20); // a fourth line goes beyond the header
    QCOMPARE(four.mid(57, 3), (QStringList{"W4", "", "S4"}));

    // The statement runs again with the fields as they are now: an empty
    // period gives the header alone, and still the message.
    period(s, 1, "20320101", "20320102");
    const QString empty = m_files.filePath(QStringLiteral("empty"));
    script->answer(empty.toUtf8() + "\n");
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("저장이 완료 되었습니다. "));
    const QList<QStringList> headerOnly = lines(empty + QStringLiteral(".XLS"));
    QCOMPARE(headerOnly.size(), 1);
    QCOMPARE(headerOnly[0], head);

    // The folder does not exist, so the file cannot be created and the error message must replace
    // the one for success.
    script->answer(m_files.filePath(QStringLiteral("no/such/folder/x")).toUtf8() + "\n");
    press(s, "Nick1B");
    QCOMPARE(messages(*script).last(), QStringLiteral("저장중 에러가 발생하였습니다. "));
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(TestAS2003)
#include "tst_AS2003.moc"
