#pragma once
// TqdPopEdit: the code edit of a lookup. F1 or its button opens the lookup
// popup of its statement; a typed code is checked when the edit is left and
// by the area's input check, its name shown in the name edit. The popup and
// the code check themselves are installed through LookupHooks by the lookup
// layer; without them the button only fires PopBtnclick and every code passes.
#include "core/framework/attr.h"
#include "core/framework/qdmaskedit.h"

#include <functional>
#include <memory>

class TqdEdit;
class TqdPopEdit;

namespace Net {
class TRequest;
}

struct TqdLookupHooks {
    // Opens the popup of `query`; the chosen code goes into the edit, the name
    // into the name edit.
    std::function<void(Net::TRequest *connection, const TLookupSql &query, TqdPopEdit *edit,
                       const QString &tableCode, TqdEdit *nameEdit)>
        EditPopup;
    // Looks the edit's code up and shows its name; a code not found empties
    // edit and name edit and answers false. A failing statement throws.
    std::function<bool(Net::TRequest *connection, const TLookupSql &query, TqdPopEdit *edit, TqdEdit *nameEdit)>
        CheckPopEditCode;
};

class TqdPopEdit : public TqdCustomMaskEdit {
    Q_OBJECT
public:
    explicit TqdPopEdit(QWidget *parent = nullptr);
    ~TqdPopEdit() override;

    // Copies the record with SaveKind 0; false after the developer message
    // when the record fails CheckAttr (the remaining steps still run).
    bool Init(const TqdPopEditAttr *attr);
    bool CheckAttr();
    TqdPopEditAttr *GetAttribute() const { return m_attr.get(); }
    void SetAttribute(const TqdPopEditAttr *attr);
    // True without record, without Validate or for an empty text.
    bool CheckCode();
    // The popup's table code ("J104" completed with "-" and the CodeKind).
    QString PopupTableCode() const;
    void ButtonClick() override;

    QString PriviousValue() const { return m_previous; }
    void SetPriviousValue(const QString &value) { m_previous = value; }
    bool UseDefaultPopup() const { return m_useDefaultPopup; }
    void SetUseDefaultPopup(bool on) { m_useDefaultPopup = on; }

    TqdEditKind EditKind() const override { return TqdEditKind::Lookup; }
    QVariant CurrentValue() const override { return text(); }
    QVariant PreviousValue() const override { return m_previous; }
    void LoadValue(const QVariant &value) override;
    void ClearValue() override;
    void SaveValue() override { m_previous = text(); }
    void RestoreValue() override { setText(m_previous); }
    QString PlainText() const override { return text().trimmed(); }

    static TqdLookupHooks &LookupHooks();

protected:
    bool UserIsAt() const override;
    bool ValueEqualsPrevious() const override { return text() == m_previous; }
    MarkRule MarkRuleFor(TqdAreaClass area) const override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    Net::TRequest *AreaConnection() const;

    std::unique_ptr<TqdPopEditAttr> m_attr;
    QString m_previous;
    bool m_useDefaultPopup = false;
    bool m_checking = false;
    bool m_inOwnLookup = false;   // while the edit's own lookup window is open
};
