#pragma once
// TqdNumEdit: the number entry edit. It holds a number between Min and Max,
// shows it right-aligned in its display format (thousands grouped), and lets
// through only the keys that keep the text a number within the limits and
// the allowed decimals.
#include "core/framework/attr.h"
#include "core/framework/qdeditbase.h"

#include <memory>

class TqdNumEdit : public TqdEditBase {
    Q_OBJECT
public:
    explicit TqdNumEdit(QWidget *parent = nullptr);
    ~TqdNumEdit() override;

    bool Init(const TqdNumEditAttr *attr);
    bool CheckAttr() const { return true; }
    TqdNumEditAttr *GetAttribute() const { return m_attr.get(); }
    void SetAttribute(const TqdNumEditAttr *attr);

    // The text read as a number, within Min..Max.
    double Value() const;
    // Pulled into Max then Min (with ErrorMessage), shown in the display format.
    void SetValue(double value);
    int Digits() const { return m_digits; }
    void SetDigits(int digits);
    int DigFormatStyle() const { return m_style; }
    void SetDigFormatStyle(int style);
    QString DisplayFormat() const { return m_format; }
    double Min() const { return m_min; }
    void SetMin(double value);
    double Max() const { return m_max; }
    void SetMax(double value);
    // Shown when a value is pulled into the limits; "[No Text]" shows nothing.
    QString ErrorMessage() const { return m_errorMessage; }
    void SetErrorMessage(const QString &text) { m_errorMessage = text; }
    // Kept for the screens; the edit does not use it.
    QString FormatStr() const { return m_formatStr; }
    void SetFormatStr(const QString &text) { m_formatStr = text; }

    double PriviousValue() const { return m_previous; }
    void SetPriviousValue(double value) { m_previous = value; }

    TqdEditKind EditKind() const override { return TqdEditKind::Number; }
    QVariant CurrentValue() const override { return Value(); }
    QVariant PreviousValue() const override { return m_previous; }
    void LoadValue(const QVariant &value) override;
    void ClearValue() override;
    void SaveValue() override { m_previous = Value(); }
    void RestoreValue() override { SetValue(m_previous); }
    QString PlainText() const override { return text().trimmed(); }

    // The text read as a number without the limits: 0 for a text that is not
    // a number; nullopt-free on purpose (the legacy reading).
    static double ParseNumber(const QString &text, bool *ok = nullptr);

protected:
    bool ValueEqualsPrevious() const override;
    bool FiresUnboundChange() const override { return true; }
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void ShowLimitMessage() const;
    void Reformat() { SetValue(Value()); }

    std::unique_ptr<TqdNumEditAttr> m_attr;
    double m_previous = 0;
    int m_digits = 4;
    int m_style = 0;
    QString m_format = QStringLiteral("#,##0.####");
    QString m_formatStr = QStringLiteral("%12.0n");
    double m_min = 0;
    double m_max = 999999999999.0;
    QString m_errorMessage = QStringLiteral("[No Text]");
    QString m_entryText;
};
