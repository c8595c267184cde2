#pragma once
// The behaviour the four entry edits share: the column binding and previous
// value, change handling that tracks only what the user does in the edit
// while it has the focus (dirty marking, browse to edit, key changes handed
// to the area), the focus and validity colours, the hint in the status bar
// and the caption label placed left of the edit.
#include "core/framework/qdboundedit.h"
#include "core/framework/qdeditarea.h"
#include "core/util/colors.h"

#include <QLineEdit>
#include <QPointer>
#include <functional>

class TqdLabel;

using TValidEvent = std::function<void(bool &valid)>;

class TqdEditBase : public QLineEdit, public TqdBoundEdit {
    Q_OBJECT
public:
    explicit TqdEditBase(QWidget *parent = nullptr);

    QWidget *EditWidget() override { return this; }
    bool HasAttribute() const override { return m_hasAttr; }
    const TqdFieldBinding &Binding() const override { return m_binding; }

    bool Dirty() const { return m_dirtyFlag; }
    void SetDirty(bool dirty) { m_dirtyFlag = dirty; }
    bool ChangeParentDirty() const { return m_changeParentDirty; }
    void SetChangeParentDirty(bool on) { m_changeParentDirty = on; }
    // The data area the edit belongs to (see Init).
    QWidget *ParentArea() const { return m_parentArea; }
    void SetParentArea(QWidget *area) { m_parentArea = area; }
    // Kept for the screens; Enter moves through the base form.
    bool EnterToTab() const { return m_enterToTab; }
    void SetEnterToTab(bool on) { m_enterToTab = on; }
    // When set, leaving asks Validation and shows the invalid colour on false.
    bool CheckValidation() const { return m_checkValidation; }
    void SetCheckValidation(bool on) { m_checkValidation = on; }
    TValidEvent Validation;
    // False until the edit has had the focus once.
    bool EnteredOnce() const { return m_entered; }
    // A value the user picked in a popup: handled as a change the user made
    // in the edit, also while the popup still holds the focus.
    void SetTextAsUser(const QString &text);

signals:
    // A change as the change handling lets it through (not every text change).
    void OnChange();

protected:
    // Init's common steps after the copy: enable by SaveKind, parent area,
    // caption label, visibility.
    void ApplyInit(const TqdFieldBinding &binding, QWidget *recordArea, TqdLabel *label, bool visible,
                   QWidget **copyArea);
    void SetBindingSaveKind(std::uint8_t saveKind) { m_binding.SaveKind = saveKind; }
    // A text edit the user types into and its area writes to a column of the
    // area's table takes the column's width as its maximum length, unless the
    // screen set one (read-only edits may show longer texts of other tables).
    void TakeColumnWidth(const TqdFieldBinding &binding);

    // The user is at it: the edit has the focus (the lookup edit: it is the
    // active control of its form).
    virtual bool UserIsAt() const { return hasFocus(); }
    virtual bool ValueEqualsPrevious() const = 0;
    // Before the area is marked (the text edit replaces double quotes).
    virtual void BeforeMark() {}
    enum class MarkRule { SetAndMark, MarkIfSet };
    virtual MarkRule MarkRuleFor(TqdAreaClass area) const;
    // A key edit in a panel fires OnChange (only the text edit does).
    virtual bool FiresKeyChangeInPanel() const { return false; }
    // A change of an edit without record fires OnChange (the number edit).
    virtual bool FiresUnboundChange() const { return false; }
    virtual bool CountsChange() const;
    void HandleChange();
    // Setting the text in code without the change handling.
    void SetTextQuietly(const QString &text);

    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void EnterColours();
    void LeaveColours();
    void SetBackground(TColor colour);

    bool m_quiet = false;

private:
    void MarkParentArea();

    bool m_hasAttr = false;
    TqdFieldBinding m_binding;
    bool m_dirtyFlag = false;
    bool m_changeParentDirty = false;
    QPointer<QWidget> m_parentArea;
    bool m_enterToTab = true;
    bool m_checkValidation = false;
    bool m_entered = false;
    bool m_userPick = false;
};

// Places a caption label left of an edit as Init does: the trimmed caption,
// centred on the edit's height (rounded half to even), its right edge 10
// pixels left of the edit, sent behind the other controls.
void PlaceCaptionLabel(TqdLabel *label, const QString &caption, const QWidget *edit);
