// Reading .xls. FreeXL reads the cells' values (the shared strings, numbers
// and the formats that make them dates). What it does not tell we read from
// the workbook stream ourselves: the active sheet (the window record), the
// cells that hold a boolean or an error, the cached results of formulas and
// which cells exist at all (the used range counts formatted blanks too).
#include "platform/sheet/celltext.h"
#include "platform/sheet/compoundfile.h"
#include "platform/sheet/internal.h"

#include <freexl.h>

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QtEndian>

namespace Sheet::Internal {

namespace {

struct Extra {  // a cell whose value our own scan decides
    int row, col;
    Cell cell;
    QString text;
};

struct SheetScan {
    std::vector<std::pair<int, int>> cells;  // every cell record, 1-based
    std::vector<Extra> extras;
};

struct StreamScan {
    int activeSheet = 0;
    std::vector<SheetScan> sheets;
};

class Records {
public:
    explicit Records(const QByteArray &s) : m_s(s) {}
    bool next()
    {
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

quint16 u16(QByteArrayView d, qsizetype at) { return at + 2 <= d.size() ? qFromLittleEndian<quint16>(d.data() + at) : 0; }
quint32 u32(QByteArrayView d, qsizetype at) { return at + 4 <= d.size() ? qFromLittleEndian<quint32>(d.data() + at) : 0; }

// A BIFF8 string of a 16-bit length, 8- or 16-bit characters.
QString biffString(QByteArrayView d, qsizetype at, bool biff8, QStringDecoder &legacy)
{
    const int count = u16(d, at);
    if (!biff8) {
        const qsizetype n = std::min<qsizetype>(count, d.size() - at - 2);
        return n > 0 ? legacy.decode(d.sliced(at + 2, n)) : QString();
    }
    if (at + 3 > d.size())
        return QString();
    const quint8 flags = quint8(d[at + 2]);
    qsizetype p = at + 3;
    if (flags & 0x08)
        p += 2;  // rich-text run count
    if (flags & 0x04)
        p += 4;  // phonetic block size
    QString s;
    for (int i = 0; i < count; ++i) {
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

std::optional<StreamScan> scanStream(const QByteArray &stream)
{
    StreamScan scan;
    Records rec(stream);
    if (!rec.next() || (rec.id != 0x0809 && rec.id != 0x0409 && rec.id != 0x0209))
        return std::nullopt;
    const bool biff8 = u16(rec.data, 0) == 0x0600;
    QStringDecoder legacy("CP949");
    std::vector<quint32> sheetOffsets;
    std::vector<quint16> xfFormats;
    QHash<int, bool> customDate;
    while (rec.next() && rec.id != 0x000A) {
        switch (rec.id) {
        case 0x003D:  // WINDOW1
            scan.activeSheet = u16(rec.data, 10);
            break;
        case 0x0085:  // BOUNDSHEET
            if (quint8(rec.data.size() > 5 ? rec.data[5] : 1) == 0)  // worksheets only
                sheetOffsets.push_back(u32(rec.data, 0));
            else
                sheetOffsets.push_back(0);
            break;
        case 0x00E0:  // XF
            xfFormats.push_back(u16(rec.data, 2));
            break;
        case 0x041E:  // FORMAT
            customDate.insert(u16(rec.data, 0), isDateFormatCode(biffString(rec.data, 2, biff8, legacy)));
            break;
        default:
            break;
        }
    }
    const auto isDateXf = [&](int xf) {
        if (xf < 0 || xf >= int(xfFormats.size()))
            return false;
        const int fmt = xfFormats[size_t(xf)];
        const auto it = customDate.constFind(fmt);
        return it != customDate.constEnd() ? *it : isDateFormatId(fmt);
    };

    for (quint32 offset : sheetOffsets) {
        SheetScan &sheet = scan.sheets.emplace_back();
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
            const int row = u16(d, 0) + 1, col = u16(d, 2) + 1;
            switch (rec.id) {
            case 0x0201:  // BLANK
                sheet.cells.emplace_back(row, col);
                break;
            case 0x00BE:  // MULBLANK
                for (int c = col; c <= u16(d, d.size() - 2) + 1; ++c)
                    sheet.cells.emplace_back(row, c);
                break;
            case 0x00BD:  // MULRK
                for (int c = col; c <= u16(d, d.size() - 2) + 1; ++c)
                    sheet.cells.emplace_back(row, c);
                break;
            case 0x0203: case 0x0204: case 0x027E: case 0x00FD: case 0x00D6:
                sheet.cells.emplace_back(row, col);
                break;
            case 0x0205: {  // BOOLERR
                sheet.cells.emplace_back(row, col);
                Extra e{row, col, {}, {}};
                const quint8 value = d.size() > 6 ? quint8(d[6]) : 0;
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
                pendingString = e.cell.kind == CellKind::Text ? std::ptrdiff_t(sheet.extras.size()) - 1 : -1;
                continue;
            }
            case 0x0207:  // STRING: the text result of the formula before it
                if (pendingString >= 0)
                    sheet.extras[size_t(pendingString)].text = biffString(d, 0, biff8, legacy);
                break;
            default:
                break;
            }
            pendingString = -1;
        }
    }
    return scan;
}

double parseFreexlDate(const char *text, int type, bool date1904)
{
    const QString s = QString::fromUtf8(text);
    if (type == FREEXL_CELL_TIME) {
        const QTime t = QTime::fromString(s, QStringLiteral("HH:mm:ss"));
        return t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0;
    }
    const QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    double serial = d.isValid() ? dateToSerial(d, date1904) : 0;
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
        auto stream = readCompoundStream(file, QStringLiteral("Workbook"));
        if (!stream)
            stream = readCompoundStream(file, QStringLiteral("Book"));  // BIFF5
        if (!stream)
            return fail(QStringLiteral("no workbook stream in the compound file"));
        const auto scan = scanStream(*stream);
        if (!scan)
            return fail(QStringLiteral("the workbook stream is damaged"));

        const void *handle = nullptr;
        // FreeXL may answer success without a handle for a stream it cannot use.
        if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK || !handle) {
            if (handle)
                freexl_close(handle);
            return fail(QStringLiteral("the workbook cannot be read"));
        }
        const bool ok = readCells(handle, *scan, book);
        freexl_close(handle);
        if (!ok)
            return fail(QStringLiteral("the workbook cannot be read"));
        return true;
    }

private:
    static bool readCells(const void *h, const StreamScan &scan, Workbook &book)
    {
        unsigned int value = 0;
        if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &value) == FREEXL_OK && value == FREEXL_BIFF_OBFUSCATED)
            return false;
        if (freexl_get_info(h, FREEXL_BIFF_DATEMODE, &value) == FREEXL_OK)
            book.setDate1904(value == FREEXL_BIFF_DATEMODE_1904);
        unsigned int count = 0;
        if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0
            || count != scan.sheets.size())
            return false;
        for (unsigned short i = 0; i < count; ++i) {
            const char *name = nullptr;
            if (freexl_get_worksheet_name(h, i, &name) != FREEXL_OK || freexl_select_active_worksheet(h, i) != FREEXL_OK)
                return false;
            Worksheet &sheet = book.addSheet(QString::fromUtf8(name ? name : ""));
            const SheetScan &s = scan.sheets[i];
            for (const auto &[row, col] : s.cells) {
                FreeXL_CellValue v;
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
                    cell.text = sheet.addString(QString::fromUtf8(v.value.text_value));
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    cell.kind = CellKind::Number;
                    cell.date = true;
                    cell.number = parseFreexlDate(v.value.text_value, v.type, book.date1904());
                    break;
                default:
                    break;
                }
                sheet.setCell(row, col, cell);
            }
            for (const Extra &e : s.extras) {
                Cell cell = e.cell;
                cell.formatted = true;
                if (cell.kind == CellKind::Text)
                    cell.text = sheet.addString(e.text);
                sheet.setCell(e.row, e.col, cell);
            }
        }
        book.setActiveSheet(scan.activeSheet >= 0 && scan.activeSheet < int(count) ? scan.activeSheet : 0);
        return true;
    }
};

}  // namespace

std::unique_ptr<Reader> makeXlsReader()
{
    return std::make_unique<XlsReader>();
}

}  // namespace Sheet::Internal
