// Real templates prepared and written to PDF, then read back with pdfinfo,
// pdftotext and zbarimg.
#include "fixtures.h"
#include "pdftools.h"

#include "platform/report/output.h"

class TstReportPdf : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

    QString pdf(const Report::Document &doc, const QString &name)
    {
        const QString path = m_dir.filePath(name);
        if (!Report::exportPdf(doc, path))
            qWarning("export of %s failed", qPrintable(name));
        return path;
    }

private slots:
    // Thirteen labels: twelve on the first sheet, filled down the left column
    // and then the right one, the thirteenth on the second; every barcode
    // scans back to its label number.
    void labelsFillColumnsThenPages()
    {
        const Report::Template tpl = fixtureTemplate("label_a4_12.json");
        Report::RowsDataSet ds(labelRows(13));
        const Report::Document doc = Report::prepare(tpl, ds);
        const QString path = pdf(doc, "labels.pdf");

        QCOMPARE(PdfTools::pageCount(path), 2);
        QVERIFY(PdfTools::sameSize(PdfTools::pageSizeMm(path), QSizeF(210, 297)));
        QVERIFY(PdfTools::text(path, 1).contains("1 of 2"));
        QVERIFY(PdfTools::text(path, 2).contains("2 of 2"));
        QVERIFY(PdfTools::text(path, 1).contains("수취인7"));

        QStringList first;
        for (int i = 1; i <= 12; ++i)
            first << QString("40%1").arg(i, 11, 10, QChar('0'));
        QCOMPARE(PdfTools::barcodes(path, 1), first);
        QCOMPARE(PdfTools::barcodes(path, 2), QStringList{"4000000000013"});

        // Label 7 heads the right column: its bars sit 105 mm right of label 1's.
        std::vector<QRectF> bars;
        for (const auto &item : doc.pages[0].items)
            if (item.kind == Report::Primitive::Bars)
                bars.push_back(item.rect);
        QCOMPARE(bars.size(), size_t(12));
        QCOMPARE(bars[6].left() - bars[0].left(), 105.0);
        QCOMPARE(bars[6].top(), bars[0].top());
        QCOMPARE(bars[1].top() - bars[0].top(), 44.0);
    }

    // Groups on a new page: "page x of y" counts every page of the run, and
    // a group of more labels than a sheet holds goes on over two sheets.
    void pageNumbersAcrossGroupBreaks()
    {
        Report::Template tpl = fixtureTemplate("label_a4_12.json");
        tpl.data.groups[0].startNewPage = true;
        auto rows = labelRows(13, {"A"});
        rows.push_back(labelRows(1, {"B"}).front());
        rows.back()["matcde_1"] = "4099999999999";
        Report::RowsDataSet ds(std::move(rows));
        const QString path = pdf(Report::prepare(tpl, ds), "groups.pdf");

        QCOMPARE(PdfTools::pageCount(path), 3);
        for (int page = 1; page <= 3; ++page)
            QVERIFY2(PdfTools::text(path, page).contains(QString("%1 of 3").arg(page)),
                     qPrintable(PdfTools::text(path, page)));
        QCOMPARE(PdfTools::barcodes(path, 3), QStringList{"4099999999999"});
    }

    // The waybill on its own paper, in absolute layout: the Code 39 bars scan
    // back to the waybill number, and offsets move every control.
    void waybillCode39AndOffsets()
    {
        const Report::Template tpl = fixtureTemplate("waybill_123x240.json");
        std::vector<QHash<QString, QString>> rows = {
            {{"duncde_1", "4012345678"}, {"memnme_1", "홍길동"}, {"seqno_1", "1"},
             {"addres_1", "서울특별시 강남구 역삼동 123-45 아주 긴 주소가 상자 안에서 줄을 바꿉니다"},
             {"tagcde_1", "A1"}, {"itemnames_1", "의자 [ 빨강 ]\n책상"}, {"itemqtys_1", "1\n2"}},
            {{"duncde_1", "4012345679"}, {"memnme_1", "김철수"}, {"seqno_1", "2"}}};
        Report::RowsDataSet plainRows(rows);
        const Report::Document plain = Report::prepare(tpl, plainRows);
        const QString path = pdf(plain, "waybill.pdf");
        QCOMPARE(PdfTools::pageCount(path), 2);
        QVERIFY(PdfTools::sameSize(PdfTools::pageSizeMm(path), QSizeF(123, 240.1)));
        // Both parts of the label carry the waybill number (zbarimg reports a
        // symbol once per image, so each half is scanned alone).
        for (int page = 1; page <= 2; ++page) {
            const QImage img = PdfTools::pageImage(path, page, 300);
            const QString number = rows[size_t(page - 1)]["duncde_1"];
            const int half = img.height() * 135 / 240;
            QCOMPARE(zbarDecode(img.copy(0, 0, img.width(), half)), QStringList{number});
            QCOMPARE(zbarDecode(img.copy(0, half, img.width(), img.height() - half)),
                     QStringList{number});
        }
        QVERIFY(PdfTools::text(path, 1).contains("홍길동"));

        // 3 units down and 2 units left, on every page, for every control.
        Report::RowsDataSet movedRows(rows);
        const Report::Document moved = Report::prepare(tpl, movedRows, {-2, 3});
        QCOMPARE(moved.pages.size(), plain.pages.size());
        for (size_t page = 0; page < plain.pages.size(); ++page) {
            const auto &a = plain.pages[page].items;
            const auto &b = moved.pages[page].items;
            QCOMPARE(b.size(), a.size());
            QVERIFY(a.size() > 5);
            for (size_t i = 0; i < a.size(); ++i) {
                QCOMPARE(b[i].rect.left() - a[i].rect.left(), -2 * 0.2205);
                QCOMPARE(b[i].rect.top() - a[i].rect.top(), 3 * 0.2205);
                QCOMPARE(b[i].rect.size(), a[i].rect.size());
            }
        }
        // The template itself keeps its positions for the next print.
        QCOMPARE(tpl.data.band.objects.front().rect.topLeft(), QPointF(36.8, 0.2));
    }

    // Staff cards: one band per driver in the order given, the code as a
    // Code 128 barcode with its text below.
    void staffCards()
    {
        const Report::Template tpl = fixtureTemplate("staffcard_a4.json");
        std::vector<QHash<QString, QString>> rows;
        for (const char *code : {"D0001", "D0002", "D0117"})
            rows.push_back({{"duncde", code}, {"baesab", code}, {"baenme", QString("기사 %1").arg(code)}});
        Report::RowsDataSet ds(rows);
        const QString path = pdf(Report::prepare(tpl, ds), "cards.pdf");
        QCOMPARE(PdfTools::pageCount(path), 1);
        const QString text = PdfTools::text(path, 1);
        QVERIFY(text.contains("1 of 1"));
        QVERIFY(text.indexOf("기사 D0001") < text.indexOf("기사 D0117"));
        QCOMPARE(PdfTools::barcodes(path, 1, 300), QStringList({"D0001", "D0002", "D0117"}));
    }

    // Custom paper sizes and orientations come out as the template says.
    void paperSizes_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("A4 landscape") << R"("paper": "A4", "orientation": "landscape")" << QSizeF(297, 210);
        QTest::newRow("100x100") << R"("paper": [100, 100], "orientation": "landscape")" << QSizeF(100, 100);
        QTest::newRow("141x141") << R"("paper": [141, 141], "orientation": "landscape")" << QSizeF(141, 141);
        QTest::newRow("203x104") << R"("paper": [203, 104])" << QSizeF(203, 104);
    }
    void paperSizes()
    {
        QFETCH(QString, page);
        QFETCH(QSizeF, size);
        const QByteArray json = QString(R"({"page": {%1}, "data": {"band": {"height": 10,
            "objects": [{"text": "x", "rect": [5, 5, 10, 5]}]}}})").arg(page).toUtf8();
        QString error;
        const auto tpl = Report::parseTemplate(json, {}, &error);
        QVERIFY2(tpl, qPrintable(error));
        Report::RowsDataSet ds(std::vector<QHash<QString, QString>>(1));
        const QString path = pdf(Report::prepare(*tpl, ds), "paper.pdf");
        QVERIFY(PdfTools::sameSize(PdfTools::pageSizeMm(path), size));
    }
};

QTEST_MAIN(TstReportPdf)
#include "tst_reportpdf.moc"
