// Writing .xls: a BIFF8 workbook stream in an OLE2 compound file. It holds
// what the exports and templates need: sheets, texts (shared string table,
// Unicode), numbers, booleans and errors, fonts, fills, borders, alignment,
// number formats, column widths, row heights and merged ranges.
#include "platform/sheet/compoundfile.h"
#include "platform/files/atomicfile.h"
#include "platform/sheet/internal.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <array>

namespace Sheet::Internal {

namespace {

// Largest payload of one BIFF8 record, without the 4-byte header of id and length. Longer content
// must be split by the code that builds it, since Stream::record writes what it is given as one
// record.
constexpr int kMaxRecord = 8224;
constexpr int kMaxRows = 65536;
constexpr int kMaxCols = 256;
constexpr int kMaxText = 32767;  // characters of one cell
// Record index given to style 1 of the book. globalsHead writes indexes 0 to 14 as style records
// and 15 as the default cell format, so this number must change together with the count written
// there.
constexpr int kFirstCellXf = 16;
constexpr double kDefaultWidth = 8.43;  // characters  // 15 style records and the default cell format come first

// The default colour palette of BIFF8 (indexes 8 to 63).
constexpr std::array<quint32, 56> kPalette = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// Byte buffer of consecutive BIFF records. Its current size doubles as a stream position, which
// sharedStrings and workbookStream rely on when they compute offsets.
class Stream {
public:
    QByteArray bytes;

    // The length field has 16 bits and nothing is split here, so callers keep data within
    // kMaxRecord: sharedStrings cuts its content into records and sheetStream writes merges in
    // batches.
    void record(quint16 id, const QByteArray &data)
    {
        put16(id);
        put16(quint16(data.size()));
        bytes += data;
    }
    void put16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    }
};

// Builder for the payload of one record. Each call appends in little-endian order and returns the
// object, so the order of a chain is the field order in the file.
struct Data {
    QByteArray b;
    Data &u8(quint8 v) { b.append(char(v)); return *this; }
    Data &u16(quint16 v) { char x[2]; qToLittleEndian(v, x); b.append(x, 2); return *this; }
    Data &u32(quint32 v) { char x[4]; qToLittleEndian(v, x); b.append(x, 4); return *this; }
    Data &f64(double v) { char x[8]; qToLittleEndian(v, x); b.append(x, 8); return *this; }
    // Characters of a string: one byte each when every one fits, else UTF-16.
    static bool wide(const QString &s)
    {
        for (QChar c : s)
            if (c.unicode() > 0xFF)
                return true;
        return false;
    }
    // Writes the characters alone, without length or flag. isWide must equal the flag the caller
    // has written; passing false for a string with units above 0xFF would drop their high bytes.
    Data &chars(const QString &s, bool isWide)
    {
        for (QChar c : s) {
            if (isWide)
                u16(c.unicode());
            else
                u8(quint8(c.unicode()));
        }
        return *this;
    }
    // Precondition: at most 255 characters, as the length is stored in one byte. Sheet names meet
    // this because check limits them to 31.
    Data &shortString(const QString &s)  // 8-bit length
    {
        const bool w = wide(s);
        return u8(quint8(s.size())).u8(w ? 1 : 0).chars(s, w);
    }
    Data &longString(const QString &s)  // 16-bit length
    {
        const bool w = wide(s);
        return u16(quint16(s.size())).u8(w ? 1 : 0).chars(s, w);
    }
};

// A font as its FONT record needs it. The defaulted comparison covers every field, and fontIndex
// uses it to share records, so a new field automatically keeps fonts that differ in it apart.
struct Font {
    QString name;
    int twips;
    bool bold;
    quint16 color;
    bool operator==(const Font &) const = default;
};

// Turns a Workbook into one byte stream and stores it in a compound file. The work runs in two
// passes: styles and sheets are processed first and fill the member tables (fonts, formats,
// colours, strings), then the globals are written from those tables and placed in front of the
// sheets. The tables belong to one workbook and are not emptied between calls, so use a new object
// for each write.
class XlsWriter final : public Writer {
public:
    bool write(const Workbook &book, const QString &path, QString *error) override
    {
        QString why;
        // Validation comes before any output, so a rejected workbook leaves the file at path
        // untouched. The later narrowing casts of rows, columns and lengths rely on it.
        if (!check(book, why)) {
            if (error)
                *error = why;
            return false;
        }
        const QByteArray stream = workbookStream(book);
        return Files::writeAtomically(path, buildCompoundFile(QStringLiteral("Workbook"), stream), error);
    }

private:
    // Returns false with a reason in why at the first problem. Names are compared in lower case,
    // so "Data" and "DATA" count as repeated. The row and column limits are tested before the
    // texts, which keeps the cell loop within 65536 by 256.
    static bool check(const Workbook &book, QString &why)
    {
        QSet<QString> names;
        for (int i = 0; i < book.sheetCount(); ++i) {
            const Worksheet &s = book.sheet(i);
            const QString n = s.name();
            if (n.isEmpty() || n.size() > 31 || n.contains(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")))
                || names.contains(n.toLower())) {
                why = QStringLiteral("invalid or repeated sheet name \"%1\"").arg(n);
                return false;
            }
            names.insert(n.toLower());
            const Range r = s.usedRange();
            if (r.lastRow > kMaxRows || r.lastCol > kMaxCols) {
                why = QStringLiteral("sheet \"%1\" is larger than 65536 rows or 256 columns").arg(n);
                return false;
            }
            for (int row = 1; row <= r.lastRow; ++row)
                for (int col = 1; col <= s.rowLength(row); ++col)
                    if (s.cell(row, col).kind == CellKind::Text && s.text(row, col).size() > kMaxText) {
                        why = QStringLiteral("a text in sheet \"%1\" is longer than 32767 characters").arg(n);
                        return false;
                    }
        }
        return true;
    }

    // Maps an RGB value to a palette index, which starts at 8. The first match wins: 0x000080
    // stands at positions 10 and 24 and gives 18. Custom colours fill the palette from the end,
    // the first at position 55 (index 63), the next at 62, and a repeated custom colour is found
    // by the search without taking another slot.
    quint16 colorIndex(std::int64_t rgb)
    {
        for (int i = 0; i < int(m_palette.size()); ++i)
            if (m_palette[size_t(i)] == quint32(rgb))
                return quint16(8 + i);
        // A colour outside the palette takes a slot from its end.
        const int slot = int(m_palette.size()) - 1 - m_customColors++;
        // The first eight entries are never replaced. After 48 custom colours the slots are used
        // up and further unknown colours become index 8, black.
        if (slot < 8)
            return 8;
        m_palette[size_t(slot)] = quint32(rgb);
        m_paletteChanged = true;
        return quint16(8 + slot);
    }

    // Finds or adds a font and returns its index in the file, which runs one ahead of the vector
    // from position 4 on: the first font added after the four defaults sits at position 4 and gets
    // index 5.
    int fontIndex(const Font &f)
    {
        for (int i = 0; i < int(m_fonts.size()); ++i)
            if (m_fonts[size_t(i)] == f)
                return i < 4 ? i : i + 1;  // font index 4 does not exist in the format
        m_fonts.push_back(f);
        const int i = int(m_fonts.size()) - 1;
        return i < 4 ? i : i + 1;
    }

    // Gives 0xFFFF for a code outside this table, which formatIndex takes as the sign to register
    // a custom format.
    static quint16 builtInFormat(const QString &code)
    {
        static const QHash<QString, quint16> kBuiltIn = {
            {QStringLiteral("General"), 0}, {QStringLiteral("0"), 1},    {QStringLiteral("0.00"), 2},
            {QStringLiteral("#,##0"), 3},   {QStringLiteral("#,##0.00"), 4}, {QStringLiteral("0%"), 9},
            {QStringLiteral("0.00%"), 10},  {QStringLiteral("@"), 49}};
        return kBuiltIn.value(code, 0xFFFF);
    }

    // Custom codes are numbered from 164 in order of first use, so the second distinct one gets
    // 165. globalsHead writes the same 164 + position, hence entries of m_formats must not be
    // reordered or removed.
    quint16 formatIndex(const QString &code)
    {
        if (code.isEmpty())
            return 0;
        const quint16 builtIn = builtInFormat(code);
        if (builtIn != 0xFFFF)
            return builtIn;
        const int at = m_formats.indexOf(code);
        if (at >= 0)
            return quint16(164 + at);
        m_formats << code;
        return quint16(164 + m_formats.size() - 1);
    }

    // One cell format record per style of the book.
    void buildFormats(const Workbook &book)
    {
        // The format expects four fonts at the start, indexes 0 to 3. They are equal, so a style
        // that asks for plain Arial 10 in the automatic colour (0x7FFF) resolves to index 0. Sizes
        // are in twips, a twentieth of a point: 10 points make 200.
        m_fonts.assign(4, Font{QStringLiteral("Arial"), 200, false, 0x7FFF});
        // Style 0 is skipped because the fixed record at index 15 stands for it. Every other style
        // adds exactly one entry to m_xfs, even if two are alike, since cellXf computes the index
        // from the style number.
        for (size_t i = 1; i < book.styles().size(); ++i) {
            const Style &s = book.styles()[i];
            Font f{s.fontName.isEmpty() ? QStringLiteral("Arial") : s.fontName,
                   s.fontSize > 0 ? int(s.fontSize * 20) : 200, s.bold,
                   s.fontColor >= 0 ? colorIndex(s.fontColor) : quint16(0x7FFF)};
            const int font = fontIndex(f);
            const quint16 format = formatIndex(s.numberFormat);
            quint8 align = quint8(0x20);  // bottom
            switch (s.align) {
            case HAlign::Left: align |= 1; break;
            case HAlign::Center: align |= 2; break;
            case HAlign::Right: align |= 3; break;
            case HAlign::General: break;
            }
            if (s.wrap)
                align |= 0x08;
            // Each hex digit of 0x1111 sets one side to a thin line. The left and right colours
            // sit in this word at bits 16 and 23, the top and bottom colours in the next one at
            // bits 0 and 7; 8 is the index of black.
            const quint32 borders = s.border ? (0x1111u | (8u << 16) | (8u << 23)) : 0u;
            quint32 colours = s.border ? (8u | (8u << 7)) : 0u;
            quint16 fill = quint16(64 | (65 << 7));
            if (s.fill >= 0) {
                colours |= 1u << 26;  // solid pattern
                // With a solid pattern the foreground colour is what shows, so the fill goes in
                // the low seven bits and the background stays at the system colour 64. Red,
                // palette position 2, has index 10 and gives 10 + 64 * 128 = 8202.
                fill = quint16(colorIndex(s.fill) | (64 << 7));
            }
            Data xf;
            xf.u16(quint16(font)).u16(format).u16(0x0001).u8(align).u8(0).u8(0).u8(0xFC)
                .u32(borders).u32(colours).u16(fill);
            m_xfs.push_back(xf.b);
        }
    }

    // Writes the globals up to the point where the BOUNDSHEET records follow. Needs buildFormats
    // to have run, because fonts, formats, cell formats and the palette come from its tables. The
    // order of the XF records defines the indexes that cells refer to.
    void globalsHead(Stream &out, const Workbook &book)
    {
        out.record(0x0809, Data().u16(0x0600).u16(0x0005).u16(0x18AF).u16(0x07CD).u32(0x000100C1).u32(0x00000406).b);
        out.record(0x0042, Data().u16(0x04B0).b);  // CODEPAGE: UTF-16
        out.record(0x003D, Data().u16(0).u16(0).u16(0x4000).u16(0x2000).u16(0x0038)
                               .u16(quint16(std::max(0, book.activeSheetIndex()))).u16(0).u16(1).u16(0x0258).b);
        out.record(0x0022, Data().u16(book.date1904() ? 1 : 0).b);  // DATEMODE
        for (const Font &f : m_fonts) {
            Data d;
            d.u16(quint16(f.twips)).u16(0).u16(f.color).u16(f.bold ? 700 : 400).u16(0).u8(0).u8(0).u8(0).u8(0)
                .shortString(f.name);
            out.record(0x0031, d.b);
        }
        for (int i = 0; i < m_formats.size(); ++i)
            out.record(0x041E, Data().u16(quint16(164 + i)).longString(m_formats[i]).b);
        const QByteArray styleXf = Data().u16(0).u16(0).u16(0xFFF5).u8(0x20).u8(0).u8(0).u8(0).u32(0).u32(0)
                                       .u16(quint16(64 | (65 << 7))).b;
        for (int i = 0; i < 15; ++i)
            out.record(0x00E0, styleXf);
        out.record(0x00E0, Data().u16(0).u16(0).u16(0x0001).u8(0x20).u8(0).u8(0).u8(0).u32(0).u32(0)
                               .u16(quint16(64 | (65 << 7))).b);
        for (const QByteArray &xf : m_xfs)
            out.record(0x00E0, xf);
        out.record(0x0293, Data().u16(0x8000).u8(0).u8(0xFF).b);  // STYLE: Normal
        if (m_paletteChanged) {
            Data p;
            p.u16(quint16(m_palette.size()));
            for (quint32 rgb : m_palette)
                p.u8(quint8(rgb >> 16)).u8(quint8(rgb >> 8)).u8(quint8(rgb)).u8(0);
            out.record(0x0092, p.b);
        }
    }

    // The shared string table, split into CONTINUE records where it exceeds
    // a record; a string cut in two repeats its 8-/16-bit flag after the cut.
    void sharedStrings(Stream &out)
    {
        QList<QByteArray> records;
        // The table opens with two counts: all uses of strings in cells, then the distinct
        // strings. stringIndex keeps both.
        QByteArray current = Data().u32(quint32(m_stringCount)).u32(quint32(m_strings.size())).b;
        struct Bucket { qsizetype record; qsizetype offset; };
        std::vector<Bucket> buckets;
        // The lookup table (EXTSST) must fit one record: at most 128 buckets.
        const int kPerBucket = std::max(8, int(m_strings.size()) / 128 + 1);
        for (int i = 0; i < m_strings.size(); ++i) {
            const QString &s = m_strings[i];
            // The width is decided once for the whole string. A piece after a cut keeps it even if
            // its own characters would fit in one byte.
            const bool w = Data::wide(s);
            if (current.size() + 3 + (w ? 2 : 1) > kMaxRecord) {  // keep the header with a first character
                records << current;
                current.clear();
            }
            // Must follow the flush above, so that the bucket points to where the string really
            // starts. records.size() is the position current will take once it is appended.
            if (i % kPerBucket == 0)
                buckets.push_back({records.size(), current.size()});
            current += Data().u16(quint16(s.size())).u8(w ? 1 : 0).b;
            const int charBytes = w ? 2 : 1;
            int pos = 0;
            while (pos < s.size()) {
                // Counts whole characters, so a wide one is never cut in half: with 3 bytes left,
                // one two-byte character fits and the last byte stays unused.
                const int room = int((kMaxRecord - current.size()) / charBytes);
                if (room <= 0) {
                    records << current;
                    current = Data().u8(w ? 1 : 0).b;
                    // Nothing was consumed, so room is computed again. The new record holds only
                    // the flag byte, which leaves space for characters and lets the loop advance.
                    continue;
                }
                const int n = std::min(room, int(s.size()) - pos);
                current += Data().chars(s.mid(pos, n), w).b;
                pos += n;
            }
        }
        records << current;
        // Where each record starts in the stream, for the lookup table.
        std::vector<qsizetype> starts;
        // Precondition: out already has the length of everything that precedes the table in the
        // final stream, otherwise the positions below would be too small.
        qsizetype at = out.bytes.size();
        for (const QByteArray &r : records) {
            starts.push_back(at);
            at += 4 + r.size();
        }
        for (int i = 0; i < records.size(); ++i)
            out.record(i == 0 ? 0x00FC : 0x003C, records[i]);
        Data ext;
        ext.u16(quint16(kPerBucket));
        // Each entry holds the position of a string in the stream and its position within its
        // record. Both count the 4-byte record header, as b.offset is measured from the start of
        // the payload.
        for (const Bucket &b : buckets)
            ext.u32(quint32(starts[size_t(b.record)] + 4 + b.offset)).u16(quint16(4 + b.offset)).u16(0);
        out.record(0x00FF, ext.b);
    }

    // Style 0 or below gives the default format 15, style 1 gives 16 and style 3 gives 18,
    // matching the order in which buildFormats fills m_xfs.
    quint16 cellXf(int style) const
    {
        return quint16(style <= 0 ? 15 : kFirstCellXf + style - 1);
    }

    // Builds one sheet from its BOF to its EOF record. Has a side effect: text cells register
    // their strings through stringIndex, so all sheets must be built before sharedStrings runs.
    QByteArray sheetStream(const Workbook &book, const Worksheet &sheet, bool active)
    {
        Stream out;
        out.record(0x0809, Data().u16(0x0600).u16(0x0010).u16(0x18AF).u16(0x07CD).u32(0x000100C1).u32(0x00000406).b);
        out.record(0x0055, Data().u16(8).b);  // DEFCOLWIDTH
        for (const auto &c : sheet.columns()) {
            // Columns count from 1 in the sheet and from 0 in the file. A span ending at 300 is
            // cut to 255; one that lies wholly beyond the limit ends up with first > last and is
            // skipped.
            const int first = std::max(1, c.firstCol) - 1, last = std::min(kMaxCols, c.lastCol) - 1;
            if (first > last)
                continue;
            // Widths are stored in 1/256 of a character, so the default of 8.43 becomes 2158. A
            // width of zero or less means the default.
            out.record(0x007D, Data().u16(quint16(first)).u16(quint16(last))
                                   .u16(quint16(std::clamp((c.width > 0 ? c.width : kDefaultWidth) * 256.0, 0.0, 65535.0)))
                                   .u16(cellXf(c.style)).u16(0).u16(0).b);
        }
        const Range used = sheet.usedRange();
        // The first row and column are zero-based, while the last ones are one past the end: rows
        // 2 to 5 are written as 1 and 5.
        out.record(0x0200, Data().u32(used.isEmpty() ? 0 : quint32(used.firstRow - 1))
                               .u32(used.isEmpty() ? 0 : quint32(used.lastRow))
                               .u16(used.isEmpty() ? 0 : quint16(used.firstCol - 1))
                               .u16(used.isEmpty() ? 0 : quint16(used.lastCol)).u16(0).b);
        for (const auto &[row, height] : sheet.rowHeights())
            if (row >= 1 && row <= kMaxRows)
                out.record(0x0208, Data().u16(quint16(row - 1)).u16(0).u16(quint16(std::max(1, sheet.rowLength(row))))
                                       .u16(quint16(std::clamp(height * 20.0, 0.0, 8192.0))).u16(0).u16(0)
                                       .u32(0x00000140).b);
        for (int r = 1; r <= used.lastRow; ++r) {
            const int cols = sheet.rowLength(r);
            for (int col = 1; col <= cols; ++col) {
                const Cell &c = sheet.cell(r, col);
                Data d;
                // A style on the cell wins over that of its column. The column's must be written
                // out here because each cell record carries its own format index.
                d.u16(quint16(r - 1)).u16(quint16(col - 1)).u16(cellXf(c.style ? c.style : sheet.columnStyle(col)));
                switch (c.kind) {
                case CellKind::Text:
                    out.record(0x00FD, d.u32(stringIndex(sheet.string(c.text))).b);  // LABELSST
                    break;
                case CellKind::Number:
                    out.record(0x0203, d.f64(c.number).b);
                    break;
                case CellKind::Boolean:
                    out.record(0x0205, d.u8(c.number != 0 ? 1 : 0).u8(0).b);
                    break;
                case CellKind::Error:
                    // Booleans and errors share a record type; the second byte tells them apart, 0
                    // for a boolean and 1 for an error code, which the cell keeps in number.
                    out.record(0x0205, d.u8(quint8(int(c.number))).u8(1).b);
                    break;
                case CellKind::Empty:
                    // An empty cell is written only for a style of its own. One that merely
                    // inherits the column's style needs no record, as the column record holds it.
                    if (c.style > 0)
                        out.record(0x0201, d.b);
                    break;
                }
            }
        }
        // WINDOW2: grid lines, headers, zeros; the active sheet is selected.
        out.record(0x023E, Data().u16(active ? 0x06B6 : 0x00B6).u16(0).u16(0).u16(64).u16(0).u16(0).u16(0).u32(0).b);
        const auto &merges = sheet.merges();
        // A range takes 8 bytes after a 2-byte count, so 1027 ranges make 8218 bytes and one more
        // would exceed kMaxRecord. Without merges no record is written.
        for (size_t i = 0; i < merges.size(); i += 1027) {
            Data m;
            const size_t n = std::min<size_t>(1027, merges.size() - i);
            m.u16(quint16(n));
            for (size_t k = i; k < i + n; ++k)
                m.u16(quint16(merges[k].firstRow - 1)).u16(quint16(merges[k].lastRow - 1))
                    .u16(quint16(merges[k].firstCol - 1)).u16(quint16(merges[k].lastCol - 1));
            out.record(0x00E5, m.b);
        }
        out.record(0x000A, QByteArray());
        Q_UNUSED(book);
        return out.bytes;
    }

    // Counts each use but stores a text once: "A", "B", "A" return 0, 1, 0 and leave a count of 3
    // with two strings. The index is the position in m_strings, so that list may only grow at its
    // end.
    quint32 stringIndex(const QString &s)
    {
        ++m_stringCount;
        const auto it = m_stringIndex.constFind(s);
        if (it != m_stringIndex.constEnd())
            return *it;
        const auto index = quint32(m_strings.size());
        m_strings << s;
        m_stringIndex.insert(s, index);
        return index;
    }

    // Joins the parts in file order: globals head, BOUNDSHEET records, string table with EOF, then
    // the sheets. buildFormats must come before globalsHead, and the sheets before sharedStrings.
    QByteArray workbookStream(const Workbook &book)
    {
        buildFormats(book);
        // The sheets first: they fill the string table the globals carry.
        QList<QByteArray> sheets;
        for (int i = 0; i < book.sheetCount(); ++i)
            sheets << sheetStream(book, book.sheet(i), i == book.activeSheetIndex());

        Stream globals;
        globalsHead(globals, book);
        // BOUNDSHEET records carry each sheet's stream offset: measure them
        // with placeholder offsets, then write them for real.
        QList<QByteArray> bound;
        for (int i = 0; i < book.sheetCount(); ++i)
            bound << Data().u32(0).u8(0).u8(0).shortString(book.sheet(i).name()).b;
        qsizetype boundSize = 0;
        for (const QByteArray &b : bound)
            boundSize += 4 + b.size();
        const qsizetype boundAt = globals.bytes.size();
        Stream tail;
        // These bytes are filler that only shifts the positions and is cut off again below. If the
        // head takes 1000 bytes and the only sheet is "Data", its record takes 4 + 12 bytes and
        // the table starts at 1016.
        tail.bytes.resize(boundAt + boundSize);  // the string table's offsets are absolute
        sharedStrings(tail);
        tail.record(0x000A, QByteArray());
        const QByteArray rest = tail.bytes.mid(boundAt + boundSize);

        qsizetype offset = boundAt + boundSize + rest.size();
        for (int i = 0; i < bound.size(); ++i) {
            // Overwrites the four placeholder bytes at the start of the payload. The size stays
            // the same, so the offsets measured with the placeholders remain right.
            qToLittleEndian(quint32(offset), bound[i].data());
            globals.record(0x0085, bound[i]);
            offset += sheets[i].size();
        }
        QByteArray stream = globals.bytes + rest;
        for (const QByteArray &s : sheets)
            stream += s;
        return stream;
    }

    std::vector<Font> m_fonts;
    QStringList m_formats;
    std::vector<QByteArray> m_xfs;
    std::array<quint32, 56> m_palette = kPalette;
    int m_customColors = 0;
    bool m_paletteChanged = false;
    QStringList m_strings;
    QHash<QString, quint32> m_stringIndex;
    int m_stringCount = 0;
};

}  // namespace

// Returns a new writer owned by the caller, with empty tables as XlsWriter needs for one workbook.
std::unique_ptr<Writer> makeXlsWriter()
{
    return std::make_unique<XlsWriter>();
}

}  // namespace Sheet::Internal
