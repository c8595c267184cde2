// The item master: its columns, find, new, save, delete, the receiving-company
// lookups and the opening of the bulk registration.
#include "screens/masters/EE1010.h"

#include "core/data/sqlquote.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/screenregistry.h"
#include "core/util/text.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/masters/LI9701.h"
#include "screens/masters/LWEE10.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TALVORIN_REGISTER_SCREEN(TfEE1010);

namespace {

// The entries are positional, so a change has to keep the order TItemScreenText expects. The
// constructor hands the set to the base screen.
const TItemScreenText kText{
    "EE1010",
    QStringLiteral("품목마스터 등록-[EE1010]"),
    QStringLiteral("E101"),
    QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 "),
    "cxButton2",
    QStringLiteral("엑셀 양식/저장"),
    {QStringLiteral("ITMLST"), QStringLiteral("ITMBUL")},
    {QStringLiteral("ITMLST"), QStringLiteral("ITMBUL")},
};

// A charge as the save binds it: commas dropped, an empty cell 0.
QString charge(const QString &text)
{
    const QString t = DelString(text, QStringLiteral(",")).trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

} // namespace

// The search row and the buttons placed here come from the base constructor; this one adds the
// screen's own filters and columns. Bands are created before the columns, since each column is
// given its band's number.
TfEE1010::TfEE1010(QWidget *owner) : TItemScreenBase(owner, kText)
{
    // The receiving company's item name, the cost filter, then the two buttons.
    saRow->insertWidget(2, SearchLabel(QStringLiteral("별칭명")));
    PRDBUL_SA = SearchTextEdit("PRDBUL_SA", "PRDBUL", QStringLiteral("별칭명"));
    saRow->insertWidget(3, PRDBUL_SA);
    chk_mii = new QCheckBox(QStringLiteral("제품비 미지정"), SA);
    chk_mii->setObjectName(QStringLiteral("chk_mii"));
    chk_mii->setAccessibleName(chk_mii->text());
    saRow->addWidget(chk_mii);
    saRow->addWidget(uploadButton);
    saRow->addWidget(cxButton5);
    // The stretch goes in last so that the spare width lies to the right of the buttons.
    saRow->addStretch(1);
    // PRDBUL_SA is created after the base's fields, so without these two calls Tab would not reach
    // it between PRDNME_SA and PANCDE_SA.
    setTabOrder(PRDNME_SA, PRDBUL_SA);
    setTabOrder(PRDBUL_SA, PANCDE_SA);

    const int giver = cxGrid1->addBand(QStringLiteral("거래처(정보를 주는 쪽)"));
    const int taker = cxGrid1->addBand(QStringLiteral("당사(정보를 받는 쪽)"));
    const int freight = cxGrid1->addBand(QStringLiteral("운임"));
    // One recipe for the three charges keeps their format, width and alignment the same.
    auto money = [&](const char *name, const QString &cap) {
        Grid::Column c;
        c.name = QString::fromLatin1(name);
        c.caption = cap;
        c.width = 80;
        c.band = freight;
        c.editable = true;
        c.kind = Grid::Kind::Number;
        c.editor = Grid::Editor::Currency;
        c.format = QStringLiteral("#,###.00");
        c.headerAlignment = Qt::AlignRight | Qt::AlignVCenter;
        c.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
        cxGrid1->addColumn(c);
    };
    AddRowNumberColumn("COLCNT", giver);
    AddRowNumberColumn("NUMBER", giver, false);
    // Hidden but needed: SaveRecord and DeleteRow take the customer from the row's WONCUS cell.
    cxGrid1->setColumnVisible(AddTextColumn("WONCUS", QStringLiteral("업체코드"), 80, giver, false), false);
    cxGrid1->setColumnVisible(AddTextColumn("WONNME", QStringLiteral("업체명"), 80, giver, false), false);
    AddTextColumn("ITMCDE", QStringLiteral("품목코드"), 90, giver, true);
    AddTextColumn("ITMLST", QStringLiteral("품목명"), 190, giver, true);
    // The column that CellButton and NameLookup answer to. CUSNME beside it is display text;
    // SaveRecord stores just the code.
    AddTextColumn("CUSCDE", QStringLiteral("업체코드"), 90, taker, true, true);
    AddTextColumn("CUSNME", QStringLiteral("업체명"), 120, taker, false);
    AddTextColumn("ITBCDE", QStringLiteral("코드명"), 90, taker, true);
    AddTextColumn("ITMBUL", QStringLiteral("품목명"), 190, taker, true);
    money("PRDAMT", QStringLiteral("제품비"));
    money("SUNAMT", QStringLiteral("선불비"));
    money("CHKAMT", QStringLiteral("착불비"));
    FinishGrid();
}

// Builds one statement from the search area, where each filter in use narrows the customer's items
// further. The outer joins keep items whose company codes have no I101 row, and the tests against
// '' stop an empty code from finding a company. Without a result it returns false before touching
// the model or m_gridLoaded.
bool TfEE1010::Display()
{
    QString sql = QStringLiteral(
        "SELECT 0 AS COLCNT, A.*, W.CMPNME AS WONNME, C.CMPNME AS CUSNME FROM E101 A "
        "LEFT OUTER JOIN I101 W ON A.WONCUS = W.SABUNN AND W.SABUNN <> '' "
        "LEFT OUTER JOIN I101 C ON A.CUSCDE = C.SABUNN AND C.SABUNN <> '' "
        "WHERE A.WONCUS = ?");
    // Values are bound in the order of the "?" marks, so a filter has to add its condition and its
    // value together.
    QVariantList params{Customer()};
    if (!PRDNME_SA->text().isEmpty()) {
        sql += QStringLiteral(" AND A.ITMLST LIKE ?");
        params << QStringLiteral("%") + PRDNME_SA->text() + QStringLiteral("%");
    }
    if (!PRDBUL_SA->text().isEmpty()) {
        sql += QStringLiteral(" AND A.ITMBUL LIKE ?");
        params << QStringLiteral("%") + PRDBUL_SA->text() + QStringLiteral("%");
    }
    // Finds items saved with an empty charge as well, since charge() turns that into 0.
    if (chk_mii->isChecked())
        sql += QStringLiteral(" AND A.PRDAMT = 0");
    sql += QStringLiteral(" ORDER BY A.ITMLST");
    const Net::DataSet ds = Db()->Open(sql, params);
    if (ds.rowCount() == 0)
        return false;
    model->beginUpdate();
    model->setRecordCount(ds.rowCount());
    for (int r = 0; r < ds.rowCount(); ++r) {
        // The query delivers COLCNT as a constant 0; the running number is counted here from 1,
        // following the sort by ITMLST.
        model->setNumber(r, model->ColIndexByName(u"COLCNT"), r + 1);
        model->setNumber(r, model->ColIndexByName(u"NUMBER"), FieldText(ds, r, "NUMBER").toDouble());
        // Values travel by name, so each name must exist both in the query result and among the
        // grid columns.
        for (const char *f : {"ITMCDE", "WONCUS", "CUSCDE", "CUSNME", "ITMLST", "ITBCDE", "ITMBUL"})
            SetCell(r, QString::fromLatin1(f), FieldText(ds, r, f));
        for (const char *f : {"PRDAMT", "SUNAMT", "CHKAMT"})
            model->setNumber(r, model->ColIndexByName(QString::fromLatin1(f)),
                             FieldText(ds, r, f).toDouble());
    }
    model->endUpdate();
    m_gridLoaded = true;
    return true;
}

// The customer is written into the row at its creation, because SaveRecord refuses a row whose
// WONCUS is empty.
void TfEE1010::FillNewRecord(int record)
{
    SetCell(record, QStringLiteral("WONCUS"), Customer());
    SetCell(record, QStringLiteral("WONNME"), PANNME_SA->text());
}

// Required cells are checked before any database access, and a failed check returns with a message
// and nothing written. After that the row is inserted or updated, depending on whether its key
// already exists.
void TfEE1010::SaveRecord(int record)
{
    CA->SetCurStateMode(smBrowse);
    // The row's own customer: a row listed under one customer stays his,
    // whatever the search area holds by the time it is saved.
    const QString customer = Cell(record, QStringLiteral("WONCUS"));
    if (customer.isEmpty()) {
        Say(QStringLiteral("업체를 먼저 지정해 주세요."));
        return;
    }
    // Both names are normalised before the lookup, so the key searched for has the same form as
    // the key stored.
    const QString itmbul = ReplaceLookAlikes(Cell(record, QStringLiteral("ITMBUL")));
    const QString itmlst = ReplaceLookAlikes(Cell(record, QStringLiteral("ITMLST")));
    if (itmbul.isEmpty()) {
        Say(QStringLiteral("당사 품목명은 필수  입력사항 입니다."));
        return;
    }
    if (itmlst.isEmpty()) {
        Say(QStringLiteral("거래처 품목명은 필수 입력사항 입니다."));
        return;
    }
    const QString cuscde = Cell(record, QStringLiteral("CUSCDE"));
    const QString itmcde = Cell(record, QStringLiteral("ITMCDE"));
    const QString itbcde = Cell(record, QStringLiteral("ITBCDE"));
    const QString sunamt = charge(Cell(record, QStringLiteral("SUNAMT")));
    const QString chkamt = charge(Cell(record, QStringLiteral("CHKAMT")));
    const QString prdamt = charge(Cell(record, QStringLiteral("PRDAMT")));
    // The row is looked up within its customer: a row of another customer
    // with the same receiving company and names is never taken over.
    const QVariantList key{customer, cuscde, itmlst, itmbul};
    const QString where = QStringLiteral(" WHERE WONCUS = ? AND CUSCDE = ? AND ITMLST = ? AND ITMBUL = ?");
    // The lookup picks the statement. UPDATE leaves the four key columns out of SET, as the WHERE
    // already holds them equal. Its values must be the five SET ones followed by the key, while
    // INSERT follows its own column list, which orders the key columns differently.
    if (Db()->Open(QStringLiteral("SELECT NUMBER FROM E101") + where, key).rowCount() == 0)
        Db()->Exec(QStringLiteral("INSERT INTO E101 (ITMCDE, ITMLST, CUSCDE, WONCUS, ITMBUL, ITBCDE, SUNAMT, "
                                  "CHKAMT, PRDAMT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {itmcde, itmlst, cuscde, customer, itmbul, itbcde, sunamt.toDouble(), chkamt.toDouble(),
                    prdamt.toDouble()});
    else
        Db()->Exec(QStringLiteral("UPDATE E101 SET ITMCDE = ?, ITBCDE = ?, SUNAMT = ?, CHKAMT = ?, PRDAMT = ?")
                       + where,
                   QVariantList{itmcde, itbcde, sunamt.toDouble(), chkamt.toDouble(), prdamt.toDouble()} + key);
    // The grid has to hold the names as stored, because DeleteRow builds its condition from these
    // cells.
    SetCell(record, QStringLiteral("ITMLST"), itmlst);
    SetCell(record, QStringLiteral("ITMBUL"), itmbul);
}

// False means the row had no customer and no statement was sent. True follows once the statement
// has run, without a look at how many rows it matched.
bool TfEE1010::DeleteRow(int record)
{
    const QString customer = Cell(record, QStringLiteral("WONCUS"));
    if (customer.isEmpty()) {
        Say(QStringLiteral("업체를 먼저 지정해 주세요."));
        return false;
    }
    Db()->Exec(QStringLiteral("DELETE FROM E101 WHERE WONCUS = ? AND ITMLST = ? AND ITMBUL = ?"),
               {customer, Cell(record, QStringLiteral("ITMLST")), Cell(record, QStringLiteral("ITMBUL"))});
    return true;
}

// Without a chosen customer the dialog does not open. The code has to be set before ShowModal, and
// the dialog is destroyed when the method returns.
void TfEE1010::OpenBulkRegistration(bool)
{
    if (!RequireCustomer())
        return;
    TfLWEE10 dialog(this);
    dialog.CustomerCode = Customer();
    dialog.resize(360, 293);
    dialog.ShowModal();
}

void TfEE1010::CellButton(int record, const QString &column)
{
    if (column != QLatin1String("CUSCDE"))
        return;
    // The customer's carriers when he chose any, else every carrier-kind company but himself.
    const QString customer = SqlQuote(Customer());
    // The question is just whether a carrier exists, so one row is enough.
    const bool hasCarriers =
        Db()->Open(QStringLiteral("SELECT 1 FROM L005 WHERE CUSCDE = ? LIMIT 1"), {Customer()}).rowCount() > 0;
    // The popup is given finished SQL text without bound values, so the customer goes in through
    // SqlQuote. Both forms name their columns CDEKEY and CDENME, which lets the popup work the
    // same way with either source.
    const QString sql =
        hasCarriers ? QStringLiteral("SELECT DEVCDE AS CDEKEY, DEVNME AS CDENME FROM L005 WHERE CUSCDE = %1").arg(customer)
                    : QStringLiteral("SELECT SABUNN AS CDEKEY, CMPNME AS CDENME FROM I101 WHERE SABUNN <> %1 "
                                     "AND GUUBUN IN ('2', '3', '6', '7')")
                          .arg(customer);
    TfLI9701 popup(this);
    popup.SqlText = sql;
    PickInto(popup, record, QStringLiteral("CUSCDE"), QStringLiteral("CUSNME"));
}

// Acts on CUSCDE alone and writes CUSNME when I101 knows the code, so a typed code shows its
// company name as a picked one does.
void TfEE1010::NameLookup(int record, const QString &leftColumn)
{
    if (leftColumn != QLatin1String("CUSCDE"))
        return;
    const Net::DataSet ds = Db()->Open(QStringLiteral("SELECT CMPNME FROM I101 WHERE SABUNN = ?"),
                                       {Cell(record, QStringLiteral("CUSCDE"))});
    if (ds.rowCount() > 0)
        SetCell(record, QStringLiteral("CUSNME"), ds.text(0, 0));
}
