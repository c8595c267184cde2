// Bulk registration of the item master from a workbook.
#include "screens/masters/LWEE10.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdexcel.h"
#include "core/framework/servertransaction.h"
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

// One sheet row with both names, as read and trimmed.
struct SheetItem {
    QString b, c, d, f, g, h, i, j;
};

bool isNumber(const QString &charge)
{
    bool ok = false;
    charge.toDouble(&ok);
    return ok;
}

} // namespace

TfLWEE10::TfLWEE10(QWidget *owner)
    : TUploadDialog(owner, "LWEE10", QStringLiteral("품목마스터 엑셀일괄등록-[LWEE10]"),
                    {QStringLiteral("다운받은 양식 칼럼 순서대로 맞춰주세요."),
                     QStringLiteral("거래처 품목명과 당사 품목명을 필수 입력사항입니다."),
                     QStringLiteral("업체코드명은 등록하지 않아도 상관없습니다.")})
{
}

// The workbook is read and checked whole before anything is written; the
// deletion after "Yes" and every row then go in one server transaction, so a
// workbook that cannot be read or a row the server refuses leaves the
// customer's rows as they were.
void TfLWEE10::Register()
{
    const QString path = AskWorkbook();
    if (path.isEmpty())
        return;
    const bool deleteFirst =
        Say(QStringLiteral(" 기존 데이터를 모두  삭제 하고 새로 등록하시겠습니까?    "), mtConfirmation, mbYes | mbNo,
            QStringLiteral("진행"))
        == mrYes;
    auto failed = [this] {
        SetProgress(0);
        Say(QStringLiteral(" 데이터 등록중에 에러가 발생하였습니다. 다시 등록해 주세요.  "), mtInformation, mbOK,
            windowTitle());
    };
    auto app = OpenWorkbook(path);
    if (!app) {
        failed();
        return;
    }
    QList<SheetItem> items;
    try {
        const int n = qdExl->GetUsedRowCount(app.get());
        for (int d = 3; d <= n; ++d) {
            auto cell = [&](int col) { return app->text(d, col).trimmed(); };
            SheetItem item{cell(2), cell(3), cell(4), cell(6), cell(7),
                           sheetCharge(cell(8)), sheetCharge(cell(9)), sheetCharge(cell(10))};
            if (item.c.isEmpty() || item.g.isEmpty())
                continue;
            if (!isNumber(item.h) || !isNumber(item.i) || !isNumber(item.j))
                throw std::invalid_argument("a charge is no number");
            items << item;
        }
    } catch (const std::exception &) {
        app->quit();
        failed();
        return;
    }
    app->quit();

    Net::TRequest *db = Db();
    TServerTransaction transaction(db);
    if (!transaction.Started()) {
        failed();
        return;
    }
    try {
        if (deleteFirst)
            // The customer's own list (WONCUS): rows of other customers that name
            // this customer as their receiving company are not his to delete.
            db->Exec(QStringLiteral("DELETE FROM E101 WHERE WONCUS = ?"), {CustomerCode});
        for (qsizetype k = 0; k < items.size(); ++k) {
            const SheetItem &it = items[k];
            const QVariantList key{CustomerCode, it.c, it.g};
            const QString where = QStringLiteral(" WHERE WONCUS = ? AND ITMLST = ? AND ITMBUL = ?");
            if (db->Open(QStringLiteral("SELECT NUMBER FROM E101") + where, key).rowCount() == 0) {
                db->Exec(QStringLiteral("INSERT INTO E101 (CUSCDE, WONCUS, ITMCDE, ITMLST, ITBCDE, ITMBUL, PRDAMT, "
                                        "SUNAMT, CHKAMT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {it.d, CustomerCode, it.b, it.c, it.f, it.g, it.h, it.i, it.j});
            } else {
                QStringList set;
                QVariantList params;
                auto part = [&](bool when, const char *column, const QString &value) {
                    if (!when)
                        return;
                    set << QString::fromLatin1(column) + QStringLiteral(" = ?");
                    params << value;
                };
                part(!it.d.isEmpty(), "CUSCDE", it.d);
                part(!it.b.isEmpty(), "ITMCDE", it.b);
                part(!it.f.isEmpty(), "ITBCDE", it.f);
                part(!isZero(it.i), "SUNAMT", it.i);
                part(!isZero(it.j), "CHKAMT", it.j);
                part(!isZero(it.h), "PRDAMT", it.h);
                if (!set.isEmpty())
                    db->Exec(QStringLiteral("UPDATE E101 SET ") + set.join(QStringLiteral(", ")) + where,
                             params + key);
            }
            SetProgress(int((k + 1) * 100 / items.size()));
        }
    } catch (const std::exception &) {
        transaction.Rollback();
        failed();
        return;
    }
    if (!transaction.Commit()) {
        failed();
        return;
    }
    SetProgress(0);
    Say(QStringLiteral(" 등록이 완료 되었습니다.."), mtConfirmation, mbYes, QStringLiteral("확인"));
    SetModalResult(mrOk);
    close();
}
