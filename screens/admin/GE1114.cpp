/*
 * Shows the rows of G114 in a read-only grid, filled by one query the first time the form appears.
 * The constructor builds the columns from a table and Load finds them again by name, so both must
 * use the same names. Each row brings a single date, which Load puts under one of three date
 * columns chosen by the row's status code.
 */
#include "screens/admin/GE1114.h"

#include "core/data/kdm.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"

#include <QVBoxLayout>

namespace {

struct ColumnDef {
    const char *name, *caption;
    int width;
    bool visible;
};
// STATCD and ENTNME are raw codes and stay hidden; their readable forms are shown by STATNM and
// ENTNM2.
const ColumnDef kColumns[] = {
    {"USERID", "ID", 80, true},       {"KORNME", "이름", 80, true},    {"STATCD", "상태", 80, false},
    {"STATNM", "상태", 80, true},     {"BUUDAT", "부여일", 80, true},  {"JUNDAT", "중지일", 80, true},
    {"JONDAT", "종료일", 80, true},   {"ENTNME", "변경자", 110, false}, {"ENTNM2", "변경자", 110, true},
};

// Turns 20240315 into 2024-03-15. A value of any other length comes back unchanged, so it still
// shows.
QString shownDate(const QString &d)
{
    return d.size() == 8 ? d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2) : d;
}

} // namespace

TfGE1114::TfGE1114(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fGE1114"));
    setWindowTitle(QStringLiteral("관리자정보변동이력-[GE1114]"));
    setWindowFlag(Qt::Dialog);
    SetTag(1);
    resize(640, 420);
    auto *page = new QVBoxLayout(this);
    cxGrid1 = new Grid::View(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setAccessibleName(QStringLiteral("cxGrid1"));
    for (const ColumnDef &d : kColumns)
        cxGrid1->addColumn({.name = QString::fromLatin1(d.name), .caption = QString::fromUtf8(d.caption),
                            .width = d.width, .visible = d.visible});
    page->addWidget(cxGrid1);
}

void TfGE1114::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (!m_loaded) {
        // Set before the load, so showing the form again does not repeat the query, even if the
        // first one failed.
        m_loaded = true;
        Load();
    }
}

void TfGE1114::Load()
{
    Net::DataSet rows;
    try {
        // The outer joins keep a history row whose user or code no longer exists. An empty stored
        // name falls back to the user's current name.
        rows = fKDM->db->Open(QStringLiteral(
            "SELECT G.USERID, IF(G.KORNME = '', IFNULL(U.USERNM, ''), G.KORNME) AS KORNME, G.STATCD, "
            "IFNULL(C.CDENME, '') AS STATNM, G.WOKDAT, G.ENTNME, IFNULL(E.USERNM, '') AS ENTNM2 FROM G114 G "
            "LEFT OUTER JOIN L001 U ON U.USERID = G.USERID "
            "LEFT OUTER JOIN J104 C ON C.JOBCDE = 'G-114' AND C.CDEKEY = G.STATCD "
            "LEFT OUTER JOIN L001 E ON E.USERID = G.ENTNME ORDER BY G.SLINEE DESC"));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    Grid::Model *m = cxGrid1->model();
    m->beginUpdate();
    m->clear();
    m->setRecordCount(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        const auto text = [&](const char *name) { return rows.text(r, rows.columnIndex(name)); };
        for (const char *name : {"USERID", "KORNME", "STATCD", "STATNM", "ENTNME", "ENTNM2"})
            m->setText(r, m->ColIndexByName(QString::fromLatin1(name)), text(name));
        // For example, code 2 with 20240315 fills JONDAT with 2024-03-15 and leaves BUUDAT and
        // JUNDAT alone.
        const QString code = text("STATCD"), date = text("WOKDAT");
        // the date goes under the code's own column; a code without a name shows none
        const char *column = code == QLatin1String("1") ? "BUUDAT"
                             : code == QLatin1String("2") ? "JONDAT"
                             : code == QLatin1String("3") ? "JUNDAT"
                                                          : nullptr;
        if (column && !date.isEmpty() && !text("STATNM").isEmpty())
            m->setText(r, m->ColIndexByName(QString::fromLatin1(column)), shownDate(date));
    }
    m->endUpdate();
}
