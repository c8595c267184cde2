// Bulk registration of manual receipts from a workbook.
#include "screens/service/LWEE15.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdexcel.h"
#include "platform/net/request.h"
#include "platform/sheet/application.h"
#include "screens/service/receiptrows.h"

#include <QGuiApplication>

namespace {

const QString kInsertFailed = QStringLiteral(" 데이터 등록중에 에러가 발생하였습니다. 다시 등록해 주세요.  ");

// The L115 columns of sheet columns B..V, and how each cell is treated.
enum class Treat { Date, Plain, Text, Amount };
struct SheetColumn {
    const char *field;
    Treat treat;
};
constexpr SheetColumn kColumns[] = {
    {"ADDDAT", Treat::Date},  {"PANNME", Treat::Plain}, {"DEVNME", Treat::Plain}, {"GIIYUK", Treat::Text},
    {"GUUBUN", Treat::Text},  {"BALDAT", Treat::Date},  {"MEMNME", Treat::Plain}, {"OWNADD", Treat::Text},
    {"OWNTEL", Treat::Text},  {"MODTEL", Treat::Text},  {"ITMLST", Treat::Text},  {"BUNHOO", Treat::Text},
    {"REQTXT", Treat::Text},  {"CHURII", Treat::Text},  {"CHRDAT", Treat::Date},  {"BASNME", Treat::Text},
    {"JUPNME", Treat::Text},  {"REMARK", Treat::Text},  {"WONINN", Treat::Text},  {"CHKAMT", Treat::Amount},
    {"IPPDAT", Treat::Date},
};

QVariant treated(Treat treat, const QString &cell)
{
    switch (treat) {
    case Treat::Date: return ReceiptRows::ImportDate(cell);
    case Treat::Text: return ReceiptRows::ImportText(cell);
    case Treat::Amount: return ReceiptRows::ImportAmount(cell).toDouble();
    case Treat::Plain: break;
    }
    return cell;
}

// One statement per row: the line number (the highest of the row's company
// and date plus 1) is taken by the insert itself, so no other writer can take
// it in between.
QString insertStatement()
{
    QStringList fields{QStringLiteral("CUSCDE"), QStringLiteral("ATOSLN")};
    QStringList values{QStringLiteral("?"), QStringLiteral("COALESCE(MAX(ATOSLN), 0) + 1")};
    for (const SheetColumn &c : kColumns) {
        fields << QString::fromLatin1(c.field);
        values << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO L115 (") + fields.join(QStringLiteral(", ")) + QStringLiteral(") SELECT ")
        + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM L115 WHERE CUSCDE = ? AND ADDDAT = ?");
}

} // namespace

TfLWEE15::TfLWEE15(QWidget *owner)
    : TUploadDialog(owner, "LWEE15", QStringLiteral("CS 및 A/S 엑셀 일괄등록-[LWEE15]"),
                    {QStringLiteral("입력항목의 순서에 맞춰서 주문서 칼럼을 맞춰주세요."),
                     QStringLiteral("등록일자는 필수 입력이며 일자 양식을 'YYYY-MM-DD' 또는\n'YYYYMMDD' 을 지켜주세요."),
                     QStringLiteral("작업은 2번째 행 부터 시작합니다.")})
{
    resize(360, 193);
}

// The workbook is read whole first, so one that cannot be read says so and
// writes nothing; then each row is numbered and inserted by itself.
void TfLWEE15::Register()
{
    const QString path = AskWorkbook();
    if (path.isEmpty())
        return;
    QList<QVariantList> rows;
    {
        Sheet::Application app;
        try {
            app.addWorkbook();
            app.openWorkbook(path);
            const int n = qdExl->GetUsedRowCount(&app);
            for (int r = 2; r <= n; ++r) {
                QVariantList values;
                for (int k = 0; k < int(std::size(kColumns)); ++k)
                    values << treated(kColumns[k].treat, app.text(r, k + 2).trimmed());
                rows << values;
            }
        } catch (const std::exception &e) {
            app.quit();
            SetProgress(0);
            Say(QString::fromUtf8(e.what()), mtError, mbOK, windowTitle());
            return;
        }
        app.quit();
    }

    Net::TRequest *db = Db();
    const QString insert = insertStatement();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QVariantList &values = rows[k];
        try {
            db->Exec(insert, QVariantList{CustomerCode} + values + QVariantList{CustomerCode, values.first()});
        } catch (const std::exception &) {
            QGuiApplication::restoreOverrideCursor();
            SetProgress(0);
            Say(kInsertFailed, mtInformation, mbOK, windowTitle());
            return;
        }
        SetProgress(int((k + 1) * 100 / rows.size()));
    }
    QGuiApplication::restoreOverrideCursor();
    SetProgress(0);
    Say(QStringLiteral("등록이 완료 되었습니다.."), mtConfirmation, mbOK, QStringLiteral("확인"));
    SetModalResult(mrOk);
    close();
}
