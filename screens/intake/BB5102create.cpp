// The order creation of the bulk upload: match codes by receiver, the batch
// and the label numbers, then every label's three rows in one server
// transaction; after the commit the status board is offered on the new batch.
#include "screens/intake/BB5102.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/intake/uploadlines.h"
#include "screens/status/boardopening.h"
#include "screens/status/intangibleopening.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QThread>

#include <algorithm>

namespace {

// The run flag: one creation at a time.
class RunGuard {
public:
    // The guard doesn't test the flag, so CreateOrders must look at m_running before it builds
    // one. A guard built by a refused second call would clear the flag of the run still going on.
    // The destructor clears it on early returns and exceptions alike.
    explicit RunGuard(bool &flag) : m_flag(flag) { m_flag = true; }
    ~RunGuard() { m_flag = false; }

private:
    bool &m_flag;
};

// A statement of one grid row failed.
struct RowFailure {
    // The number shown to the user, one above the grid index: data row r is thrown as r + 1, and 1
    // stands for a transaction that didn't start.
    int gridRow;
};

// Counts grid rows, not labels: a row with several boxes adds several value groups to the same
// statement.
constexpr int kChunkRows = 200;

// The multi-row form of a single-row INSERT for `count` rows.
QString manyRows(const QString &single, int count, const QString &tail = {})
{
    // The single-row text must contain " VALUES " with both blanks; 8 is its length, and whatever
    // follows is repeated as the value group. With count 3, "... VALUES (?, ?)" becomes "...
    // VALUES (?, ?), (?, ?), (?, ?)". A count of 0 would leave no group at all, which is why
    // InsertChunk returns before calling this with no labels.
    const int at = int(single.indexOf(QStringLiteral(" VALUES ")));
    const QString group = single.mid(at + 8);
    QStringList groups;
    for (int i = 0; i < count; ++i)
        groups << group;
    return single.left(at + 8) + groups.join(QStringLiteral(", ")) + tail;
}

QString noBlanks(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

} // namespace

// Two rows count as one receiver when this text is equal. Blanks are dropped from the phone number
// and the second address, while the first address counts as typed. "010 1234", "Main 1" and "A 2"
// give "0101234Main 1 A2"; without a second address the joining blank is left out too.
QString TfBB5102::BundleKey(const Upload::RowValues &row)
{
    const QString ad2 = row.value(QStringLiteral("OWNAD2"));
    return noBlanks(row.value(QStringLiteral("OWNTEL"))) + row.value(QStringLiteral("OWNAD1"))
           + (ad2.isEmpty() ? QString() : QStringLiteral(" ") + noBlanks(ad2));
}

// Inserts the labels of some rows under a savepoint; false (nothing of them
// kept) when a statement failed.
bool TfBB5102::InsertChunk(Net::TRequest *db, const QList<QList<Upload::LabelRows>> &rows)
{
    // The three lists take the labels in one shared order, and the values must add up to `labels`
    // groups per statement, because the binds are matched to the placeholders by position.
    QVariantList l222, l333, l111;
    int labels = 0;
    for (const QList<Upload::LabelRows> &row : rows)
        for (const Upload::LabelRows &label : row) {
            l222 << label.l222;
            l333 << label.l333;
            l111 << label.l111;
            ++labels;
        }
    if (labels == 0)
        return true;
    // Opened inside the transaction of CreateOrders. The early return in the catch leaves without
    // Commit, so the caller can try the same rows again one at a time.
    TServerTransaction part(db);
    if (!part.Started())
        return false;
    try {
        db->Exec(manyRows(Upload::L222Insert(), labels), l222);
        // Lines of one order to one receiver share their delivery state: a
        // duplicate key keeps the state stored first, any other failure fails.
        db->Exec(manyRows(Upload::L333Insert(), labels, QStringLiteral(" ON DUPLICATE KEY UPDATE BACODE = L333.BACODE")),
                 l333);
        db->Exec(manyRows(Upload::L111Insert(), labels), l111);
    } catch (const Net::NetError &e) {
        // A deadlock has rolled the whole transaction back: no replay.
        if (e.serverCode() == 1213)
            throw;
        return false;
    }
    return part.Commit();
}

// Asks nothing in spite of its name: it shows a message with an OK button and returns false, so
// that PrepareCreation can report a missing entry and refuse in one statement.
bool TfBB5102::Confirm(const QString &text)
{
    ShowMsgDialog(text, mtConfirmation, mbOK, this, QStringLiteral("확인"));
    return false;
}

// Loads the item prices first, then runs the checks in order and stops at the first refusal after
// telling the user. Because the prices come first, `items` may be filled even when the result is
// false.
bool TfBB5102::PrepareCreation(QHash<QString, Upload::ItemPrices> *items)
{
    Net::TRequest *db = fKDM->db;
    try {
        const Net::DataSet rows = db->Open(
            QStringLiteral("SELECT ITMLST, SUNAMT, CHKAMT, PRDAMT FROM E101 WHERE CUSCDE = ? AND CUSCDE <> ''"),
            {UploadCompany()});
        // When ITMLST comes more than once, the first row read keeps its prices.
        for (int r = 0; r < rows.rowCount(); ++r)
            if (!items->contains(rows.text(r, 0)))
                items->insert(rows.text(r, 0), {rows.text(r, 1).toDouble(), rows.text(r, 2).toDouble(),
                                                rows.text(r, 3).toDouble()});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    // The creation date is the server's day, not the clock of this PC, and replaces what the field
    // held; the check further down catches an empty answer.
    ADDDAT_SA->setText(fKDM->GetServerTime(QStringLiteral("YYYYMMDD")));
    if (DataRows() == 0) {
        Inform(QStringLiteral("생성할 데이터가 없습니다."));
        return false;
    }
    if (HasErrors()) {
        Inform(QStringLiteral("오류데이타가 존재합니다. 확인하여 주세요."));
        return false;
    }
    // Orders found on the server block the creation until the duplicate step has been carried out.
    if (!m_duplicates.groups.isEmpty() && !m_duplicatesCleared) {
        Inform(QStringLiteral(" 중복 제거창을 다시 띄어 실행해 주세요."));
        return false;
    }
    // A sheet that was read in part is refused as a whole, since creating from it would silently
    // leave orders out.
    if (m_loadedRows != m_expected) {
        Inform(QStringLiteral("엑셀을 온전하게 로드하지 못했습니다.  다시 불러와 주세요."));
        return false;
    }
    if (!db->Connected()) {
        try {
            db->Connect();
        } catch (const std::exception &e) {
            ShowProgramError(this, e);
            return false;
        }
    }
    if (ADDDAT_SA->text().trimmed().isEmpty())
        return Confirm(QStringLiteral("생성일자를 입력하여 주세요."));
    if (UploadCompany().isEmpty())
        return Confirm(QStringLiteral("업체사번을 입력하여 주세요."));
    if (LayoutNo() == 0)
        return Confirm(QStringLiteral("양식타입을 입력하여 주세요."));
    const QString path = EdFilePath->text().trimmed();
    if (path.isEmpty()) {
        Inform(QStringLiteral("생성파일을 선택하여 주세요..."));
        return false;
    }
    if (!QFileInfo::exists(path)) {
        Inform(path + QStringLiteral("이 존재하지 않습니다"));
        return false;
    }
    return true;
}

// Works in two passes, because the numbers are drawn as one block and the number of groups must be
// known first. Receivers A, B, A followed by a return row give the groups 0, 1, 0, 2, so three
// numbers are drawn; from serial 500 the rows get 500, 501, 500 and 502.
bool TfBB5102::AssignMatchCodes()
{
    const int matchCol = grd->ColIndexByName(QStringLiteral("MATCDE"));
    const int keyCol = grd->ColIndexByName(QStringLiteral("BUNKEY"));
    // Each return or exchange row is a group of its own; the others group by receiver.
    QHash<QString, int> groupOf;
    QList<int> groupOfRow;
    int groups = 0;
    for (int r = 1; r < grd->Rows(); ++r) {
        const Upload::RowValues v = ValuesAt(r);
        const QString key = BundleKey(v);
        // The key is also left in the BUNKEY column of the grid, not just used for grouping.
        grd->Buffer[keyCol][r] = key;
        if (Upload::OrderKind(v.value(QStringLiteral("PIKCHK"))) != QLatin1String("1")) {
            groupOfRow << groups++;
            continue;
        }
        auto at = groupOf.constFind(key);
        if (at == groupOf.constEnd())
            at = groupOf.insert(key, groups++);
        groupOfRow << *at;
    }
    Progress(QStringLiteral(" 매칭코드 등록"), 0, groups);
    QString first;
    int serial = 0, prefix = 0;
    fKDM->GetNextWaybillNoCached(QStringLiteral("77"), groups, first, serial, prefix);
    if (first.isEmpty() || serial == 0) {
        HideProgress();
        Inform(QStringLiteral(" 접수체번 오류 입니다. 재등록해 주세요..."));
        return false;
    }
    // Grid rows start at 1 and groupOfRow at 0, hence r - 1. Both loops must visit the same rows
    // in the same order.
    for (int r = 1; r < grd->Rows(); ++r)
        grd->Buffer[matchCol][r] = TfKDM::FormatWaybillNo(QStringLiteral("77"), prefix, serial + groupOfRow.at(r - 1));
    grd->viewport()->update();
    return true;
}

// Checks and match codes come first, then batch, label and serial numbers, then a new connection
// and the one transaction that stores everything. The upload is cleared after a successful commit,
// so a failed run can be started again from the same grid.
void TfBB5102::CreateOrders()
{
    if (m_running)
        return;
    RunGuard running(m_running);
    QHash<QString, Upload::ItemPrices> items;
    if (!PrepareCreation(&items) || !AssignMatchCodes())
        return;
    if (DataRows() == 0) {
        Inform(QStringLiteral("생성할 데이타가 존재하지 않습니다. 확인하여 주세요."));
        return;
    }
    if (HasErrors()) {
        Inform(QStringLiteral("오류데이타가 존재합니다. 확인하여 주세요."));
        return;
    }

    const QString company = UploadCompany(), date = ADDDAT_SA->text().trimmed();
    const QString batchText = fKDM->FindMaxChhSerial(company, date);
    const int batch = batchText.toInt();
    const int rows = DataRows();
    QString firstLabel;
    int serial = 0, prefix = 0;
    // Without a valid batch no label numbers are drawn; firstLabel then stays empty and the joint
    // check below reports both cases.
    if (batch > 0)
        fKDM->GetNextWaybillNoCached(QStringLiteral("01"), rows, firstLabel, serial, prefix);
    if (batch <= 0 || firstLabel.isEmpty() || serial == 0) {
        Inform(QStringLiteral(" 접수체번 오류 입니다. 재등록해 주세요..."));
        return;
    }
    lbladmchh->setText(batchText + QStringLiteral("차 "));
    // One serial per grid row: row r uses firstSerial + r - 1, and the boxes of a row share it.
    const int firstSerial = fKDM->GetNextAdmSer(company, date, rows);

    Upload::LineContext ctx;
    ctx.company = company;
    ctx.createDate = date;
    ctx.partner = Session.CompanyCode;
    ctx.entryTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd HH:mm:ss"));
    ctx.layoutNo = LayoutNo();
    ctx.layout = &m_layout;
    ctx.columns = Upload::CompanyKindColumns(m_kind, m_junchk, SellerVariant());
    ctx.items = items;

    // A fresh link for the long transaction; the reconnection watch stays
    // off while it is closed.
    Net::TRequest *db = fKDM->db;
    Session.Reconnect = false;
    try {
        db->Disconnect();
        QThread::msleep(50);
        db->Connect();
    } catch (const std::exception &e) {
        // The watch must be switched on again on this way out too, or it would stay off after a
        // failed connect.
        Session.Reconnect = true;
        ShowProgramError(this, e);
        return;
    }
    Session.Reconnect = true;

    const int matchCol = grd->ColIndexByName(QStringLiteral("MATCDE"));
    // Kept up to date while labels are built, so that an exception that carries no row still gives
    // the message a number.
    int failedRow = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool committed = false;
    {
        // The enclosing block ends the transaction before the result dialog opens, so it isn't
        // held while the user reads the message.
        TServerTransaction tx(db);
        try {
            if (!tx.Started())
                throw RowFailure{1};
            // Rows travel in chunks of multi-row inserts, each under a
            // savepoint; a chunk that fails is replayed row by row, so the
            // failure still names its grid row.
            for (int first = 1; first < grd->Rows(); first += kChunkRows) {
                // `end` is exclusive. With 450 data rows the chunks are 1 to 200, 201 to 400 and
                // 401 to 450.
                const int end = std::min(first + kChunkRows, grd->Rows());
                QList<QList<Upload::LabelRows>> chunk;
                for (int r = first; r < end; ++r) {
                    failedRow = r + 1;
                    const Upload::RowValues v = ValuesAt(r);
                    // The reserved block holds one number per row, which goes to the first box. A
                    // row with three boxes draws two more numbers singly in the loop below.
                    QStringList labels{TfKDM::FormatWaybillNo(QStringLiteral("01"), prefix, serial + r - 1)};
                    for (int b = 1; b < Upload::BoxCount(v); ++b) {
                        const QString single = fKDM->GetNextWaybillNo(QStringLiteral("01"));
                        if (single.isEmpty())
                            throw RowFailure{r + 1};
                        labels << single;
                    }
                    chunk << Upload::BuildLabels(ctx, v, labels, grd->Buffer[matchCol][r].toString(),
                                                 firstSerial + r - 1, Upload::RowBatch(v, batch));
                }
                // If the rows pass one by one after the chunk failed, the run simply goes on.
                // Entry i of the chunk is grid row first + i: with first 201 and i 4 that is row
                // 205, reported as 206.
                if (!InsertChunk(db, chunk))
                    for (int i = 0; i < chunk.size(); ++i)
                        if (!InsertChunk(db, {chunk.at(i)}))
                            throw RowFailure{first + i + 1};
                Progress(QStringLiteral(" 배송정보 생성"), end - 1, rows);
            }
            // From here a failure can come from the commit alone, and it is reported with the
            // number of the last row: 101 for 100 rows.
            failedRow = rows + 1;
            committed = tx.Commit();
        } catch (const RowFailure &f) {
            failedRow = f.gridRow;
        } catch (const std::exception &) {
        }
    }
    QApplication::restoreOverrideCursor();
    HideProgress();
    if (!committed) {
        // Every row stays: the rollback stored none of them.
        ShowMsgDialog(QString::number(failedRow) + QStringLiteral("번째 작업중 에러가 발생하였습니다. \r")
                          + QStringLiteral("확인하시고 이후자료부터 작업을 진행하여 주세요. "),
                      mtInformation, mbOK, this, windowTitle());
        return;
    }

    // Read before ClearUpload, so that the boards opened below don't depend on a form that has
    // been reset.
    const QString companyName = CompanyName();
    ClearUpload();
    if (ShowMsgDialog(QStringLiteral("완료 되었습니다. 전체배송 상회조회를 하시겠습니까?"), mtConfirmation, mbYes | mbNo,
                      this, windowTitle())
        != mrYes)
        return;
    if (m_kind == QLatin1String("A") || m_kind == QLatin1String("B")) {
        IntangibleBoard::OpenBoard({date, date, company, companyName, batchText});
    } else {
        const QString kind = SellerVariant() ? QStringLiteral("판매자전체배송상황조회") : QStringLiteral("배송사전체배송상황조회");
        StatusBoard::OpenBoard({kind, date, date, company, companyName, batchText});
    }
}
