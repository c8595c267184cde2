// TfLE5227's memos: the internal memo of the selected shipment (saved on
// Enter, one per label and owner), its export to a workbook, the last field
// message of the delivery staff and the photo page.
#include "screens/status/LE5227.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdnavigator.h"
#include "core/lookup/editpopup.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "platform/sheet/writer.h"
#include "screens/status/trackingbrowser.h"

#include <QApplication>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QStandardPaths>

namespace {

// "YYYYMMDD" as "YYYY-MM-DD".
QString DashedDate(const QString &d)
{
    // Text of any length but eight passes through unchanged, so "20240315" becomes "2024-03-15",
    // while an empty or partial date stays as stored.
    return d.size() == 8 ? d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2) : d;
}

} // namespace

// The memo belongs to the user's company, or to his acting code without one.
QString TfLE5227::MemoOwner() const
{
    // Loading, saving and exporting all take the owner from here. Users of one company therefore
    // share one memo per label, and a change to this rule cuts them off from memos saved under the
    // former key.
    return !Session.CompanyCode.isEmpty() ? Session.CompanyCode : Session.ActingCode;
}

// Runs three reads in one try block: the memo, the photo key, then the field message that depends
// on the key. A failure skips the later reads but keeps what was already shown.
void TfLE5227::LoadMemos()
{
    cxMemo1->clear();
    cxMemo2->clear();
    // Without this the previous shipment's key would survive when the label has no L222 row or a
    // read fails, and the wrong photo page would open below.
    m_photoKey.clear();
    const QString label = Shipment("BACODE");
    try {
        const Net::DataSet memo = fKDM->db->Open(
            QStringLiteral("SELECT MYMEMO FROM L222_MEMO WHERE BACODE = ? AND SABUNN = ? LIMIT 1"), {label, MemoOwner()});
        if (memo.rowCount())
            cxMemo1->setPlainText(memo.text(0, 0));
        const Net::DataSet line =
            fKDM->db->Open(QStringLiteral("SELECT CHNCDE, MATCDE FROM L222 WHERE BACODE = ? LIMIT 1"), {label});
        // CHNCDE is preferred and MATCDE is the fallback: "A7" and "M9" give "A7", an empty CHNCDE
        // gives "M9".
        if (line.rowCount())
            m_photoKey = !line.text(0, 0).isEmpty() ? line.text(0, 0) : line.text(0, 1);
        // Must come after the key is set, since the message is looked up by m_photoKey and not by
        // the label.
        const Net::DataSet message = fKDM->db->Open(
            QStringLiteral("SELECT A.SCNDAT, A.SCNTIM, "
                           "(SELECT KORNME FROM T101 WHERE BASCDE = A.BAESAB LIMIT 1), A.MSGTXT "
                           "FROM L222_IMG2 A WHERE A.MATCDE = ? AND A.SERGBN = '2' AND A.MSGTXT <> '' "
                           "ORDER BY A.IMGSEQ LIMIT 1"),
            {m_photoKey});
        // A message without a scan date is not shown, even if it has text. The time goes in as
        // stored, so a hit reads like "2024-03-15 1030(name)" with the message on the next line.
        if (message.rowCount() && !message.text(0, 0).isEmpty())
            cxMemo2->setPlainText(DashedDate(message.text(0, 0)) + QLatin1Char(' ') + message.text(0, 1)
                                  + QLatin1Char('(') + message.text(0, 2) + QStringLiteral(")\n")
                                  + message.text(0, 3));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    // Stands outside the try block so that the page also changes after a failed read. An empty key
    // passes an empty address instead of building a photo address from nothing.
    WebBrowser1->Navigate(m_photoKey.isEmpty() ? QString() : StatusBoard::PhotoPageUrl(m_photoKey));
}

void TfLE5227::SaveMemo()
{
    const QString label = Shipment("BACODE");
    // With no shipment selected the label is empty, and saving would write a memo row that belongs
    // to no shipment.
    if (label.isEmpty())
        return;
    try {
        // ADDDAT is renewed at each save, so the three months of the export count from the last
        // save. An emptied memo is stored as empty text, not deleted.
        fKDM->db->Exec(QStringLiteral("REPLACE INTO L222_MEMO (BACODE, ADDDAT, SABUNN, MYMEMO) "
                                      "VALUES (?, DATE_FORMAT(NOW(), '%Y%m%d'), ?, ?)"),
                       {label, MemoOwner(), cxMemo1->toPlainText()});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfLE5227::ExportMemos()
{
    // The notice has a single button and its answer is not read; the export is cancelled in the
    // file dialog that follows.
    ShowMsgDialog(QStringLiteral("내부메모는 최대 3개월까지 저장 가능합니다.\r현재 시점으로 부터 3개월 자료가 모두 다운됩니다."),
                  mtInformation, mbYes, this, QStringLiteral("확인"));
    QString path = SaveFileDialog(this, QStringLiteral("Save Excel File"),
                                  QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                  QStringLiteral("Excel Files (*.XLSX)|*.xlsX"));
    if (path.isEmpty())
        return;
    // The comparison ignores case, so "memo.xlsx" stays as it is and "memo" becomes "memo.XLSX".
    if (!path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        path += QStringLiteral(".XLSX");
    Net::DataSet memos;
    // Qt stacks override cursors, so each way out below has to restore exactly once, and does so
    // before a message opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // the memos kept: from three calendar months back to the server's today
        memos = fKDM->db->Open(
            QStringLiteral("SELECT 0 AS COLCNT, (SELECT ORDCDE FROM L222 WHERE BACODE = M.BACODE LIMIT 1) AS ORDCDE, "
                           "M.MYMEMO FROM L222_MEMO M WHERE M.SABUNN = ? "
                           "AND M.ADDDAT BETWEEN DATE_FORMAT(NOW() - INTERVAL 3 MONTH, '%Y%m%d') "
                           "AND DATE_FORMAT(NOW(), '%Y%m%d') ORDER BY M.ADDDAT, M.BACODE"),
            {MemoOwner()});
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    if (memos.rowCount() == 0) {
        QApplication::restoreOverrideCursor();
        Say(QStringLiteral("해당 자료가 없습니다.\r"));
        return;
    }
    Sheet::Workbook book;
    // year, month and seconds, as the sheets have always been named
    Sheet::Worksheet &sheet =
        book.addSheet(QStringLiteral("memoList_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ss")));
    // The styles are built by copying, so font, size and border must be set here before the copies
    // are taken.
    Sheet::Style cell;
    cell.fontName = QStringLiteral("Arial");
    cell.fontSize = 9;
    cell.border = true;
    cell.align = Sheet::HAlign::Left;
    Sheet::Style text = cell;
    // "@" is the spreadsheet's text format; it keeps an order number such as "00123" from turning
    // into 123.
    text.numberFormat = QStringLiteral("@");
    Sheet::Style heading = cell;
    heading.fill = 0xFFFF00;
    Sheet::Style headingA = heading;
    headingA.align = Sheet::HAlign::Center;
    headingA.numberFormat = QStringLiteral("@");
    Sheet::Style firstA = text;
    firstA.align = Sheet::HAlign::Center;
    const int sCell = book.addStyle(cell), sText = book.addStyle(text), sHeading = book.addStyle(heading),
              sHeadingA = book.addStyle(headingA), sFirstA = book.addStyle(firstA);
    sheet.setColumnWidth(1, 1, 20, sText);
    sheet.setColumnWidth(2, 2, 30);
    sheet.setRowHeight(1, 20);
    sheet.setText(1, 1, QStringLiteral("주문번호"), sHeadingA);
    sheet.setText(1, 2, QStringLiteral("내부메모"), sHeading);
    // Sheet rows count from 1 and row 1 holds the headings, so record 0 lands in row 2. Column 0
    // of the result is the constant COLCNT, which is why the order number is read from 1 and the
    // memo from 2.
    for (int r = 0; r < memos.rowCount(); ++r) {
        sheet.setText(r + 2, 1, memos.text(r, 1), r == 0 ? sFirstA : sText);
        sheet.setText(r + 2, 2, memos.text(r, 2), sCell);
    }
    QString why;
    const bool written = Sheet::writeWorkbook(book, path, Sheet::Format::Xlsx, &why);
    QApplication::restoreOverrideCursor();
    if (!written) {
        ShowMsgDialog(QStringLiteral("파일을 저장하지 못했습니다.\n") + why, mtError, mbOK, this, windowTitle());
        return;
    }
    Say(QStringLiteral(" 완료 되었습니다.  "));
}
