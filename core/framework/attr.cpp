/*
 * Gives the attribute records their default values and keeps the ordered list of a grid's column
 * records. The constructors rely wholly on these resets, as the plain fields have no initialisers
 * of their own; a field added to a record must therefore be set here too. The column list owns
 * copies and hands out raw pointers into them.
 */
#include "core/framework/attr.h"

#include <QStringList>

void TqdAreaAttr::SetDefaults()
{
    AreaMode = amSA;
    ActivationKind = 0;
    AreaText.clear();
    AreaKind = 0;
    Navigator = nullptr;
    ParentArea = nullptr;
    TableName.clear();
}

void TqdEditAttr::SetDefaults()
{
    FieldName.clear();
    Caption.clear();
    // Not a key, yet read-write: by default a field is saved but doesn't identify the row.
    KeyKind = 4;
    SaveKind = 0;
    Visible = true;
    DataType = dttText;
    Length = 0;
    Required = false;
    Validate = false;
    ParentArea = nullptr;
    Label = nullptr;
    TrackChange = true;
}

// The derived records pass in only what differs: numbers use length 0 without validation, dates
// length 8 with it.
void TqdValueEditAttr::reset(std::uint8_t dataType, double length, bool validate)
{
    FieldName.clear();
    Caption.clear();
    SaveKind = 0;
    KeyKind = 4;
    TrackChange = true;
    Visible = true;
    DataType = dataType;
    Length = length;
    Required = false;
    Validate = validate;
    ParentArea = nullptr;
    Label = nullptr;
}

void TqdPopEditAttr::SetDefaults()
{
    FieldName.clear();
    Caption.clear();
    SaveKind = 0;
    KeyKind = 4;
    TrackChange = true;
    Visible = true;
    DataType = dttText;
    Length = 0.0;
    PopupType = 1;
    Query.clear();
    TableCode.clear();
    CodeField.clear();
    CodeKind.clear();
    Required = false;
    Validate = true;
    NameEdit = nullptr;
    ParentArea = nullptr;
    Label = nullptr;
}

void TqdGridAttr::SetDefaults()
{
    ParentArea = nullptr;
    GridType = gtEntry;
    EntryType = 2;
    FocusColor = clYellow;
    FocusFontColor = clBlack;
    LinkWorkR = nullptr;
}

void TqdGridColAttr::SetDefaults()
{
    No = 0;
    Caption.clear();
    Width = 80;
    Align = 0;
    Visible = true;
    ReadOnly = false;
    FontColor = clNone;
    Color = clNone;
    ColKind = 1;
    Formula.clear();
    AutoSerial = false;
    PopKind = 0;
    FieldName.clear();
    SaveKind = 0;
    KeyKind = 4;
    SortFlag = 0;
    DataType = dttText;
    Length = 0.0;
    PopupSql.clear();
    PopupTable.clear();
    JoinField.clear();
    CodeKind.clear();
    Required = false;
    MultiFill = false;
    Mask.clear();
    // A valid variant holding an empty string, not an invalid variant.
    Default = QVariant(QString());
}

void TqdGridColAttrs::Add(const TqdGridColAttr &attr)
{
    auto copy = std::make_unique<TqdGridColAttr>(attr);
    // Counted before the append, so the first record gets 1 and index i starts out with number i +
    // 1.
    copy->No = Count() + 1;
    m_items.push_back(std::move(copy));
}

TqdGridColAttr *TqdGridColAttrs::GetItem(int index) const
{
    return index >= 0 && index < Count() ? m_items[std::size_t(index)].get() : nullptr;
}

int TqdGridColAttrs::IndexOfFieldName(const QString &name) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_items[std::size_t(i)]->FieldName == name)
            return i;
    return -1;
}

TqdGridColAttr *TqdGridColAttrs::FindByFieldName(const QString &name) const
{
    // A missing name gives -1, which GetItem turns into null.
    return GetItem(IndexOfFieldName(name));
}

TqdGridColAttr *TqdGridColAttrs::FindByNo(int no) const
{
    // Compares the stored No, which a holder of the record's pointer can change, so it need not
    // match the position.
    for (const auto &item : m_items)
        if (item->No == no)
            return item.get();
    return nullptr;
}

QStringList TqdGridColAttrs::FieldNames() const
{
    QStringList out;
    for (const auto &item : m_items)
        out.append(item->FieldName);
    return out;
}

// Pointers obtained from the lookups dangle after this.
void TqdGridColAttrs::FreeAll() { m_items.clear(); }
