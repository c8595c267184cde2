#include "core/framework/qdnumedit.h"

#include "core/dialogs/plainbox.h"
#include "platform/text/numberformat.h"

#include <QKeyEvent>

namespace {

const QString kNoText = QStringLiteral("[No Text]");
const QString kDefaultFormat = QStringLiteral("#,##0.####");
constexpr QChar kPoint = QLatin1Char('.');

struct Style {
    const char *format;
    int digits;
};
constexpr Style kStyles[] = {{"#,##0.####", 4}, {"#,##0.###", 3}, {"#,##0.##", 2}, {"#,##0.#", 1}, {"#,##0", 0},
                             {"#,##0.0000", 4}, {"#,##0.000", 3}, {"#,##0.00", 2}, {"#,##0.0", 1}, {"#,###", 0}};

QString withoutGrouping(const QString &text)
{
    QString out = text;
    out.remove(QLatin1Char(','));
    return out;
}

} // namespace

TqdNumEdit::TqdNumEdit(QWidget *parent) : TqdEditBase(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

TqdNumEdit::~TqdNumEdit() = default;

bool TqdNumEdit::Init(const TqdNumEditAttr *attr)
{
    if (!attr)
        return false;
    m_attr = std::make_unique<TqdNumEditAttr>(*attr);
    QWidget *area = nullptr;
    ApplyInit(TqdFieldBinding::Of(*m_attr), m_attr->ParentArea, m_attr->Label, m_attr->Visible, &area);
    if (area)
        m_attr->ParentArea = area;
    return CheckAttr();
}

void TqdNumEdit::SetAttribute(const TqdNumEditAttr *attr)
{
    if (attr)
        Init(attr);
}

double TqdNumEdit::ParseNumber(const QString &text, bool *ok)
{
    if (ok)
        *ok = true;
    QString cleaned;
    for (QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('-') || c == kPoint)
            cleaned += c;
        else if (c != QLatin1Char(',') && c != QLatin1Char(' '))
            return 0;
    }
    if (cleaned.isEmpty() || cleaned == QLatin1String("-") || cleaned == QString(kPoint))
        return 0;
    bool converted = false;
    const double v = cleaned.toDouble(&converted);
    if (ok)
        *ok = converted;
    return converted ? v : 0;
}

double TqdNumEdit::Value() const
{
    const double v = ParseNumber(text());
    return v < m_min ? m_min : v > m_max ? m_max : v;
}

void TqdNumEdit::ShowLimitMessage() const
{
    if (m_errorMessage != kNoText)
        ShowMessage(m_errorMessage);
}

void TqdNumEdit::SetValue(double value)
{
    if (value > m_max) {
        value = m_max;
        ShowLimitMessage();
    }
    if (value < m_min) {
        value = m_min;
        ShowLimitMessage();
    }
    if (m_format.isEmpty()) {
        m_format = kDefaultFormat;
        m_digits = 4;
    }
    setText(FormatFloat(m_format, value));
}

void TqdNumEdit::SetDigits(int digits)
{
    digits = std::clamp(digits, 0, 18);
    if (digits == m_digits)
        return;
    m_digits = digits;
    Reformat();
}

void TqdNumEdit::SetDigFormatStyle(int style)
{
    if (style == m_style)
        return;
    m_style = style;
    const bool known = style >= 0 && style < int(std::size(kStyles));
    const double v = Value();
    m_format = known ? QString::fromLatin1(kStyles[style].format) : QString();
    // An unknown style shows the general number form.
    setText(m_format.isEmpty() ? QString::number(v, 'g', 15) : FormatFloat(m_format, v));
    m_digits = known ? kStyles[style].digits : 0;
}

void TqdNumEdit::SetMin(double value)
{
    if (value == m_min)
        return;
    if (value > m_max) {
        ShowMessage(QStringLiteral("Min-Value has to be less than or equal to Max-Value !"));
        value = m_max;
    }
    m_min = value;
    Reformat();
}

void TqdNumEdit::SetMax(double value)
{
    if (value == m_max)
        return;
    if (value < m_min) {
        ShowMessage(QStringLiteral("Max-Value has to be greater than or equal to Min-Value !"));
        value = m_min;
    }
    m_max = value;
    Reformat();
}

void TqdNumEdit::LoadValue(const QVariant &value)
{
    m_previous = value.toDouble();
    SetValue(m_previous);
}

void TqdNumEdit::ClearValue()
{
    m_previous = 0;
    SetValue(0);
}

bool TqdNumEdit::ValueEqualsPrevious() const
{
    return Value() == m_previous || withoutGrouping(text()) == m_entryText;
}

void TqdNumEdit::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();   // the base form moves the focus
        return;
    }
    if (typed.size() != 1 || typed[0] < QLatin1Char(' ') || (event->modifiers() & Qt::ControlModifier)) {
        TqdEditBase::keyPressEvent(event);
        return;
    }
    const QChar ch = typed[0];
    if (!ch.isDigit() && ch != QLatin1Char('-') && ch != kPoint) {
        event->accept();
        return;
    }
    const QString current = text();
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selLength = hasSelectedText() ? int(selectedText().size()) : 0;
    const QString rest = QString(current).remove(selStart, selLength);
    const bool refused = (ch == kPoint && (rest.contains(kPoint) || m_digits == 0))
                         || (ch == QLatin1Char('-') && (rest.contains(QLatin1Char('-')) || m_min >= 0));
    if (refused) {
        event->accept();
        return;
    }
    const QString next = QString(rest).insert(selStart, ch);
    const qsizetype point = next.indexOf(kPoint);
    if ((point >= 0 && next.size() - point - 1 > m_digits) || (ch == QLatin1Char('-') && next.indexOf(ch) != 0)) {
        event->accept();
        return;
    }
    if (next == QLatin1String("-")) {
        setText(QStringLiteral("-0"));
        setSelection(1, 1);
        event->accept();
        return;
    }
    if (next == QString(kPoint)) {
        setText(QStringLiteral("0") + kPoint + QStringLiteral("0"));
        setSelection(2, 1);
        event->accept();
        return;
    }
    const double v = ParseNumber(next);
    if (v < m_min || v > m_max) {
        ShowLimitMessage();
        setText(FormatFloat(m_format.isEmpty() ? kDefaultFormat : m_format, v < m_min ? m_min : m_max));
        selectAll();
        event->accept();
        return;
    }
    TqdEditBase::keyPressEvent(event);
}

void TqdNumEdit::focusInEvent(QFocusEvent *event)
{
    m_entryText = withoutGrouping(text());
    Reformat();
    selectAll();
    TqdEditBase::focusInEvent(event);
}

void TqdNumEdit::focusOutEvent(QFocusEvent *event)
{
    Reformat();
    TqdEditBase::focusOutEvent(event);
}
