#pragma once
// Attribute records: what a screen's form creation fills and hands to the
// Init of each data area, edit and grid. Every record's constructor resets
// its fields to the defaults (SetDefaults). Control pointers are not owned.
#include "core/framework/libtype.h"
#include "core/framework/lookupsql.h"
#include "core/util/colors.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
class TqdNavigator;
class TqdLabel;
class TqdEdit;

// A data area (TqdPanel, TqdGroupBox or TqdScrollBox); the areas are widgets.
using TqdDataArea = QWidget;

// Data types of edits and columns.
enum : std::uint8_t { dttText = 0, dttDate = 1, dttNumber = 2, dttCheck = 3 };
// Grid types and entry types.
enum : std::uint8_t { gtEntry = 0, gtBrowse = 1, gtListBox = 2, gtEditNoInsert = 4 };
enum : std::uint8_t { etInCell = 0, etOutARec = 1, etInGrid = 2, etOutBatch = 3 };

// Key edits that the data areas and the grid pass around.
struct TqdObjectList {
    std::vector<QObject *> Items;
};

class TqdAreaAttr {
public:
    TqdAreaAttr() { SetDefaults(); }
    void SetDefaults();

    TAreaMode AreaMode;
    std::uint8_t ActivationKind; // below 4: entering the area sets the navigator's area mode
    QString AreaText;
    std::int32_t AreaKind;       // 1 search, 2 record, 3 grid area (kept, not acted on)
    TqdNavigator *Navigator;
    TqdDataArea *ParentArea;     // the master area
    QString TableName;
};

class TqdEditAttr {
public:
    TqdEditAttr() { SetDefaults(); }
    void SetDefaults();

    QString FieldName;
    QString Caption;
    std::uint8_t KeyKind;  // 0 key, 1 key from the master area, 3 left out of SELECT, else not a key
    std::uint8_t SaveKind; // 0 read-write, 1 read-only, 2+ outside the generated statements
    bool Visible;
    std::uint8_t DataType;
    std::int32_t Length;
    bool Required;
    bool Validate;
    TqdDataArea *ParentArea;
    TqdLabel *Label;
    bool TrackChange;
};

// The fields of the number and calendar edit records, which share their
// order and differ only in their defaults.
class TqdValueEditAttr {
public:
    QString FieldName;
    QString Caption;
    std::uint8_t SaveKind;
    std::uint8_t KeyKind;
    bool TrackChange;
    bool Visible;
    std::uint8_t DataType;
    double Length;
    bool Required;
    bool Validate;
    TqdDataArea *ParentArea;
    TqdLabel *Label;

protected:
    void reset(std::uint8_t dataType, double length, bool validate);
};

class TqdNumEditAttr : public TqdValueEditAttr {
public:
    TqdNumEditAttr() { SetDefaults(); }
    void SetDefaults() { reset(dttNumber, 0.0, false); }
};

class TqdCalEditAttr : public TqdValueEditAttr {
public:
    TqdCalEditAttr() { SetDefaults(); }
    void SetDefaults() { reset(dttDate, 8.0, true); }
};

class TqdPopEditAttr {
public:
    TqdPopEditAttr() { SetDefaults(); }
    void SetDefaults();

    QString FieldName;
    QString Caption;
    std::uint8_t SaveKind;
    std::uint8_t KeyKind;
    bool TrackChange;
    bool Visible;
    std::uint8_t DataType;
    double Length;
    std::uint8_t PopupType; // 0 no popup statement, 1 popup from Query, 2 rejected
    TLookupSql Query;
    QString TableCode;      // "J104" is completed with CodeKind
    QString CodeField;
    QString CodeKind;       // J104.JOBCDE
    bool Required;
    bool Validate;
    TqdEdit *NameEdit;
    TqdDataArea *ParentArea;
    TqdLabel *Label;
};

class TqdGridAttr {
public:
    TqdGridAttr() { SetDefaults(); }
    void SetDefaults();

    TqdDataArea *ParentArea;
    std::uint8_t GridType;
    std::uint8_t EntryType;
    TColor FocusColor;
    TColor FocusFontColor;
    TqdDataArea *LinkWorkR;
};

class TqdGridColAttr {
public:
    TqdGridColAttr() { SetDefaults(); }
    void SetDefaults();

    std::int32_t No;
    QString Caption;
    std::int32_t Width;
    std::uint8_t Align;   // 0 left, 1 centre, 2 right
    bool Visible;
    bool ReadOnly;
    TColor FontColor;
    TColor Color;
    std::uint8_t ColKind; // 0 lookup, 1-3 plain, 4 plain without button, 5 row number
    QString Formula;
    bool AutoSerial;
    std::uint8_t PopKind; // 1 code lookup, 2 calendar, 3 multi-field lookup
    QString FieldName;
    std::uint8_t SaveKind;
    std::uint8_t KeyKind;
    std::uint8_t SortFlag;
    std::uint8_t DataType;
    double Length;
    TLookupSql PopupSql;
    QString PopupTable;
    QString JoinField;
    QString CodeKind;
    bool Required;
    bool MultiFill;
    QString Mask;
    QVariant Default;
};

// The column records of one grid, in the order added; owns its records.
// Duplicate field names are kept; lookups by name find the first.
class TqdGridColAttrs {
public:
    TqdGridColAttrs() = default;
    TqdGridColAttrs(const TqdGridColAttrs &) = delete;
    TqdGridColAttrs &operator=(const TqdGridColAttrs &) = delete;

    // Appends a copy of the record numbered Count() + 1, whatever its No holds.
    void Add(const TqdGridColAttr &attr);
    TqdGridColAttr *GetItem(int index) const;
    TqdGridColAttr *FindByFieldName(const QString &name) const;
    int IndexOfFieldName(const QString &name) const;
    TqdGridColAttr *FindByNo(int no) const;
    int Count() const { return int(m_items.size()); }
    // The field names in order (the string side of the list).
    QStringList FieldNames() const;
    // Frees every record; the collection is empty afterwards.
    void FreeAll();

private:
    std::vector<std::unique_ptr<TqdGridColAttr>> m_items;
};
