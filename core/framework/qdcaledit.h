#pragma once
// TqdCalEdit: the date edit. It shows YYYY-MM-DD, holds the eight digits
// YYYYMMDD (Text()) and opens the calendar popup on F1 or its button.
#include "core/framework/attr.h"
#include "core/framework/qdmaskedit.h"

#include <memory>

class TqdCalEdit : public TqdCustomMaskEdit {
    Q_OBJECT
public:
    explicit TqdCalEdit(QWidget *parent = nullptr);
    ~TqdCalEdit() override;

    bool Init(const TqdCalEditAttr *attr);
    bool CheckAttr() const { return true; }
    TqdCalEditAttr *GetAttribute() const { return m_attr.get(); }
    void SetAttribute(const TqdCalEditAttr *attr);
    // Every text passes (the date itself is not checked).
    bool IsValidDateText() const { return true; }

    // The date without the mask's literals ("20240131"; "" when empty).
    QString Text() const;
    void SetText(const QString &yyyymmdd);
    // What the edit shows, literals included ("2024-01-31").
    QString DisplayedText() const { return displayText(); }
    // The text with the literals but without the blanks ("2024-01-31", "--").
    QString EditText() const { return text(); }

    QString PriviousValue() const { return m_previous; }
    void SetPriviousValue(const QString &value) { m_previous = value; }

    void ButtonClick() override;

    TqdEditKind EditKind() const override { return TqdEditKind::Date; }
    QVariant CurrentValue() const override { return Text(); }
    QVariant PreviousValue() const override { return m_previous; }
    void LoadValue(const QVariant &value) override;
    void ClearValue() override;
    void SaveValue() override { m_previous = Text(); }
    void RestoreValue() override { SetText(m_previous); }
    QString PlainText() const override { return Text().trimmed(); }

protected:
    bool ValueEqualsPrevious() const override { return Text() == m_previous; }
    MarkRule MarkRuleFor(TqdAreaClass area) const override;

private:
    std::unique_ptr<TqdCalEditAttr> m_attr;
    QString m_previous;
};
