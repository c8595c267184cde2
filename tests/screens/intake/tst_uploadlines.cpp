// The line values of the bulk upload without a database: the payment and
// company-kind rules, the code-page cuts and the box expansion of one row.
#include "screens/intake/uploadlines.h"

#include "platform/text/codepage.h"

#include <QTest>

using Upload::RowValues;

class TestUploadLines : public QObject {
    Q_OBJECT
private slots:
    // The result depends on the cell and the company kind together: "1" gives 3 on kind 1, while
    // "3" gives 1 on kind 3. Words such as 착불 and the code 02 lead to the same result on kind 1.
    void paymentRule_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("hasColumn");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // An empty cell reads "신용" after the load's corrections.
        QTest::newRow("empty on a return") << "신용" << true << "2" << "1";
        QTest::newRow("착불 on kind 1") << "착불" << true << "1" << "2";
        QTest::newRow("02 on kind 1") << "02" << true << "1" << "2";
        QTest::newRow("1 on kind 1") << "1" << true << "1" << "3";
        // hasColumn tells a sheet without the column from one with an empty cell; without the
        // column, kind 1 falls to 3, the same as cell "1".
        QTest::newRow("no column on kind 1") << "" << false << "1" << "3";
        QTest::newRow("3 on kind 3") << "3" << true << "3" << "1";
        QTest::newRow("2 on kind 2") << "2" << true << "2" << "2";
    }
    void paymentRule()
    {
        QFETCH(QString, cell);
        QFETCH(bool, hasColumn);
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QCOMPARE(Upload::PaymentKind(cell, hasColumn, kind), expected);
    }

    // Each expected text has four places, with the letter where the column is filled and a dash
    // where it isn't. With JUNCHK Y the kind selects the columns; with N the rows here follow the
    // menu caption.
    void companyKindRule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("junchk");
        QTest::addColumn<bool>("sellerMenu");
        QTest::addColumn<QString>("columns");   // DEVCDE PANCDE MAKCDE JUUHAK
        QTest::newRow("3 Y") << "3" << "Y" << false << "D P - J";
        QTest::newRow("6 Y") << "6" << "Y" << false << "D - M J";
        QTest::newRow("7 Y") << "7" << "Y" << true << "D P M J";
        // Kind 6 without JUNCHK gives the same columns as kind 1 in the next row, so the kind
        // alone is not enough to claim the others.
        QTest::newRow("6 N under the seller caption") << "6" << "N" << true << "- P - -";
        QTest::newRow("1 under the seller caption") << "1" << "N" << true << "- P - -";
        QTest::newRow("2 under the carrier caption") << "2" << "N" << false << "D - - J";
    }
    void companyKindRule()
    {
        QFETCH(QString, kind);
        QFETCH(QString, junchk);
        QFETCH(bool, sellerMenu);
        QFETCH(QString, columns);
        const auto c = Upload::CompanyKindColumns(kind, junchk, sellerMenu);
        // Turns the four flags into the notation of the data rows, so that a mismatch shows all
        // columns at once.
        QCOMPARE(QStringList({c.devcde ? "D" : "-", c.pancde ? "P" : "-", c.makcde ? "M" : "-", c.allocated ? "J" : "-"})
                     .join(' '),
                 columns);
    }

    void cuts()
    {
        // 29 single bytes and a syllable that would end at byte 31.
        const QString name = QString(29, 'a') + QStringLiteral("가");
        // The syllable takes two bytes in the code page. Cutting at 30 would split it, so the
        // whole syllable is dropped and 29 bytes remain.
        QCOMPARE(CodePage::byteLength(Upload::CutBytes(name, 30)), 29);
        // The second argument is the length above which the text is cut, the third the length kept
        // before the two dots. So 45 with 40 and 40 becomes 42 characters, 40 stays untouched, and
        // 101 with 100 and 98 comes out at exactly 100.
        QCOMPARE(Upload::CutOption(QString(45, 'x'), 40, 40), QString(40, 'x') + "..");
        QCOMPARE(Upload::CutOption(QString(40, 'x'), 40, 40), QString(40, 'x'));
        QCOMPARE(Upload::CutOption(QString(101, 'y'), 100, 98), QString(98, 'y') + "..");
        // Quotes and line breaks vanish, a question mark becomes a space, and 딮 and 샾 are replaced
        // by 딥 and 샵.
        QCOMPARE(Upload::CleanText("a\"b?c'd\r\ne딮샾"), QString("ab cde딥샵"));
        // The dollar sign separates the words in the list, and each of them is deleted wherever
        // the two stand in this text.
        QCOMPARE(Upload::DeleteWords("[무료]사과(특)", "[무료]$(특)"), QString("사과"));
    }

    void boxesOfOneRow()
    {
        Upload::UploadLayout layout;
        layout.sheet.fields = {{"11", "ORDCDE", "A", ""}, {"01", "MEMNME", "B", ""}, {"05", "OWNTEL", "C", ""},
                               {"25", "BOXQTY", "D", ""}, {"22", "ITMLST", "E", ""}, {"48", "ORCDAT", "F", ""}};
        // The item table below is keyed by the bare name 사과. The prefix has to be removed before
        // the look-up, or the amounts 500 and 1200 would not be found.
        layout.removals.insert("ITMLST", "[특가]");
        Upload::LineContext ctx;
        ctx.company = "C1";
        ctx.createDate = "20240501";
        ctx.layout = &layout;
        ctx.columns = Upload::CompanyKindColumns("2", "N", false);
        ctx.items.insert("사과", {500, 0, 1200});
        RowValues row;
        row.values = {{"ORDCDE", "A1"}, {"MEMNME", "홍"}, {"OWNTEL", "02-123 4567"}, {"BOXQTY", "3"},
                      {"ITMLST", "[특가]사과"}, {"ORCDAT", "20240502"}};
        // BOXQTY 3 gives three labels from one row, with one BACODE handed in for each.
        const auto labels = Upload::BuildLabels(ctx, row, {"L1", "L2", "L3"}, "M", 7, 12);
        QCOMPARE(labels.size(), 3);
        // Takes the column names from the first bracket of the insert statement, so values can be
        // looked up by name. This relies on names separated by a comma and one space, and on
        // values in the same order as the columns.
        const QStringList l222 = [] {
            QStringList names;
            const QString sql = Upload::L222Insert();
            for (const QString &n : sql.section('(', 1, 1).section(')', 0, 0).split(", "))
                names << n;
            return names;
        }();
        QCOMPARE(l222.size(), Upload::kL222Columns);
        auto at = [&](int label, const char *column) { return labels[label].l222.at(l222.indexOf(column)).toString(); };
        // The first box keeps the plain order number and the suffixes start at -2; the match
        // number follows the same pattern.
        QCOMPARE(at(0, "ORDCDE") + " " + at(1, "ORDCDE") + " " + at(2, "ORDCDE"), QString("A1 A1-2 A1-3"));
        QCOMPARE(at(0, "MATCDE") + " " + at(2, "MATCDE"), QString("M M-3"));
        // Only the first label carries the box count and the others carry 0, so a sum over the
        // labels gives 3 and not 9.
        QCOMPARE(at(0, "BOXQTY") + at(1, "BOXQTY") + at(2, "BOXQTY"), QString("300"));
        QCOMPARE(at(2, "ADMSER"), QString("7"));
        // The row has no ORDQTY column, and the quantity falls back to 1.
        QCOMPARE(at(0, "ORDQTY"), QString("1"));
        QCOMPARE(at(0, "OWNTEL"), QString("021234567"));
        QCOMPARE(at(0, "MODTEL"), QString("021234567"));   // no mobile column: the phone
        QCOMPARE(at(0, "ITMLST"), QString("사과"));
        QCOMPARE(at(0, "SUNAMT") + "/" + at(0, "PRDBAK"), QString("500/1200"));
        // JUUHAK is the createDate of the context, not the ORCDAT of the row, which is a day
        // later.
        QCOMPARE(at(0, "DEVCDE") + "/" + at(0, "PANCDE") + "/" + at(0, "JUUHAK"), QString("C1//20240501"));
        // Reads as number of boxes, then number of this box: the second of three.
        QCOMPARE(labels[1].l111.last().toString(), QString("3-2"));
        QCOMPARE(labels[1].l111.at(Upload::kL111Columns - 2).toString(), QString("Y"));   // ORDCNL
        QCOMPARE(labels[2].l333.at(1).toString(), QString("A1-3"));
        QCOMPARE(Upload::RowBatch(row, 12), 12);
        // PIKCHK 2 moves the row to batch 996 whatever batch is handed in; without it the given 12
        // is kept.
        row.values.insert("PIKCHK", "2");
        QCOMPARE(Upload::RowBatch(row, 12), 996);
    }
};

QTEST_MAIN(TestUploadLines)
#include "tst_uploadlines.moc"
