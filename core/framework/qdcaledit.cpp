#include "core/framework/qdcaledit.h"

#include "core/framework/popcalendar.h"

namespace {
// Four digits, dash, two digits, dash, two digits; blanks shown as "_".
const QString kDateMask = QStringLiteral("0000-00-00;_");
} // namespace

TqdCalEdit::TqdCalEdit(QWidget *parent) : TqdCustomMaskEdit(parent)
{
    setInputMask(kDateMask);
}

TqdCalEdit::~TqdCalEdit() = default;

bool TqdCalEdit::Init(const TqdCalEditAttr *attr)
{
    if (!attr)
        return false;
    m_attr = std::make_unique<TqdCalEditAttr>(*attr);
    QWidget *area = nullptr;
    ApplyInit(TqdFieldBinding::Of(*m_attr), m_attr->ParentArea, m_attr->Label, m_attr->Visible, &area);
    if (area)
        m_attr->ParentArea = area;
    return CheckAttr();
}

void TqdCalEdit::SetAttribute(const TqdCalEditAttr *attr)
{
    if (attr)
        Init(attr);
}

QString TqdCalEdit::Text() const
{
    QString digits;
    for (QChar c : text())
        if (c != QLatin1Char('-') && c != QLatin1Char(' ') && c != QLatin1Char('_'))
            digits += c;
    return digits;
}

void TqdCalEdit::SetText(const QString &yyyymmdd)
{
    // The mask places the characters around its literals.
    setText(yyyymmdd);
}

void TqdCalEdit::LoadValue(const QVariant &value)
{
    m_previous = value.toString().remove(QLatin1Char('-'));
    SetText(m_previous);
}

void TqdCalEdit::ClearValue()
{
    m_previous.clear();
    SetText(QString());
}

TqdEditBase::MarkRule TqdCalEdit::MarkRuleFor(TqdAreaClass area) const
{
    return area == TqdAreaClass::Panel ? MarkRule::SetAndMark : MarkRule::MarkIfSet;
}

void TqdCalEdit::ButtonClick()
{
    if (!hasFocus())
        setFocus();
    const QString shown = Text().isEmpty() ? QString() : text();
    if (const auto picked = TfPopCalendar::PickForEdit(this, shown))
        SetTextAsUser(*picked);
}
