/*
 * Lists orders of an upload that are already stored, and on confirmation writes the uploading
 * company into the stored rows instead of letting the upload create them again. SetGroups fills
 * the grid and the two totals, and findaClick later reads its work back from that grid, one group
 * per record. For each group HandOver updates the database first, and the host's upload rows are
 * removed only if that succeeded. The host supplies the company, its kind and the menu caption,
 * which together decide the columns written. The modal result tells the caller how the dialog
 * ended.
 */
#include "screens/intake/BB5102W.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/servertransaction.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "platform/text/numberformat.h"
#include "screens/intake/duplicatehost.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Keeps the ASCII digits alone, so "010-1234-5678" becomes "01012345678"; full-width digits are
// dropped too, and text without digits gives an empty string.
QString DigitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

} // namespace

// Builds the widgets in code and leaves the grid empty until SetGroups is called. The host is kept
// as a plain pointer that the button handlers dereference, so it has to outlive the dialog.
TfBB5102W::TfBB5102W(QWidget *owner, TDuplicateHost *host) : TSuperForm(owner), m_host(host)
{
    setObjectName(QStringLiteral("fBB5102W"));
    setWindowTitle(QStringLiteral("주문번호 중복제거-[BB5102W]"));
    SetTag(1);
    resize(760, 420);

    CA = NewHiddenNavigator(this, NickBit(CloseB));
    auto *page = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    bar->addWidget(NamedLabel(this, "NumTotCount_LB", QStringLiteral("중복 개수 :")));
    NumTotCount = NamedLineEdit(this, "NumTotCount", QStringLiteral("중복 개수 :"));
    bar->addWidget(NumTotCount);
    bar->addWidget(NamedLabel(this, "NumCurCount_LB", QStringLiteral("실 생성개수 :")));
    NumCurCount = NamedLineEdit(this, "NumCurCount", QStringLiteral("실 생성개수 :"));
    bar->addWidget(NumCurCount);
    for (QLineEdit *e : {NumTotCount, NumCurCount}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    bar->addStretch();
    finda = NamedButton(this, "finda", QStringLiteral("주문정보 중복제거"));
    cxButton4 = NamedButton(this, "cxButton4", QStringLiteral("닫기"));
    bar->addWidget(finda);
    bar->addWidget(cxButton4);
    page->addLayout(bar);

    cxGrid1TableView1 = new Grid::View(this);
    cxGrid1TableView1->setObjectName(QStringLiteral("cxGrid1TableView1"));
    cxGrid1TableView1->setAccessibleName(QStringLiteral("cxGrid1TableView1"));
    // The column names are keys: SetGroups and findaClick look the columns up by these same
    // strings, so a rename has to be made in all three places.
    const auto add = [this](const char *name, const char *caption, int width, bool visible) {
        Grid::Column c;
        c.name = QString::fromLatin1(name);
        c.caption = QString::fromUtf8(caption);
        c.width = width;
        c.visible = visible;
        if (c.name == QLatin1String("NUMBER")) {
            c.kind = Grid::Kind::Integer;
            c.headerAlignment = Qt::AlignCenter;
        }
        return cxGrid1TableView1->addColumn(c);
    };
    add("NUMBER", "행번", 30, true);
    add("ORDCDE", "주문번호", 180, true);
    add("MEMNME", "이름", 60, true);
    add("OWNTEL", "전화번호", 60, true);
    add("MODTEL", "핸드폰", 60, true);
    add("OWNADD", "주소", 250, true);
    // Hidden from the user but still needed, as findaClick takes the upload row numbers of each
    // group from it.
    add("SUNSER", "중복번호", 250, false);
    add("IPPDAT", "입고일자", 250, false);
    add("BAEDAT", "배송일자", 250, false);
    add("REGDAT", "주문등록일", 250, false);
    page->addWidget(cxGrid1TableView1, 1);

    Gauge2 = new QProgressBar(this);
    Gauge2->setObjectName(QStringLiteral("Gauge2"));
    Gauge2->setAccessibleName(QStringLiteral("Gauge2"));
    Gauge2->setRange(0, 100);
    Gauge2->setValue(0);
    page->addWidget(Gauge2);

    connect(finda, &QPushButton::clicked, this, &TfBB5102W::findaClick);
    connect(cxButton4, &QPushButton::clicked, this, &TfBB5102W::cxButton4Click);
}

// Replaces whatever the grid held, so it can be called again with a new result. The record index
// equals the position in the list, and the number shown is that index plus one.
void TfBB5102W::SetGroups(const QList<TDuplicateGroup> &groups, int duplicates, int toCreate)
{
    Grid::Model *m = cxGrid1TableView1->model();
    m->beginUpdate();
    m->clear();
    for (const TDuplicateGroup &g : groups) {
        const int r = m->appendRecord();
        const auto set = [&](const char *column, const QString &text) {
            m->setText(r, m->ColIndexByName(QString::fromLatin1(column)), text);
        };
        set("NUMBER", QString::number(r + 1));
        set("ORDCDE", g.ORDCDE);
        set("MEMNME", g.MEMNME);
        set("OWNTEL", g.OWNTEL);
        set("MODTEL", g.MODTEL);
        set("OWNADD", g.OWNADD);
        set("SUNSER", g.SUNSER);
        set("IPPDAT", g.IPPDAT);
        set("BAEDAT", g.BAEDAT);
        set("REGDAT", g.REGDAT);
    }
    m->endUpdate();
    // The format pads to a fixed width, hence the trim before the text goes into the right-aligned
    // field.
    NumTotCount->setText(FormatNumber(QStringLiteral("%12.0n"), duplicates).trimmed());
    NumCurCount->setText(FormatNumber(QStringLiteral("%12.0n"), toCreate).trimmed());
}

// Picks the columns of the stored order that receive the uploading company. Kind counts only while
// junchk is "Y": kind "7" then gives three columns. Kind "1", or any kind without "Y", falls
// through to the menu caption, which gives PANCDE for the seller upload and DEVCDE otherwise.
QStringList TfBB5102W::HandOverColumns(const QString &kind, const QString &junchk, const QString &menuCaption)
{
    if (junchk == QLatin1String("Y")) {
        if (kind == QLatin1String("3"))
            return {QStringLiteral("PANCDE"), QStringLiteral("DEVCDE")};
        if (kind == QLatin1String("6"))
            return {QStringLiteral("MAKCDE"), QStringLiteral("DEVCDE")};
        if (kind == QLatin1String("7"))
            return {QStringLiteral("PANCDE"), QStringLiteral("MAKCDE"), QStringLiteral("DEVCDE")};
    }
    if (menuCaption == QString::fromUtf8(kSellerUpload))
        return {QStringLiteral("PANCDE")};
    return {QStringLiteral("DEVCDE")};
}

// Looks the stored order up by order number and phone digits, then updates it through its match
// code. A false return means a database call threw, and the caller then keeps the upload rows.
bool TfBB5102W::HandOver(const QString &order, const QString &tel)
{
    Net::TRequest *db = fKDM->db;
    try {
        const Net::DataSet stored = db->Open(
            QStringLiteral("SELECT IPPDAT, MATCDE, DEVCDE, PANCDE, MAKCDE, BACODE FROM L222 WHERE ORDCDE = ? AND OWNTEL = ?"),
            {order, tel});
        if (stored.rowCount() == 0)
            return true;
        // The first row found supplies the match code. The update below filters on that code
        // alone, so it reaches every stored row sharing it, not just those with this order number.
        const QString match = stored.text(0, stored.columnIndex("MATCDE"));
        // Fixed column names of the table above; only the values are bound.
        QStringList sets;
        QVariantList params;
        // Column list and values grow in step, one company value per column. For kind "7" with "Y"
        // the statement sets PANCDE, MAKCDE and DEVCDE and binds the company three times.
        for (const QString &column :
             HandOverColumns(m_host->UploadCompanyKind(), m_host->UploadJunchk(), m_host->UploadMenuCaption())) {
            sets << column + QStringLiteral(" = ?");
            params << m_host->UploadCompany();
        }
        // Has to be appended last, because its placeholder stands in the WHERE clause after all
        // the SET ones.
        params << match;
        db->Exec(QStringLiteral("UPDATE L222 SET %1 WHERE MATCDE = ?").arg(sets.join(QStringLiteral(", "))), params);
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

// Takes rows out of the upload by their row number, not by index, since each removal shifts the
// indexes behind it. The scan therefore starts from the top for every number; one that is not
// found is skipped.
void TfBB5102W::RemoveHostRows(const QStringList &numbers)
{
    for (const QString &number : numbers) {
        const QString wanted = number.trimmed();
        for (int r = 0; r < m_host->RowCount(); ++r)
            if (m_host->RowNumber(r).trimmed() == wanted) {
                m_host->RemoveRow(r);
                // Leaves the scan after the first hit, as r no longer points at the same row once
                // the host has removed it.
                break;
            }
    }
}

// Works through the groups one by one, so a failure in one does not stop the others, and groups
// already handed over stay done. With no groups the loop is skipped and the result is mrOk.
void TfBB5102W::findaClick()
{
    Grid::Model *m = cxGrid1TableView1->model();
    const int groups = m->recordCount();
    m_failed.clear();
    Gauge2->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int r = 0; r < groups; ++r) {
        // A value such as "3:7:" yields rows 3 and 7; empty parts are skipped so a trailing colon
        // adds no blank number.
        const QStringList numbers = m->text(r, m->ColIndexByName(u"SUNSER")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        const QString order = m->text(r, m->ColIndexByName(u"ORDCDE"));
        const QString phone = m->text(r, m->ColIndexByName(u"OWNTEL")).trimmed();
        if (HandOver(order, DigitsOf(TfKDM::FormatTelNo(phone, phone))))
            RemoveHostRows(numbers);
        else
            m_failed << order;   // its rows stay in the upload, so the order is neither lost nor created twice
        // Integer percentage: three groups show 33, 66 and 100. The division is reached only when
        // there is at least one group.
        Gauge2->setValue((r + 1) * 100 / groups);
        // Painted at once because the loop does not return to the event loop between groups.
        Gauge2->repaint();
    }
    // Restored before the message, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!m_failed.isEmpty()) {
        ShowMsgDialog(QStringLiteral("데이타가 저장이 안되었습니다\r") + m_failed.join(QStringLiteral(", ")), mtInformation,
                      mbOK, this, windowTitle());
        // Cancel here does not mean nothing happened: the groups that succeeded are updated and
        // gone from the upload, while those listed in m_failed still have their rows.
        SetModalResult(mrCancel);
        return;
    }
    SetModalResult(mrOk);
}

// Closing with this button discards the whole upload in the host, not just the duplicates.
void TfBB5102W::cxButton4Click()
{
    m_host->RemoveAllRows();
    SetModalResult(mrCancel);
}

// Unlike the close button, this path leaves the host's rows untouched and only reports mrCancel.
void TfBB5102W::DoClose() { SetModalResult(mrCancel); }
