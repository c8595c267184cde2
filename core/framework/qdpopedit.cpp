/*
 * Ties a code edit to its lookup: a copied attribute record says what to check, and two installed
 * hooks do the database work. The button runs the popup hook and then the base class's click
 * handling, while leaving the field runs CheckCode from focusOutEvent. Both hooks get the
 * connection of the edit area that holds the edit. The flags m_checking and m_inOwnLookup keep
 * focus changes caused by these steps from starting another check.
 */
#include "core/framework/qdpopedit.h"

#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/qdedit.h"
#include "platform/net/request.h"

#include <QApplication>
#include <QTimer>

TqdPopEdit::TqdPopEdit(QWidget *parent) : TqdCustomMaskEdit(parent) {}

TqdPopEdit::~TqdPopEdit() = default;

TqdLookupHooks &TqdPopEdit::LookupHooks()
{
    // One hook set serves all edits and is built on first use, so it can be filled before an edit
    // exists.
    static TqdLookupHooks hooks;
    return hooks;
}

bool TqdPopEdit::Init(const TqdPopEditAttr *attr)
{
    if (!attr)
        return false;
    // A second Init destroys the earlier copy, so a pointer taken from GetAttribute() before it is
    // no longer valid.
    m_attr = std::make_unique<TqdPopEditAttr>(*attr);
    // A lookup edit is always enabled and always written by its area.
    m_attr->SaveKind = 0;
    QWidget *area = nullptr;
    ApplyInit(TqdFieldBinding::Of(*m_attr), m_attr->ParentArea, m_attr->Label, m_attr->Visible, &area);
    if (area)
        m_attr->ParentArea = area;
    TakeColumnWidth(TqdFieldBinding::Of(*m_attr));
    return CheckAttr();
}

// Needs a record, since m_attr is read untested. Only the first fault is shown: Length 0 together
// with an empty Query reports the Length.
bool TqdPopEdit::CheckAttr()
{
    QString fault;
    if (m_attr->DataType == dttDate)
        fault = QStringLiteral("데이터 타입에러-TqdPopEdit에서는 dttDate는 유효하지 않음");
    else if (!(m_attr->Length > 0))
        fault = QStringLiteral("Length는 최소 0보다 커야합니다.");
    else if (m_attr->PopupType == 2)
        fault = QStringLiteral("PopupType에러");
    else if (m_attr->PopupType != 0 && m_attr->Query.isEmpty())
        fault = QStringLiteral("Query문장 에러");
    if (fault.isEmpty())
        return true;
    ShowMsgDialog(fault, mtWarning, mbOK, window(), QStringLiteral("개발자Error"));
    return false;
}

void TqdPopEdit::SetAttribute(const TqdPopEditAttr *attr)
{
    if (attr)
        Init(attr);
}

QString TqdPopEdit::PopupTableCode() const
{
    if (!m_attr)
        return {};
    if (m_attr->TableCode == QLatin1String("J104"))
        return m_attr->TableCode + QLatin1Char('-') + m_attr->CodeKind;
    return m_attr->TableCode;
}

// Null when the parent is no edit area; the installed hooks then fall back to the main connection.
Net::TRequest *TqdPopEdit::AreaConnection() const
{
    TqdEditArea *area = AreaClassOf(ParentArea()) == TqdAreaClass::None ? nullptr : AsEditArea(ParentArea());
    return area ? area->EditDataSource() : nullptr;
}

void TqdPopEdit::ButtonClick()
{
    if (!hasFocus())
        setFocus();
    // The meta-object must be that of TqdEdit itself: a name edit of a subclass with its own
    // Q_OBJECT opens no popup here.
    if (m_attr && m_attr->PopupType == 1 && !m_attr->Query.isEmpty() && m_attr->NameEdit
        && m_attr->NameEdit->metaObject() == &TqdEdit::staticMetaObject && LookupHooks().EditPopup) {
        // The focus goes to the edit's own lookup and comes back: that is no
        // leaving, and the typed code is not checked (nor wiped) meanwhile.
        const bool was = m_inOwnLookup;
        m_inOwnLookup = true;
        try {
            LookupHooks().EditPopup(AreaConnection(), m_attr->Query, this, PopupTableCode(), m_attr->NameEdit);
        } catch (...) {
            // Without this reset a throwing popup would leave the flag set, and later exits from
            // the field would go unchecked.
            m_inOwnLookup = was;
            throw;
        }
        m_inOwnLookup = was;
    }
    TqdCustomMaskEdit::ButtonClick();
}

bool TqdPopEdit::CheckCode()
{
    if (!m_attr || !m_attr->Validate || text().isEmpty())
        return true;
    if (!LookupHooks().CheckPopEditCode)
        return true;
    if (LookupHooks().CheckPopEditCode(AreaConnection(), m_attr->Query, this, m_attr->NameEdit))
        return true;
    setFocus();
    return false;
}

// The window still names this edit as its focus widget while another window is active, when
// hasFocus() would be false.
bool TqdPopEdit::UserIsAt() const { return window()->focusWidget() == this; }

TqdEditBase::MarkRule TqdPopEdit::MarkRuleFor(TqdAreaClass area) const
{
    return area == TqdAreaClass::GroupBox ? MarkRule::MarkIfSet : MarkRule::SetAndMark;
}

void TqdPopEdit::LoadValue(const QVariant &value)
{
    // Stored before setText, so a slot run by the text change already compares against the new
    // value.
    m_previous = value.toString();
    setText(m_previous);
}

void TqdPopEdit::ClearValue()
{
    m_previous.clear();
    setText(QString());
}

void TqdPopEdit::focusOutEvent(QFocusEvent *event)
{
    if (m_attr && !m_checking && !m_inOwnLookup) {
        // Blanks count as empty here: the name is cleared without a database call.
        if (text().trimmed().isEmpty()) {
            if (m_attr->NameEdit)
                m_attr->NameEdit->setText(QString());
        } else if (!m_attr->Query.isEmpty()) {
            m_checking = true;
            bool ok = false;
            try {
                ok = CheckCode();
            } catch (const std::exception &e) {
                // A lookup that cannot run ends in the program's error box;
                // the focus stays as for a code not found.
                MessageBox(window(), QString::fromUtf8(e.what()), QApplication::applicationDisplayName(),
                           MB_OK | MB_ICONERROR);
            }
            // Reset only after the catch block, so the focus changes of the error box are covered
            // as well.
            m_checking = false;
            if (!ok) {
                // The focus stays in the edit.
                QTimer::singleShot(0, this, [this] { setFocus(); });
                QLineEdit::focusOutEvent(event);
                return;
            }
        }
    }
    TqdCustomMaskEdit::focusOutEvent(event);
}
