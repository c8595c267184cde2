/*
 * Stores what the user types or clicks in the board's grid. The constructor hooks Validate and
 * ButtonClicked to the grid; Validate picks a handler by column name, and the handler checks the
 * value, writes it to L222, L111_JOBS or L333 and puts the stored form back into the value. True
 * lets the cell take that value, false keeps the old one. Several handlers also write a change
 * note, and measured dates and happy-call absences add a row to the status history. Label, order
 * and match code come from the row's own cells, so those columns must be in the grid.
 */
#include "screens/status/boardedits.h"

#include "core/data/changenote.h"
#include "core/data/consultline.h"
#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/data/statushistory.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/util/dates.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/status/JW7328.h"
#include "screens/status/JW7329.h"
#include "screens/status/LI5135.h"

#include <QApplication>
#include <QDate>
#include <QDialog>

namespace StatusBoard {

namespace {

const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");

// The server's time as "YYYYMMDD HHMM".
QString ServerNow()
{
    // The blank sits at position 8, so callers take the day with left(8) and the time with mid(9,
    // 4).
    return fKDM->GetServerTime(QStringLiteral("YYYYMMDD HHMM"));
}

// Gives a date value as eight digits. Anything that is not a date type passes through as typed,
// dashes included, so callers strip those themselves.
QString DateText(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("yyyyMMdd"));
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime().date().toString(QStringLiteral("yyyyMMdd"));
    return value.toString();
}

QString FirstValue(const Net::DataSet &rows)
{
    return rows.rowCount() ? rows.text(0, 0) : QString();
}

} // namespace

// The question mark gives way to a blank, which keeps the words around it apart, while quotes and
// line feeds just vanish. Nothing is trimmed: 5"A"? becomes 5A with a trailing blank.
QString CleanCellText(const QString &text)
{
    QString out = text;
    out.remove(QLatin1Char('"'));
    out.replace(QLatin1Char('?'), QLatin1Char(' '));
    out.remove(QLatin1Char('\''));
    out.remove(QLatin1Char('\n'));
    return out;
}

// As a child of the board this object is deleted with it, which matters because the validate
// handler keeps a bare this pointer.
BoardEdits::BoardEdits(TfLI5135 *board) : QObject(board), m_board(board)
{
    RunDialog = [](QDialog &d) { return d.exec(); };
    board->cxGrid2->setValidateHandler([this](int record, int c, QVariant &value) { return Validate(record, c, value); });
    connect(board->cxGrid2, &Grid::View::buttonClicked, this, &BoardEdits::ButtonClicked);
}

// An unknown column name gives an empty text, not an error, so a misspelt name here would put an
// empty key into a statement.
QString BoardEdits::Cell(int record, const char *column) const
{
    const Grid::Model *m = m_board->cxGrid2->model();
    const int c = m->ColIndexByName(QString::fromLatin1(column));
    return c >= 0 ? m->text(record, c) : QString();
}

void BoardEdits::SetCell(int record, const char *column, const QVariant &value)
{
    Grid::Model *m = m_board->cxGrid2->model();
    const int c = m->ColIndexByName(QString::fromLatin1(column));
    if (c >= 0)
        m->setValue(record, c, value);
}

void BoardEdits::Inform(const QString &text)
{
    ShowMsgDialog(text, mtInformation, mbOK, m_board, m_board->windowTitle());
}

// The last three fields stay empty; the happy-call handlers fill them and therefore call
// WriteChangeNote themselves.
void BoardEdits::Note(int record, const QString &remark)
{
    ConsultLine::WriteChangeNote(fKDM->db, {Cell(record, "BACODE"), Cell(record, "ORDCDE"), remark, {}, {}, {}});
}

// Insert the job extras of the label with the value, else update it.
void BoardEdits::UpsertJobs(int record, const char *column, const QVariant &value)
{
    // The first extra saved for a label creates its L111_JOBS row; later ones change just the
    // named column and leave the other extras alone.
    const QString name = QString::fromLatin1(column), label = Cell(record, "BACODE");
    StatusHistory::InsertElseUpdate(fKDM->db, QStringLiteral("L111_JOBS"), {QStringLiteral("BACODE"), name},
                                    {label, value}, {QStringLiteral("BACODE")}, {label}, {name}, {value});
}

// The value is both input and output: a handler replaces it when the stored form differs from the
// typed one. A column with no branch here is accepted but stored nowhere, so a newly editable
// column needs one. Exceptions end here as a message and false, so a failed statement does not
// leave the new value in the cell.
bool BoardEdits::Validate(int record, int column, QVariant &value)
{
    const QString name = m_board->cxGrid2->model()->column(column).name;
    const auto is = [&name](const char *n) { return name == QLatin1String(n); };
    try {
        if (is("SUNAMT"))
            return Amount(record, "SUNAMT", value, QStringLiteral("선불금수정"));
        if (is("CHKAMT"))
            return Amount(record, "CHKAMT", value, QStringLiteral("착불금수정"));
        if (is("HPYCAL"))
            return HappyCall(record, value);
        if (is("YEADAT"))
            return ScheduledDate(record, value);
        if (is("JNGYMM"))
            return SettlementMonth(record, value);
        if (is("SILYDT") || is("SILBDT"))
            return MeasuredDate(record, value, is("SILBDT"));
        if (is("ADMEMO"))
            return MemoText(record, "ADMEMO", value, QStringLiteral("배송메모수정"));
        if (is("ADMEM2"))
            return MemoText(record, "ADMEM2", value, QStringLiteral("배송메세지수정"));
        if (is("DUNCDE"))
            return MemoText(record, "DUNCDE", value, {});
        if (is("CHIDAT")) {
            // A date value becomes eight digits, a typed one loses its dashes, and clearing the
            // cell stores an empty text.
            value = CleanCellText(DateText(value)).remove(QLatin1Char('-'));
            UpsertJobs(record, "CHIDAT", value);
            return true;
        }
        for (const char *text : {"BAEGUU", "GIITAR", "SAUNPM", "MAECHE"})
            if (is(text)) {
                value = CleanCellText(value.toString());
                UpsertJobs(record, text, value);
                return true;
            }
        for (const char *option : {"GIOPT5", "GIOPT9", "GIOPT10", "GIOPT11", "GIOPT12"})
            if (is(option))
                return Option(record, option, value);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowProgramError(m_board, e);
        return false;
    }
    return true;
}

// HPYNOT is the one button that acts; clicks on other button columns are ignored.
void BoardEdits::ButtonClicked(int record, int column)
{
    const QString name = m_board->cxGrid2->model()->column(column).name;
    try {
        if (name == QLatin1String("HPYNOT"))
            HappyCallAbsence(record);
    } catch (const std::exception &e) {
        ShowProgramError(m_board, e);
    }
}

bool BoardEdits::Amount(int record, const char *column, QVariant &value, const QString &remark)
{
    QString typed = value.toString().trimmed();
    bool whole = false;
    const double number = value.toDouble(&whole);
    // A whole number held as a double is rewritten through qint64, because the text of a large
    // double can come out in exponent form, such as 1e+06 for 1000000. A fraction such as 12.5
    // keeps its point and is refused below, as is a minus sign.
    if (value.metaType().id() == QMetaType::Double && whole && number == qint64(number))
        typed = QString::number(qint64(number));
    if (!IsNumber(typed) || typed.contains(QLatin1Char('.')) || typed.contains(QLatin1Char('-'))) {
        Inform(QStringLiteral("숫자 형식이 아닙니다. "));
        return false;
    }
    const QString label = Cell(record, "BACODE");
    // Every user with a company is checked (an agency user types any
    // company into the board); staff only on a board of their own company.
    const QString board = m_board->DEVCDE_SA->text().trimmed();
    if ((!Session.CompanyCode.isEmpty() || board == Session.CompanyCode) &&
        !fKDM->IsWaybillUsable(label, Session.CompanyCode)) {
        Inform(QStringLiteral("해당 데이터에 대한 수정 권한이 없습니다. 판매자에게 문의해 주세요. "));
        return false;
    }
    // A column name cannot be a bound parameter, so it is put into the statement text; Validate
    // passes it as a literal.
    fKDM->db->Exec(QStringLiteral("UPDATE L222 SET %1 = ? WHERE BACODE = ?").arg(QLatin1String(column)),
                   {typed.toLongLong(), label});
    Note(record, remark);
    value = typed.toDouble();
    return true;
}

bool BoardEdits::HappyCall(int record, QVariant &value)
{
    // the mark is registered here, never taken away
    value = true;
    const QString label = Cell(record, "BACODE");
    TfJW7328 dialog(m_board, label, Cell(record, "ORDCDE"), Cell(record, "MATCDE"));
    dialog.resize(465, 450);
    if (RunDialog(dialog) != QDialog::Accepted) {
        // Cancelling must undo the tick set above, so the stored mark is read back; a label with
        // no L111_JOBS row gives false. True is answered so that the cell takes this value.
        value = FirstValue(fKDM->db->Open(QStringLiteral("SELECT HPYCAL FROM L111_JOBS WHERE BACODE = ?"), {label})) ==
                QLatin1String("Y");
        return true;
    }
    const QString message = ReplaceLookAlikes(dialog.Memo());
    const QString direction = dialog.Direction() == 0 ? QStringLiteral("송신") : QStringLiteral("수신");
    const QString now = ServerNow();
    StatusHistory::InsertElseUpdate(fKDM->db, QStringLiteral("L111_JOBS"),
                                    {QStringLiteral("BACODE"), QStringLiteral("HPYCAL"), QStringLiteral("HPYTME")},
                                    {label, QStringLiteral("Y"), now}, {QStringLiteral("BACODE")}, {label},
                                    {QStringLiteral("HPYCAL"), QStringLiteral("HPYTME")}, {QStringLiteral("Y"), now});
    ConsultLine::WriteChangeNote(fKDM->db, {label, Cell(record, "ORDCDE"), direction + QLatin1Char(' ') + message,
                                                  now, QStringLiteral("1"), QStringLiteral("Y")});
    return true;
}

void BoardEdits::HappyCallAbsence(int record)
{
    if (!Cell(record, "BAEDAT").isEmpty()) {
        Inform(QStringLiteral("배송완료된건은 해피콜 부재 등록이 불가합니다. "));
        return;
    }
    const QString label = Cell(record, "BACODE"), order = Cell(record, "ORDCDE"), match = Cell(record, "MATCDE");
    TfJW7329 dialog(m_board, label, order, match);
    dialog.resize(465, 450);
    if (RunDialog(dialog) != QDialog::Accepted)
        return;
    const QString now = ServerNow(), day = now.left(8), time = now.mid(9, 4);
    const int choice = dialog.Choice();
    QString event, next, memo;
    // Up to 0 means later today, so next holds the time. From 1 to 4 it is a number of days, so
    // next holds a day: choice 2 gives the day after tomorrow. Above 4 the memo is filled instead
    // and next stays empty.
    if (choice <= 0) {
        event = QStringLiteral("해피콜부재(당일 해피콜예정)");
        next = time;
    } else if (choice <= 4) {
        event = QStringLiteral("해피콜부재(%1일후 해피콜예정)").arg(choice);
        next = AddDays(day, choice);
    } else {
        event = QStringLiteral("해피콜부재(기타)");
        memo = ReplaceLookAlikes(dialog.Memo());
    }
    try {
        // Inserting first gives the first absence a count of 1 with no prior read. If the label
        // already has a row, the duplicate key leads to the increment; any other error goes on to
        // ButtonClicked.
        fKDM->db->Exec(QStringLiteral("INSERT INTO L111_JOBS (BACODE, HPYCNT) VALUES (?, 1)"), {label});
    } catch (const std::exception &e) {
        if (!ConsultLine::IsDuplicateKey(e))
            throw;
        fKDM->db->Exec(QStringLiteral("UPDATE L111_JOBS SET HPYCNT = HPYCNT + 1 WHERE BACODE = ?"), {label});
    }
    // Read back because the increment happens in the database, and the number in the cell may be
    // older than the stored one.
    const int count =
        FirstValue(fKDM->db->Open(QStringLiteral("SELECT HPYCNT FROM L111_JOBS WHERE BACODE = ?"), {label})).toInt();
    StatusHistory::Row row;
    row.OrdCde = order;
    row.MatCde = match;
    row.BaCode = label;
    row.JngCde = event;
    row.JngNum = QStringLiteral("25");
    row.JngDat = day;
    row.JngTim = time;
    row.SabUnn = Session.CompanyCode;
    row.JngSaa = memo;
    row.RevMan = next;
    StatusHistory::Writer(fKDM->db).Append(row);
    ConsultLine::WriteChangeNote(fKDM->db,
                                 {label, order, event + QLatin1Char(' ') + memo, now, QStringLiteral("2"), QStringLiteral("Y")});
    SetCell(record, "HPYCNT", count);
}

bool BoardEdits::ScheduledDate(int record, QVariant &value)
{
    const QString date = CleanCellText(DateText(value)).remove(QLatin1Char('-'));
    value = date;
    const QString label = Cell(record, "BACODE"), order = Cell(record, "ORDCDE"), match = Cell(record, "MATCDE");
    fKDM->db->Exec(QStringLiteral("UPDATE L222 SET YEADAT = ? WHERE BACODE = ?"), {date, label});
    const auto update = [&] {
        fKDM->db->Exec(QStringLiteral("UPDATE L333 SET DCJDAT = ? WHERE ORDCDE = ? AND MATCDE = ?"), {date, order, match});
    };
    // An empty date clears DCJDAT in an existing L333 row but creates no row for it. Any other
    // date is inserted first and falls back to the update on a duplicate key.
    if (date.isEmpty()) {
        update();
    } else {
        try {
            fKDM->db->Exec(QStringLiteral("INSERT INTO L333 (BACODE, ORDCDE, MATCDE, DCJDAT) VALUES (?, ?, ?, ?)"),
                           {label, order, match, date});
        } catch (const std::exception &e) {
            if (!ConsultLine::IsDuplicateKey(e))
                throw;
            update();
        }
    }
    Note(record, QStringLiteral("예정일변경:") + date);
    return true;
}

bool BoardEdits::SettlementMonth(int record, QVariant &value)
{
    QString typed = value.toString();
    typed.remove(QLatin1Char('-'));
    typed.remove(QLatin1Char('/'));
    // Typed 2031-5 is 20315 by now and splits into 2031 and 05; the day 01 is added just for the
    // validity check. 203105 is stored and 2031-05 goes to the cell.
    const QString year = typed.left(4), month = LPadZero(typed.mid(4, 2), 2);
    if (!IsValidDate(year + month + QStringLiteral("01"))) {
        Inform(QStringLiteral("날짜 형식이 맞지 않습니다. "));
        return false;
    }
    UpsertJobs(record, "JNGYMM", year + month);
    value = year + QLatin1Char('-') + month;
    return true;
}

bool BoardEdits::MeasuredDate(int record, QVariant &value, bool completion)
{
    const QString date = DateText(value).remove(QLatin1Char('-')).trimmed();
    if (completion && date.isEmpty())
        return true;
    const QString now = ServerNow(), today = now.left(8);
    // Comparing texts gives date order because both are written year first in eight digits.
    if (today > date) {
        Inform(QStringLiteral(" 등록된 일자보다 과거일수 없습니다. "));
        return true;
    }
    const QString column = completion ? QStringLiteral("SILBDT") : QStringLiteral("SILYDT");
    const QString label = Cell(record, "BACODE"), order = Cell(record, "ORDCDE"), match = Cell(record, "MATCDE");
    const QString stored =
        FirstValue(fKDM->db->Open(QStringLiteral("SELECT %1 FROM L333 WHERE ORDCDE = ? AND MATCDE = ?").arg(column),
                                  {order, match}));
    // A completion date is written once. The database is asked, not the cell, as someone else may
    // have set it since the grid was filled.
    if (completion && !stored.isEmpty()) {
        Inform(QStringLiteral(" 등록된 실측완료일을 수정할 수 없습니다. "));
        return false;
    }
    // An unchanged planned date stops here, so it leaves no second history row or note.
    if (!completion && stored == date)
        return true;
    // The row is found by order and match code, so an existing one keeps its BACODE and gets just
    // the date; a new one takes this label.
    StatusHistory::InsertElseUpdate(fKDM->db, QStringLiteral("L333"),
                                    {QStringLiteral("BACODE"), QStringLiteral("ORDCDE"), QStringLiteral("MATCDE"), column},
                                    {label, order, match, date}, {QStringLiteral("ORDCDE"), QStringLiteral("MATCDE")},
                                    {order, match}, {column}, {date});
    QString text, number;
    // The event depends on the value read before the write above: 42 for a completion, 41 for a
    // planned date that replaces another, 40 for the first planned date.
    if (completion) {
        text = QStringLiteral("실측완료일등록");
        number = QStringLiteral("42");
    } else if (!stored.isEmpty()) {
        text = QStringLiteral("실측예정일변경");
        number = QStringLiteral("41");
    } else {
        text = QStringLiteral("실측예정일등록");
        number = QStringLiteral("40");
    }
    StatusHistory::Row row;
    row.OrdCde = order;
    row.MatCde = match;
    row.BaCode = label;
    row.JngCde = text;
    row.JngNum = number;
    row.JngDat = today;
    row.JngTim = now.mid(9, 4);
    row.SabUnn = Session.CompanyCode;
    row.RevMan = date;
    StatusHistory::Writer(fKDM->db).Append(row);
    Note(record, text);
    value = date;
    return true;
}

// The memo texts and the courier waybill: a refused update keeps the stored
// value in the cell and writes no note.
bool BoardEdits::MemoText(int record, const char *column, QVariant &value, const QString &remark)
{
    const QString text = value.toString().trimmed();
    const QString label = Cell(record, "BACODE");
    try {
        // Caught here and not in Validate, so the user sees the short not-saved message.
        fKDM->db->Exec(QStringLiteral("UPDATE L222 SET %1 = ? WHERE BACODE = ?").arg(QLatin1String(column)), {text, label});
    } catch (const std::exception &) {
        ShowMsgDialog(kNotSaved, mtError, mbOK, m_board, m_board->windowTitle());
        return false;
    }
    // DUNCDE comes with an empty remark and so leaves no note.
    if (!remark.isEmpty())
        Note(record, remark);
    value = text;
    return true;
}

bool BoardEdits::Option(int record, const char *column, QVariant &value)
{
    UpsertJobs(record, column, value.toString());
    const QString name = QString::fromLatin1(column);
    // The number is what follows the five letters GIOPT: GIOPT5 gives 5, GIOPT10 gives 10.
    Note(record, QStringLiteral("기타옵션%1등록").arg(name.mid(5)));
    return true;
}

} // namespace StatusBoard
