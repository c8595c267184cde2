/*
 * Copies one delivery line into a chosen number of new box lines. SetSource stores the line's
 * order and match codes in two hidden fields, and Create reads the line by them, together with its
 * job extras and dispatch day. Each box then gets its own label and order code, while the batch
 * and the match code are shared by the run. The rows go to L222, L111_JOBS and, where the days are
 * set, L333 and the status history, inside one server transaction that is rolled back when an
 * error reaches it.
 */
#include "screens/status/LW5524.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/statushistory.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kFailed = QStringLiteral("작업 도중 에러가 발생하였습니다.다시 작업해 주세요.");

// The source columns copied as they are.
constexpr const char *kCopied[] = {"DEVCDE", "DEVSLN", "SHPCDE", "ITMLST", "ITMOPT", "ITMOP1", "MEMNME", "OWNZIP",
                                   "OWNADD", "OWNAD1", "OWNAD2", "OWNTEL", "MODTEL", "ADMEMO", "ADMEM2", "WIPGBN",
                                   "PIKCHK", "ORDNME", "MACHUL", "SANSAN", "JUUNME", "STATUS", "GUNYOK", "BASONM",
                                   "BAEGBN", "YEADAT", "REGDAT", "REGNME", "CSSNME", "IPPDAT", "BAEDAT", "PANCDE",
                                   "MAKCDE", "CUSCDE", "JUUHAK", "SOLORD", "JANGNM", "BRDNME", "GOODAT", "JUUTEL",
                                   "JUUMOD", "PRDBAK", "DUNCDE"};
// The source columns copied as whole numbers.
constexpr const char *kWhole[] = {"ORDQTY", "ORDAMT", "SUNAMT", "CHKAMT", "PRDAMT", "GIIAMT"};
// The job extras copied.
constexpr const char *kJobs[] = {"GIOPT1", "GIOPT2", "GIOPT3", "GIOPT4", "GIOPT5", "GIOPT6", "SAUNPM", "GIOPT7",
                                 "GIOPT8", "GIOPT9", "MAECHE", "PRDCDE", "MAEDAT", "GIITAR"};

// Reads a column of the first row by name. An empty result and an unknown column both give an
// empty string, so a misspelt name in the lists above would copy blanks without an error.
QString Field(const Net::DataSet &rows, const char *column)
{
    const int c = rows.columnIndex(QString::fromLatin1(column));
    return rows.rowCount() && c >= 0 ? rows.text(0, c) : QString();
}

// Turns an empty number into an exception, so that Create stops instead of writing rows with an
// empty code.
QString Required(const QString &number, const char *what)
{
    if (number.isEmpty())
        throw Net::NetError(Net::NetError::Server, std::string("no ") + what + " was issued");
    return number;
}

} // namespace

TfLW5524::TfLW5524(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("fLW5524"));
    setWindowTitle(QStringLiteral("박스추가생성-[LW5524]"));
    auto *page = new QVBoxLayout(this);
    page->addWidget(NamedLabel(this, "CountLB", QStringLiteral("생성 할 갯수를 선택하세요")));
    PRNCNT_1 = Named(new QSpinBox(this), "PRNCNT_1", QStringLiteral("생성 할 갯수를 선택하세요"));
    // At least one box, so the loop in Create always runs.
    PRNCNT_1->setRange(1, 1000);
    PRNCNT_1->setValue(1);
    page->addWidget(PRNCNT_1);
    page->addWidget(NamedLabel(this, "NoteLB", QStringLiteral("선택된 수량 만큼 배송자료가 새로 만들어 집니다.")));
    ORDCDE_MR = NamedLineEdit(this, "ORDCDE_MR", QStringLiteral("주문번호"));
    MATCDE_MR = NamedLineEdit(this, "MATCDE_MR", QStringLiteral("운송장번호"));
    // The two codes only carry the source line from SetSource to Create; the user neither sees nor
    // edits them.
    ORDCDE_MR->hide();
    MATCDE_MR->hide();
    auto *buttons = new QHBoxLayout;
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("생성"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("닫 기"));
    buttons->addStretch();
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton2);
    page->addLayout(buttons);
    connect(cxButton1, &QPushButton::clicked, this, &TfLW5524::Create);
    connect(cxButton2, &QPushButton::clicked, this, &QDialog::reject);
}

// Has to be called before Create, which finds its source line by these two codes alone.
void TfLW5524::SetSource(const QString &order, const QString &match)
{
    ORDCDE_MR->setText(order);
    MATCDE_MR->setText(match);
}

void TfLW5524::Say(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

// Writes the boxes and returns true only after a successful commit. It does not close the dialog,
// so another click starts another run with the count then set.
bool TfLW5524::Create()
{
    Net::TRequest *db = fKDM->db;
    Net::DataSet source;
    QString today, batch, stamp, time, match;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The left joins keep the line when it has no job extras or no L333 row; those fields are
        // then blank. The dispatch day of L333 gets its own alias because L222, read whole through
        // A.*, has a DCHDAT too.
        source = db->Open(QStringLiteral("SELECT A.*, B.GIOPT1, B.GIOPT2, B.GIOPT3, B.GIOPT4, B.GIOPT5, B.GIOPT6, "
                                         "B.GIOPT7, B.GIOPT8, B.GIOPT9, B.SAUNPM, B.MAECHE, B.PRDCDE, B.MAEDAT, "
                                         "B.ORCDAT, B.ORDCNL, B.BOXSTR, B.GIITAR, C.DCHDAT AS SOURCE_DCHDAT FROM L222 A "
                                         "LEFT JOIN L111_JOBS B ON B.BACODE = A.BACODE "
                                         "LEFT JOIN L333 C ON C.ORDCDE = A.ORDCDE AND C.MATCDE = A.MATCDE "
                                         "WHERE A.ORDCDE = ? AND A.MATCDE = ?"),
                          {ORDCDE_MR->text(), MATCDE_MR->text()});
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return false;
    }
    QApplication::restoreOverrideCursor();
    if (!source.rowCount())
        return false;
    // Every box written below gets BOXQTY "0", and that mark is how a created box is recognised
    // and refused as a source.
    if (Field(source, "BOXQTY") == QLatin1String("0")) {
        Say(QStringLiteral("박스수량을  증가하여  생성된 자료를 가지고 다시 생성할수 없습니다."));
        return false;
    }
    const int count = PRNCNT_1->value();
    const QString order = Field(source, "ORDCDE"), scheduled = Field(source, "YEADAT"),
                  dispatch = Field(source, "SOURCE_DCHDAT");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool done = false;
    try {
        // one clock for the time stamp and the event: the server's
        const QString now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD HH:NN:SS"));
        // From "20240105 14:30:25" this takes 20240105 as the day and, skipping the colon, 1430 as
        // the time; the stamp keeps the full text.
        today = now.left(8);
        time = now.mid(9, 2) + now.mid(12, 2);
        stamp = now;
        // Batch and match code are drawn once, before the transaction opens, so a missing number
        // ends the run with nothing to roll back.
        batch = Required(fKDM->FindMaxChhSerial(Field(source, "DEVCDE"), today), "batch number");
        match = Required(fKDM->GetNextWaybillNo(QStringLiteral("77")), "match code");
        TServerTransaction tx(db);
        if (!tx.Started())
            throw Net::NetError(Net::NetError::Server, "the transaction of the box lines could not be started");
        // The inner try rolls back and throws on; the outer one turns the exception into the
        // failure message.
        try {
            StatusHistory::Writer history(db);
            for (int i = 1; i <= count; ++i) {
                const QString label = Required(fKDM->GetNextWaybillNo(QStringLiteral("01")), "label number");
                // Order A100 in batch 7 gives A100-7-1, A100-7-2 and so on, which keeps the boxes
                // of a run apart although they share the match code.
                const QString boxOrder = order + QLatin1Char('-') + batch + QLatin1Char('-') + QString::number(i);
                QStringList names = {QStringLiteral("BACODE"), QStringLiteral("ADDDAT"), QStringLiteral("ADMCHH"),
                                     QStringLiteral("ADMSER"), QStringLiteral("ORDCDE"), QStringLiteral("ENTCDE"),
                                     QStringLiteral("MATCDE"), QStringLiteral("ENTTME"), QStringLiteral("BOXQTY")};
                // The values follow the order of names one for one; a column added to one list
                // needs its value at the same place in the other.
                QVariantList values = {label, today, batch.toLongLong(), i, boxOrder, Session.CompanyCode, match, stamp,
                                       QStringLiteral("0")};
                for (const char *column : kCopied) {
                    names << QString::fromLatin1(column);
                    values << Field(source, column);
                }
                for (const char *column : kWhole) {
                    names << QString::fromLatin1(column);
                    // Goes through double because the text may have decimals: "12.00" gives 12,
                    // where a direct integer conversion would fail and give 0. Fractions are cut
                    // off, and a blank becomes 0.
                    values << qint64(Field(source, column).toDouble());
                }
                QStringList marks;
                for (int k = 0; k < names.size(); ++k)
                    marks << QStringLiteral("?");
                db->Exec(QStringLiteral("INSERT INTO L222 (%1) VALUES (%2)").arg(names.join(','), marks.join(',')), values);
                // Only a source with a scheduled day gets this L333 row.
                if (!scheduled.isEmpty()) {
                    try {
                        db->Exec(QStringLiteral("INSERT INTO L333 (BACODE, ORDCDE, MATCDE, DCJDAT) VALUES (?, ?, ?, ?)"),
                                 {label, boxOrder, match, scheduled});
                    } catch (const Net::NetError &) {
                        // a refused insert undoes only itself; the run goes on
                    }
                }
                QStringList jobNames = {QStringLiteral("BACODE"), QStringLiteral("BOXSTR")};
                // BOXSTR is the total and then the box's place: the second of three boxes gets
                // "3-2".
                QVariantList jobValues = {label, QString::number(count) + QLatin1Char('-') + QString::number(i)};
                for (const char *column : kJobs) {
                    jobNames << QString::fromLatin1(column);
                    jobValues << Field(source, column);
                }
                // The list still holds the marks of the L222 insert; left in, they would outnumber
                // the job columns.
                marks.clear();
                for (int k = 0; k < jobNames.size(); ++k)
                    marks << QStringLiteral("?");
                db->Exec(QStringLiteral("INSERT INTO L111_JOBS (%1) VALUES (%2)").arg(jobNames.join(','), marks.join(',')),
                         jobValues);
                if (!dispatch.isEmpty()) {
                    // The insert of the scheduled day may already have made the L333 row for this
                    // order and match code, so the dispatch day is added to that row, or a new one
                    // is made.
                    StatusHistory::InsertElseUpdate(
                        db, QStringLiteral("L333"),
                        {QStringLiteral("BACODE"), QStringLiteral("ORDCDE"), QStringLiteral("MATCDE"), QStringLiteral("DCHDAT")},
                        {label, boxOrder, match, dispatch}, {QStringLiteral("ORDCDE"), QStringLiteral("MATCDE")},
                        {boxOrder, match}, {QStringLiteral("DCHDAT")}, {dispatch});
                    // The history event belongs to the box, not to the source: it carries the new
                    // order, label and match code, with the source's dispatch day in RevMan.
                    StatusHistory::Row row;
                    row.OrdCde = boxOrder;
                    row.MatCde = match;
                    row.BaCode = label;
                    row.JngCde = QStringLiteral("예정일등록");
                    row.JngNum = QStringLiteral("18");
                    row.JngDat = today;
                    row.JngTim = time;
                    row.SabUnn = Session.CompanyCode;
                    row.RevMan = dispatch;
                    history.Append(row);
                }
            }
            // A refused commit is thrown as an error, so it takes the same path through Rollback
            // as a failed insert.
            if (!tx.Commit())
                throw Net::NetError(Net::NetError::Server, "the box lines could not be committed");
            done = true;
        } catch (...) {
            tx.Rollback();
            throw;
        }
    } catch (const std::exception &) {
        done = false;
    }
    QApplication::restoreOverrideCursor();
    // The user sees one fixed text for every failure in the writing part; the text of the
    // exception is not shown.
    Say(done ? QStringLiteral(" 완료 되었습니다.  ") : kFailed);
    return done;
}
