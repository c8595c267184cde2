// The item-code map: its columns and option headings, find, new, the six-key
// save and delete, the mall lookups and the opening of the bulk registration.
#include "screens/masters/EE1020.h"

#include "core/data/session.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/shell/screenregistry.h"
#include "core/util/text.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/masters/LI9700.h"
#include "screens/masters/LWEE16.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

// Keeps the E102 rows of one customer, on top of the search, grid and navigator handling of
// TItemScreenBase. The constructor passes kText to the base and adds the mall search boxes and the
// columns; InitForm then renames the option columns from B005. Display fills the model from a
// query limited to Customer(), and the save, delete and lookup overrides work on single records by
// reading and writing cells. Grid column names double as database field names, so the column list,
// the field list in Display and the names in SaveRecord must agree.
TALVORIN_REGISTER_SCREEN(TfEE1020);

namespace {

// Five of the six columns that identify a row. The sixth, CUSCDE, is missing here because it is
// not typed into the grid: FillNewRecord sets it from the current customer.
const QStringList kKeys{QStringLiteral("SHPCDE"), QStringLiteral("SHPICD"), QStringLiteral("CUSICD"),
                        QStringLiteral("DANCDE"), QStringLiteral("DANCD2")};

// The company query takes the I101 kinds 1, 3, 6, 7 and 8, while the mall search box in the
// constructor takes kind 4, so the two pick lists do not overlap.
const TItemScreenText kText{
    "EE1020",
    QStringLiteral("품목코드 등록-[EE1020]"),
    QStringLiteral("E102"),
    QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN (\"1\", \"3\", \"6\", \"7\", \"8\" ) "
                   "ORDER BY CMPNME  "),
    "cxButton1",
    QStringLiteral("엑셀저장"),
    kKeys,
    {QStringLiteral("DANCDE"), QStringLiteral("DANCD2")},
};

// Builds GIOPT1 to GIOPT9. Display, SaveRecord and SetOptionHeadings share this list, and the
// constructor repeats the same 1 to 9 loop for the grid columns, so a changed count has to be
// changed in both places.
QStringList optionColumns()
{
    QStringList out;
    for (int n = 1; n <= 9; ++n)
        out << QStringLiteral("GIOPT%1").arg(n);
    return out;
}

// The six keys of a row, in the order of the statements' WHERE below.
const char *const kKeyWhere =
    " WHERE SHPCDE = ? AND SHPICD = ? AND CUSCDE = ? AND CUSICD = ? AND DANCDE = ? AND DANCD2 = ?";

} // namespace

TfEE1020::TfEE1020(QWidget *owner) : TItemScreenBase(owner, kText)
{
    saRow->addWidget(SearchLabel(QStringLiteral("쇼핑몰")));
    // The name box is made before the code box because SearchCompanyEdit takes it as its last
    // argument; on screen the code still comes first, as the addWidget order decides that.
    SHPNME_SA = SearchNameEdit("SHPNME_SA", "SHPNME");
    SHPCDE_SA = SearchCompanyEdit("SHPCDE_SA", "SHPCDE", QStringLiteral("쇼핑몰코드"),
                                  QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN "
                                                 "(\"4\") ORDER BY CMPNME  "),
                                  SHPNME_SA);
    saRow->addWidget(SHPCDE_SA);
    saRow->addWidget(SHPNME_SA);
    // The notice tells the user that key values cannot be changed and that a row must be deleted
    // and registered again. SaveRecord finds its row by the key cells as they stand, so a
    // different key means a different row.
    auto *cxMemo1 = new QPlainTextEdit(SA);
    cxMemo1->setObjectName(QStringLiteral("cxMemo1"));
    cxMemo1->setAccessibleName(QStringLiteral("cxMemo1"));
    cxMemo1->setReadOnly(true);
    cxMemo1->setPlainText(QStringLiteral("업체상품코드 부터 쇼핑몰 상품코드 까지는 \nDB 키 값이므로 수정이 불가합니다.\n"
                                         "삭제후 에 재등록 해주세요.."));
    cxMemo1->setMaximumHeight(60);
    cxMemo1->setFocusPolicy(Qt::NoFocus);
    saRow->addWidget(cxMemo1);
    saRow->addWidget(uploadButton);
    saRow->addWidget(cxButton5);
    setTabOrder(PANCDE_SA, SHPCDE_SA);

    const int mall = cxGrid1->addBand(QStringLiteral("쇼핑몰"));
    const int seller = cxGrid1->addBand(QStringLiteral("판매자"));
    const int other = cxGrid1->addBand(QStringLiteral("기타"));
    AddRowNumberColumn("COLCNT", mall);
    AddTextColumn("SHPCDE", QStringLiteral("쇼핑몰코드"), 80, mall, true, true);
    AddTextColumn("SHPNME", QStringLiteral("쇼핑몰명"), 90, mall, false);
    AddTextColumn("SHPICD", QStringLiteral("쇼핑몰상품코드"), 90, mall, true);
    AddTextColumn("DANCDE", QStringLiteral("구분"), 90, mall, true);
    AddTextColumn("SHPITM", QStringLiteral("상품명"), 150, mall, true);
    AddTextColumn("CUSCDE", QStringLiteral("업체코드"), 90, seller, false);
    AddTextColumn("CUSNME", QStringLiteral("업체명"), 120, seller, false);
    AddTextColumn("CUSICD", QStringLiteral("상품코드"), 120, seller, true);
    AddTextColumn("DANCD2", QStringLiteral("구분"), 90, seller, true);
    AddTextColumn("ITMLST", QStringLiteral("상품명"), 150, seller, true);
    // The temporary made by toLatin1() lives until the end of the full call, so the pointer from
    // constData() is valid while AddTextColumn runs but must not be kept in a variable.
    for (int n = 1; n <= 9; ++n)
        AddTextColumn(QStringLiteral("GIOPT%1").arg(n).toLatin1().constData(), QStringLiteral("기타옵션%1").arg(n), 150,
                      other, true);
    FinishGrid();
}

// The base set-up runs first, and the headings are read inside Guarded, separately from it.
void TfEE1020::InitForm()
{
    TItemScreenBase::InitForm();
    Guarded([this] { SetOptionHeadings(); });
}

void TfEE1020::SetOptionHeadings()
{
    // The option titles of the signed-in user's company (none for a user without one).
    const Net::DataSet ds =
        Db()->Open(QStringLiteral("SELECT OPTCDE, OPTNME FROM B005 WHERE CUSCDE = ?"), {Session.CompanyCode});
    for (int r = 0; r < ds.rowCount(); ++r) {
        const QString title = ds.text(r, 1).trimmed();
        const QString code = ds.text(r, 0);
        // The membership test comes before ColIndexByName, so a B005 code outside GIOPT1 to GIOPT9
        // never reaches setCaption. A blank title leaves the default heading in place.
        if (title.isEmpty() || !optionColumns().contains(code))
            continue;
        model->setCaption(model->ColIndexByName(code), ds.text(r, 1));
    }
}

// The filters are optional and appended together with their parameters, so the list must grow in
// the order of the question marks: customer, then mall, then item name. With only a name given,
// two values are bound. Returns false on an empty result, before the model is touched.
bool TfEE1020::Display()
{
    QString sql = QStringLiteral(
        "SELECT 0 AS COLCNT, A.*, C.CMPNME AS CUSNME, S.CMPNME AS SHPNME FROM E102 A "
        "LEFT OUTER JOIN I101 C ON A.CUSCDE = C.SABUNN AND C.SABUNN <> '' "
        "LEFT OUTER JOIN I101 S ON A.SHPCDE = S.SABUNN AND S.SABUNN <> '' "
        "WHERE A.CUSCDE = ?");
    QVariantList params{Customer()};
    if (!SHPCDE_SA->text().isEmpty()) {
        sql += QStringLiteral(" AND A.SHPCDE = ?");
        params << SHPCDE_SA->text();
    }
    if (!PRDNME_SA->text().isEmpty()) {
        sql += QStringLiteral(" AND A.ITMLST LIKE ?");
        params << QStringLiteral("%") + PRDNME_SA->text() + QStringLiteral("%");
    }
    sql += QStringLiteral(" ORDER BY A.CUSCDE, A.SHPCDE, A.ITMLST");
    const Net::DataSet ds = Db()->Open(sql, params);
    if (ds.rowCount() == 0)
        return false;
    const QStringList fields = QStringList{QStringLiteral("SHPCDE"), QStringLiteral("SHPNME"), QStringLiteral("SHPICD"),
                                           QStringLiteral("DANCDE"), QStringLiteral("DANCD2"), QStringLiteral("SHPITM"),
                                           QStringLiteral("CUSCDE"), QStringLiteral("CUSNME"), QStringLiteral("CUSICD"),
                                           QStringLiteral("ITMLST")}
                               + optionColumns();
    model->beginUpdate();
    model->setRecordCount(ds.rowCount());
    for (int r = 0; r < ds.rowCount(); ++r) {
        // COLCNT arrives as 0 from the query and is numbered here from 1, so record 0 shows 1.
        model->setNumber(r, model->ColIndexByName(u"COLCNT"), r + 1);
        for (const QString &f : fields)
            SetCell(r, f, FieldText(ds, r, f.toLatin1().constData()));
    }
    model->endUpdate();
    return true;
}

void TfEE1020::FillNewRecord(int record)
{
    SetCell(record, QStringLiteral("CUSCDE"), Customer());
    SetCell(record, QStringLiteral("CUSNME"), PANNME_SA->text());
}

// Checks the six keys, cleans the text cells, then looks for the key in E102 and inserts or
// updates accordingly. Nothing is written when a key is empty; the first one missing, in table
// order, is the one reported.
void TfEE1020::SaveRecord(int record)
{
    CA->SetCurStateMode(smBrowse);
    auto cell = [&](const char *c) { return Cell(record, QString::fromLatin1(c)); };
    const struct {
        const char *column;
        const char *message;
    } required[] = {
        {"SHPCDE", "쇼핑몰코드  필수 입력사항 입니다."},
        {"CUSCDE", "업체는 필수 입력사항 입니다."},
        {"SHPICD", "쇼핑몰 상품코드는 필수 입력사항 입니다."},
        {"CUSICD", "자사 상품코드는 필수 입력사항 입니다."},
        {"DANCDE", "쇼핑몰 품목구분 값은 필수 입력사항 입니다."},
        {"DANCD2", "벤더사 품목구분 값은 필수 입력사항 입니다."},
    };
    for (const auto &r : required)
        if (cell(r.column).isEmpty()) {
            Say(QString::fromUtf8(r.message));
            return;
        }
    // The order must match kKeyWhere and also the column list of the INSERT, since the values are
    // bound by position.
    const QVariantList key{cell("SHPCDE"), cell("SHPICD"), cell("CUSCDE"),
                           cell("CUSICD"), cell("DANCDE"), cell("DANCD2")};
    QStringList texts{QStringLiteral("ITMLST"), QStringLiteral("SHPITM")};
    texts += optionColumns();
    QVariantList values;
    for (const QString &t : texts) {
        // The replaced text goes back into the cell too, so the grid shows what is stored. The key
        // cells do not pass through this replacement.
        const QString v = ReplaceLookAlikes(Cell(record, t));
        SetCell(record, t, v);
        values << v;
    }
    const QString where = QString::fromLatin1(kKeyWhere);
    if (Db()->Open(QStringLiteral("SELECT SHPCDE FROM E102") + where, key).rowCount() == 0) {
        // Two names plus nine options make 11 texts, so the statement has 6 + 11 = 17
        // placeholders, keys first.
        Db()->Exec(QStringLiteral("INSERT INTO E102 (SHPCDE, SHPICD, CUSCDE, CUSICD, DANCDE, DANCD2, ") + texts.join(u',')
                       + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?") + QStringLiteral(", ?").repeated(texts.size())
                       + QStringLiteral(")"),
                   key + values);
    } else {
        // Here the values come before the keys, because the SET placeholders precede those of the
        // WHERE. The join puts " = ?" between the names and the last one is added by hand.
        Db()->Exec(QStringLiteral("UPDATE E102 SET ") + texts.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?")
                       + where,
                   values + key);
    }
}

// Only the company cell is checked before the DELETE. The result of Exec is not read, so true
// means the statement ran, not that a row matched.
bool TfEE1020::DeleteRow(int record)
{
    auto cell = [&](const char *c) { return Cell(record, QString::fromLatin1(c)); };
    if (cell("CUSCDE").isEmpty()) {
        Say(QStringLiteral("업체를 먼저 지정해 주세요."));
        return false;
    }
    Db()->Exec(QStringLiteral("DELETE FROM E102") + QString::fromLatin1(kKeyWhere),
               {cell("SHPCDE"), cell("SHPICD"), cell("CUSCDE"), cell("CUSICD"), cell("DANCDE"), cell("DANCD2")});
    return true;
}

void TfEE1020::OpenBulkRegistration(bool fromNavigator)
{
    if (!RequireCustomer())
        return;
    // The customer code has to be set before ShowModal. Only an opening from the navigator gets
    // the fixed size.
    TfLWEE16 dialog(this);
    dialog.CustomerCode = Customer();
    if (fromNavigator)
        dialog.resize(360, 193);
    dialog.ShowModal();
}

void TfEE1020::CellButton(int record, const QString &column)
{
    if (column != QLatin1String("SHPCDE"))
        return;
    TfLI9700 popup(this);
    PickInto(popup, record, QStringLiteral("SHPCDE"), QStringLiteral("SHPNME"));
}

// Fills the mall name after a code is entered, using the same kind 4 as the search box. An unknown
// code leaves the name cell as it was.
void TfEE1020::NameLookup(int record, const QString &leftColumn)
{
    if (leftColumn != QLatin1String("SHPCDE"))
        return;
    const Net::DataSet ds = Db()->Open(QStringLiteral("SELECT CMPNME FROM I101 WHERE GUUBUN = '4' AND SABUNN = ?"),
                                       {Cell(record, QStringLiteral("SHPCDE"))});
    if (ds.rowCount() > 0)
        SetCell(record, QStringLiteral("SHPNME"), ds.text(0, 0));
}
