#include "core/framework/qdedit.h"

TqdEdit::TqdEdit(QWidget *parent) : TqdEditBase(parent) {}

TqdEdit::~TqdEdit() = default;

bool TqdEdit::Init(const TqdEditAttr *attr)
{
    if (!attr)
        return false;
    m_attr = std::make_unique<TqdEditAttr>(*attr);
    QWidget *area = nullptr;
    ApplyInit(TqdFieldBinding::Of(*m_attr), m_attr->ParentArea, m_attr->Label, m_attr->Visible, &area);
    if (area)
        m_attr->ParentArea = area;
    TakeColumnWidth(TqdFieldBinding::Of(*m_attr));
    return CheckAttr();
}

void TqdEdit::SetAttribute(const TqdEditAttr *attr)
{
    if (attr)
        Init(attr);
}

void TqdEdit::LoadValue(const QVariant &value)
{
    m_previous = value.toString();
    setText(m_previous);
}

void TqdEdit::ClearValue()
{
    m_previous.clear();
    setText(QString());
}

void TqdEdit::BeforeMark()
{
    static const QChar kFullWidthQuote(0xFF02);   // "＂"
    if (!text().contains(QLatin1Char('"')))
        return;
    const int cursor = cursorPosition();
    QString replaced = text();
    replaced.replace(QLatin1Char('"'), kFullWidthQuote);
    SetTextQuietly(replaced);
    setCursorPosition(cursor);
}
