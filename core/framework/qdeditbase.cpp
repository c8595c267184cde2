#include "core/framework/qdeditbase.h"

#include "core/data/columnwidths.h"
#include "core/framework/attr.h"
#include "core/framework/editenv.h"
#include "core/framework/qdeditarea.h"
#include "core/framework/qdlabel.h"
#include "core/util/general.h"

#include <QFocusEvent>
#include <cmath>

TqdBoundEdit *AsBoundEdit(QObject *object) { return dynamic_cast<TqdBoundEdit *>(object); }

TqdEditBase::TqdEditBase(QWidget *parent) : QLineEdit(parent)
{
    setFont(QFont(QStringLiteral("돋움체"), 9));
    resize(width(), 21);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_quiet)
            HandleChange();
    });
}

void TqdEditBase::ApplyInit(const TqdFieldBinding &binding, QWidget *recordArea, TqdLabel *label, bool visible,
                            QWidget **copyArea)
{
    m_binding = binding;
    m_hasAttr = true;
    setEnabled(binding.SaveKind != 1);
    if (recordArea)
        m_parentArea = recordArea;
    if (QWidget *area = AreaOfDirectParent(parentWidget())) {
        m_parentArea = area;
        *copyArea = area;
    }
    if (label && !binding.Caption.isEmpty())
        PlaceCaptionLabel(label, binding.Caption, this);
    if (accessibleName().isEmpty())
        setAccessibleName(binding.Caption.trimmed().isEmpty() ? objectName() : binding.Caption.trimmed());
    setVisible(visible);
}

void TqdEditBase::TakeColumnWidth(const TqdFieldBinding &binding)
{
    constexpr int kNoLimit = 32767; // QLineEdit's own maximum
    if (maxLength() != kNoLimit || binding.SaveKind != 0 || binding.DataType != dttText)
        return;
    const TqdEditArea *area = AsEditArea(m_parentArea);
    if (const int width = area ? ColumnWidth(area->EditAreaTable(), binding.FieldName) : 0; width > 0)
        setMaxLength(width);
}

void PlaceCaptionLabel(TqdLabel *label, const QString &caption, const QWidget *edit)
{
    label->setText(caption.trimmed());
    const double half = (edit->height() - label->height()) / 2.0;
    const int top = edit->y() + int(std::nearbyint(half));   // the default rounding is half to even
    label->setGeometry(edit->x() - 10 - label->width(), top, label->width(), edit->height());
    label->lower();
}

bool TqdEditBase::CountsChange() const { return m_hasAttr && (m_userPick || (m_entered && UserIsAt())); }

void TqdEditBase::SetTextAsUser(const QString &text)
{
    const bool was = m_userPick;
    m_userPick = true;
    setText(text);
    m_userPick = was;
}

TqdEditBase::MarkRule TqdEditBase::MarkRuleFor(TqdAreaClass) const { return MarkRule::SetAndMark; }

void TqdEditBase::HandleChange()
{
    if (!m_hasAttr) {
        if (FiresUnboundChange())
            emit OnChange();
        return;
    }
    if (!CountsChange())
        return;
    if (ValueEqualsPrevious() || !m_binding.TrackChange) {
        emit OnChange();
        return;
    }
    if (m_binding.KeyKind != 0) {
        BeforeMark();
        m_dirtyFlag = true;
        MarkParentArea();
        emit OnChange();
        return;
    }
    TqdEditArea *panel = AreaClassOf(m_parentArea) == TqdAreaClass::Panel ? AsEditArea(m_parentArea) : nullptr;
    if (panel)
        panel->KeyEdited(this);
    if (!panel || FiresKeyChangeInPanel())
        emit OnChange();
}

void TqdEditBase::MarkParentArea()
{
    const TqdAreaClass cls = AreaClassOf(m_parentArea);
    TqdEditArea *area = cls == TqdAreaClass::None ? nullptr : AsEditArea(m_parentArea);
    if (!area || area->Clearing())
        return;
    if (MarkRuleFor(cls) == MarkRule::SetAndMark)
        m_changeParentDirty = true;
    else if (!m_changeParentDirty)
        return;
    area->SetDirty(true);
    if (area->GetStateMode() == smBrowse)
        area->SetStateMode(smEdit);
}

void TqdEditBase::SetTextQuietly(const QString &text)
{
    const bool was = m_quiet;
    m_quiet = true;
    setText(text);
    m_quiet = was;
}

void TqdEditBase::SetBackground(TColor colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, BgrToColor(colour));
    setPalette(p);
}

void TqdEditBase::EnterColours()
{
    if (AppEnv)
        SetBackground(AppEnv->EditEnv.FocusColor);
    ShowStatusMsg(statusTip(), 0);
}

void TqdEditBase::LeaveColours()
{
    bool valid = true;
    if (m_checkValidation && Validation)
        Validation(valid);
    SetBackground(valid ? GetEditNormalColor() : GetEditInvalidColor());
}

void TqdEditBase::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    EnterColours();
    m_entered = true;
}

void TqdEditBase::focusOutEvent(QFocusEvent *event)
{
    LeaveColours();
    QLineEdit::focusOutEvent(event);
}
