// The stock entry screens' bulk tab: the template, the upload with its
// checks, and the booking of a checked upload in one server transaction.
#include "screens/afterservice/asstockbulk.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/servertransaction.h"
#include "core/util/colors.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "platform/sheet/celltext.h"
#include "platform/sheet/reader.h"
#include "platform/sheet/writer.h"
#include "screens/afterservice/asstockentry.h"
#include "screens/afterservice/asticket.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Background of the row number and name columns, which Check works out itself instead of copying
// them from the sheet.
constexpr TColor kTint = 0xFFF4F0;
// Both the text shown in CHKGBN and the mark by which Book recognises rows that were already
// booked.
const QString kSaved = QStringLiteral("저장완료");
// Rows per INSERT of a booking: few statements, each well below the 65,535
// bound values a statement may carry (9 a row at most).
constexpr int kRowsPerInsert = 4000;

} // namespace

// ---- the sheet's columns ------------------------------------------------------

TAsStockSheet TAsStockSheet::Of(const TAsStockDesign &d)
{
    TAsStockSheet s;
    // More than one agency means a move between two agencies, which has its own column order. A
    // single agency gives customer, date, item, quantity, agency, fee, remark; a move gives
    // customer, date, item, quantity, fee, sending agency, receiving agency, remark.
    const bool move = d.agencies.size() > 1;
    const QString fee = QStringLiteral("유무상(0.무상 1.유상)");
    s.headers = {QStringLiteral("거래처코드"), d.dateLabel + QStringLiteral("(YYYYMMDD)"), QStringLiteral("품목코드"),
                 d.quantityWord};
    if (move)
        s.headers << fee << QStringLiteral("출고대리점") << QStringLiteral("입고대리점");
    else
        s.headers << d.kind + QStringLiteral("대리점") << fee;
    s.headers << QStringLiteral("비고사항");
    // These numbers count from 1, as the sheet's cells do, and must follow the headers above:
    // DownloadTemplate writes by the headers, while Check reads by the numbers.
    s.feeColumn = move ? 5 : 6;
    s.agencyColumns = move ? QList<int>{6, 7} : QList<int>{5};
    s.remarkColumn = move ? 8 : 7;
    return s;
}

// ---- the tab --------------------------------------------------------------------

TAsStockBulk::TAsStockBulk(TAsStockEntry *screen, QWidget *parent)
    : m_screen(screen), m_design(screen->Design()), m_sheet(TAsStockSheet::Of(m_design))
{
    DDG = Named(new TqdPanel(parent), "DDG", {});
    auto *layout = new QVBoxLayout(DDG);
    SetAreaAttr(m_attr, amDG, 3, screen->Navigator(), QStringLiteral("TALVR_AS_DB.") + m_design.table);
    m_attr.ActivationKind = 2;
    if (!DDG->Init(&m_attr))
        qApp->exit(1);
    grd2 = Named(new TqdGrid(DDG), "grd2", {});
    Memo1 = Named(new QPlainTextEdit(DDG), "Memo1", QStringLiteral("오류내역"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(90);
    layout->addWidget(grd2, 1);
    layout->addWidget(Memo1);
    BuildGrid();

    // The progress panel is a child of the grid and in no layout, so it floats over the rows;
    // ShowProgress places it each time.
    Pln = Named(new QWidget(grd2), "Pln", {});
    auto *panelRow = new QHBoxLayout(Pln);
    Gauge = Named(new QProgressBar(Pln), "Gauge", {});
    Gauge->setRange(0, 100);
    Gauge->setValue(0);
    Gauge->setMinimumWidth(300);
    panelRow->addWidget(Gauge);
    Pln->adjustSize();
    Pln->hide();
}

void TAsStockBulk::BuildGrid()
{
    TqdGridAttr ga;
    ga.ParentArea = DDG;
    ga.GridType = gtListBox;
    ga.EntryType = 4;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    ga.LinkWorkR = nullptr;
    TqdGridColAttrs cols;
    auto add = [&](const QString &field, const QString &caption, int width, std::uint8_t align, bool shown,
                   bool tinted, std::uint8_t type, double length, int colKind = 4) {
        TqdGridColAttr c;
        c.FieldName = field;
        c.Caption = caption;
        c.Width = width;
        c.Align = align;
        c.Visible = shown;
        // With all columns read-only, the rows Book writes are the ones Check filled in.
        c.ReadOnly = true;
        c.FontColor = clNone;
        c.Color = tinted ? kTint : clNone;
        c.ColKind = colKind;
        c.KeyKind = 2;
        c.SaveKind = 2; // the booking writes the rows, never the grid
        c.DataType = type;
        c.Length = length;
        cols.Add(c);
    };
    add(QStringLiteral("COLCNT"), QStringLiteral("행번"), 40, 1, true, true, dttNumber, 3, 5);
    add(QStringLiteral("CHKGBN"), QStringLiteral("구분"), 80, 1, true, false, dttText, 8);
    add(QStringLiteral("CUSCDE"), QStringLiteral("거래처"), 60, 1, false, false, dttText, 8);
    add(m_design.dateField, m_design.dateLabel, 60, 1, false, false, dttText, 8);
    add(m_design.serialField, QStringLiteral("일련번호"), 60, 1, false, false, dttNumber, 8);
    add(QStringLiteral("PRDCDE"), QStringLiteral("품목코드"), 120, 0, true, false, dttText, 16);
    add(QStringLiteral("PRDNME"), QStringLiteral("품목명"), 200, 0, true, true, dttText, 20);
    add(m_design.quantityField, QStringLiteral("수 량"), 80, 2, true, false, dttNumber, 6);
    add(QStringLiteral("FEEGBN"), QStringLiteral("유무상"), 60, 0, true, false, dttText, 16);
    add(QStringLiteral("FEENME"), QStringLiteral("유무상"), 80, 0, true, true, dttText, 20);
    // A move shows two agency pairs and a single design one. The field names come from the design,
    // so Check and BookRows reach these columns through Col and not by a fixed position.
    const bool move = m_design.agencies.size() > 1;
    for (const TAsStockAgency &a : m_design.agencies) {
        add(QString::fromLatin1(a.field), QString::fromUtf8(a.caption), 90, 0, true, false, dttText, 16);
        add(QString::fromLatin1(a.nameField), move ? QStringLiteral("대리점명") : QString::fromUtf8(a.nameCaption), 110, 0,
            true, true, dttText, 20);
    }
    add(QStringLiteral("REMARK"), QStringLiteral("비고"), 300, 1, true, false, dttText, 200);
    if (!grd2->Init(&ga, &cols))
        qApp->exit(1);
    // GetColAttr is given the index plus one, while Buffer, GetCell and SetCell take the result of
    // Col as it is.
    if (TqdGridColAttr *qty = grd2->GetColAttr(grd2->ColIndexByName(m_design.quantityField) + 1))
        qty->Mask = QStringLiteral("#,#0");
}

int TAsStockBulk::Col(const QString &field) const { return grd2->ColIndexByName(field); }

// ---- template ------------------------------------------------------------------------

void TAsStockBulk::DownloadTemplate()
{
    const QString proposed = m_design.kind + QStringLiteral(" 엑셀등록양식") + fKDM->GetServerTime(QStringLiteral("YYMMDDHHNN"));
    const QString chosen = SaveFileDialog(m_screen, QStringLiteral("Save Xls File"), proposed,
                                          QStringLiteral("Excel|*.*"));
    if (chosen.isEmpty())
        return;
    Sheet::Workbook book;
    Sheet::Worksheet &sheet = book.addSheet(QStringLiteral("Sheet1"));
    // The captions fill row 1 only, which is why Check starts reading at row 2.
    for (int c = 0; c < m_sheet.headers.size(); ++c)
        sheet.setText(1, c + 1, m_sheet.headers[c]);
    QString why;
    // ".xls" goes behind whatever name was chosen, as the template always had it.
    if (!Sheet::writeWorkbook(book, chosen + QStringLiteral(".xls"), Sheet::Format::Xls, &why)) {
        MessageBox(m_screen, QStringLiteral("libuse: ") + chosen + QStringLiteral(": 파일 작업도중에러발생- ")
                                 + QStringLiteral("EWriteError error raised, with message : ") + why,
                   QString());
        return;
    }
    m_screen->Say(QStringLiteral("양식 파일 생성을 완료하였습니다.."));
}

// ---- upload and check ------------------------------------------------------------------

// Codes and names of the items or agencies of one customer, read once per
// customer for the whole upload. Codes compare as the database does (case
// and trailing blanks ignored).
class TAsCodeNames {
public:
    // The three names are kept as pointers and pasted into the statement as text, so they must be
    // constants that outlive the object; only the customer is a bound value.
    TAsCodeNames(const char *table, const char *code, const char *name) : m_table(table), m_code(code), m_name(name) {}
    bool Has(const QString &customer, const QString &codeText) { return Of(customer).contains(Key(codeText)); }
    QString Name(const QString &customer, const QString &codeText) { return Of(customer).value(Key(codeText)); }

private:
    static QString Key(const QString &code)
    {
        // "AB12  " and "ab12" both become "ab12". Only trailing blanks go; leading ones still
        // count.
        QString k = code;
        while (k.endsWith(QLatin1Char(' ')))
            k.chop(1);
        return k.toCaseFolded();
    }
    // The returned reference points into m_known and may be invalid after the next customer is
    // inserted, so Has and Name use it at once and do not keep it.
    const QHash<QString, QString> &Of(const QString &customer)
    {
        auto it = m_known.find(Key(customer));
        if (it != m_known.end())
            return *it;
        QHash<QString, QString> names;
        const Net::DataSet ds = fKDM->db->Open(QStringLiteral("SELECT %1, %2 FROM TALVR_AS_DB.%3 WHERE CUSCDE = ?")
                                                   .arg(QLatin1String(m_code), QLatin1String(m_name),
                                                        QLatin1String(m_table)),
                                               {customer});
        // Codes that give the same key share one place, where the last row read supplies the name.
        for (int r = 0; r < ds.rowCount(); ++r)
            names.insert(Key(ds.text(r, 0)), ds.text(r, 1));
        // A customer without rows is stored too, as an empty table, so asking for it again costs
        // no further query.
        return *m_known.insert(Key(customer), names);
    }
    const char *m_table, *m_code, *m_name;
    QHash<QString, QHash<QString, QString>> m_known;
};

void TAsStockBulk::ShowProgress(bool on)
{
    if (on) {
        // The place is worked out at each showing because the grid may have been resized since the
        // last one.
        Pln->move(grd2->width() / 4, grd2->height() / 2);
        Pln->raise();
    }
    Pln->setVisible(on);
    Gauge->setValue(0);
}

void TAsStockBulk::Upload()
{
    if (!m_screen->RequireFromDate())
        return;
    const QString path = OpenFileDialog(m_screen, QStringLiteral("Open Excel File"), {},
                                        QStringLiteral("Excel|*.xls;*.xlsx"));
    if (path.isEmpty())
        return;
    QString why;
    std::optional<Sheet::Workbook> book = Sheet::readWorkbook(path, &why);
    // A workbook that was read but has no active sheet is refused as well, since Check
    // dereferences the sheet without testing it.
    if (!book || !book->activeSheet()) {
        m_screen->Say(QStringLiteral("엑셀 형식(XLSX, XLS) 로 저장된 파일이 아닙니다. 원본 파일을 열어서 엑셀형식으로 "
                                     "저장해 주세요."));
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Check may throw from its queries. Catching it here lets the progress panel be hidden and the
    // wait cursor be restored on this path too; a cursor override left in place would stay for the
    // whole program.
    try {
        Check(*book);
    } catch (const std::exception &) {
        // A lookup that could not run ends the upload as the sheet's errors do.
        grd2->DeleteAllRows();
    }
    ShowProgress(false);
    QGuiApplication::restoreOverrideCursor();
}

void TAsStockBulk::Check(const Sheet::Workbook &book)
{
    const Sheet::Worksheet &sheet = *book.activeSheet();
    // With nothing below the header, last is under 2 and neither loop runs, so the divisions by
    // last for the gauge never meet a zero.
    const int last = sheet.lastRow();
    ShowProgress(true);
    Memo1->clear();
    // Rows and columns count from 1. The trimming makes a cell of blanks count as empty and lets a
    // padded code match.
    auto text = [&](int r, int c) { return Sheet::cellText(book, sheet, r, c, Sheet::TextRule::Plain).trimmed(); };
    // One pair of caches serves both passes over the sheet, so the second pass, which fills the
    // grid, normally finds its names without asking the server again. They live only for this
    // upload, and the next one reads fresh codes.
    TAsCodeNames items("AS01", "PRDCDE", "PRDNME");
    TAsCodeNames agencies("AS05", "DEVCDE", "DEVNME");
    const bool move = m_design.agencies.size() > 1;
    const QString agencyCustomer = Session.AsCustomerCode;

    QStringList lines;
    for (int r = 2; r <= last; ++r) {
        QStringList words;
        const QString customer = text(r, 1);
        // The item is looked up under the customer in column A of its own row, whereas the
        // agencies are checked under the A/S customer of the session.
        if (!items.Has(customer, text(r, 3)))
            words << QStringLiteral("품목코드");
        // Kept as a lambda because the agency words go before the quantity for a single agency and
        // after the fee for a move, so that the words of a line follow the sheet's columns from
        // left to right.
        auto agencyWords = [&] {
            for (int i = 0; i < m_sheet.agencyColumns.size(); ++i)
                if (!agencies.Has(agencyCustomer, text(r, m_sheet.agencyColumns[i])))
                    words << (move ? QString::fromUtf8(m_design.agencies[i].caption) : QStringLiteral("대리점"));
        };
        if (!move)
            agencyWords();
        const QString qty = text(r, 4);
        if (qty.isEmpty() || qty == QLatin1String("0"))
            words << m_design.quantityWord;
        // Only the exact texts "0" and "1" pass, and the second pass below depends on it.
        const QString fee = text(r, m_sheet.feeColumn);
        if (fee != QLatin1String("0") && fee != QLatin1String("1"))
            words << QStringLiteral("유무상");
        if (move)
            agencyWords();
        // The number is the sheet's own row, header included. Row 3 with an unknown item and fee
        // "2" gives "3 열 - 품목코드 ,유무상 오류 입니다.".
        if (!words.isEmpty())
            lines << QString::number(r) + QStringLiteral(" 열 - ") + words.join(QStringLiteral(" ,"))
                         + QStringLiteral(" 오류 입니다.");
        Gauge->setValue(r * 100 / last);
    }
    // One bad row refuses the whole sheet: the grid is emptied, so nothing is left for Book, and
    // the memo lists all faulty rows at once.
    if (!lines.isEmpty()) {
        grd2->DeleteAllRows();
        Memo1->setPlainText(lines.join(QLatin1Char('\n')));
        return;
    }

    // Every row is good: the grid in sheet order with the names of column A's customer.
    grd2->DeleteAllRows();
    if (last < 2)
        return;
    grd2->AllocBuffer();
    // The rows carry this base customer code, not the one typed in column A, which serves only for
    // looking up names. BookRows asks for the same code again instead of reading the grid's.
    const QString base = AsTicket::BaseCustomerCode();
    for (int r = 2; r <= last; ++r) {
        const int j = r - 2;
        // The first row is there once the buffer is allocated; only the later ones have to be
        // appended.
        if (j > 0)
            grd2->AppendBufferRow();
        // The buffer is addressed by column first and then by row, both from 0, so sheet row 2 is
        // buffer row 0.
        auto set = [&](const QString &field, const QVariant &v) { grd2->Buffer[Col(field)][j] = v; };
        const QString customer = text(r, 1);
        const QString item = text(r, 3);
        set(QStringLiteral("COLCNT"), j + 1);
        set(QStringLiteral("CHKGBN"), QString());
        set(QStringLiteral("CUSCDE"), base);
        set(m_design.dateField, QString());
        set(m_design.serialField, QString());
        set(QStringLiteral("PRDCDE"), item);
        set(QStringLiteral("PRDNME"), items.Name(customer, item));
        set(m_design.quantityField, text(r, 4).remove(QLatin1Char(',')));
        // The first pass let only "0" and "1" through, so whatever is not "0" is a charged row.
        const QString fee = text(r, m_sheet.feeColumn);
        set(QStringLiteral("FEEGBN"), fee);
        set(QStringLiteral("FEENME"), fee == QLatin1String("0") ? QStringLiteral("무상") : QStringLiteral("유상"));
        for (int i = 0; i < m_sheet.agencyColumns.size(); ++i) {
            const QString agency = text(r, m_sheet.agencyColumns[i]);
            set(QString::fromLatin1(m_design.agencies[i].field), agency);
            set(QString::fromLatin1(m_design.agencies[i].nameField), agencies.Name(customer, agency));
        }
        set(QStringLiteral("REMARK"), text(r, m_sheet.remarkColumn));
        Gauge->setValue(r * 100 / last);
    }
    grd2->ShowBuffer();
}

// ---- booking ------------------------------------------------------------------------------

// Books every row of the grid on the server's date in one transaction: the
// day's highest serial read once under a lock on the day's rows (so no other
// writer takes a serial in between), the rows inserted in blocks. The rows
// are marked only once the commit went through.
bool TAsStockBulk::BookRows(const QString &day)
{
    Net::TRequest *db = fKDM->db;
    TServerTransaction tx(db);
    if (!tx.Started())
        return false;
    const QString base = AsTicket::BaseCustomerCode();
    // COALESCE turns a day without rows into 0, so its first serial is 1. With 12 as the day's
    // highest, the grid's rows get 13, 14 and so on. The query has to run inside the transaction,
    // because FOR UPDATE holds its lock only until that ends.
    const Net::DataSet top = db->Open(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM TALVR_AS_DB.%2 "
                                                     "WHERE CUSCDE = ? AND %3 = ? FOR UPDATE")
                                          .arg(m_design.serialField, m_design.table, m_design.dateField),
                                      {base, day});
    bool ok = false;
    int serial = top.rowCount() == 1 ? top.text(0, 0).toInt(&ok) : 0;
    // ok stays false when there is not exactly one row or its text is no whole number. Without
    // this test such a result would look like an empty day and numbering would start again at 1.
    if (!ok)
        return false;

    // The order here must match the order in which values are appended below, since the question
    // marks are filled by position alone.
    QStringList columns{QStringLiteral("CUSCDE"), m_design.dateField, m_design.serialField, QStringLiteral("PRDCDE"),
                        m_design.quantityField, QStringLiteral("FEEGBN")};
    for (const TAsStockAgency &a : m_design.agencies)
        columns << QString::fromLatin1(a.field);
    columns << QStringLiteral("REMARK");
    // One row's group of placeholders: eight question marks for a design with one agency, nine for
    // a move with two.
    const QString one = QStringLiteral("(") + QStringList(columns.size(), QStringLiteral("?")).join(u',') + QStringLiteral(")");
    const QString head = QStringLiteral("INSERT INTO TALVR_AS_DB.%1 (%2) VALUES ").arg(m_design.table, columns.join(u','));

    const int rows = grd2->RecordCount();
    // 9000 rows go out as blocks of 4000, 4000 and 1000. The serial runs on across the blocks, and
    // all of them belong to the one transaction.
    for (int first = 0; first < rows; first += kRowsPerInsert) {
        const int n = std::min(kRowsPerInsert, rows - first);
        QVariantList values;
        values.reserve(n * columns.size());
        for (int r = first; r < first + n; ++r) {
            bool number = false;
            const double qty = grd2->GetCell(Col(m_design.quantityField), r).toString().toDouble(&number);
            if (!number)
                return false; // a quantity that is no number books nothing
            values << base << day << ++serial << grd2->GetCell(Col(QStringLiteral("PRDCDE")), r).toString() << qty
                   << grd2->GetCell(Col(QStringLiteral("FEEGBN")), r).toString();
            for (const TAsStockAgency &a : m_design.agencies)
                values << grd2->GetCell(Col(QString::fromLatin1(a.field)), r).toString();
            values << grd2->GetCell(Col(QStringLiteral("REMARK")), r).toString();
        }
        QStringList tuples(n, one);
        // The row group is repeated n times, so a shorter last block gets a statement of its own
        // length. An exception from here ends in Book, which reports the booking as failed.
        db->Exec(head + tuples.join(u','), values);
    }
    if (tx.Commit())
        return true;
    db->Rollback(); // a commit that failed on the way leaves nothing open behind it
    return false;
}

void TAsStockBulk::Book(QPushButton *button)
{
    // The button stays off while the booking runs, so a second click cannot start another. No path
    // returns before the end, where it is enabled again.
    button->setEnabled(false);
    const int rows = grd2->RecordCount();
    // An empty grid, as after a refused upload, is passed over without a message.
    if (rows > 0) {
        // The first row speaks for all, because the rows are marked together after a successful
        // booking and Check fills each new sheet with an empty mark.
        if (grd2->GetCell(Col(QStringLiteral("CHKGBN")), 0).toString() == kSaved) {
            m_screen->Say(QStringLiteral("이미 ") + m_design.kind + QStringLiteral("처리되었습니다. 새로 작업하세요"));
        } else {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            bool booked = false;
            const QString day = fKDM->GetServerTime(QStringLiteral("YYYYMMDD"));
            try {
                // An empty server date counts as a failure before any statement runs, so no row is
                // booked without a day.
                booked = !day.isEmpty() && BookRows(day);
            } catch (const std::exception &) {
                booked = false;
            }
            if (booked) {
                for (int r = 0; r < rows; ++r)
                    grd2->SetCell(kSaved, Col(QStringLiteral("CHKGBN")), r);
                grd2->viewport()->update();
            }
            QGuiApplication::restoreOverrideCursor();
            m_screen->Say(m_design.kind + (booked ? QStringLiteral(" 엑셀일괄등록이 완료 되었습니다.")
                                                  : QStringLiteral(" 엑셀일괄등록중 에러가 발생하였습니다.")));
        }
    }
    button->setEnabled(true);
}

// The booked marks go with the rows; the error memo keeps its text until the next check.
void TAsStockBulk::Clear() { grd2->DeleteAllRows(); }
