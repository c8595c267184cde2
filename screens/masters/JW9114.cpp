// Bulk registration of the store masters in one server transaction.
#include "screens/masters/JW9114.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdexcel.h"
#include "core/framework/servertransaction.h"
#include "platform/net/request.h"
#include "platform/sheet/application.h"

#include <stdexcept>

namespace {

// The workbook the store screen writes has one heading row and its data from
// row 2 (row number 1 in A2); other workbooks have two heading rows.
int firstDataRow(Sheet::Application &app)
{
    // All three cells must match: a sheet with the same two captions but something other than 1 in
    // A2 is read from row 3.
    return app.text(1, 1) == QStringLiteral("행번") && app.text(1, 2) == QStringLiteral("점포코드")
                   && app.text(2, 1).trimmed() == QLatin1String("1")
               ? 2
               : 3;
}

} // namespace

TfJW9114::TfJW9114(QWidget *owner)
    : TUploadDialog(owner, "JW9114", QStringLiteral("점포권역마스터 엑셀일괄등록-[JW9114]"),
                    {QStringLiteral("그리드이  칼럼 순서대로 맞춰주세요."),
                     QStringLiteral("점포코드와 점포명은 필수 입력사항입니다.")})
{
}

// Both questions come before the transaction starts, so it does not stay open while the user
// decides. After that, the deletion and the inserts count only once Commit succeeds.
void TfJW9114::Register()
{
    const QString path = AskWorkbook();
    if (path.isEmpty())
        return;
    // Any answer other than Yes keeps the stored rows, and the workbook's rows are added to them.
    const bool deleteFirst =
        ShowMsgDialog(QStringLiteral(" 기존 데이터를 모두  삭제 하고 새로 등록하시겠습니까?    "), mtConfirmation,
                      mbYes | mbNo, parentWidget() ? parentWidget()->window() : this, QStringLiteral("진행"))
        == mrYes;
    Net::TRequest *db = Db();
    TServerTransaction transaction(db);
    auto failed = [this] {
        Say(QStringLiteral(" 데이터 등록중에 에러가 발생하였습니다. 다시 등록해 주세요.  "), mtInformation, mbOK,
            windowTitle());
    };
    if (!transaction.Started()) {
        failed();
        return;
    }
    try {
        if (deleteFirst)
            db->Exec(QStringLiteral("DELETE FROM J713 WHERE CUSCDE = ?"), {CompanyCode});
    } catch (const std::exception &) {
        failed();
        return;
    }
    auto app = OpenWorkbook(path);
    if (!app)
        return;   // the transaction rolls back
    try {
        const int n = qdExl->GetUsedRowCount(app.get());
        for (int d = firstDataRow(*app); d <= n; ++d) {
            // Column A, the row number, is not stored. A row the server refuses throws into the
            // handler below, which also undoes the deletion and the rows inserted before it.
            db->Exec(QStringLiteral("INSERT INTO J713 (CUSCDE, JUMCDE, JUMNME, BAESAB) VALUES (?, ?, ?, ?)"),
                     {CompanyCode, app->text(d, 2).trimmed(), app->text(d, 3).trimmed(), app->text(d, 4).trimmed()});
            // d is the sheet row, not a count of stores: with n = 50, row 2 shows 4 and row 50
            // shows 100.
            SetProgress(d * 100 / n);
        }
    } catch (const Sheet::AutomationError &) {
        app->quit();
        return;
    } catch (const std::exception &) {
        transaction.Rollback();
        app->quit();
        failed();
        return;
    }
    if (!transaction.Commit()) {
        app->quit();
        failed();
        return;
    }
    SetProgress(0);
    app->quit();
    Say(QStringLiteral(" 등록이 완료 되었습니다.."), mtConfirmation, mbYes, QStringLiteral("확인"));
    // This is reached only after a successful commit; the early returns above leave the dialog's
    // result unset.
    SetModalResult(mrOk);
    close();
}
