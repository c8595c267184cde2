// Reading .xlsx: the zip container through libzip; the small XML parts
// (workbook, relationships, styles) through pugixml, the large ones (the
// shared strings and each sheet) as a stream while they are inflated, so a
// sheet costs one pass and no memory beyond its cells and texts. Only what
// the cells' values need is read: the workbook (sheet names, the active tab,
// the date system), the relationships, the shared strings, the number
// formats of the cell styles and each sheet's cells.
#include "platform/sheet/celltext.h"
#include "platform/sheet/internal.h"
#include "platform/sheet/partstream.h"
#include "platform/sheet/xmlpull.h"

#include <pugixml.hpp>
#include <zip.h>

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

namespace Sheet::Internal {

namespace {

// Compares an element name with its local part, whatever namespace prefix
// the writing program chose ("x:row" and "row").
bool isNamed(const pugi::xml_node &node, const char *local)
{
    // Nodes that are not elements, such as text, have an empty name and so match no local part.
    const char *name = node.name();
    const char *colon = std::strchr(name, ':');
    return std::strcmp(colon ? colon + 1 : name, local) == 0;
}

// Returns the first matching element, or a null node when there is none. A null pugixml node can
// itself be searched and yields empty attributes, so callers chain lookups such as child(child(x,
// "a"), "b") without checking each step.
pugi::xml_node child(const pugi::xml_node &node, const char *local)
{
    for (pugi::xml_node n = node.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element && isNamed(n, local))
            return n;
    return {};
}

// The "r:id" style attribute, whatever its prefix.
pugi::xml_attribute relationId(const pugi::xml_node &node)
{
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
        const char *name = a.name();
        const char *colon = std::strchr(name, ':');
        // A prefix is required: the plain "id" of a <sheet r:id="rId3" sheetId="1"> style element
        // would be a different attribute, so a name without a colon never matches.
        if (colon && std::strcmp(colon + 1, "id") == 0)
            return a;
    }
    return {};
}

// Characters XML cannot hold are written as _xHHHH_ ("_x000D_" for CR).
QString decodeEscapes(const QByteArray &utf8)
{
    QString s = QString::fromUtf8(utf8);
    // Most texts hold no escape and return here, which spares them the character loop.
    if (!utf8.contains("_x"))
        return s;
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        // The escape takes seven characters, from i to i + 6, so i + 6 must still be a valid
        // index. For "a_x000D_b" the match starts at i = 1, the four digits at i + 2 give 0x0D,
        // and the loop resumes at the "b".
        if (s[i] == QLatin1Char('_') && i + 6 < s.size() && s[i + 1] == QLatin1Char('x')
            && s[i + 6] == QLatin1Char('_')) {
            bool ok = false;
            const ushort code = s.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                // Moves to the closing underscore; the loop's own ++i then steps past it. That
                // underscore is consumed and cannot open another escape.
                i += 6;
                continue;
            }
        }
        // An underscore that opens no valid escape, as in "_xyz", is kept as ordinary text.
        out += s[i];
    }
    return out;
}

// Owns the open zip archive and hands out its parts either whole (load) or as a stream (openPart).
// The lookups use m_zip unchecked, so they may be called only after open() has returned true. Part
// names are matched without regard to case.
class Package {
public:
    ~Package()
    {
        // Closes the archive without writing anything back; it is opened read-only.
        if (m_zip)
            zip_discard(m_zip);
    }
    bool open(const QString &path)
    {
        int code = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
        return m_zip != nullptr;
    }
    bool has(const QString &name) const
    {
        return zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
    }
    // A part to be read as a stream; its start() fails when the package has
    // no such part or it cannot be read.
    PartStream openPart(const QString &name) const
    {
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
        zip_stat_t st;
        zip_stat_init(&st);
        // The size is needed to construct the stream, so an entry whose size libzip cannot tell is
        // treated like an absent one.
        if (index < 0 || zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return PartStream(nullptr, 0);
        return PartStream(zip_fopen_index(m_zip, zip_uint64_t(index), 0), st.size);
    }
    bool load(const QString &name, QByteArray &out) const
    {
        const zip_int64_t index = zip_name_locate(m_zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
        if (index < 0)
            return false;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return false;
        zip_file_t *file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
        if (!file)
            return false;
        out.resize(qsizetype(st.size));
        const zip_int64_t got = zip_fread(file, out.data(), st.size);
        zip_fclose(file);
        // A short read or a read error (-1) fails the load, so a caller never parses a truncated
        // part.
        return got == zip_int64_t(st.size);
    }

private:
    zip_t *m_zip = nullptr;
};

// The document is parsed in place: its names and values point into buffer, which must therefore
// stay alive and unchanged for as long as doc is used. That is why callers declare both side by
// side.
bool parse(const Package &pkg, const QString &name, QByteArray &buffer, pugi::xml_document &doc)
{
    if (!pkg.load(name, buffer))
        return false;
    // Whitespace is kept as a text node only where it is the sole content of its element; the
    // indentation between elements makes no nodes.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    return doc.load_buffer_inplace(buffer.data(), size_t(buffer.size()), options);
}

// A part's target relative to the folder of the part that names it.
QString resolve(const QString &base, const QString &target)
{
    // An absolute target counts from the package root, while zip entry names carry no leading
    // slash: "/xl/styles.xml" becomes "xl/styles.xml".
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    // With base "xl", the target "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml", and
    // "../docs/a.xml" gives "docs/a.xml".
    QStringList parts = base.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &p : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".."))
            parts.removeLast();
        else if (p != QLatin1String("."))
            parts << p;
    }
    return parts.join(QLatin1Char('/'));
}

// Targets are stored already resolved, as full names inside the package, ready for Package's
// lookups.
struct Relations {
    QHash<QString, QString> byId;
    QHash<QString, QString> byType;  // last word of the type URI -> target
};

// Reads one .rels part; base is the folder its targets are relative to. A part that is missing or
// does not parse gives empty tables rather than an error, and the callers then fall back to the
// usual part names.
Relations readRelations(const Package &pkg, const QString &relsPath, const QString &base)
{
    Relations rels;
    QByteArray buffer;
    pugi::xml_document doc;
    if (!parse(pkg, relsPath, buffer, doc))
        return rels;
    for (pugi::xml_node r = doc.document_element().first_child(); r; r = r.next_sibling()) {
        if (!isNamed(r, "Relationship"))
            continue;
        const QString target = resolve(base, QString::fromUtf8(r.attribute("Target").value()));
        rels.byId.insert(QString::fromUtf8(r.attribute("Id").value()), target);
        const QString type = QString::fromUtf8(r.attribute("Type").value());
        // A later relationship of the same type replaces the earlier one, so byType suits only the
        // kinds a workbook has once. Worksheets share a type and are looked up through byId.
        rels.byType.insert(type.section(QLatin1Char('/'), -1), target);
    }
    return rels;
}

// Parses without regard to the locale, so the decimal separator is always a point. Sets ok to
// false when no number can be read or when it does not fit a double.
double toNumber(const char *text, bool *ok)
{
    // std::from_chars skips no leading blanks and rejects a plus sign, so both are stepped over
    // first.
    while (*text == ' ')
        ++text;
    if (*text == '+')
        ++text;
    double value = 0;
    const char *end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, value);
    *ok = result.ec == std::errc() && result.ptr != text;
    return value;
}

// The text of a string item (<si>, or <is> of a cell): its <t> directly or
// inside rich-text runs <r>; phonetic guides <rPh> and the runs' properties
// are not part of the value. Tracks, per depth below the item, whether the
// element still belongs to its text.
class TextRuns {
public:
    void enterItem(int depth)
    {
        // Elements directly below the item look at the role of their parent level, so the item
        // itself is given Runs. For <si><r><t>, the item at depth 2 is Runs, <r> at 3 becomes Runs
        // and <t> at 4 becomes Text.
        m_item = depth;
        m_roles.assign(size_t(depth) + 1, Role::None);
        m_roles[size_t(depth)] = Role::Runs;
    }
    bool inItem(int depth) const { return m_item == depth; }
    void leaveItem() { m_item = 0; }
    void enter(int depth, XmlName name)
    {
        // Called for elements outside an item too, where it does nothing.
        if (m_item == 0 || depth <= m_item)
            return;
        if (m_roles.size() <= size_t(depth))
            m_roles.resize(size_t(depth) + 1);
        // Only the parent's role counts. A <t> inside <rPh> has a parent with role None and gets
        // None itself, as does everything deeper. The entry is overwritten by the next element
        // starting at the same depth, so closing an element needs no clean-up.
        const bool inRuns = m_roles[size_t(depth) - 1] == Role::Runs;
        m_roles[size_t(depth)] = !inRuns ? Role::None
            : name == XmlName::T         ? Role::Text
            : name == XmlName::R         ? Role::Runs
                                         : Role::None;
    }
    void collect(int depth, std::string_view text, QByteArray &out) const
    {
        // The depth is that of the element enclosing the text. Blanks between runs sit in an
        // element whose role is Runs and are dropped.
        if (m_item != 0 && depth > m_item && size_t(depth) < m_roles.size() && m_roles[size_t(depth)] == Role::Text)
            out.append(text.data(), qsizetype(text.size()));
    }

private:
    enum class Role : std::uint8_t { None, Runs, Text };
    int m_item = 0;  // depth of the open item, 0 outside one
    std::vector<Role> m_roles;
};

// An attribute's number as the document tree read it: leading digits with a
// sign, 0 when there are none.
int attributeInt(std::string_view text)
{
    // Parsing stops at the first character that is not a digit, so "12abc" gives 12 and "abc"
    // gives 0.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    // The cap keeps value * 10 far from overflowing however many digits follow. It lies above the
    // range of int, so a capped number still ends up at INT_MAX or INT_MIN in the clamp below.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 40);
    return int(std::clamp<long long>(negative ? -value : value, INT_MIN, INT_MAX));
}

// Reads one file per object: the shared strings, the date styles and the slot count gather in
// members that are never reset. read() fills the first two from the workbook-wide parts before it
// streams any sheet, because storeCell() resolves text indexes and dates through them.
class XlsxReader final : public Reader {
public:
    bool read(const QString &path, Workbook &book, QString *error) override
    {
        const auto fail = [&](const QString &why) { return readFailed(book, error, why); };
        Package pkg;
        if (!pkg.open(path))
            return fail(QStringLiteral("not a zip container"));

        // The usual location, replaced when the package's root relationships name another one.
        QString workbookPath = QStringLiteral("xl/workbook.xml");
        const Relations root = readRelations(pkg, QStringLiteral("_rels/.rels"), QString());
        if (root.byType.contains(QStringLiteral("officeDocument")))
            workbookPath = root.byType.value(QStringLiteral("officeDocument"));
        // For "xl/workbook.xml" the base is "xl" and the relationships lie in
        // "xl/_rels/workbook.xml.rels". A workbook at the package root has an empty base and gets
        // no leading slash.
        const QString base = workbookPath.section(QLatin1Char('/'), 0, -2);
        const QString relsPath = (base.isEmpty() ? QString() : base + QLatin1Char('/')) + QStringLiteral("_rels/")
            + workbookPath.section(QLatin1Char('/'), -1) + QStringLiteral(".rels");
        const Relations rels = readRelations(pkg, relsPath, base);

        QByteArray wbBuffer;
        pugi::xml_document wb;
        if (!parse(pkg, workbookPath, wbBuffer, wb))
            return fail(QStringLiteral("the workbook part is missing or damaged"));
        const pugi::xml_node workbook = wb.document_element();
        if (!isNamed(workbook, "workbook"))
            return fail(QStringLiteral("the workbook part is missing or damaged"));

        const pugi::xml_node pr = child(workbook, "workbookPr");
        const QByteArray d1904 = pr.attribute("date1904").value();
        // Set before any sheet is read, since storeCell() converts ISO dates with the book's date
        // system.
        book.setDate1904(d1904 == "1" || d1904 == "true");

        if (!readStrings(pkg, rels, base) || !readStyles(pkg, rels, base))
            return fail(QStringLiteral("the shared strings or styles are damaged"));

        const pugi::xml_node sheets = child(workbook, "sheets");
        for (pugi::xml_node s = sheets.first_child(); s; s = s.next_sibling()) {
            if (!isNamed(s, "sheet"))
                continue;
            // The sheet is added before its target is checked, so a chart sheet stays in the book
            // as an empty sheet. Positions thus keep matching the workbook's list, which activeTab
            // counts in.
            Worksheet &sheet = book.addSheet(QString::fromUtf8(s.attribute("name").value()));
            const QString target = rels.byId.value(QString::fromUtf8(relationId(s).value()));
            // Chart sheets and dialog sheets hold no cells.
            if (target.isEmpty() || !pkg.has(target) || !target.contains(QLatin1String("worksheet")))
                continue;
            if (!readSheet(pkg, target, sheet, book))
                return fail(QStringLiteral("sheet \"%1\" is damaged").arg(sheet.name()));
        }
        if (book.sheetCount() == 0)
            return fail(QStringLiteral("the workbook holds no sheet"));

        int active = 0;
        if (const pugi::xml_node views = child(workbook, "bookViews"))
            active = child(views, "workbookView").attribute("activeTab").as_int(0);
        // A negative tab index, or one past the last sheet, falls back to the first sheet.
        book.setActiveSheet(active >= 0 && active < book.sheetCount() ? active : 0);
        return true;
    }

private:
    // A part the workbook may do without: found by its relation type, else by
    // its usual name; empty when the package has none.
    static QString optionalPart(const Package &pkg, const Relations &rels, const QString &base, const QString &type)
    {
        // With base "xl" and type "styles", a missing relation leads to "xl/styles.xml". A
        // relation whose target is not in the package gives an empty result; the usual name is not
        // tried then.
        QString part = rels.byType.value(type);
        if (part.isEmpty())
            part = base + QLatin1Char('/') + type + QStringLiteral(".xml");
        return pkg.has(part) ? part : QString();
    }

    // Tells absence from damage: an absent part returns true with present false and leaves doc
    // untouched, while false means the part exists but cannot be loaded or parsed.
    static bool parseOptional(const Package &pkg, const Relations &rels, const QString &base, const QString &type,
                              QByteArray &buffer, pugi::xml_document &doc, bool &present)
    {
        const QString part = optionalPart(pkg, rels, base, type);
        present = !part.isEmpty();
        return !present || parse(pkg, part, buffer, doc);
    }

    // Cells refer to a shared string by its position, so every item that closes is stored, empty
    // ones included; skipping one would shift all later indexes. A workbook without the part is
    // fine as long as no cell refers to it.
    bool readStrings(const Package &pkg, const Relations &rels, const QString &base)
    {
        const QString part = optionalPart(pkg, rels, base, QStringLiteral("sharedStrings"));
        if (part.isEmpty())
            return true;
        PartStream in = pkg.openPart(part);
        if (!in.start())
            return false;
        XmlPull xml(in.source());
        TextRuns runs;
        QByteArray text;
        for (;;) {
            switch (xml.next()) {
            case XmlPull::Done:
                return true;
            case XmlPull::Failed:
                return false;
            case XmlPull::Start:
                // The items are the root's <si> children.
                if (xml.depth() == 2 && xml.name() == XmlName::Si) {
                    text.resize(0);  // keeps the room
                    runs.enterItem(2);
                } else {
                    runs.enter(xml.depth(), xml.name());
                }
                break;
            case XmlPull::Text:
                runs.collect(xml.depth(), xml.text(), text);
                break;
            case XmlPull::End:
                // An end event carries the depth of the element that closes, so this is the end of
                // the <si> itself and not of a child.
                if (xml.depth() == 2 && runs.inItem(2)) {
                    m_strings.push_back(decodeEscapes(text));
                    runs.leaveItem();
                }
                break;
            }
        }
    }

    // Fills m_dateStyles with one flag per <xf> of <cellXfs>, in order, because a cell's "s"
    // attribute is the position in that list: a cell with s="1" uses the second entry.
    bool readStyles(const Package &pkg, const Relations &rels, const QString &base)
    {
        QByteArray buffer;
        pugi::xml_document doc;
        bool present = false;
        if (!parseOptional(pkg, rels, base, QStringLiteral("styles"), buffer, doc, present))
            return false;
        if (!present)
            return true;
        const pugi::xml_node root = doc.document_element();
        QHash<int, QString> codes;
        // The custom codes must be collected before the <xf> loop, which looks them up by number.
        for (pugi::xml_node f = child(root, "numFmts").first_child(); f; f = f.next_sibling())
            if (isNamed(f, "numFmt"))
                codes.insert(f.attribute("numFmtId").as_int(), QString::fromUtf8(f.attribute("formatCode").value()));
        for (pugi::xml_node xf = child(root, "cellXfs").first_child(); xf; xf = xf.next_sibling()) {
            if (!isNamed(xf, "xf"))
                continue;
            const int id = xf.attribute("numFmtId").as_int(0);
            const auto code = codes.constFind(id);
            // A code the file defines itself takes precedence; only a number without one is judged
            // by the id alone.
            m_dateStyles.push_back(code != codes.constEnd() ? isDateFormatCode(*code) : isDateFormatId(id));
        }
        return true;
    }

    // What a <c> element says, gathered until it closes.
    struct CellXml {
        std::string ref, type, value;
        bool hasRef = false, hasValue = false, inValue = false, hasInline = false;
        unsigned style = 0;
        QByteArray inlineText;
    };

    // Walks the sheet as a small state machine. Each level is entered only at its exact depth and
    // from its parent level, so elements of the same name elsewhere in the part are ignored. Cells
    // are stored as they close, hence a failure can leave the sheet partly filled.
    bool readSheet(const Package &pkg, const QString &part, Worksheet &sheet, const Workbook &book)
    {
        PartStream in = pkg.openPart(part);
        if (!in.start())
            return false;
        XmlPull xml(in.source());
        // The whole shared table is appended to this sheet's own strings. Shared string i is then
        // found at stringBase + i, and strings added later from inline texts do not disturb those
        // indexes.
        const std::uint32_t stringBase = sheet.appendStrings(m_strings);
        // The cells are the root's first <sheetData>, its <row>s and their <c>s.
        enum class Level { Outside, Data, Row, Cell, DataDone };
        Level level = Level::Outside;
        int rowNumber = 0, colNumber = 0;
        CellXml c;
        TextRuns runs;
        for (;;) {
            const XmlPull::Event event = xml.next();
            const int depth = xml.depth();
            switch (event) {
            case XmlPull::Done:
                return true;
            case XmlPull::Failed:
                return false;
            case XmlPull::Start: {
                const XmlName name = xml.name();
                if (level == Level::Outside && depth == 2 && name == XmlName::SheetData) {
                    level = Level::Data;
                } else if (level == Level::Data && depth == 3 && name == XmlName::Row) {
                    bool found = false;
                    const std::string_view r = xml.attribute("r", &found);
                    // A row without a number follows the previous one: after r="5" it is row 6,
                    // and the first such row of a sheet is row 1.
                    rowNumber = found ? attributeInt(r) : rowNumber + 1;
                    colNumber = 0;
                    level = Level::Row;
                } else if (level == Level::Row && depth == 4 && name == XmlName::C) {
                    // The same CellXml serves all cells, so what a cell may leave out has to be
                    // set again here; otherwise a cell without <v> would show its predecessor's
                    // value.
                    c.ref.assign(xml.attribute("r", &c.hasRef));
                    c.type.assign(xml.attribute("t"));
                    c.style = unsigned(attributeInt(xml.attribute("s")));
                    c.value.clear();
                    c.hasValue = c.inValue = c.hasInline = false;
                    // Only the first <v> and the first <is> of a cell count. Other children, such
                    // as the formula <f>, fall through to runs.enter(), which ignores them outside
                    // an inline string.
                    level = Level::Cell;
                } else if (level == Level::Cell && depth == 5 && name == XmlName::V && !c.hasValue) {
                    c.hasValue = c.inValue = true;
                } else if (level == Level::Cell && depth == 5 && name == XmlName::Is && !c.hasInline) {
                    c.hasInline = true;
                    c.inlineText.resize(0);
                    runs.enterItem(5);
                } else {
                    runs.enter(depth, name);
                }
                break;
            }
            case XmlPull::Text:
                // Text is appended, so a value that arrives in several pieces adds up. The depth
                // check keeps out text of elements nested inside <v>.
                if (c.inValue && depth == 5)
                    c.value.append(xml.text());
                else
                    runs.collect(depth, xml.text(), c.inlineText);
                break;
            case XmlPull::End:
                if (level == Level::Cell && depth == 5) {
                    c.inValue = false;
                    if (runs.inItem(5))
                        runs.leaveItem();
                } else if (level == Level::Cell && depth == 4) {
                    if (!storeCell(c, rowNumber, colNumber, stringBase, sheet, book))
                        return false;
                    level = Level::Row;
                } else if (level == Level::Row && depth == 3) {
                    level = Level::Data;
                } else if (level == Level::Data && depth == 2) {
                    // A further <sheetData> is ignored, as Data is entered only from Outside. The
                    // part is still read to its end, so damage after the cells fails the sheet
                    // too.
                    level = Level::DataDone;
                }
                break;
            }
        }
    }

    // Turns a gathered cell into a Cell of the sheet. Returning false makes the whole file fail,
    // so it is kept for contradictory or oversized input; an empty cell without a format is simply
    // left out.
    bool storeCell(const CellXml &c, int rowNumber, int &colNumber, std::uint32_t stringBase, Worksheet &sheet,
                   const Workbook &book)
    {
        // A cell without a reference goes to the column after the previous one: following "C5" it
        // lands in column 4. When a reference is given, its row takes precedence over the number
        // of the enclosing row.
        int r = rowNumber, col = colNumber + 1;
        if (c.hasRef && !parseCellRef(c.ref.c_str(), r, col))
            return false;
        // Remembered before anything is skipped, so that empty cells also move the position on.
        colNumber = col;
        if (r < 1 || col < 1 || r > 1048576 || col > 16384)
            return false;

        Cell cell;
        const unsigned xf = c.style;
        cell.formatted = xf != 0;
        const std::string &type = c.type;
        const char *value = c.value.c_str();
        bool ok = true;
        if (type.size() == 1 && type[0] == 's') {
            // strtoul gives 0 for an empty text, so without the hasValue check a cell lacking <v>
            // would take shared string 0.
            const unsigned index = unsigned(std::strtoul(value, nullptr, 10));
            if (!c.hasValue || index >= m_strings.size())
                return false;
            cell.kind = CellKind::Text;
            cell.text = stringBase + index;
        } else if (type.size() == 9 && type == "inlineStr") {
            cell.kind = CellKind::Text;
            cell.text = sheet.addString(decodeEscapes(c.inlineText));
        } else if (type.size() == 3 && type == "str") {
            cell.kind = CellKind::Text;
            cell.text = sheet.addString(decodeEscapes(QByteArray(value)));
        } else if (type.size() == 1 && type[0] == 'b') {
            cell.kind = CellKind::Boolean;
            cell.number = (std::strcmp(value, "1") == 0 || std::strcmp(value, "true") == 0) ? 1 : 0;
        } else if (type.size() == 1 && type[0] == 'e') {
            cell.kind = CellKind::Error;
            cell.number = errorCode(QString::fromUtf8(value));
        } else if (type.size() == 1 && type[0] == 'd') {
            const QDateTime dt = QDateTime::fromString(QString::fromUtf8(value), Qt::ISODate);
            if (!dt.isValid())
                return false;
            cell.kind = CellKind::Number;
            cell.date = true;
            // The time becomes a fraction of the day: 18:00 is 64800000 ms, and 64800000 /
            // 86400000 adds 0.75 to the day's serial.
            cell.number = dateToSerial(dt.date(), book.date1904()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
        } else if (c.hasValue) {
            // Reached for an absent type and for any type not handled above. A cell with no value
            // at all stays Empty.
            cell.kind = CellKind::Number;
            cell.number = toNumber(value, &ok);
            if (!ok)
                return false;
            // The bounds check covers a workbook without a styles part and a style number past the
            // list; such cells are plain numbers.
            cell.date = xf < m_dateStyles.size() && m_dateStyles[xf];
        }
        // An empty cell with a style is still stored, so that its being formatted is not lost.
        if (cell.kind == CellKind::Empty && !cell.formatted)
            return true;
        // Cells are stored densely per row: refuse a sheet whose cells
        // would take more room than any real sheet needs.
        if (col > sheet.rowLength(r)) {
            // Counts only the growth of the row: a cell in column 10 of a row that holds 2 adds 8
            // slots. It has to run before setCell(), which changes the row's length.
            m_slots += qint64(col - sheet.rowLength(r));
            if (m_slots > kMaxSlots)
                return false;
        }
        sheet.setCell(r, col, cell);
        return true;
    }

    // The limit covers all sheets of the file together, since m_slots runs on from one to the
    // next. With cells in the last column, 16384 slots each, it is reached after 4096 rows.
    static constexpr qint64 kMaxSlots = 64 * 1024 * 1024;
    std::vector<QString> m_strings;
    std::vector<bool> m_dateStyles;
    qint64 m_slots = 0;
};

}  // namespace

std::unique_ptr<Reader> makeXlsxReader()
{
    return std::make_unique<XlsxReader>();
}

// Accepts references such as "B7", "b7" and "$B$7" (row 7, column 2). row and col are written only
// on success, so a caller's preset values survive a failure.
bool parseCellRef(const char *ref, int &row, int &col)
{
    int c = 0, r = 0;
    const char *p = ref;
    if (*p == '$')
        ++p;
    while ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z')) {
        // Letters are digits from 1 to 26 in base 26: "XFD" gives 24, then 24 * 26 + 6 = 630, then
        // 630 * 26 + 4 = 16384, the last column allowed. Setting bit 0x20 folds upper case to
        // lower.
        c = c * 26 + ((*p | 0x20) - 'a' + 1);
        // Checked after every letter, and likewise after every digit below, so long input is
        // refused before the int can overflow.
        if (c > 16384)
            return false;
        ++p;
    }
    if (*p == '$')
        ++p;
    while (*p >= '0' && *p <= '9') {
        r = r * 10 + (*p - '0');
        if (r > 1048576)
            return false;
        ++p;
    }
    // The whole text must be used up, so a range like "A1:B2" fails, as do a column or a row
    // alone.
    if (*p != '\0' || c == 0 || r == 0)
        return false;
    row = r;
    col = c;
    return true;
}

// The inverse of the column part of parseCellRef(). A column of 0 or less gives an empty string.
QString columnLetters(int col)
{
    QString s;
    // Subtracting 1 in each round accounts for there being no zero digit. Column 28: 27 % 26 = 1
    // gives "B", 27 / 26 = 1 goes on and gives "A", so the result is "AB".
    for (; col > 0; col = (col - 1) / 26)
        s.prepend(QChar('A' + (col - 1) % 26));
    return s;
}

namespace {
// One table for both directions, so that a code read from a file is written back under the same
// text.
struct ErrorName { int code; const char *text; };
constexpr ErrorName kErrors[] = {{0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0F, "#VALUE!"}, {0x17, "#REF!"},
                                 {0x1D, "#NAME?"}, {0x24, "#NUM!"}, {0x2A, "#N/A"}};
}  // namespace

// The comparison is exact, including case. A text not in the table counts as #N/A, and errorText()
// treats an unknown code the same way.
int errorCode(QStringView text)
{
    for (const auto &e : kErrors)
        if (text == QLatin1String(e.text))
            return e.code;
    return 0x2A;
}

QString errorText(int code)
{
    for (const auto &e : kErrors)
        if (e.code == code)
            return QString::fromLatin1(e.text);
    return QStringLiteral("#N/A");
}

}  // namespace Sheet::Internal
