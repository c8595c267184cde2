/*
 * Fills in what TStaffCountsForm needs for this screen: the constructor adds the grid's columns,
 * and CountStatement returns the query behind them. The aliases in the query repeat the names
 * given to add, so renaming one means renaming the other. The three placeholders stand for the
 * first and last day of the period and then the carrier.
 */
#include "screens/status/LI5256.h"

#include "core/shell/screenregistry.h"
#include "platform/grid/view.h"

TfLI5256::TfLI5256(QWidget *owner) : TStaffCountsForm(owner, "LI5256", QStringLiteral("배송사원 실적수량조회-[LI5256]"))
{
    const Grid::Column number{.kind = Grid::Kind::Number, .format = QStringLiteral("#,#"),
                              .cellAlignment = Qt::AlignRight | Qt::AlignVCenter};
    auto add = [&](const char *name, const char16_t *caption, int width, bool count) {
        Grid::Column c = count ? number : Grid::Column{};
        c.name = QString::fromLatin1(name);
        c.caption = QString::fromUtf16(caption);
        c.width = width;
        cxGrid1->addColumn(c);
    };
    // COLCNT is the one column the statement does not return.
    add("COLCNT", u"행번", 40, true);
    add("CHLHAK", u"할당일자", 80, false);
    add("BAESAB", u"배송사원코드", 90, false);
    add("BAENME", u"배송사원명", 90, false);
    add("BAECNT", u"배송건수", 70, true);
    add("DCHCNT", u"배송출발", 70, true);
    add("MIICNT", u"미배송건수", 70, true);
}

QString TfLI5256::CountStatement() const
{
    // A comparison such as BAEDAT <> '' yields 1 or 0, so SUM counts the lines with a date. A
    // CHLHAK of 20240105 comes out as 2024-01-05.
    return QStringLiteral(
        "SELECT CASE WHEN LENGTH(X.CHLHAK) = 8 THEN CONCAT(SUBSTR(X.CHLHAK, 1, 4), '-', SUBSTR(X.CHLHAK, 5, 2), '-', "
        "SUBSTR(X.CHLHAK, 7, 2)) ELSE X.CHLHAK END AS CHLHAK, X.BAESAB, "
        "(SELECT KORNME FROM T101 WHERE BASCDE = X.BAESAB LIMIT 1) AS BAENME, X.BAECNT, X.DCHCNT, X.MIICNT "
        "FROM (SELECT A.CHLHAK, G.BAESAB, SUM(G.BAEDAT <> '') AS BAECNT, SUM(G.DCHDAT <> '') AS DCHCNT, "
        "SUM(G.MIIDAT <> '') AS MIICNT "
        "FROM L222 A JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE "
        "WHERE A.ADDDAT BETWEEN ? AND ? AND A.PIKCHK IN ('1', '3') AND G.BAESAB <> '' AND A.DEVCDE = ? "
        "GROUP BY A.CHLHAK, G.BAESAB) X");
}

TALVORIN_REGISTER_SCREEN(TfLI5256);
