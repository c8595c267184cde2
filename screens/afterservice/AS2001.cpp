// The settlement figures: the search area, the banded view of the seven
// measures per group and job kind, the two grouped statements and the export.
#include "screens/afterservice/AS2001.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/afterservice/asgridexport.h"
#include "screens/afterservice/assearcharea.h"
#include "screens/masters/mastersupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfAS2001);

namespace {

// This order fixes the order of the SQL columns and of the grid's bands alike. The loops over it
// count to a literal 4, so a further kind means changing those loops too.
const char *const kJobKinds[] = {"11", "12", "13", "14"};

// The measures in the order of the grid's lines: caption and the condition
// on a ticket (A) that it counts.
struct Measure {
    const char *caption;
    const char *condition;
};
// The conditions are pasted as SQL into measureColumns and rely on the alias A for the ticket
// table. They overlap, so the lines do not add up to a total: a free repair finished on the day it
// was received counts in each of the first four lines.
const Measure kMeasures[] = {
    {"접수건", "1 = 1"},
    // Completed, shipped or exchange ended; not cancelled nor still open.
    {"수리완료", "A.STACDE IN ('30', '40', '41')"},
    {"당일처리건", "A.AS_DAT = DATE_FORMAT(A.SURYDT, '%Y%m%d')"},
    {"무상 수리", "A.FEEGBN = '0' AND A.CHN_YN = 'N'"},
    {"유상 수리", "A.FEEGBN = '1' AND A.CHN_YN = 'N'"},
    {"무상 교환", "A.FEEGBN = '0' AND A.CHN_YN = 'Y'"},
    {"유상 교환", "A.FEEGBN = '1' AND A.CHN_YN = 'Y'"},
};

// COUNT and SUM of TOTAMT per measure and job kind: M<measure>C<kind>, M<measure>A<kind>.
QString measureColumns()
{
    // The columns get no aliases, so position is the contract with DoFind: measure m and kind k
    // stand at (m * 4 + k) * 2, with the amount right after the count. Seven measures by four
    // kinds by two give 56 columns.
    QStringList cols;
    for (int m = 0; m < int(std::size(kMeasures)); ++m)
        for (int k = 0; k < 4; ++k) {
            // Only a percent sign followed by a digit is a place marker for arg, so the '%Y%m%d'
            // inside the same-day condition passes through unchanged.
            const QString when = QStringLiteral("A.JOBGBN = '%1' AND %2").arg(QLatin1String(kJobKinds[k]),
                                                                            QLatin1String(kMeasures[m].condition));
            // ELSE 0 makes a kind without matching tickets come out as 0 instead of NULL.
            cols << QStringLiteral("SUM(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(when)
                 << QStringLiteral("SUM(CASE WHEN %1 THEN A.TOTAMT ELSE 0 END)").arg(when);
        }
    return cols.join(QStringLiteral(", "));
}

} // namespace

TfAS2001::TfAS2001(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS2001"));
    setWindowTitle(QStringLiteral("정산자료-[AS2001]"));
    SetTag(1);
    resize(1000, 650);
    auto *page = new QVBoxLayout(this);
    // The navigator must exist before BuildSearchArea, which hands CA to SetAreaAttr.
    CA = AsListNavigator(this, page, NickBit(FindB) | NickBit(Nick1B) | NickBit(CloseB) | NickBit(HelpB),
                         QStringLiteral("Excel저장"));
    BuildSearchArea();
    page->addWidget(SA);
    BuildGrid();
    page->addWidget(TV, 1);
}

void TfAS2001::BuildSearchArea()
{
    SA = Named(new TqdPanel(this), "SA", {});
    auto *row = new QHBoxLayout(SA);
    // The attributes are filled in before Init receives their address two lines further down.
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("TALVR_AS_DB.AS10"));
    TAsSearchRow search(SA, row);
    search.Require(SA->Init(&m_saAttr));
    m_filters.Build(search, false);
    search.Label(QStringLiteral("접수일자"));
    FRMDAT_SA = search.DateEdit("FRMDAT_SA", "FRMDAT", QStringLiteral("접수일자"));
    search.Label(QStringLiteral("~"));
    TOODAT_SA = search.DateEdit("TOODAT_SA", "TOODAT", QStringLiteral("접수일자"));
    row->addStretch(1);
    // One check at the end covers the whole row of fields. exit only asks the event loop to end
    // with code 1; the constructor still runs on.
    if (!search.Ok())
        qApp->exit(1);
}

// A label column, then per job kind a band of count and amount captioned
// with the customer's name of that kind (else the code).
void TfAS2001::BuildGrid()
{
    TV = Named(new Grid::View(this), "TV", {});
    // The captions start as the bare codes, so a kind without a usable name, or a failed query,
    // still leaves each band with a heading.
    QStringList captions;
    for (const char *k : kJobKinds)
        captions << QString::fromLatin1(k);
    try {
        const Net::DataSet ds = fKDM->db->Open(QStringLiteral("SELECT CDEKEY, CDENME FROM TALVR_AS_DB.AS04 WHERE CUSCDE = ? "
                                                              "AND JOBCDE = 'A-S16'"),
                                               {Session.AsCustomerCode});
        // Codes outside the four kinds and blank names are passed over.
        for (int r = 0; r < ds.rowCount(); ++r)
            if (const qsizetype at = captions.indexOf(ds.text(r, 0)); at >= 0 && !ds.text(r, 1).isEmpty())
                captions[at] = ds.text(r, 1);
    } catch (const std::exception &e) {
        // The error costs only the names; the grid is built all the same.
        ShowProgramError(this, e);
    }
    // The order of the columns matters, as DoFind writes by index: 0 and 1 are the labels, then 2
    // + k * 2 is the count and 3 + k * 2 the amount of kind k.
    const int labelBand = TV->addBand(QString());
    TV->addColumn({.name = QStringLiteral("LABEL"), .caption = QStringLiteral("구분"), .width = 150, .band = labelBand});
    TV->addColumn({.name = QStringLiteral("MEASURE"), .caption = QStringLiteral("항목"), .width = 90, .band = labelBand});
    for (int k = 0; k < 4; ++k) {
        const int band = TV->addBand(captions[k]);
        const QString code = QString::fromLatin1(kJobKinds[k]);
        TV->addColumn({.name = QStringLiteral("CNT") + code, .caption = QStringLiteral("건수"), .width = 60,
                       .kind = Grid::Kind::Number, .editor = Grid::Editor::Currency, .format = QStringLiteral("#,##0"),
                       .cellAlignment = Qt::AlignRight | Qt::AlignVCenter, .band = band});
        TV->addColumn({.name = QStringLiteral("AMT") + code, .caption = QStringLiteral("금액"), .width = 90,
                       .kind = Grid::Kind::Number, .editor = Grid::Editor::Currency, .format = QStringLiteral("#,##0"),
                       .cellAlignment = Qt::AlignRight | Qt::AlignVCenter, .band = band});
    }
}

int TfAS2001::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfAS2001::showEvent(QShowEvent *e)
{
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the dates the user has typed; a show by the program itself
    // resets them.
    TSuperForm::showEvent(e);
    if (!e->spontaneous())
        InitForm();
}

void TfAS2001::InitForm()
{
    SetMonthToDate(FRMDAT_SA, TOODAT_SA);
    CA->SetButtonCaption(Nick1B, QStringLiteral("Excel저장"));
    // The spreadsheet save only for users who may save spreadsheets.
    if (QAbstractButton *b = CA->Button(Nick1B))
        b->setVisible(Session.ExcelSave);
}

void TfAS2001::DoFind()
{
    // The outer join keeps tickets whose model has no row in AS01.
    QString where = QStringLiteral(" FROM TALVR_AS_DB.AS10 A LEFT OUTER JOIN TALVR_AS_DB.AS01 B "
                                   "ON B.CUSCDE = A.CUSCDE AND B.PRDCDE = A.PRDCDE "
                                   "WHERE A.CUSCDE = ? AND A.AS_DAT BETWEEN ? AND ?");
    // The values must stand in the order of the question marks. The filters' Append is handed both
    // the text and the list, so that the two stay in step.
    QVariantList params{Session.AsCustomerCode, FRMDAT_SA->Text(), TOODAT_SA->Text()};
    m_filters.Append(where, params);
    const QString measures = measureColumns();
    Net::DataSet byFee, byRepairer;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Both results are read before the grid is touched, so a failure in either query leaves
        // the earlier figures standing.
        byFee = fKDM->db->Open(QStringLiteral("SELECT A.FEEGBN, ") + measures + where + QStringLiteral(" GROUP BY A.FEEGBN"),
                               params);
        // replace changes where itself, so this query has to come second. The added join brings no
        // placeholder, which is why the same params serve both queries. The name is wrapped in MAX
        // because the grouping is by DAMDNG alone. Tickets with an empty or NULL DAMDNG drop out
        // here but count in the fee totals, so the repairers' figures can add up to less.
        byRepairer = fKDM->db->Open(QStringLiteral("SELECT A.DAMDNG, MAX(COALESCE(U.USERNM, '')), ") + measures
                                        + where.replace(QStringLiteral(" WHERE "),
                                                        QStringLiteral(" LEFT OUTER JOIN L001 U ON U.USERID = A.DAMDNG WHERE "))
                                        + QStringLiteral(" AND A.DAMDNG <> '' GROUP BY A.DAMDNG"),
                                    params);
    } catch (const std::exception &e) {
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    Grid::Model *m = TV->model();
    m->beginUpdate();
    m->clear();
    // Turns one result row into seven grid records, one per measure. first is the index of the
    // first measure column: 1 after the fee code, 2 after the repairer's code and name.
    auto append = [&](const Net::DataSet &ds, int r, const QString &label, int first) {
        for (int k = 0; k < int(std::size(kMeasures)); ++k) {
            const int rec = m->recordCount();
            m->setRecordCount(rec + 1);
            m->setText(rec, 0, label);
            m->setText(rec, 1, QString::fromUtf8(kMeasures[k].caption));
            for (int j = 0; j < 4; ++j) {
                // For a repairer (first = 2), the second measure (k = 1) and kind "13" (j = 2)
                // this is 2 + (1 * 4 + 2) * 2 = 14. The count at 14 goes to grid column 6 and the
                // amount at 15 to column 7.
                const int at = first + (k * 4 + j) * 2;
                m->setNumber(rec, 2 + j * 2, ds.text(r, at).toDouble());
                m->setNumber(rec, 3 + j * 2, ds.text(r, at + 1).toDouble());
            }
        }
    };
    // Any fee code other than "1", an empty one included, is labelled as free of charge.
    for (int r = 0; r < byFee.rowCount(); ++r)
        append(byFee, r, byFee.text(r, 0) == QLatin1String("1") ? QStringLiteral("<유상 합계>") : QStringLiteral("<무상 합계>"), 1);
    for (int r = 0; r < byRepairer.rowCount(); ++r)
        append(byRepairer, r, byRepairer.text(r, 0) + QLatin1Char(' ') + byRepairer.text(r, 1), 2);
    m->endUpdate();
    QGuiApplication::restoreOverrideCursor();
}

void TfAS2001::DoNick1()
{
    // Repeats the condition that hides the button in InitForm, so a call that reaches this method
    // some other way saves nothing either.
    if (!Session.ExcelSave)
        return;
    QString path = SaveFileDialog(this, QStringLiteral("Save Excel File"), {}, QStringLiteral("Excel Files (*.XLS)|*.xls"),
                                  QStringLiteral("xls"));
    if (path.isEmpty())
        return;
    // A typed "report" becomes "report.XLS", while "report.xls" is kept as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".XLS");
    if (!AsGridExport::Write(TV, path))
        Say(QStringLiteral("저장중 에러가 발생하였습니다. "));
}
