#pragma once
// TqdEdit: the text entry edit bound to one column. A double quote the user
// types into a tracked non-key edit becomes the full-width "＂", so typed
// double quotes never reach a statement.
#include "core/framework/attr.h"
#include "core/framework/qdeditbase.h"

#include <memory>

using TqdCustomEdit = TqdEditBase;

class TqdEdit : public TqdEditBase {
    Q_OBJECT
public:
    explicit TqdEdit(QWidget *parent = nullptr);
    ~TqdEdit() override;

    // Copies the record; false (and nothing changed) without one.
    bool Init(const TqdEditAttr *attr);
    bool CheckAttr() const { return true; }
    TqdEditAttr *GetAttribute() const { return m_attr.get(); }
    void SetAttribute(const TqdEditAttr *attr);

    QString PriviousValue() const { return m_previous; }
    void SetPriviousValue(const QString &value) { m_previous = value; }

    TqdEditKind EditKind() const override { return TqdEditKind::Text; }
    QVariant CurrentValue() const override { return text(); }
    QVariant PreviousValue() const override { return m_previous; }
    void LoadValue(const QVariant &value) override;
    void ClearValue() override;
    void SaveValue() override { m_previous = text(); }
    void RestoreValue() override { setText(m_previous); }
    QString PlainText() const override { return text().trimmed(); }

protected:
    bool ValueEqualsPrevious() const override { return text() == m_previous; }
    void BeforeMark() override;
    bool FiresKeyChangeInPanel() const override { return true; }

private:
    std::unique_ptr<TqdEditAttr> m_attr;
    QString m_previous;
};
