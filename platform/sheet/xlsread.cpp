// Reading .xls. A BIFF8 workbook (Excel 97 and later) is read from its
// stream by us: the shared strings, every kind of cell record, the cached
// results of formulas, the formats that make numbers dates, the active sheet
// (the window record) and which cells exist at all (the used range counts
// formatted blanks too). FreeXL misplaces the cells of sheets that follow a
// chart tab, so it reads only the older BIFF5 workbooks (Excel 5 and 95),
// whose booleans, errors, formula results and active sheet we still add.
#include "platform/sheet/celltext.h"
#include "platform/sheet/compoundfile.h"
#include "platform/sheet/internal.h"
#include "platform/text/codepage.h"

#include <freexl.h>

#include <QFile>
#include <QHash>
#include <QtEndian>

namespace Sheet::Internal {

namespace {

constexpr int kMaxColumns = 256;  // of the binary format

// Row and column are 1-based. The text travels beside the cell because the sheet's string table
// does not exist yet during the scan; addExtras() stores it there and fills in the index.
struct Extra {  // a cell whose value our own scan decides
    int row, col;
    Cell cell;
    QString text;
};

struct SheetScan {
    QString name;
    bool worksheet = true;  // chart and macro sheets hold no cells
    // Used for BIFF5, where readCells() asks FreeXL for the value at each of these places.
    std::vector<std::pair<int, int>> cells;  // every cell record, 1-based
    std::vector<Extra> extras;
};

struct StreamScan {
    bool biff8 = false;  // the cells' values are all in `extras`
    bool date1904 = false;
    bool encrypted = false;
    // A 0-based tab number that counts chart and macro tabs too.
    int activeSheet = 0;
    std::vector<SheetScan> sheets;
};

// Walks the records of a stream: a 16-bit id, a 16-bit length, then that many bytes. It refers to
// the byte array and hands out views into it, so the array has to outlive both the walker and the
// views.
class Records {
public:
    explicit Records(const QByteArray &s) : m_s(s) {}
    bool next()
    {
        // A header or body that runs past the end stops the walk without moving the position. A
        // record at 0 with length 16 has its data at 4 to 19, and the next one starts at 20.
        if (m_pos + 4 > m_s.size())
            return false;
        id = qFromLittleEndian<quint16>(m_s.constData() + m_pos);
        const int len = qFromLittleEndian<quint16>(m_s.constData() + m_pos + 2);
        if (m_pos + 4 + len > m_s.size())
            return false;
        data = QByteArrayView(m_s.constData() + m_pos + 4, len);
        m_pos += 4 + len;
        return true;
    }
    void seek(qsizetype pos) { m_pos = pos; }
    quint16 id = 0;
    QByteArrayView data;

private:
    const QByteArray &m_s;
    qsizetype m_pos = 0;
};

// Fields beyond the end of a short record read as 0, so the scan can ask for them unchecked; where
// a missing value must differ from 0, the size is tested first.
quint16 u16(QByteArrayView d, qsizetype at) { return at + 2 <= d.size() ? qFromLittleEndian<quint16>(d.data() + at) : 0; }
quint32 u32(QByteArrayView d, qsizetype at) { return at + 4 <= d.size() ? qFromLittleEndian<quint32>(d.data() + at) : 0; }

// A BIFF8 string of a 16-bit length, 8- or 16-bit characters.
QString biffString(QByteArrayView d, qsizetype at, bool biff8)
{
    const int count = u16(d, at);
    if (!biff8) {
        // The older format has its characters right after the length; a length beyond the record
        // is cut to what is there.
        const qsizetype n = std::min<qsizetype>(count, d.size() - at - 2);
        return n > 0 ? CodePage::fromLegacy(d.sliced(at + 2, n)) : QString();
    }
    if (at + 3 > d.size())
        return QString();
    const quint8 flags = quint8(d[at + 2]);
    qsizetype p = at + 3;
    // Both counts stand between the flags and the characters, so they are stepped over. The blocks
    // they describe come after the text and do not matter here.
    if (flags & 0x08)
        p += 2;  // rich-text run count
    if (flags & 0x04)
        p += 4;  // phonetic block size
    QString s;
    for (int i = 0; i < count; ++i) {
        // The bytes 02 00 00 41 42 give a count of 2, flags 0 and the text "AB"; with flag 0x01
        // each character would take two bytes. A record that ends early yields the characters read
        // so far.
        if (flags & 0x01) {
            if (p + 2 > d.size())
                break;
            s += QChar(u16(d, p));
            p += 2;
        } else {
            if (p + 1 > d.size())
                break;
            s += QChar(quint8(d[p]));
            p += 1;
        }
    }
    return s;
}

// The shared string table: the SST record and its CONTINUE records. A
// string's characters may run on into the next record, which then starts with
// a fresh 8-/16-bit flag; rich-text runs and phonetic blocks are skipped.
class StringTable {
public:
    // Segments have to arrive in stream order. They are views, so the stream has to live until
    // read() is done.
    void add(QByteArrayView segment) { m_segments.push_back(segment); }
    std::vector<QString> read()
    {
        std::vector<QString> strings;
        if (m_segments.empty())
            return strings;
        m_pos = 8;  // total and unique counts
        const quint32 unique = u32(m_segments[0], 4);
        // The count comes from the file, so the room reserved ahead is capped at 1048576 entries;
        // a longer table still grows as it is read.
        strings.reserve(std::min<quint32>(unique, 1u << 20));
        // A table that ends early gives fewer strings than it announces, which is why the scan
        // checks each index against the real size.
        for (quint32 i = 0; i < unique && !atEnd(); ++i) {
            const int count = byte() | (byte() << 8);
            const quint8 flags = quint8(byte());
            int runs = 0;
            quint32 ext = 0;
            if (flags & 0x08)
                runs = byte() | (byte() << 8);
            if (flags & 0x04)
                for (int k = 0; k < 4; ++k)
                    ext |= quint32(byte()) << (8 * k);
            bool wide = flags & 0x01;
            QString s;
            s.reserve(count);
            for (int c = 0; c < count && m_seg < m_segments.size(); ++c) {
                // Checked here and not left to byte(), because the next record opens with a flag
                // that must not be taken for a character. Of 5 characters with 3 in this record,
                // the fourth follows that flag and may have another width.
                if (m_pos >= m_segments[m_seg].size()) {  // characters run on into the next record
                    ++m_seg;
                    m_pos = 0;
                    if (m_seg >= m_segments.size())
                        break;
                    wide = byte() & 0x01;
                }
                s += wide ? QChar(ushort(byte() | (byte() << 8))) : QChar(ushort(byte()));
            }
            // A run takes 4 bytes, so 2 runs and a phonetic block of 10 bytes skip 18. Without
            // this the next string would be read from the middle of these blocks.
            skip(qint64(runs) * 4 + ext);
            strings.push_back(s);
        }
        return strings;
    }

private:
    bool atEnd()
    {
        // Besides answering, this moves on to the next segment that has bytes left, so byte() and
        // skip() cross record borders and empty records through it.
        while (m_seg < m_segments.size() && m_pos >= m_segments[m_seg].size()) {
            ++m_seg;
            m_pos = 0;
        }
        return m_seg >= m_segments.size();
    }
    int byte()
    {
        // Past the last segment zeros are answered, so a cut-off string header needs no checks of
        // its own.
        return atEnd() ? 0 : quint8(m_segments[m_seg][m_pos++]);
    }
    void skip(qint64 n)
    {
        while (n > 0 && !atEnd()) {
            // Goes segment by segment, as a block may be spread over several records.
            const qint64 step = std::min<qint64>(n, m_segments[m_seg].size() - m_pos);
            m_pos += step;
            n -= step;
        }
    }

    std::vector<QByteArrayView> m_segments;
    size_t m_seg = 0;
    qsizetype m_pos = 0;
};

// An RK number: a 30-bit integer or the top 30 bits of a double, either
// possibly divided by 100.
double rkValue(quint32 rk)
{
    double v;
    // Bit 0x02 marks an integer, and the signed shift keeps its sign. 4939 is 1234 * 4 + 3: an
    // integer 1234 with the division bit set, so 12.34.
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        // The two flag bits are cleared and the lower half of the double is zero: 0x3FF00000 gives
        // 1.0.
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return rk & 0x01 ? v / 100 : v;
}

// Works in two passes: the records up to the first end mark give the tabs, strings and formats,
// then each worksheet is visited at its offset. The order matters, since cells refer to strings
// and formats by index. Nothing is answered for a damaged stream; an encrypted one comes back with
// its flag set and no sheets.
std::optional<StreamScan> scanStream(const QByteArray &stream)
{
    StreamScan scan;
    Records rec(stream);
    if (!rec.next() || (rec.id != 0x0809 && rec.id != 0x0409 && rec.id != 0x0209))
        return std::nullopt;
    const bool biff8 = u16(rec.data, 0) == 0x0600;
    scan.biff8 = biff8;
    StringTable table;
    quint16 previous = 0;
    std::vector<quint32> sheetOffsets;
    std::vector<QString> sheetNames;
    std::vector<quint16> xfFormats;
    QHash<int, bool> customDate;
    while (rec.next() && rec.id != 0x000A) {
        switch (rec.id) {
        case 0x003D:  // WINDOW1
            scan.activeSheet = u16(rec.data, 10);
            break;
        case 0x0022:  // DATEMODE
            scan.date1904 = u16(rec.data, 0) == 1;
            break;
        case 0x002F:  // FILEPASS: every record after it is encrypted
            scan.encrypted = true;
            // Nothing after this record can be read, so the caller has to test the flag before it
            // uses the rest of the scan.
            return scan;
        case 0x0085: {  // BOUNDSHEET: offset, state, kind, name of 8-bit length
            const int count = rec.data.size() > 6 ? quint8(rec.data[6]) : 0;
            QString name;
            if (biff8) {
                // With the character flag at byte 7 the name starts at byte 8, two bytes per
                // character if wide; the older format has no flag and starts at byte 7.
                const bool wide = rec.data.size() > 7 && (rec.data[7] & 0x01);
                for (int i = 0; i < count; ++i)
                    name += wide ? QChar(u16(rec.data, 8 + 2 * i)) : QChar(ushort(quint8(rec.data.size() > 8 + i ? rec.data[8 + i] : 0)));
            } else {
                name = CodePage::fromLegacy(rec.data.sliced(std::min<qsizetype>(7, rec.data.size()),
                                            std::min<qsizetype>(count, std::max<qsizetype>(0, rec.data.size() - 7))));
            }
            sheetNames.push_back(name);
            // Offset 0 stands for a tab without cells. The tab keeps its place in the list, so
            // that tab numbers such as the active sheet's still fit. A record too short to give
            // the kind counts as such a tab.
            if (quint8(rec.data.size() > 5 ? rec.data[5] : 1) == 0)  // worksheets only
                sheetOffsets.push_back(u32(rec.data, 0));
            else
                sheetOffsets.push_back(0);
            break;
        }
        case 0x00E0:  // XF
            // The position in this list is the number by which cells name their format.
            xfFormats.push_back(u16(rec.data, 2));
            break;
        case 0x041E:  // FORMAT
            customDate.insert(u16(rec.data, 0), isDateFormatCode(biffString(rec.data, 2, biff8)));
            break;
        case 0x00FC:  // SST
            table.add(rec.data);
            break;
        case 0x003C:  // CONTINUE
            // Several CONTINUE records may follow the string table. previous skips over them, so
            // all of them are added, while those that continue another record are left out.
            if (previous == 0x00FC)
                table.add(rec.data);
            break;
        default:
            break;
        }
        if (rec.id != 0x003C)
            previous = rec.id;
    }
    // Read after the whole first block, when all segments of the table have been collected.
    const std::vector<QString> strings = biff8 ? table.read() : std::vector<QString>();
    const auto isDateXf = [&](int xf) {
        if (xf < 0 || xf >= int(xfFormats.size()))
            return false;
        // A format defined in the file wins over the built-in meaning of the same number; a cell
        // with an unknown XF index is no date.
        const int fmt = xfFormats[size_t(xf)];
        const auto it = customDate.constFind(fmt);
        return it != customDate.constEnd() ? *it : isDateFormatId(fmt);
    };

    for (size_t t = 0; t < sheetOffsets.size(); ++t) {
        const quint32 offset = sheetOffsets[t];
        SheetScan &sheet = scan.sheets.emplace_back();
        sheet.name = sheetNames[t];
        sheet.worksheet = offset != 0;
        if (offset == 0)
            continue;
        if (offset >= quint32(stream.size()))
            return std::nullopt;
        rec.seek(offset);
        if (!rec.next() || (rec.id != 0x0809 && rec.id != 0x0409 && rec.id != 0x0209))
            return std::nullopt;
        std::ptrdiff_t pendingString = -1;  // the formula whose text result comes next
        while (rec.next() && rec.id != 0x000A) {
            const QByteArrayView d = rec.data;
            // The file counts from 0: a stored row 2 and column 1 become row 3, column 2. These
            // fields are read from every record but mean something only for cell records.
            const int row = u16(d, 0) + 1, col = u16(d, 2) + 1;
            const int xf = u16(d, 4);
            // The STRING record is let through because it has text at these bytes: an 8-bit result
            // that begins with "A" would read as column 16641 and be lost.
            if (col > kMaxColumns && rec.id != 0x0207)
                continue;  // no such column in the format: a damaged record
            // The format is used for the date flag alone; the cell keeps style 0.
            const auto number = [&](int r, int c, int style, double value) {
                Extra e{r, c, {}, {}};
                e.cell.kind = CellKind::Number;
                e.cell.number = value;
                e.cell.date = isDateXf(style);
                sheet.extras.push_back(e);
            };
            const auto text = [&](QString value) {
                Extra e{row, col, {}, std::move(value)};
                e.cell.kind = CellKind::Text;
                sheet.extras.push_back(e);
            };
            // Has no value, yet it widens the used range, because addExtras() marks it as
            // formatted.
            const auto blank = [&](int r, int c) { sheet.extras.push_back(Extra{r, c, {}, {}}); };
            switch (rec.id) {
            case 0x0201:  // BLANK
                sheet.cells.emplace_back(row, col);
                if (biff8)
                    blank(row, col);
                break;
            case 0x00BE:  // MULBLANK: formats, then the last column
                // Row, first and last column take 6 bytes and each format 2, so a record of 12
                // bytes holds 3 cells.
                for (int c = col, n = 0; n < (d.size() - 6) / 2 && c <= kMaxColumns; ++c, ++n) {
                    sheet.cells.emplace_back(row, c);
                    if (biff8)
                        blank(row, c);
                }
                break;
            case 0x00BD:  // MULRK: (format, RK) pairs
                // The last 2 bytes are the last column, not a pair: a record of 18 bytes holds 2
                // cells, at 4 and 10.
                for (int c = col, at = 4; at + 6 <= d.size() - 2 && c <= kMaxColumns; ++c, at += 6) {
                    sheet.cells.emplace_back(row, c);
                    if (biff8)
                        number(row, c, u16(d, at), rkValue(u32(d, at + 2)));
                }
                break;
            case 0x027E:  // RK
                sheet.cells.emplace_back(row, col);
                // For BIFF5 the place alone is noted; FreeXL supplies the value later.
                if (biff8)
                    number(row, col, xf, rkValue(u32(d, 6)));
                break;
            case 0x0203:  // NUMBER
                sheet.cells.emplace_back(row, col);
                // The double takes bytes 6 to 13, so a shorter record gives no value.
                if (biff8 && d.size() >= 14)
                    number(row, col, xf, qFromLittleEndian<double>(d.data() + 6));
                break;
            case 0x00FD:  // LABELSST
                sheet.cells.emplace_back(row, col);
                if (biff8) {
                    const quint32 index = u32(d, 6);
                    // An index outside the table fails the whole read instead of leaving a gap in
                    // the data.
                    if (index >= strings.size())
                        return std::nullopt;
                    text(strings[index]);
                }
                break;
            case 0x0204: case 0x00D6:  // LABEL, RSTRING
                sheet.cells.emplace_back(row, col);
                if (biff8)
                    text(biffString(d, 6, biff8));
                break;
            case 0x0205: {  // BOOLERR
                sheet.cells.emplace_back(row, col);
                Extra e{row, col, {}, {}};
                const quint8 value = d.size() > 6 ? quint8(d[6]) : 0;
                // Byte 7 tells an error from a boolean, and byte 6 is the error code or 0/1. Kept
                // for BIFF5 as well, where it replaces what FreeXL answers.
                e.cell.kind = d.size() > 7 && d[7] ? CellKind::Error : CellKind::Boolean;
                e.cell.number = value;
                sheet.extras.push_back(e);
                break;
            }
            case 0x0006: {  // FORMULA: its cached result
                sheet.cells.emplace_back(row, col);
                if (d.size() < 14)
                    break;
                Extra e{row, col, {}, {}};
                // 0xFFFF in the top two bytes of the result marks something other than a number:
                // byte 6 then gives the kind and byte 8 the value. Bytes 01 00 01 00 00 00 FF FF
                // are the boolean true.
                if (u16(d, 12) == 0xFFFF) {
                    switch (quint8(d[6])) {
                    case 0: e.cell.kind = CellKind::Text; break;
                    case 1: e.cell.kind = CellKind::Boolean; e.cell.number = quint8(d[8]); break;
                    case 2: e.cell.kind = CellKind::Error; e.cell.number = quint8(d[8]); break;
                    default: e.cell.kind = CellKind::Empty; break;
                    }
                } else {
                    e.cell.kind = CellKind::Number;
                    e.cell.number = qFromLittleEndian<double>(d.data() + 6);
                    e.cell.date = isDateXf(u16(d, 4));
                }
                sheet.extras.push_back(e);
                // An index and not a pointer, because extras may move as it grows. The continue
                // below passes over the reset after the switch, so the index is still there for
                // the next record.
                pendingString = e.cell.kind == CellKind::Text ? std::ptrdiff_t(sheet.extras.size()) - 1 : -1;
                continue;
            }
            case 0x0207:  // STRING: the text result of the formula before it
                // A text without a waiting formula is ignored.
                if (pendingString >= 0)
                    sheet.extras[size_t(pendingString)].text = biffString(d, 0, biff8);
                break;
            default:
                break;
            }
            pendingString = -1;
        }
    }
    return scan;
}

// FreeXL hands dates out as text, so they are turned back into serial numbers with the date system
// of the book. Text that does not parse counts as 0.
double parseFreexlDate(const char *text, int type, bool date1904)
{
    const QString s = QString::fromUtf8(text);
    if (type == FREEXL_CELL_TIME) {
        const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
        // A time is a fraction of a day: 06:00:00 is 21600000 / 86400000 = 0.25.
        return t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0;
    }
    const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    double serial = d.isValid() ? dateToSerial(d, date1904) : 0;
    // The date fills the first 10 characters and the time the 8 from position 11, hence at least
    // 19; 12:00:00 adds 0.5 to the day.
    if (type == FREEXL_CELL_DATETIME && s.size() >= 19) {
        const QTime t = QTime::fromString(s.mid(11, 8), QStringLiteral("HH:mm:ss"));
        if (t.isValid())
            serial += t.msecsSinceStartOfDay() / 86400000.0;
    }
    return serial;
}

class XlsReader final : public Reader {
public:
    bool read(const QString &path, Workbook &book, QString *error) override
    {
        const auto fail = [&](const QString &why) { return readFailed(book, error, why); };
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return fail(f.errorString());
        const QByteArray file = f.readAll();
        f.close();
        // A file that holds both streams is read from this one.
        auto stream = readCompoundStream(file, QStringLiteral("Workbook"));
        if (!stream)
            stream = readCompoundStream(file, QStringLiteral("Book"));  // BIFF5
        if (!stream)
            return fail(QStringLiteral("no workbook stream in the compound file"));
        // Needed for BIFF5 too: readCells() takes the cell places, the tab list and the active tab
        // from it.
        const auto scan = scanStream(*stream);
        if (!scan)
            return fail(QStringLiteral("the workbook stream is damaged"));
        // Tested before the format, since the scan stopped early and has no sheets to offer.
        if (scan->encrypted)
            return fail(QStringLiteral("the workbook is protected by a password"));

        if (scan->biff8) {
            fromScan(*scan, book);
            return true;
        }
        const void *handle = nullptr;
        // FreeXL may answer success without a handle for a stream it cannot use.
        if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK || !handle) {
            if (handle)
                freexl_close(handle);
            return fail(QStringLiteral("the workbook cannot be read"));
        }
        const bool ok = readCells(handle, *scan, book);
        // Closed before the result is looked at, so the handle is released on both outcomes;
        // fail() then clears sheets that were partly filled.
        freexl_close(handle);
        if (!ok)
            return fail(QStringLiteral("the workbook cannot be read"));
        return true;
    }

private:
    static void addExtras(const SheetScan &s, Worksheet &sheet)
    {
        // setCell() replaces the whole cell, so after readCells() these values win over FreeXL's,
        // and of two records for one place the later one stays.
        for (const Extra &e : s.extras) {
            Cell cell = e.cell;
            cell.formatted = true;
            if (cell.kind == CellKind::Text)
                cell.text = sheet.addString(e.text);
            sheet.setCell(e.row, e.col, cell);
        }
    }

    static void fromScan(const StreamScan &scan, Workbook &book)
    {
        book.setDate1904(scan.date1904);
        // Chart and macro tabs become empty sheets, which keeps the tab number of the active sheet
        // valid as an index into the book.
        for (const SheetScan &s : scan.sheets)
            addExtras(s, book.addSheet(s.name));
        book.setActiveSheet(scan.activeSheet >= 0 && scan.activeSheet < book.sheetCount() ? scan.activeSheet : 0);
    }

    // May answer false with some sheets already added; read() empties the book in that case.
    static bool readCells(const void *h, const StreamScan &scan, Workbook &book)
    {
        unsigned int value = 0;
        if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED)
            return false;
        // Set before any cell is read, because parseFreexlDate() counts from the date system found
        // here.
        if (freexl_get_info(h, FREEXL_BIFF_DATEMODE, &value) == FREEXL_OK)
            book.setDate1904(value == FREEXL_BIFF_DATEMODE_1904);
        unsigned int count = 0;
        if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0)
            return false;
        // FreeXL lists either every tab or the worksheets alone; the window
        // record counts every tab.
        std::vector<int> tabs;  // FreeXL's sheet -> our scan of its tab
        // For a worksheet, a chart and a worksheet, a count of 3 gives tabs 0, 1, 2 and a count of
        // 2 gives 0, 2.
        for (int t = 0; t < int(scan.sheets.size()); ++t)
            if (count == scan.sheets.size() || scan.sheets[size_t(t)].worksheet)
                tabs.push_back(t);
        // If neither way of counting fits, sheets could be paired with the wrong tab's cells, so
        // the read fails.
        if (tabs.size() != count)
            return false;
        int active = 0;
        for (unsigned short i = 0; i < count; ++i) {
            const char *name = nullptr;
            if (freexl_get_worksheet_name(h, i, &name) != FREEXL_OK || freexl_select_active_worksheet(h, i) != FREEXL_OK)
                return false;
            Worksheet &sheet = book.addSheet(QString::fromUtf8(name ? name : ""));
            // Translates the tab number into the book's index: with tabs 0 and 2 listed and tab 2
            // active, sheet 1 is active. An active chart that is not listed leaves sheet 0.
            if (tabs[i] == scan.activeSheet)
                active = i;
            const SheetScan &s = scan.sheets[size_t(tabs[i])];
            for (const auto &[row, col] : s.cells) {
                FreeXL_CellValue v;
                // FreeXL counts from 0. A cell it does not deliver is passed over here and may
                // still come from the extras.
                if (freexl_get_cell_value(h, static_cast<unsigned>(row - 1), static_cast<unsigned short>(col - 1), &v) != FREEXL_OK)
                    continue;
                Cell cell;
                cell.formatted = true;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    cell.kind = CellKind::Number;
                    cell.number = v.value.int_value;
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell.kind = CellKind::Number;
                    cell.number = v.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    cell.kind = CellKind::Text;
                    // Stored while the handle is open, since the text belongs to FreeXL.
                    cell.text = sheet.addString(QString::fromUtf8(v.value.text_value));
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    cell.kind = CellKind::Number;
                    cell.date = true;
                    cell.number = parseFreexlDate(v.value.text_value, v.type, book.date1904());
                    break;
                // Other types stay empty but formatted, so they still count in the used range.
                default:
                    break;
                }
                sheet.setCell(row, col, cell);
            }
            // Has to follow the loop above, or FreeXL's answers would overwrite the booleans,
            // errors and formula results of our scan.
            addExtras(s, sheet);
        }
        book.setActiveSheet(active);
        return true;
    }
};

}  // namespace

std::unique_ptr<Reader> makeXlsReader()
{
    return std::make_unique<XlsReader>();
}

}  // namespace Sheet::Internal
