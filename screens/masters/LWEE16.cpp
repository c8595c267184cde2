// Bulk registration of the item-code map, with the duplicates workbook.
#include "screens/masters/LWEE16.h"

#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/qdexcel.h"
#include "core/util/text.h"
#include "platform/net/request.h"
#include "platform/sheet/application.h"
#include "platform/sheet/writer.h"

#include <QApplication>
#include <QStandardPaths>
#include <stdexcept>

namespace {

// Sheet columns B..T as indexes into TItemCodeSheetRow::Values.
enum { B = 0, C, D, E, F, G, H, I, J, K, L };
// Index 0 is column B and index 18 is column T. The nine option texts fill L to T, so L + 8 = 18
// is the last valid index.
constexpr int kColumns = 19;
// Written by WriteDuplicates and tested by firstDataRow, so both must use the same name for a
// saved workbook to load back from its first row.
const QString kDuplicateSheet = QStringLiteral("Sheet1H_V4");

// Twenty headings: the running number for column A, then one for each of the 19 value columns in
// enum order. Moving one here without moving the enum would put headings over the wrong data.
const QStringList &duplicateHeadings()
{
    static const QStringList h{
        QStringLiteral("행번"),     QStringLiteral("쇼핑몰코드"), QStringLiteral("쇼핑몰명"),
        QStringLiteral("쇼핑몰상품코드"), QStringLiteral("구분"), QStringLiteral("상품명"),
        QStringLiteral("업체코드"), QStringLiteral("업체명"),     QStringLiteral("판매자상품코드"),
        QStringLiteral("구분"),     QStringLiteral("상품명"),     QStringLiteral("기타옵션1"),
        QStringLiteral("기타옵션2"), QStringLiteral("기타옵션3"), QStringLiteral("기타옵션4"),
        QStringLiteral("기타옵션5"), QStringLiteral("기타옵션6"), QStringLiteral("기타옵션7"),
        QStringLiteral("기타옵션8"), QStringLiteral("기타옵션9")};
    return h;
}

// Rows the sheet's data starts at: 3 for an upload template, 2 for a
// duplicates workbook written by this dialog (one heading row), so that it
// loads back whole.
int firstDataRow(Sheet::Application &app)
{
    // Both the sheet name and the A1 heading must match. A sheet that merely bears the name is
    // read from row 3 like a template.
    return app.activeSheet().name() == kDuplicateSheet && app.text(1, 1) == QStringLiteral("행번") ? 2 : 3;
}

} // namespace

TfLWEE16::TfLWEE16(QWidget *owner)
    : TUploadDialog(owner, "LWEE16", QStringLiteral("품목코드 엑셀 일괄등록-[LWEE16]"),
                    {QStringLiteral("다운받은 양식 칼럼 순서대로 맞춰주세요."),
                     QStringLiteral("쇼핑몰명, 업체코드(명)은 등록하지 않아도 상관없습니다."),
                     QStringLiteral("* 쇼핑몰코드, 쇼핑몰상품코드, 판매자 상품코드, 구분 항목등은"),
                     QStringLiteral("필수 입력사항입니다.")})
{
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

// Works in two passes. The first reads the whole sheet into memory and sets repeats aside; the
// second checks each accepted row against E102 and inserts it if neither lookup finds it.
void TfLWEE16::Register()
{
    const QString path = AskWorkbook();
    if (path.isEmpty())
        return;
    // Cleared after the path is chosen but before the workbook opens: cancelling the file choice
    // keeps the last results, while a failed open leaves empty lists.
    m_accepted.clear();
    m_duplicates.clear();
    m_failed.clear();
    auto app = OpenWorkbook(path);
    if (!app)
        return;
    Net::TRequest *db = Db();
    // Kept apart from m_duplicates during the second pass, so the duplicates workbook lists
    // repeats within the sheet first and rows already stored after them.
    QList<TItemCodeSheetRow> storedDuplicates;
    try {
        const int n = qdExl->GetUsedRowCount(app.get());
        QSet<QString> keys1, keys2;
        for (int d = firstDataRow(*app); d <= n; ++d) {
            TItemCodeSheetRow row;
            row.SheetRow = d;
            // Cell columns count from 1 and A is skipped, so c = 0 reads column 2 (B) and c = 18
            // reads column 20 (T).
            for (int c = 0; c < kColumns; ++c)
                row.Values << app->text(d, c + 2).trimmed();
            row.Values[K] = ReplaceLookAlikes(row.Values[K]);
            // The two keys use the same columns as the two E102 lookups below, so both passes
            // judge a repeat by the same fields.
            row.Key1 = row.Values[D] + row.Values[E];
            row.Key2 = row.Values[I] + row.Values[J] + row.Values[B];
            // One matching key is enough, and a row set aside records neither of its keys. With
            // rows (X1, Y1), (X1, Y2), (X2, Y2) the second is set aside and the third is accepted,
            // because Y2 was not recorded.
            if (keys1.contains(row.Key1) || keys2.contains(row.Key2)) {
                m_duplicates << row;
                continue;
            }
            keys1.insert(row.Key1);
            keys2.insert(row.Key2);
            m_accepted << row;
        }
        SetProgress(0);
        for (int i = 0; i < m_accepted.size(); ++i) {
            const QStringList &v = m_accepted[i].Values;
            const bool byMallItem =
                db->Open(QStringLiteral("SELECT 1 FROM E102 WHERE CUSCDE = ? AND SHPICD = ? AND DANCDE = ? LIMIT 1"),
                         {CustomerCode, v[D], v[E]})
                    .rowCount()
                > 0;
            // The second query runs only when the first finds nothing.
            const bool bySellerItem =
                !byMallItem
                && db->Open(QStringLiteral("SELECT 1 FROM E102 WHERE CUSCDE = ? AND CUSICD = ? AND DANCD2 = ? "
                                           "AND SHPCDE = ? LIMIT 1"),
                            {CustomerCode, v[I], v[J], v[B]})
                           .rowCount()
                       > 0;
            if (byMallItem || bySellerItem) {
                storedDuplicates << m_accepted[i];
                continue;
            }
            // The order must follow the INSERT's column list: 5 values here, 9 options, then 3
            // more, 17 in all. Columns C, G and H are not stored, which is why the form's notes
            // call them optional.
            QVariantList params{CustomerCode, v[I], v[B], v[D], v[K]};
            for (int o = 0; o < 9; ++o)
                params << v[L + o];
            params << v[E] << v[F] << v[J];
            try {
                db->Exec(QStringLiteral("INSERT INTO E102 (CUSCDE, CUSICD, SHPCDE, SHPICD, ITMLST, GIOPT1, GIOPT2, "
                                        "GIOPT3, GIOPT4, GIOPT5, GIOPT6, GIOPT7, GIOPT8, GIOPT9, DANCDE, SHPITM, "
                                        "DANCD2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         params);
            } catch (const std::runtime_error &) {
                // Counted and listed below: a row that was not stored is never passed over in silence.
                m_failed << m_accepted[i].SheetRow;
                continue;
            }
            // Integer percentage of rows begun: 4 rows give 0, 25, 50 and 75. Rows that leave the
            // loop early do not move the bar.
            SetProgress(i * 100 / int(m_accepted.size()));
        }
    } catch (const std::exception &) {
        app->quit();
        return;
    }
    m_duplicates += storedDuplicates;
    SetProgress(0);
    app->quit();
    if (m_failed.isEmpty()) {
        Say(QStringLiteral(" 등록이 완료 되었습니다.."), mtConfirmation, mbYes, QStringLiteral("확인"));
    } else {
        QStringList rows;
        for (int r : m_failed)
            rows << QString::number(r);
        Say(QStringLiteral("등록하지 못한 자료가 %1건 있습니다. (엑셀 행: %2)").arg(m_failed.size()).arg(rows.join(", ")),
            mtWarning, mbOK, QStringLiteral("확인"));
    }
    // Failed rows do not keep the dialog open; the caller can still read them through
    // FailedRows().
    if (m_duplicates.isEmpty()) {
        SetModalResult(mrOk);
        close();
        return;
    }
    OfferDuplicates();
}

void TfLWEE16::OfferDuplicates()
{
    if (Say(QStringLiteral("중복된  자료가 존재합니다. 해당 자료를 엑셀파일로 저장할까요?   "), mtConfirmation,
            mbYes | mbNo, QStringLiteral("진행"))
        != mrYes) {
        SetModalResult(mrOk);
        close();
        return;
    }
    QString path = SaveFileDialog(this, QStringLiteral("Save Excel File"),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  QStringLiteral("Excel Files (*.XLSX)|*.xlsx"));
    // Cancelling the save dialog leaves this form open with its duplicates still held, unlike
    // answering No, which closes it.
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".XLSX");
    QString why;
    // The form closes with mrOk whether or not the file was written, since the registration itself
    // is already done.
    if (WriteDuplicates(path, &why))
        Say(QStringLiteral(" 완료 되었습니다.  "), mtInformation, mbOK, windowTitle());
    else
        MessageBox(this,
                   QStringLiteral(" 파일 저장도중에러발생- WriteError error raised, with message : ") + why,
                   QApplication::applicationName());
    SetModalResult(mrOk);
    close();
}

bool TfLWEE16::WriteDuplicates(const QString &path, QString *why) const
{
    Sheet::Workbook book;
    Sheet::Worksheet &sheet = book.addSheet(QStringLiteral("Sheet1"));
    sheet.setName(kDuplicateSheet);
    for (int c = 0; c < duplicateHeadings().size(); ++c)
        sheet.setText(1, c + 1, duplicateHeadings()[c]);
    for (int r = 0; r < m_duplicates.size(); ++r) {
        // Column A gets a running number, not the source row: the first duplicate goes to row 2
        // with "1" in A and its values from B on, where Register reads them again.
        sheet.setText(r + 2, 1, QString::number(r + 1));
        for (int c = 0; c < kColumns; ++c)
            sheet.setText(r + 2, c + 2, m_duplicates[r].Values.value(c));
        QApplication::processEvents();
    }
    return Sheet::writeWorkbook(book, path, Sheet::Format::Xlsx, why);
}
