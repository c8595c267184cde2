// Band layout: cards that do not fit move on, master and detail over one
// cursor, groups with new pages and reprinted headers, declarative colours.
#include "platform/report/engine.h"

#include "band_templates.h"

#include <QtTest>

namespace {

Report::Template parse(const QString &json)
{
    QString error;
    const auto tpl = Report::parseTemplate(json.toUtf8(), {}, &error);
    if (!tpl)
        qFatal("template: %s", qPrintable(error));
    return *tpl;
}

std::vector<QHash<QString, QString>> rows(const QStringList &keys)
{
    std::vector<QHash<QString, QString>> out;
    for (int i = 0; i < keys.size(); ++i)
        out.push_back({{"no", QString::number(i + 1)}, {"key", keys[i]},
                       {"pikchk_1", i == 1 ? "2" : "1"}});
    return out;
}

// Texts of each page, in drawing order.
QList<QStringList> texts(const Report::Document &doc)
{
    QList<QStringList> out;
    for (const auto &page : doc.pages) {
        QStringList t;
        for (const auto &item : page.items)
            if (item.kind == Report::Primitive::Text)
                t << item.text;
        out << t;
    }
    return out;
}

} // namespace

class TstBands : public QObject {
    Q_OBJECT
private slots:
    // The master band passes over the first record only; the detail over the
    // same cursor prints every record once; the group header opened at the
    // first record is reprinted on every page (with the current record's
    // values) and starts no further pages.
    void masterAndDetailOverOneCursor()
    {
        const Report::Template tpl = parse(QString(kCards).arg(0));
        Report::RowsDataSet ds(rows({"B", "A", "B", "C", "A", "A", "C"}));
        const auto pages = texts(Report::prepare(tpl, ds));
        QCOMPARE(pages.size(), 3);
        QCOMPARE(pages[0], QStringList({"1 of 3", "GB", "card 1", "반품", "card 2", "반품", "card 3", "반품"}));
        QCOMPARE(pages[1], QStringList({"2 of 3", "GC", "card 4", "반품", "card 5", "반품", "card 6", "반품"}));
        QCOMPARE(pages[2], QStringList({"3 of 3", "GC", "card 7", "반품"}));
    }

    // A card that does not fit in the rest of the sheet starts the next one;
    // with a top margin of 25 mm only two fit.
    void bandThatDoesNotFitMovesToTheNextPage_data()
    {
        QTest::addColumn<int>("topMargin");
        QTest::addColumn<int>("pages");
        QTest::addColumn<double>("secondPageTop");
        QTest::newRow("three a sheet") << 0 << 2 << 14.0;
        QTest::newRow("two a sheet") << 25 << 3 << 39.0;
        QTest::newRow("negative margin") << -3 << 2 << 11.0;
    }
    void bandThatDoesNotFitMovesToTheNextPage()
    {
        QFETCH(int, topMargin);
        QFETCH(int, pages);
        QFETCH(double, secondPageTop);
        const Report::Template tpl = parse(QString(kCards).arg(topMargin));
        Report::RowsDataSet ds(rows({"A", "A", "A", "A", "A"}));
        const Report::Document doc = Report::prepare(tpl, ds);
        QCOMPARE(int(doc.pages.size()), pages);
        // Below the page header and the reprinted 1 mm group header.
        const auto &second = doc.pages[1].items;
        const auto card = std::find_if(second.begin(), second.end(), [](const auto &p) {
            return p.text.startsWith("card");
        });
        QVERIFY(card != second.end());
        QCOMPARE(card->rect.top() - 2, secondPageTop);
        for (const auto &page : doc.pages)
            for (const auto &item : page.items)
                QVERIFY2(item.rect.bottom() <= 297, qPrintable(item.text));
    }

    void highlightColoursOnlyItsValue()
    {
        const Report::Template tpl = parse(QString(kCards).arg(0));
        Report::RowsDataSet ds(rows({"A", "A"}));
        const Report::Document doc = Report::prepare(tpl, ds);
        QList<QColor> colours;
        for (const auto &item : doc.pages[0].items)
            if (item.text == "반품")
                colours << item.color;
        QCOMPARE(colours, QList<QColor>({Qt::black, Qt::red}));
    }

    // Groups of the detail itself: each key on a new page, footers closing
    // each group, and the page text counts every page of the run.
    void groupsOfTheDetailBand()
    {
        const Report::Template tpl = parse(kDetailGroups);
        Report::RowsDataSet ds(rows({"A", "A", "A", "B"}));
        const auto pages = texts(Report::prepare(tpl, ds));
        QCOMPARE(pages, QList<QStringList>({{"1/3", "A", "1", "2"},
                                            {"2/3", "A", "3", "end A"},
                                            {"3/3", "B", "4", "end B"}}));
    }

    // One-line boxes cut their text at the box's edge; wrapping boxes go on
    // below; neither draws outside its box.
    void textIsCutOrWrappedAtItsBox()
    {
        const Report::Template tpl = parse(R"({"page": {"paper": [60, 60]}, "data": {"band": {"height": 50,
            "objects": [{"field": "t", "rect": [5, 5, 20, 5], "size": 10},
                        {"field": "t", "rect": [5, 20, 20, 20], "size": 10, "wrap": true}]}}})");
        Report::RowsDataSet ds({{{"t", "가나다라마바사 아자차카타파하 가나다라마바사"}}});
        const QImage img = Report::renderImage(Report::prepare(tpl, ds), 0, 254);  // 10 px a mm
        auto inkIn = [&img](int x0, int y0, int x1, int y1) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (qGray(img.pixel(x, y)) < 160)
                        return true;
            return false;
        };
        QVERIFY(inkIn(50, 50, 250, 100));     // the one-line box
        QVERIFY(!inkIn(251, 40, 600, 110));   // nothing right of it
        QVERIFY(!inkIn(40, 101, 600, 190));   // nor below it
        QVERIFY(inkIn(50, 250, 250, 300));    // the wrapping box has a second line
        QVERIFY(!inkIn(251, 190, 600, 600));
    }

    // Labels that size themselves take their text's width from where their
    // alignment anchors them; captions of several lines keep their lines.
    void autoSizedLabelsAndCaptions()
    {
        const Report::Template tpl = parse(R"({"page": {"paper": [123, 240.1], "layout": "absolute"},
            "data": {"band": {"height": 229.3, "objects": [
              {"field": "name", "rect": [10, 9, 5, 4.4], "size": 11, "autoSize": true},
              {"field": "name", "rect": [60, 20, 10, 6.4], "size": 18, "align": "center", "autoSize": true},
              {"text": "박스\n수량", "rect": [5, 40, 9, 8]}]}}})");
        Report::RowsDataSet ds({{{"name", "홍길동 고객님"}}});
        const Report::Document doc = Report::prepare(tpl, ds);
        const auto &items = doc.pages[0].items;
        QCOMPARE(items.size(), size_t(3));
        QCOMPARE(items[0].rect.left(), 10.0);
        QVERIFY(items[0].rect.width() > 15);
        QVERIFY(qAbs(items[1].rect.center().x() - 65) < 1e-9);
        QVERIFY(items[1].rect.width() > items[0].rect.width());
        QVERIFY(!(items[2].flags & Qt::TextSingleLine));
        QCOMPARE(items[2].text, QString("박스\n수량"));
    }

    void emptyDataStillGivesOnePage()
    {
        const Report::Template tpl = parse(QString(kCards).arg(0));
        Report::RowsDataSet ds({});
        QCOMPARE(texts(Report::prepare(tpl, ds)), QList<QStringList>({{"1 of 1"}}));
    }

    void callbackDataSetAnswersRowsByCursor()
    {
        Report::CallbackDataSet ds(2, [](int row, QStringView name) {
            return name == u"n" ? QString::number(row) : QString();
        });
        ds.first();
        QCOMPARE(ds.value(u"n"), QString("1"));
        QCOMPARE(ds.value(u"unknown"), QString());
        ds.next();
        ds.next();
        QVERIFY(ds.eof());
        QCOMPARE(ds.value(u"n"), QString());
        ds.prior();
        QCOMPARE(ds.value(u"n"), QString("2"));
    }
};

QTEST_MAIN(TstBands)
#include "tst_bands.moc"
