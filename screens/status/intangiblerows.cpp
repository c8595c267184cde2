/*
 * Turns fetched order lines into grid records. RowFill pairs result and grid columns by name once,
 * then fill writes one record at a time: it gathers the progress fields, lets Progress choose the
 * status text, and uses that text to decide whether the personal fields are masked. The status
 * texts are therefore also compared as values, and IsClosedProgress must use the same wording as
 * Progress.
 */
#include "screens/status/intangiblerows.h"

#include "core/data/kdm.h"
#include "core/util/general.h"
#include "platform/grid/model.h"
#include "platform/net/dataset.h"

namespace IntangibleBoard {

namespace {

// Removes every occurrence of each listed character, then trims, so a date holding only separators
// and blanks comes out empty.
QString Without(QString text, const char *characters)
{
    for (const char *c = characters; *c; ++c)
        text.remove(QLatin1Char(*c));
    return text.trimmed();
}

// Empty text answers false, which makes PhoneCell give an empty cell for it.
bool AllDigits(const QString &text)
{
    for (QChar ch : text)
        if (!ch.isDigit())
            return false;
    return !text.isEmpty();
}

// Receiver phones: without dashes, formatted when all digits, else empty.
QString PhoneCell(const QString &fetched)
{
    const QString digits = Without(fetched, "-");
    return AllDigits(digits) ? FormatPhoneNo(digits) : QString();
}

// "YYYYMMDD" shown with the separator; empty stays empty.
QString DateCell(const QString &date, QChar separator)
{
    if (date.isEmpty())
        return {};
    return date.left(4) + separator + date.mid(4, 2) + separator + date.mid(6, 2);
}

} // namespace

// The first matching rule wins, so the order matters: delivery outranks cancellation, cancellation
// outranks overdue, and overdue outranks the ordinary states.
QString Progress(const ProgressFields &f, const QString &today)
{
    if (!Without(f.delivered, "\\/-:").isEmpty())
        return QStringLiteral("여행완료");
    if (f.cancelled == u"Y")
        return f.mallCancelled.isEmpty() ? QStringLiteral("취소대기") : QStringLiteral("취소확정");
    const QString &p = f.progress;
    // More than 7 days: with progress "1", 8 days after entry is overdue and 7 is not.
    if (f.daysSinceEntry > 7 && (p == u"-1" || p == u"1"))
        return QStringLiteral("장기미처리");
    // The dates are compared as text, which orders them correctly when both are YYYYMMDD:
    // "20240306" is past "20240305". The scheduled day itself is not overdue yet.
    if ((p == u"0" || p == u"1") && !f.scheduled.isEmpty() && today > f.scheduled)
        return QStringLiteral("장기미처리");
    // Any value but "-1" ends here, an empty one included; the push mark and the amount matter
    // only for "-1".
    if (p != u"-1")
        return QStringLiteral("여행확정");
    if (f.pushed == u"Y")
        return QStringLiteral("진행중");
    // The amount is cut to a whole number first, so 0.5 counts as zero.
    return qint64(f.amount) != 0 ? QStringLiteral("주문접수") : QStringLiteral("미입금주문");
}

bool IsClosedProgress(const QString &progress)
{
    return progress == u"여행완료" || progress == u"취소확정";
}

// Keeps references to the model and the result set, so both must outlive this object. A column
// missing on either side is left out of the copied pairs.
RowFill::RowFill(Grid::Model *model, const Net::DataSet &rows, const QString &today)
    : m_model(model), m_rows(rows), m_today(today)
{
    for (const char *name : {"ADDDAT", "BACODE", "ADMEMO", "PRDCDE", "ITMLST", "PANNME", "DEVNME", "ORDCDE", "MATCDE",
                             "ENTNME", "KORNME", "PANCDE", "DEVCDE", "SONBAL"})
        if (src(name) >= 0 && dst(name) >= 0)
            m_plain.emplace_back(src(name), dst(name));
}

int RowFill::src(const char *name) const { return m_rows.columnIndex(QString::fromLatin1(name)); }
int RowFill::dst(const char *name) const { return m_model->ColIndexByName(QString::fromLatin1(name)); }

QString RowFill::text(int row, int column) const { return column < 0 ? QString() : m_rows.text(row, column); }

void RowFill::fill(int record, int row, int number) const
{
    Grid::Model *m = m_model;
    const auto in = [&](const char *name) { return text(row, src(name)); };
    m->setValue(record, dst("HPYCAL"), in("HPYCAL") == u"Y");
    m->setValue(record, dst("CHKBOX"), false);
    m->setValue(record, dst("COLCNT"), number);

    ProgressFields f;
    f.delivered = in("BAEDAT");
    f.cancelled = in("ORDCNL");
    f.mallCancelled = in("ORCDA2");
    f.progress = in("STATRD");
    f.scheduled = in("YEADAT");
    f.pushed = in("SONBAL");
    // Text that is no integer gives 0 days, which never counts as overdue.
    f.daysSinceEntry = in("MIICNT").toInt();
    f.amount = in("ORDAMT").toDouble();
    const QString status = Progress(f, m_today);
    m->setText(record, dst("STATUS"), status);
    bool known = false;
    const int code = f.progress.toInt(&known);
    // Only 0, 1 and 2 pass through; "-1", "5" and empty text all give -1.
    m->setValue(record, dst("STATJN"), known && code >= 0 && code <= 2 ? code : -1);

    for (const auto &[from, to] : m_plain)
        m->setText(record, to, text(row, from));

    // A cancellation still waiting for the mall is not closed, so its people stay readable. Phones
    // are formatted before masking, so the count applies to the text as shown.
    const bool closed = IsClosedProgress(status);
    const auto shown = [closed](const QString &value, int count) {
        return closed ? TfKDM::MaskTail(value, count) : value;
    };
    m->setText(record, dst("OWNTEL"), shown(PhoneCell(in("OWNTEL")), 4));
    m->setText(record, dst("MODTEL"), shown(PhoneCell(in("MODTEL")), 4));
    m->setText(record, dst("MEMNME"), shown(in("MEMNME"), 1));
    m->setText(record, dst("JUUNME"), shown(in("JUUNME"), 1));
    m->setText(record, dst("OWNADD"), shown(in("OWNADD"), 10));

    // One column shows the closing date of either kind: the agency's cancellation, else the
    // mall's, else the delivery. "20240305" becomes "2024/03/05".
    QString closedOn = in("ORCDAT");
    if (closedOn.isEmpty())
        closedOn = in("ORCDA2");
    if (closedOn.isEmpty())
        closedOn = in("BAEDAT");
    m->setText(record, dst("BAODAT"), DateCell(Without(closedOn, "\\/"), QLatin1Char('/')));
    m->setText(record, dst("YEADAT"), DateCell(Without(in("YEADAT"), "\\-"), QLatin1Char('-')));
    m->setText(record, dst("JUUHAK"), DateCell(Without(in("JUUHAK"), "\\-"), QLatin1Char('-')));
    m->setValue(record, dst("ORDQTY"), in("ORDQTY").toLongLong());
    m->setValue(record, dst("ORDAMT"), f.amount);
}

} // namespace IntangibleBoard
