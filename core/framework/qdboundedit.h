#pragma once
// What the data areas and the grid see of an entry edit: its column binding,
// its value as it enters statements, and its previous value (the one last
// loaded or saved), whichever of the four edits it is.
#include <QVariant>
#include <QString>
#include <cstdint>

class QObject;
class QWidget;

enum class TqdEditKind : std::uint8_t { Text, Lookup, Date, Number };

// The column binding common to the four edit records.
struct TqdFieldBinding {
    QString FieldName;
    QString Caption;
    std::uint8_t KeyKind = 4;  // 0 key, 1 key from the master area, 3 left out of SELECT
    std::uint8_t SaveKind = 0; // 0 read-write, 1 read-only, 2+ outside the statements
    std::uint8_t DataType = 0; // dttText, dttDate, dttNumber
    bool TrackChange = true;
    bool Required = false;
    bool Validate = false;

    template <class Attr> static TqdFieldBinding Of(const Attr &a)
    {
        return {a.FieldName, a.Caption, a.KeyKind, a.SaveKind, a.DataType, a.TrackChange, a.Required, a.Validate};
    }
};

class TqdBoundEdit {
public:
    virtual ~TqdBoundEdit() = default;

    virtual QWidget *EditWidget() = 0;
    virtual TqdEditKind EditKind() const = 0;
    // False until Init has given the edit its own record.
    virtual bool HasAttribute() const = 0;
    // Meaningful only with an attribute.
    virtual const TqdFieldBinding &Binding() const = 0;

    // The value as it enters statements: a text (a date as eight digits
    // YYYYMMDD) or, for the number edit, a double.
    virtual QVariant CurrentValue() const = 0;
    virtual QVariant PreviousValue() const = 0;
    // A loaded column: value and previous value, not tracked as a change.
    virtual void LoadValue(const QVariant &value) = 0;
    // Empty text (number edits 0) and empty previous value.
    virtual void ClearValue() = 0;
    // Previous value := current value.
    virtual void SaveValue() = 0;
    // Current value := previous value.
    virtual void RestoreValue() = 0;
    // The trimmed text the user sees, without a date mask's literals.
    virtual QString PlainText() const = 0;

    // A number given by the screen; 9999 on a key edit names the field of
    // the duplicate-key message.
    int Tag() const { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

private:
    int m_tag = 0;
};

// The bound edit of a control, or null.
TqdBoundEdit *AsBoundEdit(QObject *object);
