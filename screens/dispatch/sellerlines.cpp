// The family screen over a seller's shipment lines: everything the shipment
// confirmation and the contractor allocation do alike.
#include "screens/dispatch/sellerlines.h"
#include "screens/dispatch/linegrid.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/masters/LI9701.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/popupgrid.h"
#include "screens/masters/radiogroup.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <stdexcept>

using LineGrid::LikeEscaped;

// The order matters: CA is handed to the search area, and the grid's filter handler writes to
// NumTotCount, which the search area creates. m_config is a copy, but formName and the column
// texts in it are plain pointers, so they should be literals.
TSellerLineScreen::TSellerLineScreen(const TSellerLineConfig &config, QWidget *owner) : TLineScreen(owner), m_config(config)
{
    setObjectName(QString::fromLatin1(m_config.formName));
    setWindowTitle(m_config.caption);
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(SaveB) | NickBit(CancelB));
    BuildSearchArea();
    page->addWidget(SA);
    BuildGrid();
    page->addWidget(cxGrid2, 1);
    pln2 = AddProgressPanel(page, "pln2", "Gauge2", &Gauge2);
    ConnectFind(finda, CA);
    // Connected last, after the first item was set quietly, so building the screen starts no
    // search.
    connect(cxRadio, &TRadioGroup::Changed, this, [this] { DoFind(); });
}

void TSellerLineScreen::BuildSearchArea()
{
    BuildSearchFrame(m_saAttr, CA, m_config.dateKinds, QStringLiteral("'1','3','7','8'"), QStringLiteral("업체명"));
    // Kept in m_area so that AddButton can extend the first row later.
    auto *g = m_area = new QGridLayout(SA);
    itmlst_sa = LineGrid::TextEdit(SA, "itmlst_sa", "ITMLST", m_config.itemLabel);
    cxRadio = new TRadioGroup(QStringLiteral("cxRadio"), m_config.viewCaption, m_config.viewItems, SA);
    // Item 0 is the view of lines whose JUUHAK is empty; DoFind decides by this index, so
    // viewItems must keep that order.
    cxRadio->SetItemIndexQuietly(0);
    finda = NamedButton(SA, "finda", QStringLiteral("조회"));
    NumTotCount = NamedLabel(SA, "NumTotCount", QStringLiteral("0"));

    g->addWidget(ComboBox1, 0, 0);
    g->addWidget(FRMDAT_SA, 0, 1);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("~")), 0, 2);
    g->addWidget(TOODAT_SA, 0, 3);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("업체코드")), 0, 4);
    g->addWidget(DEVCDE_SA, 0, 5);
    g->addWidget(DEVNME_SA, 0, 6);
    g->addWidget(finda, 0, 7);
    // Columns 0 to 7 of the first row are taken above, so the first AddButton lands in column 8
    // and the next in 9.
    m_buttonColumn = 8;
    // Without numberSearch these three widgets stay null, and DoFind tests for that before reading
    // them.
    if (m_config.numberSearch) {
        MEMNME_SA = LineGrid::TextEdit(SA, "MEMNME_SA", "MEMNME", QStringLiteral("수 화 인"));
        cxord = Named(new QComboBox(SA), "cxord", QStringLiteral("번호구분"));
        // DoFind reads the index, not the text: 0 searches the order number, anything else the
        // mall's number.
        cxord->addItems({QStringLiteral("주문번호"), QStringLiteral("발주번호")});
        BRDNME_SA = LineGrid::TextEdit(SA, "BRDNME_SA", "BRDNME", QStringLiteral("번호"));
        BRDNME_SA->setMaxLength(99);
        g->addWidget(NamedLabel(SA, "", QStringLiteral("수 화 인")), 1, 0);
        g->addWidget(MEMNME_SA, 1, 1);
        g->addWidget(cxord, 1, 2);
        g->addWidget(BRDNME_SA, 1, 3);
    }
    g->addWidget(NamedLabel(SA, "", m_config.itemLabel), 1, 4);
    g->addWidget(itmlst_sa, 1, 5, 1, 2);
    g->addWidget(cxRadio, 1, 7, 1, 2);
    g->addWidget(NamedLabel(SA, "", QStringLiteral("현재레코드 :")), 1, 9);
    g->addWidget(NumTotCount, 1, 10);
}

// Needs the layout made by BuildSearchArea, so a derived constructor can call it once the base
// constructor has finished. Buttons appear in the order of the calls.
QPushButton *TSellerLineScreen::AddButton(const char *name, const QString &caption)
{
    QPushButton *b = NamedButton(SA, name, caption);
    m_area->addWidget(b, 0, m_buttonColumn++);
    return b;
}

void TSellerLineScreen::BuildGrid()
{
    BuildLineGrid(m_config.columns, m_config.pickers);
    // The lambdas call virtual methods, so an override in the derived screen takes effect although
    // the handlers are set in the base constructor.
    cxGrid2->setValidateHandler([this](int record, int c, QVariant &value) { return ValidateCell(record, c, value); });
    connect(cxGrid2, &Grid::View::buttonClicked, this, [this](int record, int c) { PickCode(record, c); });
    // ShowLines sets the label to the full count; from then on a filter change replaces it with
    // the number of rows that pass.
    connect(cxGrid2->model(), &Grid::Model::filterChanged, this,
            [this] { NumTotCount->setText(QString::number(cxGrid2->model()->filteredCount())); });
    // With no `restoring` flag, each move and resize of a column is stored.
    LineGrid::KeepLayout(cxGrid2, m_config.layoutOrderKey, m_config.layoutSizeKey, nullptr);
    m_menu = LineGrid::CheckMenu(cxGrid2, this);
}

// Default that accepts the value unchanged; an override may also alter it through the reference.
bool TSellerLineScreen::ValidateCell(int record, int c, QVariant &value)
{
    Q_UNUSED(record) Q_UNUSED(c) Q_UNUSED(value)
    return true;
}

void TSellerLineScreen::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Neither those nor a later show after a hide may reset what the user has entered.
    if (e->spontaneous() || m_shown)
        return;
    // Set before the work below, so a show event that arrives while InitForm has an error dialog
    // open does not start it again.
    m_shown = true;
    InitForm();
    LineGrid::RestoreLayout(cxGrid2, m_config.layoutOrderKey, m_config.layoutSizeKey);
    FirstShown();
}

void TSellerLineScreen::InitForm()
{
    SA->ClearValues();
    CA->SetCurStateMode(smBrowse);
    // The local clock is the fallback when there is no data module or the query fails; the
    // server's date wins otherwise. Both give the same eight digits without separators.
    QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    try {
        if (fKDM)
            today = fKDM->db->Open(QStringLiteral("SELECT DATE_FORMAT(NOW(), '%Y%m%d')")).text(0, 0);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    // Must come before the option titles, which look up the company this fills in for a partner
    // user.
    ResetCompanyAndDates(today);
    ApplyOptionTitles();
}

// The option columns carry the company's own titles.
void TSellerLineScreen::ApplyOptionTitles()
{
    const QString company = Company();
    if (company.isEmpty() || !fKDM)
        return;
    try {
        const Net::DataSet rows = fKDM->db->Open(QStringLiteral("SELECT OPTCDE, OPTNME FROM B005 WHERE CUSCDE = ?"), {company});
        for (int r = 0; r < rows.rowCount(); ++r) {
            // OPTCDE is used as a column name; a code with no such column in this screen is passed
            // over.
            const int c = cxGrid2->ColIndexByName(rows.text(r, 0));
            if (c >= 0)
                cxGrid2->model()->setCaption(c, rows.text(r, 1));
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// Empty when the company has no I101 row. A database error is thrown to the caller.
QString TSellerLineScreen::CompanyKind(const QString &company)
{
    const Net::DataSet rows = fKDM->db->Open(QStringLiteral("SELECT GUUBUN FROM I101 WHERE SABUNN = ?"), {company});
    return rows.rowCount() ? rows.text(0, 0) : QString();
}

// The SQL grows piece by piece, and each optional condition has its parameter set further down
// under the same test. The two tests must stay alike, or a placeholder is left without a value or
// a value without a placeholder.
void TSellerLineScreen::DoFind()
{
    const QString company = Company();
    if (company.isEmpty()) {
        Say(QStringLiteral("업체코드를 넣어주세요.."));
        DEVCDE_SA->setFocus();
        return;
    }
    // No selection (-1) falls back to the first date column, and an index past the end uses the
    // last one: with two columns, 5 becomes 1. The configuration must name at least one column.
    const int kind = qBound(0, ComboBox1->currentIndex(), int(m_config.dateColumns.size()) - 1);
    // The select list, date column and sort order go into the SQL as text, so they must come from
    // fixed configuration and never from typed input. The left joins keep lines that have no
    // delivery state, driver or firm; H matches just when CHNCDE is filled.
    QString sql = QStringLiteral("SELECT ") + m_config.selectList + QStringLiteral(
        ", IFNULL(C.BAEDAT, '') AS DELIVERED "
        "FROM L222 A "
        "LEFT OUTER JOIN L333 C ON C.ORDCDE = A.ORDCDE AND C.MATCDE = A.MATCDE "
        "LEFT OUTER JOIN L333 H ON IFNULL(A.CHNCDE, '') <> '' AND H.ORDCDE = A.ORDCDE AND H.MATCDE = A.CHNCDE "
        "LEFT OUTER JOIN L111_JOBS J ON J.BACODE = A.BACODE "
        "LEFT OUTER JOIN I101 D ON A.DEVCDE <> '' AND D.SABUNN = A.DEVCDE "
        "LEFT OUTER JOIN I101 P ON A.PANCDE <> '' AND P.SABUNN = A.PANCDE "
        "LEFT OUTER JOIN I101 S ON A.SHPCDE <> '' AND S.SABUNN = A.SHPCDE "
        "LEFT OUTER JOIN I101 M ON A.MAKCDE <> '' AND M.SABUNN = A.MAKCDE "
        "LEFT OUTER JOIN T101 T ON C.BAESAB <> '' AND T.BASCDE = C.BAESAB "
        "WHERE A.PANCDE = :COMPANY AND IFNULL(J.ORDCNL, '') <> 'Y' AND ");
    sql += m_config.dateColumns.value(kind) + QStringLiteral(" BETWEEN :FRMDAT AND :TOODAT ");
    sql += cxRadio->ItemIndex() == 0 ? QStringLiteral("AND IFNULL(A.JUUHAK, '') = '' ")
                                     : QStringLiteral("AND IFNULL(A.JUUHAK, '') <> '' ");
    const QString receiver = MEMNME_SA ? MEMNME_SA->text().trimmed() : QString();
    const QString number = BRDNME_SA ? BRDNME_SA->text() : QString();
    const QString item = itmlst_sa->text();
    const bool byOrderNumber = cxord && cxord->currentIndex() == 0;
    Net::TRequest *db = fKDM->db;
    Net::TQueryMan q(db);
    try {
        if (!db->Connected())
            db->Connect();
        // Refreshed before the rows are filled, so RowFilled already sees the kind of the company
        // being searched.
        m_companyKind = CompanyKind(company);
        // The four backslashes in the source reach the server as two, which MySQL by default reads
        // as the single escape character that LikeEscaped relies on.
        if (!receiver.isEmpty())
            sql += QStringLiteral("AND A.MEMNME LIKE :MEMNME ESCAPE '\\\\' ");
        if (!item.isEmpty())
            sql += QStringLiteral("AND A.ITMLST LIKE :ITMLST ESCAPE '\\\\' ");
        // A mall order number stands for the label its L222_MALL row names:
        // no row finds nothing, a row without a label sets no condition.
        QString label;
        if (!number.isEmpty() && byOrderNumber) {
            sql += QStringLiteral("AND A.ORDCDE LIKE :NUMBER ESCAPE '\\\\' ");
        } else if (!number.isEmpty()) {
            // The number is compared whole here, unlike the order number, which matches from its
            // beginning.
            const Net::DataSet mall =
                db->Open(QStringLiteral("SELECT BACODE FROM L222_MALL WHERE CHLSNO = ? LIMIT 1"), {number});
            // The query still runs with this impossible condition, so the grid is emptied and
            // ShowLines reports that nothing was found.
            if (mall.rowCount() == 0)
                sql += QStringLiteral("AND 1 = 0 ");
            else if (!mall.text(0, 0).isEmpty()) {
                label = mall.text(0, 0);
                sql += QStringLiteral("AND A.BACODE = :LABEL ");
            }
        }
        sql += QStringLiteral("ORDER BY ") + m_config.orderBy;
        q.setSQL(sql);
        q.setParam(QStringLiteral("COMPANY"), company);
        q.setParam(QStringLiteral("FRMDAT"), FRMDAT_SA->Text());
        q.setParam(QStringLiteral("TOODAT"), TOODAT_SA->Text());
        if (!receiver.isEmpty())
            q.setParam(QStringLiteral("MEMNME"), QLatin1Char('%') + LikeEscaped(receiver) + QLatin1Char('%'));
        if (!item.isEmpty())
            q.setParam(QStringLiteral("ITMLST"), QLatin1Char('%') + LikeEscaped(item) + QLatin1Char('%'));
        // No leading wildcard: typing 123 finds 12345 but not 91234.
        if (!number.isEmpty() && byOrderNumber)
            q.setParam(QStringLiteral("NUMBER"), LikeEscaped(number) + QLatin1Char('%'));
        if (!label.isEmpty())
            q.setParam(QStringLiteral("LABEL"), label);
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        // The grid is not touched before this point, so a failed search leaves the previous rows
        // in place.
        return;
    }
    ShowLines(q.Data());
    const Net::DataSet &data = q.Data();
    const int delivered = data.columnIndex(QStringLiteral("DELIVERED"));
    // Record r is paired with result row r, so nothing may sort or remove records between
    // ShowLines and this loop.
    for (int r = 0; r < cxGrid2->model()->recordCount(); ++r) {
        // Receivers of delivered lines are shown only in part.
        if (delivered >= 0 && !data.text(r, delivered).isEmpty()) {
            // Masks the grid's text and not the stored line. Code that writes a receiver back from
            // these cells would save the masked form.
            SetCellText(r, "MEMNME", TfKDM::MaskTail(CellText(r, "MEMNME"), 1));
            SetCellText(r, "OWNADD", TfKDM::MaskTail(CellText(r, "OWNADD"), 10));
            SetCellText(r, "OWNTEL", TfKDM::MaskTail(CellText(r, "OWNTEL"), 4));
            SetCellText(r, "MODTEL", TfKDM::MaskTail(CellText(r, "MODTEL"), 4));
        }
        // Called after the masking, so an override reads the masked receiver of a delivered line.
        RowFilled(r);
    }
}

// `sql` must yield the columns CDEKEY and CDENME. Both targets are written just on confirmation
// and keep their values on cancel.
bool TSellerLineScreen::PickFromList(const QString &sql, QString *code, QString *name)
{
    TfLI9701 popup(this);
    popup.SqlText = sql;
    popup.OpenList();
    // Opens at the grid's left edge, a third of the way down: 200 pixels below the top of a grid
    // 600 high.
    PlacePopup(&popup, cxGrid2->mapToGlobal(QPoint(0, cxGrid2->height() / 3)));
    if (popup.ShowModal() != mrOk)
        return false;
    *code = popup.qry->FieldByName(QStringLiteral("CDEKEY")).AsString();
    *name = popup.qry->FieldByName(QStringLiteral("CDENME")).AsString();
    return true;
}

// Joins the four fields into one text, so a single filled one is enough for true. IFNULL is needed
// because CONCAT returns NULL as soon as one argument is NULL. A line without an L333 row counts
// as not moved. The row lock lasts until the transaction ends, so call this inside the transaction
// that then writes the line.
bool TSellerLineScreen::LineHasProgressed(Net::TRequest &db, const QString &ordcde, const QString &matcde)
{
    const Net::DataSet state = db.Open(
        QStringLiteral("SELECT CONCAT(IFNULL(DCHDAT, ''), IFNULL(BAEDAT, ''), IFNULL(IPPDAT, ''), "
                       "IFNULL(WIICHL, '')) FROM L333 WHERE ORDCDE = ? AND MATCDE = ? FOR UPDATE"),
        {ordcde, matcde});
    return state.rowCount() > 0 && !state.text(0, 0).isEmpty();
}

// `write` reports failure by throwing an exception derived from std::exception. An empty list
// succeeds without doing anything. After false the grid has been searched anew, so the record
// numbers in `records` no longer hold.
bool TSellerLineScreen::WritePerLine(const QList<int> &records,
                                     const std::function<void(Net::TRequest &db, int record)> &write,
                                     const std::function<void(int record)> &done)
{
    Net::TRequest *db = fKDM->db;
    bool failed = false;
    {
        // Lives in its own block so that the panel is gone before the failure message and the new
        // search.
        LineGrid::RunPanel panel(pln2, Gauge2);
        try {
            for (int i = 0; i < records.size(); ++i) {
                const int r = records[i];
                // One transaction per pass: if the third of five lines fails, the first two stay
                // written and the last two are not tried.
                TServerTransaction tx(db);
                if (!tx.Started())
                    throw std::runtime_error("transaction");
                write(*db, r);
                if (!tx.Commit())
                    throw std::runtime_error("commit");
                // Runs after the commit, so marks it puts in the grid stand for stored data. If it
                // throws, the run stops as failed although this line is already saved.
                if (done)
                    done(r);
                // Counts finished lines, so the last step reports records.size() of
                // records.size().
                panel.Step(i + 1, records.size());
            }
        } catch (const std::exception &) {
            failed = true;
        }
    }
    if (!failed)
        return true;
    // The list shows what was written before the failure.
    Say(QStringLiteral("데이타가 저장이 안되었습니다"));
    DoFind();
    return false;
}
