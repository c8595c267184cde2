/*
 * Counts delivered lines per carrier and delivery staff member in one grid and lists a single
 * member's lines in a second one. CountStatement supplies the SQL for the counts; a double click
 * on a count row makes ShowMemberLines query that member's lines, fill cxGrid2 and turn to its
 * page. Both statements are built from kDelivered and Zone, so they pick lines by the same
 * conditions and a change there affects both. Their values are bound by position, period and
 * carrier first.
 */
#include "screens/status/LI5255.h"

#include "core/data/kdm.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"

#include <QTabWidget>

namespace {

// The delivered lines of the period and carrier (bound in that order).
const char *const kDelivered = "FROM L222 A JOIN L333 G ON G.ORDCDE = A.ORDCDE AND G.MATCDE = A.MATCDE "
                               "WHERE A.ADDDAT BETWEEN ? AND ? AND G.BAEDAT <> '' AND A.PIKCHK IN ('1', '3') "
                               "AND A.DEVCDE = ? ";

// The zone of a delivery staff member: his own carrier's zone naming him.
QString Zone(const char *column, const char *staff)
{
    // A subquery for one value of a SELECT list, held to one row by LIMIT 1. staff is an SQL
    // expression such as X.BAESAB, inserted as text at both %2 places and not bound, so only fixed
    // column names belong here. BAESAB <> '' keeps a line without a staff code from matching a
    // zone without one.
    return QStringLiteral("(SELECT %1 FROM J713 WHERE BAESAB = %2 AND BAESAB <> '' AND CUSCDE = "
                          "(SELECT DEVCDE FROM T101 WHERE BASCDE = %2 LIMIT 1) LIMIT 1)")
        .arg(QLatin1String(column), QLatin1String(staff));
}

Grid::Column Col(const char *name, const char16_t *caption, int width, bool count = false)
{
    Grid::Column c;
    c.name = QString::fromLatin1(name);
    c.caption = QString::fromUtf16(caption);
    c.width = width;
    if (count) {
        c.kind = Grid::Kind::Number;
        c.format = QStringLiteral("#,#");
        c.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    return c;
}

} // namespace

TfLI5255::TfLI5255(QWidget *owner) : TStaffCountsForm(owner, "LI5255", QStringLiteral("배송사원별배송수량조회-[LI5255]"))
{
    // The names from DEVCDE to BAEQTY match the result columns of CountStatement, so a rename has
    // to be made in both; COLCNT has no counterpart there.
    for (const Grid::Column &c :
         {Col("COLCNT", u"행번", 40, true), Col("DEVCDE", u"배송사코드", 80), Col("DEVNME", u"배송사명", 100),
          Col("JUMCDE", u"배송권역", 80), Col("JUMNME", u"배송권역명", 100), Col("BAESAB", u"배송사원코드", 90),
          Col("BAENME", u"배송사원명", 90), Col("BAEQTY", u"배송수량", 50, true)})
        cxGrid1->addColumn(c);
    cxGrid2 = AddPage(QStringLiteral("상세내역"), "cxGrid2");
    for (const Grid::Column &c :
         {Col("COLCN2", u"행번", 40, true), Col("BAENM2", u"배송기사", 70), Col("JUMNM2", u"배송권역", 90),
          Col("ADDDA2", u"등록일", 70), Col("CHLHA2", u"할당일자", 70), Col("BAEDA2", u"배송일", 70),
          Col("DCHDA2", u"배송출발일", 70), Col("MEMNM2", u"수취인", 90), Col("OWNTE2", u"연락처", 90),
          Col("OWNAD2", u"주 소 ", 140), Col("ITMLS2", u"품목", 200), Col("ORDQT2", u"수량", 50, true),
          Col("ORDCD2", u"주문번호", 150), Col("MATCD2", u"운송장번호", 100)})
        cxGrid2->addColumn(c);
    // The signal's arguments are dropped; ShowMemberLines goes by the focused record.
    connect(cxGrid1, &Grid::View::cellDoubleClicked, this, [this] { ShowMemberLines(); });
}

QString TfLI5255::CountStatement() const
{
    // The inner query X groups first, so names and zones are looked up per group and not per
    // delivered line. The only bound values are the three that come in with %3.
    return QStringLiteral("SELECT X.DEVCDE, (SELECT CMPNME FROM I101 WHERE SABUNN = X.DEVCDE AND SABUNN <> '' LIMIT 1) "
                          "AS DEVNME, %1 AS JUMCDE, %2 AS JUMNME, X.BAESAB, "
                          "(SELECT KORNME FROM T101 WHERE BASCDE = X.BAESAB LIMIT 1) AS BAENME, X.BAEQTY "
                          "FROM (SELECT A.DEVCDE, G.BAESAB, COUNT(*) AS BAEQTY %3 GROUP BY A.DEVCDE, G.BAESAB) X")
        .arg(Zone("JUMCDE", "X.BAESAB"), Zone("JUMNME", "X.BAESAB"), QLatin1String(kDelivered));
}

// Index 1 is the detail page; any other index falls back to the count grid.
Grid::View *TfLI5255::ShownGrid() const { return cxPageControl1->currentIndex() == 1 ? cxGrid2 : cxGrid1; }

void TfLI5255::ShowMemberLines()
{
    const int record = cxGrid1->focusedRecord();
    // Covers an empty grid as well as a focus that no longer points at an existing row.
    if (record < 0 || record >= cxGrid1->model()->recordCount())
        return;
    const QString staff = cxGrid1->model()->text(record, cxGrid1->ColIndexByName(u"BAESAB"));
    const QString sql = QStringLiteral("SELECT (SELECT KORNME FROM T101 WHERE BASCDE = G.BAESAB LIMIT 1) AS BAENM2, "
                                       "%1 AS JUMNM2, A.ADDDAT, A.CHLHAK, G.BAEDAT, G.DCHDAT, A.MEMNME, A.OWNTEL, "
                                       "A.OWNADD, A.ITMLST, A.ORDQTY, A.ORDCDE, A.MATCDE %2 AND G.BAESAB = ? "
                                       "ORDER BY A.ADDDAT, A.MATCDE")
                            .arg(Zone("JUMNME", "G.BAESAB"), QLatin1String(kDelivered));
    // The order must follow the question marks: three in kDelivered, then the staff code. The zone
    // subquery stands earlier in the text but adds none.
    QVariantList params = PeriodAndCarrier();
    params << staff;
    Net::DataSet rows;
    // The query runs before cxGrid2 is cleared, so a failure leaves the earlier detail rows in
    // place.
    if (!Run(sql, params, rows))
        return;
    Grid::Model *m = cxGrid2->model();
    m->beginUpdate();
    m->clear();
    const auto put = [&](int rec, const char *column, const QString &text) {
        m->setText(rec, m->ColIndexByName(QString::fromLatin1(column)), text);
    };
    for (int r = 0; r < rows.rowCount(); ++r) {
        const auto field = [&](const char *name) { return rows.text(r, rows.columnIndex(QString::fromLatin1(name))); };
        const int rec = m->appendRecord();
        // Column 0 is COLCN2, the first one added above; it numbers the rows from 1.
        m->setNumber(rec, 0, r + 1);
        put(rec, "BAENM2", field("BAENM2"));
        put(rec, "JUMNM2", field("JUMNM2"));
        put(rec, "ADDDA2", DashedDay(field("ADDDAT")));
        put(rec, "CHLHA2", DashedDay(field("CHLHAK")));
        put(rec, "BAEDA2", DashedDay(field("BAEDAT")));
        put(rec, "DCHDA2", DashedDay(field("DCHDAT")));
        // the receiver is shown only in part
        put(rec, "MEMNM2", TfKDM::MaskTail(field("MEMNME"), 1));
        put(rec, "OWNTE2", TfKDM::MaskTail(field("OWNTEL"), 4));
        put(rec, "OWNAD2", TfKDM::MaskTail(field("OWNADD"), 10));
        put(rec, "ITMLS2", field("ITMLST"));
        // Stored as a number to suit the column's kind; a quantity that cannot be read as a number
        // becomes 0.
        m->setNumber(rec, m->ColIndexByName(u"ORDQT2"), field("ORDQTY").toDouble());
        put(rec, "ORDCD2", field("ORDCDE"));
        put(rec, "MATCD2", field("MATCDE"));
    }
    m->endUpdate();
    // Turning to page 1 also makes ShownGrid return the detail grid from now on.
    cxPageControl1->setCurrentIndex(1);
}

TALVORIN_REGISTER_SCREEN(TfLI5255);
