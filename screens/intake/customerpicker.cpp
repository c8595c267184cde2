/*
 * Lists earlier receivers and carries the chosen one into an order entry screen. SetRows fills the
 * grid, a double click runs Choose, which reads the full line from L222 by its label and holds the
 * values, and WriteBack then puts them into the editors. The seller flag picks the partner column
 * in the query and the matching pair of editors, so both steps must follow the same flag.
 */
#include "screens/intake/customerpicker.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/qdcaledit.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/intake/singleentry.h"
#include "screens/masters/mastersupport.h"

#include <QVBoxLayout>

namespace {

// The columns written back, as read from the chosen line.
const char *const kWriteBack[] = {"PARTNER", "PARTNERNME", "MAKCDE", "MAKNME", "ORDCDE", "GOODAT", "MEMNME",
                                  "OWNAD1", "OWNZIP", "OWNTEL", "MODTEL", "ITMLST", "ITMOPT"};

} // namespace

TCustomerPicker::TCustomerPicker(QWidget *owner, bool seller) : TSuperForm(owner), m_seller(seller)
{
    setObjectName(seller ? QStringLiteral("fLE5203W") : QStringLiteral("fLE5103W"));
    setWindowTitle(QStringLiteral("고객선택"));
    SetTag(1);
    resize(900, 360);
    NewHiddenNavigator(this, NickBit(CloseB));
    auto *page = new QVBoxLayout(this);
    cxGrid1 = new Grid::View(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setAccessibleName(QStringLiteral("cxGrid1"));
    const auto add = [this](const char *name, const char *caption, int width, bool visible = true) {
        Grid::Column c;
        c.name = QString::fromLatin1(name);
        c.caption = QString::fromUtf8(caption);
        c.width = width;
        c.visible = visible;
        if (c.name == QLatin1String("ORDQTY")) {
            c.kind = Grid::Kind::Number;
            c.format = QStringLiteral("#,#");
            c.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        cxGrid1->addColumn(c);
    };
    add("COLCNT", "행번", 40);
    // Hidden from the user but required: Choose reads the label from this column to find the line.
    add("BACODE", "바코드", 80, false);
    add("MEMNME", "이름", 70);
    add("OWNTEL", "전화번호1", 120);
    add("MODTEL", "전화번호2", 120);
    add("OWNADD", "주소", 280);
    add("GOODAT", "주문접수일", 70);
    add("ITMLST", "상품명", 300);
    add("ITMOPT", "옵션", 100);
    add("ORDQTY", "수량", 60);
    page->addWidget(cxGrid1);
    connect(cxGrid1, &Grid::View::cellDoubleClicked, this, [this](int record, int) { Choose(record); });
}

void TCustomerPicker::SetRows(const QList<TPickedReceiver> &rows)
{
    Grid::Model *m = cxGrid1->model();
    // The whole refill sits between beginUpdate and endUpdate, so the rows change as one batch;
    // rows of an earlier call are dropped first.
    m->beginUpdate();
    m->clear();
    for (const TPickedReceiver &p : rows) {
        const int r = m->appendRecord();
        const auto set = [&](const char *column, const QString &text) {
            // Cells are addressed by column name, so the columns can be reordered in the
            // constructor without touching this code.
            m->setText(r, m->ColIndexByName(QString::fromLatin1(column)), text);
        };
        set("COLCNT", QString::number(r + 1));
        set("BACODE", p.BACODE);
        set("MEMNME", p.MEMNME);
        set("OWNTEL", p.OWNTEL);
        set("MODTEL", p.MODTEL);
        set("OWNADD", p.OWNADD);
        set("GOODAT", p.GOODAT);
        set("ITMLST", p.ITMLST);
        set("ITMOPT", p.ITMOPT);
        // Stored as a number rather than text, to match the Number kind and format given to this
        // column.
        m->setNumber(r, m->ColIndexByName(u"ORDQTY"), p.ORDQTY.toDouble());
    }
    m->endUpdate();
}

// Returns true only when the line was found and its values are held. A record without a label, a
// failed query or a label no longer in L222 returns false, leaves the picker open and keeps any
// values held before.
bool TCustomerPicker::Choose(int record)
{
    const QString label = CellText(cxGrid1, record, QStringLiteral("BACODE"));
    if (label.isEmpty())
        return false;
    // The name replaces both %1 marks: for a seller the query selects L222.PANCDE and joins P on
    // that same column. The joins skip empty company codes, so a line with a blank partner does
    // not match a company with a blank code; the outer join still keeps the line, with an empty
    // name.
    const QString partner = m_seller ? QStringLiteral("PANCDE") : QStringLiteral("DEVCDE");
    Net::DataSet line;
    try {
        // Fixed column names; the label is bound.
        line = fKDM->db->Open(
            QStringLiteral("SELECT L222.%1 AS PARTNER, IFNULL(P.CMPNME, '') AS PARTNERNME, L222.MAKCDE, "
                           "IFNULL(M.CMPNME, '') AS MAKNME, L222.ORDCDE, L222.GOODAT, L222.MEMNME, L222.OWNAD1, "
                           "L222.OWNZIP, L222.OWNTEL, L222.MODTEL, L222.ITMLST, L222.ITMOPT FROM L222 "
                           "LEFT OUTER JOIN I101 P ON P.SABUNN <> '' AND P.SABUNN = L222.%1 "
                           "LEFT OUTER JOIN I101 M ON M.SABUNN <> '' AND M.SABUNN = L222.MAKCDE WHERE L222.BACODE = ?")
                .arg(partner),
            {label});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    if (line.rowCount() == 0)
        return false;
    // Values are stored in the order of kWriteBack and looked up by name, so the order of the
    // SELECT list does not matter, but each name must occur in it as a column or alias.
    m_chosen.clear();
    for (const char *column : kWriteBack)
        m_chosen << line.text(0, line.columnIndex(column));
    SetModalResult(mrOk);
    return true;
}

void TCustomerPicker::WriteBack(TSingleEntryScreen *s) const
{
    // Before a successful Choose the list is empty, and the entry screen is left untouched.
    if (m_chosen.size() != int(std::size(kWriteBack)))
        return;
    TqdPopEdit *partner = m_seller ? s->PANCDE_MR : s->DEVCDE_MR;
    TqdEdit *partnerName = m_seller ? s->PANNME_MR : s->DEVNME_MR;
    // The indexes are positions in kWriteBack: 0 is PARTNER, 5 is GOODAT, 12 is ITMOPT. A column
    // inserted in the middle of that array shifts the later ones, and the size check above would
    // not notice, so change both together. The quantity shown in the grid is not carried over.
    partner->SetTextAsUser(m_chosen[0]);
    partnerName->setText(m_chosen[1]);
    s->MAKCDE_MR->SetTextAsUser(m_chosen[2]);
    s->MAKNME_MR->setText(m_chosen[3]);
    s->ORDCDE_MR->setText(m_chosen[4]);
    s->GOODAT_MR->SetText(m_chosen[5]);
    s->MEMNME_MR->setText(m_chosen[6]);
    s->OWNAD1_MR->setText(m_chosen[7]);
    s->OWNZIP_MR->setText(m_chosen[8]);
    s->OWNTEL_MR->setText(m_chosen[9]);
    s->MODTEL_MR->setText(m_chosen[10]);
    s->ITMLST_MR->setText(m_chosen[11]);
    s->ITMOPT_MR->setText(m_chosen[12]);
}
