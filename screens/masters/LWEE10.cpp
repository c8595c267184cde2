// Bulk registration of the item master from a workbook.
#include "screens/masters/LWEE10.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdexcel.h"
#include "core/util/text.h"
#include "platform/net/request.h"
#include "platform/sheet/application.h"

#include <stdexcept>

namespace {

// A charge of the sheet: commas dropped, an empty cell "0".
QString sheetCharge(const QString &text)
{
    const QString t = DelString(text, QStringLiteral(","));
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// 0 (written any way) never overwrites a stored charge.
bool isZero(const QString &charge)
{
    bool ok = false;
    const double v = charge.toDouble(&ok);
    return ok && v == 0.0;
}

} // namespace

TfLWEE10::TfLWEE10(QWidget *owner)
    : TUploadDialog(owner, "LWEE10", QStringLiteral("품목마스터 엑셀일괄등록-[LWEE10]"),
                    {QStringLiteral("다운받은 양식 칼럼 순서대로 맞춰주세요."),
                     QStringLiteral("거래처 품목명과 당사 품목명을 필수 입력사항입니다."),
                     QStringLiteral("업체코드명은 등록하지 않아도 상관없습니다.")})
{
}

void TfLWEE10::Register()
{
    const QString path = AskWorkbook();
    if (path.isEmpty())
        return;
    const bool deleteFirst =
        Say(QStringLiteral(" 기존 데이터를 모두  삭제 하고 새로 등록하시겠습니까?    "), mtConfirmation, mbYes | mbNo,
            QStringLiteral("진행"))
        == mrYes;
    Net::TRequest *db = Db();
    if (deleteFirst)
        // The customer's own list (WONCUS): rows of other customers that name
        // this customer as their receiving company are not his to delete.
        db->Exec(QStringLiteral("DELETE FROM E101 WHERE WONCUS = ?"), {CustomerCode});
    auto app = OpenWorkbook(path);
    if (!app)
        return;
    const int n = qdExl->GetUsedRowCount(app.get());
    try {
        for (int d = 3; d <= n; ++d) {
            auto cell = [&](int col) { return app->text(d, col).trimmed(); };
            const QString b = cell(2), c = cell(3), dd = cell(4), f = cell(6), g = cell(7);
            const QString h = sheetCharge(cell(8)), i = sheetCharge(cell(9)), j = sheetCharge(cell(10));
            if (c.isEmpty() || g.isEmpty())
                continue;
            const QVariantList key{CustomerCode, c, g};
            const QString where = QStringLiteral(" WHERE WONCUS = ? AND ITMLST = ? AND ITMBUL = ?");
            if (db->Open(QStringLiteral("SELECT NUMBER FROM E101") + where, key).rowCount() == 0) {
                // The charges go as the sheet wrote them: the server refuses one that is no number.
                db->Exec(QStringLiteral("INSERT INTO E101 (CUSCDE, WONCUS, ITMCDE, ITMLST, ITBCDE, ITMBUL, PRDAMT, "
                                        "SUNAMT, CHKAMT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {dd, CustomerCode, b, c, f, g, h, i, j});
            } else {
                QStringList set;
                QVariantList params;
                auto part = [&](bool when, const char *column, const QString &value) {
                    if (!when)
                        return;
                    set << QString::fromLatin1(column) + QStringLiteral(" = ?");
                    params << value;
                };
                part(!dd.isEmpty(), "CUSCDE", dd);
                part(!b.isEmpty(), "ITMCDE", b);
                part(!f.isEmpty(), "ITBCDE", f);
                part(!isZero(i), "SUNAMT", i);
                part(!isZero(j), "CHKAMT", j);
                part(!isZero(h), "PRDAMT", h);
                if (!set.isEmpty())
                    db->Exec(QStringLiteral("UPDATE E101 SET ") + set.join(QStringLiteral(", ")) + where,
                             params + key);
            }
            SetProgress(d * 100 / n);
        }
    } catch (const Sheet::AutomationError &) {
        app->quit();
        return;
    } catch (const std::exception &) {
        app->quit();
        Say(QStringLiteral(" 데이터 등록중에 에러가 발생하였습니다. 다시 등록해 주세요.  "), mtInformation, mbOK,
            windowTitle());
        return;
    }
    SetProgress(0);
    app->quit();
    Say(QStringLiteral(" 등록이 완료 되었습니다.."), mtConfirmation, mbYes, QStringLiteral("확인"));
    SetModalResult(mrOk);
    close();
}
