/*
 * Decides how sheet text is compared, corrected and checked. CorrectRow repairs the cells of one
 * row in place, then CheckRow reads the repaired row and returns its error text. The checks count
 * on that order, since a phone with blanks or a dashed date fails uncorrected. Both tell an
 * unmapped column, absent from the row, from a mapped cell that is empty. The heading and
 * order-kind rules stand apart from this pair and serve the sheet reading and the label building.
 */
#include "screens/intake/uploadrules.h"

#include "platform/text/codepage.h"

#include <QDate>
#include <QRegularExpression>

#include <functional>

namespace Upload {

// Both sides of a comparison pass through here, so headings that differ just in quotes, in line
// breaks or after the 20th character count as equal.
QString CleanHeading(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('?'), QLatin1Char(' '));
    s.remove(QLatin1Char('\''));
    s.remove(QLatin1Char('"'));
    s.remove(QLatin1Char('\r'));
    s.remove(QLatin1Char('\n'));
    s.replace(QStringLiteral("샾"), QStringLiteral("샵"));
    if (s.isEmpty())
        s = QStringLiteral("공란");
    return s.left(20);
}

// The blank test comes before the cleaning, because CleanHeading would turn an empty cell into
// "공란", which then differs from a named sample.
bool HeadingFits(const QString &sheetCell, const QString &sampleName)
{
    if (sheetCell.trimmed().isEmpty())
        return true;
    return CleanHeading(sheetCell) == CleanHeading(sampleName);
}

// "?" closes up here, while CleanText leaves a blank: "A?B" becomes "AB".
QString FillText(const QString &cell)
{
    QString s = cell.trimmed();
    s.remove(QLatin1Char('?'));
    return s;
}

QString OrderNumberTime(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})\\s*(오전|오후)\\s*(\\d{1,2}):(\\d{2}):(\\d{2})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return text;
    int hour = m.captured(3).toInt();
    const bool pm = m.captured(2) == QStringLiteral("오후");
    // Twelve o'clock: 12 PM is noon and stays 12, 12 AM is midnight (00).
    if (pm && hour >= 1 && hour <= 11)
        hour += 12;
    else if (!pm && hour == 12)
        hour = 0;
    // The hour is padded to two digits, so "오전 9:05:00" becomes "09:05:00" and "오후 3:07:09"
    // becomes "15:07:09".
    return QStringLiteral("%1 %2:%3:%4")
        .arg(m.captured(1))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(m.captured(4), m.captured(5));
}

namespace {

// Removes the first part enclosed by `open`/`close`; false when there is none.
bool removeFirstPart(QString &s, QChar open, QChar close)
{
    const int from = int(s.indexOf(open));
    if (from < 0)
        return false;
    // The closing mark is searched behind the opening one, and both must exist, so a lone "("
    // leaves the text untouched.
    const int to = int(s.indexOf(close, from + 1));
    if (to < 0)
        return false;
    s.remove(from, to - from + 1);
    return true;
}

QString setValue(RowValues &row, const QString &column, const std::function<QString(const QString &)> &fix)
{
    // An unmapped column must stay absent: inserting an empty value would make has() true, and
    // CheckRow would report an empty cell instead of a missing column.
    if (!row.has(column))
        return {};
    QString v = fix(row.values.value(column));
    row.values.insert(column, v);
    return v;
}

} // namespace

QString CorrectAddress(const QString &text)
{
    QString s = text;
    if (!removeFirstPart(s, QLatin1Char('('), QLatin1Char(')')))
        removeFirstPart(s, QLatin1Char('['), QLatin1Char(']'));
    return s.trimmed();
}

// Without dropping the part in parentheses its digits would join the count: "3(5)" gives "3", not
// "35".
QString CorrectQuantity(const QString &text)
{
    QString s = text;
    removeFirstPart(s, QLatin1Char('('), QLatin1Char(')'));
    return DigitsOnly(s);
}

// Compares with ASCII 0 to 9, so full-width digits are dropped. The checks also use it as a test:
// a text equal to its own DigitsOnly holds nothing but digits.
QString DigitsOnly(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += c;
    return out;
}

QString AmountText(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'))
            out += c;
    return out;
}

QString CorrectOrderNumber(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char('\''));
    s.remove(QLatin1Char('"'));
    return s;
}

// The cut to 8 runs after "-" and "/" are gone, so a time behind a full date falls away. Dots are
// read as marking a two-digit year: "99.12.31" becomes "991231" and then "20991231".
QString CorrectDate(const QString &text)
{
    QString s = text;
    s.remove(QLatin1Char('-'));
    s.remove(QLatin1Char('/'));
    s = s.left(8);
    if (s.contains(QLatin1Char('.'))) {
        s.remove(QLatin1Char('.'));
        s.prepend(QStringLiteral("20"));
    }
    return s;
}

// Three or four remaining characters are read as month and day: "12-31" gives "1231" and "305"
// gives "0305", each placed behind the year. Other lengths are left for IsValidDate to judge.
QString CorrectRegistrationDate(const QString &text, int serverYear)
{
    QString s = CorrectDate(text);
    if (s.size() == 3 || s.size() == 4)
        s = QString::number(serverYear) + s.rightJustified(4, QLatin1Char('0'));
    return s;
}

// Replaces one character by one, so the length stays that of the cell: "010 1234 5678" becomes
// "010-1234-5678".
QString CorrectPhone(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            c = QLatin1Char('-');
    return out;
}

// The minimum of 8 counts dashes too; a text of dashes alone fails because no digit is left.
bool IsValidPhone(const QString &corrected)
{
    if (corrected.size() < 8)
        return false;
    QString digits = corrected;
    digits.remove(QLatin1Char('-'));
    return !digits.isEmpty() && DigitsOnly(digits) == digits;
}

QString PhoneDigits(const QString &text) { return DigitsOnly(text); }

// Shape first, then the calendar: "20990230" has eight digits but is no real day.
bool IsValidDate(const QString &corrected)
{
    return corrected.size() == 8 && DigitsOnly(corrected) == corrected &&
           QDate::fromString(corrected, QStringLiteral("yyyyMMdd")).isValid();
}

QString OrderKind(const QString &cell)
{
    const QString k = cell.trimmed();
    return k == QLatin1String("2") || k == QLatin1String("3") ? k : QStringLiteral("1");
}

void CorrectRow(RowValues &row, int serverYear)
{
    setValue(row, QStringLiteral("OWNAD1"), CorrectAddress);
    setValue(row, QStringLiteral("ORDQTY"), CorrectQuantity);
    setValue(row, QStringLiteral("ORDAMT"), DigitsOnly);
    setValue(row, QStringLiteral("ORDCDE"), CorrectOrderNumber);
    // An empty payment cell reads as a credit payment ("신용"), which the
    // creation's payment rule turns into its code.
    if (row.has(QStringLiteral("WIPGBN")) && row.value(QStringLiteral("WIPGBN")).isEmpty())
        row.values.insert(QStringLiteral("WIPGBN"), QStringLiteral("신용"));
    if (row.has(QStringLiteral("BOXQTY")) && row.value(QStringLiteral("BOXQTY")).isEmpty())
        row.values.insert(QStringLiteral("BOXQTY"), QStringLiteral("1"));
    // These amounts may be negative, so the minus is kept, which ORDAMT above does not allow.
    for (const char *c : {"SUNAMT", "CHKAMT", "PRDAMT", "GIIAMT"})
        setValue(row, QString::fromLatin1(c), AmountText);
    for (const char *c : {"IPPDAT", "BAEDAT", "YEADAT"})
        setValue(row, QString::fromLatin1(c), CorrectDate);
    setValue(row, QStringLiteral("REGDAT"),
             [serverYear](const QString &v) { return CorrectRegistrationDate(v, serverYear); });

    const QString tel = setValue(row, QStringLiteral("OWNTEL"), CorrectPhone);
    const QString mod = setValue(row, QStringLiteral("MODTEL"), CorrectPhone);
    const bool hasTel = row.has(QStringLiteral("OWNTEL")), hasMod = row.has(QStringLiteral("MODTEL"));
    // Works on the corrected phones and copies rather than swaps: an unusable phone takes the
    // mobile, otherwise an unusable mobile takes the phone. With both unusable, OWNTEL still fails
    // in CheckRow. If either column is unmapped, nothing is copied.
    if (hasTel && hasMod) {
        if (!IsValidPhone(tel))
            row.values.insert(QStringLiteral("OWNTEL"), mod);
        else if (!IsValidPhone(mod))
            row.values.insert(QStringLiteral("MODTEL"), tel);
    }
}

namespace {

// The first failed check writes its first form, every later one appends its
// later form.
class ErrorText {
public:
    void add(const char *first, const char *later)
    {
        // An empty text_ selects the first form, so the order of the checks in CheckRow shapes the
        // message.
        text_ += QString::fromUtf8(text_.isEmpty() ? first : later);
    }
    QString text() const { return text_; }

private:
    QString text_;
};

} // namespace

// A failed check does not end the run, so the text gathers every failure of the row.
QString CheckRow(const RowValues &row, const QSet<QString> &malls)
{
    ErrorText e;
    auto v = [&row](const char *c) { return row.value(QString::fromLatin1(c)); };
    auto has = [&row](const char *c) { return row.has(QString::fromLatin1(c)); };

    if (!has("OWNAD1"))
        e.add("수화인주소1 항목이 누락 되었습니다.", ", 수화인주소1 항목이 누락 되었습니다.");
    else if (v("OWNAD1").isEmpty())
        e.add("수화인주소 에러", ", 수화인주소 에러");
    if (!has("MEMNME"))
        e.add("수화인명 항목이 누락 되었습니다.", ", 수화인명 항목이 누락 되었습니다.");
    else if (v("MEMNME").isEmpty())
        e.add("수화인명 에러", ", 수화인 에러");
    // Empty numbers and dates pass: the creation gives them their defaults.
    if (!v("ORDQTY").isEmpty() && DigitsOnly(v("ORDQTY")) != v("ORDQTY"))
        e.add(", 픔목 수량이 숫자 형식이 아닙니다.", ", 픔목 수량이 숫자 형식이 아닙니다.");
    if (!v("ORDAMT").isEmpty() && DigitsOnly(v("ORDAMT")) != v("ORDAMT"))
        e.add(", 금액이 숫자 형식이 아닙니다.", ", 금액이 숫자 형식이 아닙니다.");
    for (const char *c : {"IPPDAT", "REGDAT", "BAEDAT"})
        if (!v(c).isEmpty() && !IsValidDate(v(c)))
            e.add(", 날짜 형식이 아닙니다.", ",날짜 형식이 아닙니다.");
    if (!v("YEADAT").isEmpty() && !IsValidDate(v("YEADAT")))
        e.add(", 예정일이 날짜 형식이 아닙니다.", ",예정일이날짜 형식이 아닙니다.");
    if (!v("BAEGBN").isEmpty() && v("BAEGBN") != QStringLiteral("1"))
        e.add(", 배송방법 형식이 아닙니다.", ",배송방법 형식이 아닙니다.");
    if (!v("SHPCDE").isEmpty() && !malls.contains(v("SHPCDE")))
        e.add("쇼핑몰 코드가 맞지 않습니다.", ",쇼핑몰 코드가 맞지 않습니다.");
    // BuildLabels cuts ORDNME to the same 50 bytes; a longer name is reported here rather than
    // shortened there.
    if (CodePage::byteLength(v("ORDNME")) > 50)
        e.add("쇼핑몰 길이오류", ",쇼핑몰 길이오류");
    if (!has("OWNTEL"))
        e.add("수화인전화번호 항목이 누락 되었습니다.", ", 수화인전화번호 항목이 누락 되었습니다.");
    else if (!IsValidPhone(v("OWNTEL")))
        e.add("수화인전화번호 에러", ", 수화인전화번호 에러");
    if (has("ORDCDE") && v("ORDCDE").isEmpty())
        e.add("주문번호 필수입력에러", ", 주문번호 필수입력에러");
    // JANGNM can stand in for the order number column, because BuildLabels then uses the first
    // label number.
    if (!has("ORDCDE") && !has("JANGNM"))
        e.add("주문번호 항목이 누락 되었습니다.", ", 주문번호 항목이 누락 되었습니다.");
    return e.text();
}

} // namespace Upload
