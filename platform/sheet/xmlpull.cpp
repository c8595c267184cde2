/*
 * Turns a stream of XML bytes into Start, End and Text events over one sliding buffer. next()
 * hands the token at the first unread byte to a scanner, which answers Ok with a length, Bad, or
 * More when the token runs past the bytes read. On More, fill() shifts the unread bytes to the
 * front and reads on, so positions are kept as offsets and a tag is scanned again from its start.
 * Text and values that need no decoding are views into the buffer, which is why they last only
 * until the next call.
 */
#include "platform/sheet/xmlpull.h"

#include <algorithm>
#include <cstring>

namespace Sheet::Internal {

namespace {

constexpr std::size_t kFirstBuffer = 256 * 1024;
// One token (a tag, a text, a comment) larger than this is taken for a damaged part.
constexpr std::size_t kMaxBuffer = 64 * 1024 * 1024;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Names are a few bytes long: a plain loop beats a call of memcmp.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// What follows the last colon counts, so "x:row" is looked up as "row"; switching on the length
// first leaves at most two string comparisons for a name. An unknown or empty name is Other.
XmlName intern(std::string_view qualified)
{
    const std::size_t colon = qualified.rfind(':');
    const std::string_view local = colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
    switch (local.size()) {
    case 1:
        switch (local[0]) {
        case 'c': return XmlName::C;
        case 'v': return XmlName::V;
        case 't': return XmlName::T;
        case 'r': return XmlName::R;
        default: return XmlName::Other;
        }
    case 2:
        if (local == "si") return XmlName::Si;
        if (local == "is") return XmlName::Is;
        return XmlName::Other;
    case 3:
        if (local == "row") return XmlName::Row;
        if (local == "sst") return XmlName::Sst;
        return XmlName::Other;
    case 9:
        return local == "sheetData" ? XmlName::SheetData : XmlName::Other;
    default:
        return XmlName::Other;
    }
}

void appendUtf8(std::string &out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The entity at `p` ("&amp;", "&#x41;"): its length and what it stands for;
// 0 when it is none of the known ones (then the '&' is kept as it is).
std::size_t entity(const char *p, std::size_t left, std::string &out)
{
    const std::size_t most = std::min<std::size_t>(left, 12);
    const void *semi = std::memchr(p, ';', most);
    if (!semi)
        return 0;
    const std::string_view name(p + 1, std::size_t(static_cast<const char *>(semi) - p - 1));
    const std::size_t length = name.size() + 2;
    if (name == "lt") { out += '<'; return length; }
    if (name == "gt") { out += '>'; return length; }
    if (name == "amp") { out += '&'; return length; }
    if (name == "quot") { out += '"'; return length; }
    if (name == "apos") { out += '\''; return length; }
    if (name.size() < 2 || name[0] != '#')
        return 0;
    const bool hex = name[1] == 'x';
    std::uint32_t cp = 0;
    std::size_t digits = 0;
    for (char c : name.substr(hex ? 2 : 1)) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            d = (c | 0x20) - 'a' + 10;
        else
            return 0;
        // The range is tested after each digit, so cp is at most 0x10FFFF before the next
        // multiplication and cannot wrap in 32 bits. "&#x41;" gives 4, then 4 * 16 + 1 = 65, 'A',
        // and a length of 6.
        cp = cp * (hex ? 16 : 10) + std::uint32_t(d);
        if (cp > 0x10FFFF)
            return 0;
        ++digits;
    }
    if (digits == 0 || cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    appendUtf8(out, cp);
    return length;
}

// Entities decoded and line ends made "\n"; in an attribute value every
// line end and tab becomes a space, as XML's attribute normalisation does.
void appendDecoded(std::string &out, const char *p, std::size_t size, bool attribute, bool entities)
{
    for (std::size_t i = 0; i < size; ++i) {
        const char c = p[i];
        if (c == '&' && entities) {
            // The decoded character goes straight to `out` and is not looked at again: "&#10;" in
            // an attribute stays a line feed, and "&amp;lt;" becomes "&lt;", not "<".
            if (const std::size_t used = entity(p + i, size - i, out)) {
                i += used - 1;
                continue;
            }
            out += c;
        } else if (c == '\r') {
            out += attribute ? ' ' : '\n';
            if (i + 1 < size && p[i + 1] == '\n')
                ++i;
        } else if (attribute && (c == '\n' || c == '\t')) {
            out += ' ';
        } else {
            out += c;
        }
    }
}

// Must name every byte that appendDecoded changes in an attribute; one left out here would reach
// the reader undecoded.
bool attributeNeedsDecoding(const char *p, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (p[i] == '&' || p[i] == '\r' || p[i] == '\n' || p[i] == '\t')
            return true;
    return false;
}

}  // namespace

XmlPull::XmlPull(Source source) : m_source(std::move(source)), m_buffer(kFirstBuffer)
{
    m_attributes.reserve(16);
}

// Makes room and reads one more chunk; false means nothing was added: the stream ended, the read
// failed or a token outgrew kMaxBuffer. Moving or resizing invalidates pointers and views into
// m_buffer, so callers work theirs out again from m_pos afterwards.
bool XmlPull::fill()
{
    if (m_eof)
        return false;
    if (m_pos > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, m_end - m_pos);
        m_end -= m_pos;
        m_pos = 0;
    }
    // The unread bytes start at 0 by now, so a full buffer means that a single token fills it;
    // only then does it grow.
    if (m_end == m_buffer.size()) {
        if (m_buffer.size() >= kMaxBuffer) {
            m_broken = m_eof = true;
            return false;
        }
        m_buffer.resize(std::min(m_buffer.size() * 2, kMaxBuffer));
    }
    const std::int64_t got = m_source(m_buffer.data() + m_end, m_buffer.size() - m_end);
    if (got <= 0) {
        m_broken = got < 0;
        m_eof = true;
        return false;
    }
    m_end += std::size_t(got);
    return true;
}

// Dropping the buffer and setting m_eof makes a failure final: a later next() finds no bytes, and
// finish() answers Failed again through m_broken.
XmlPull::Event XmlPull::failed()
{
    m_broken = m_eof = true;
    m_pos = m_end = 0;
    return Failed;
}

XmlPull::Event XmlPull::finish()
{
    // At the end of the stream: every element closed and no tag cut short.
    if (m_broken || m_depth != 0 || !m_rootSeen || (m_pos < m_end && m_buffer[m_pos] == '<'))
        return failed();
    m_pos = m_end;
    return Done;
}

// `length` goes in and out: on More it holds how much has been looked at, so long text arriving in
// many chunks is scanned once, not from its start each time. `special` gathers over all those
// calls, so the caller starts with 0 and false.
XmlPull::Scan XmlPull::scanText(std::size_t &length, bool &special)
{
    // One pass over the text: where it ends and whether it needs decoding.
    const char *const begin = m_buffer.data() + m_pos;
    const char *const end = m_buffer.data() + m_end;
    for (const char *p = begin + length; p < end; ++p) {
        const char c = *p;
        if (c == '<') {
            length = std::size_t(p - begin);
            return Scan::Ok;
        }
        special |= c == '&' || c == '\r';
    }
    length = std::size_t(end - begin);  // scanned so far: the next look starts there
    return Scan::More;
}

// The buffer may move before the next try, and attribute names are views into it, so each try
// clears the list and reads the whole tag again from its '<'.
XmlPull::Scan XmlPull::scanStart(std::size_t &length, bool &empty)
{
    const char *const begin = m_buffer.data() + m_pos;
    const char *const end = m_buffer.data() + m_end;
    const char *p = begin + 1;
    while (p < end && !isSpace(*p) && *p != '/' && *p != '>')
        ++p;
    if (p == end)
        return Scan::More;
    if (p == begin + 1)
        return Scan::Bad;
    m_attributes.clear();
    m_decoded.clear();
    for (;;) {
        while (p < end && isSpace(*p))
            ++p;
        if (p == end)
            return Scan::More;
        if (*p == '>') {
            empty = false;
            ++p;
            break;
        }
        if (*p == '/') {
            if (p + 1 == end)
                return Scan::More;
            if (p[1] != '>')
                return Scan::Bad;
            empty = true;
            p += 2;
            break;
        }
        const char *name = p;
        while (p < end && !isSpace(*p) && *p != '=' && *p != '>' && *p != '/')
            ++p;
        if (p == end)
            return Scan::More;
        if (p == name)
            return Scan::Bad;
        const std::string_view attrName(name, std::size_t(p - name));
        while (p < end && isSpace(*p))
            ++p;
        if (p == end)
            return Scan::More;
        if (*p != '=')
            return Scan::Bad;
        ++p;
        while (p < end && isSpace(*p))
            ++p;
        if (p == end)
            return Scan::More;
        const char quote = *p;
        if (quote != '"' && quote != '\'')
            return Scan::Bad;
        ++p;
        // Looking for the closing quote alone lets a '>' or '/' inside the value pass as data: in
        // ref="a>b" the tag does not end at that '>'.
        const void *closing = std::memchr(p, quote, std::size_t(end - p));
        if (!closing)
            return Scan::More;
        const char *valueEnd = static_cast<const char *>(closing);
        const std::size_t size = std::size_t(valueEnd - p);
        if (attributeNeedsDecoding(p, size)) {
            // Decoded values share one string that can reallocate as it grows, so an offset is
            // stored, not a view; after "a&amp;b" the next decoded value starts at 3.
            const std::size_t at = m_decoded.size();
            appendDecoded(m_decoded, p, size, true, true);
            m_attributes.push_back({attrName, at, m_decoded.size() - at, true});
        } else {
            m_attributes.push_back({attrName, std::size_t(p - m_buffer.data()), size, false});
        }
        p = valueEnd + 1;
    }
    length = std::size_t(p - begin);
    return Scan::Ok;
}

// The stack is changed only once the closing '>' is in and the name matches, so More leaves it
// intact for the retry. The full qualified name is compared: "</row>" does not close "<x:row>".
XmlPull::Scan XmlPull::scanEnd(std::size_t &length)
{
    const char *const begin = m_buffer.data() + m_pos;
    const char *const end = m_buffer.data() + m_end;
    const char *p = begin + 2;
    while (p < end && !isSpace(*p) && *p != '>')
        ++p;
    const char *nameEnd = p;
    while (p < end && isSpace(*p))
        ++p;
    if (p == end)
        return Scan::More;
    if (*p != '>' || m_openAt.empty())
        return Scan::Bad;
    const std::string_view name(begin + 2, std::size_t(nameEnd - begin - 2));
    const auto [at, interned] = m_openAt.back();
    if (!sameName(std::string_view(m_open).substr(at), name))
        return Scan::Bad;
    m_open.resize(at);
    m_openAt.pop_back();
    m_name = interned;
    length = std::size_t(p + 1 - begin);
    return Scan::Ok;
}

XmlPull::Scan XmlPull::scanSkipped(std::size_t &length, bool &cdata, std::size_t &cdataAt,
                                   std::size_t &cdataSize)
{
    const std::string_view s(m_buffer.data() + m_pos, m_end - m_pos);
    const auto closeAt = [&](std::string_view prefix, std::string_view closing) {
        // The search starts behind the prefix, so "<!-->" is not taken for a closed comment whose
        // two ends share their dashes.
        const std::size_t at = s.find(closing, prefix.size());
        if (at == std::string_view::npos)
            return Scan::More;
        length = at + closing.size();
        return Scan::Ok;
    };
    cdata = false;
    if (s[1] == '?')
        return closeAt("<?", "?>");
    // 1: `s` starts with the prefix; 0: it does not; -1: too few bytes yet to tell.
    const auto starts = [&](std::string_view prefix) {
        const std::size_t n = std::min(s.size(), prefix.size());
        if (s.substr(0, n) != prefix.substr(0, n))
            return 0;
        return n == prefix.size() ? 1 : -1;
    };
    constexpr std::string_view kComment = "<!--", kCdata = "<![CDATA[", kDoctype = "<!DOCTYPE";
    const int comment = starts(kComment), section = starts(kCdata), doctype = starts(kDoctype);
    if (comment == 1)
        return closeAt(kComment, "-->");
    if (section == 1) {
        const Scan scan = closeAt(kCdata, "]]>");
        if (scan == Scan::Ok) {
            cdata = true;
            cdataAt = m_pos + kCdata.size();
            // For "<![CDATA[ab]]>" `length` is 14, and 14 - 9 - 3 leaves the 2 bytes of content.
            cdataSize = length - kCdata.size() - 3;
        }
        return scan;
    }
    // While one of the prefixes is still possible, as with "<![CD" at the end of a chunk, more
    // bytes are asked for; "<!x" fits none and is Bad.
    if (doctype != 1)
        return comment < 0 || section < 0 || doctype < 0 ? Scan::More : Scan::Bad;
    // A document type declaration, its internal subset in brackets included.
    int brackets = 0;
    // A '>' within the brackets ends a declaration of the subset, not the whole; a retry counts
    // the brackets from the start again.
    for (std::size_t i = kDoctype.size(); i < s.size(); ++i) {
        if (s[i] == '[')
            ++brackets;
        else if (s[i] == ']')
            --brackets;
        else if (s[i] == '>' && brackets <= 0) {
            length = i + 1;
            return Scan::Ok;
        }
    }
    return Scan::More;
}

// Ordinary text comes back as a view into the buffer without a copy; only text with something to
// decode goes through m_textScratch. CDATA passes `entities` as false because '&' is plain data
// there, yet its line ends are still converted.
std::string_view XmlPull::decodeText(const char *from, std::size_t size, bool entities)
{
    if ((!entities || !std::memchr(from, '&', size)) && !std::memchr(from, '\r', size))
        return std::string_view(from, size);
    m_textScratch.clear();
    appendDecoded(m_textScratch, from, size, false, entities);
    return m_textScratch;
}

// The offset is taken first, while m_open.size() is still where the new name will start: with
// "sst" and "si" open, m_open is "sstsi" and the offsets are 0 and 3.
void XmlPull::pushName(std::string_view qualified, XmlName name)
{
    m_openAt.emplace_back(m_open.size(), name);
    m_open.append(qualified);
}

// If a name is given twice, the first one wins. An empty result can mean an empty value or no
// attribute; `found` tells them apart.
std::string_view XmlPull::attribute(std::string_view name, bool *found) const
{
    for (const Attribute &a : m_attributes) {
        if (!sameName(a.name, name))
            continue;
        if (found)
            *found = true;
        return a.decoded ? std::string_view(m_decoded).substr(a.at, a.size)
                         : std::string_view(m_buffer.data() + a.at, a.size);
    }
    if (found)
        *found = false;
    return {};
}

XmlPull::Event XmlPull::next()
{
    // depth() must still count the element while the caller handles its End, so the drop waits for
    // the following call.
    if (m_closeAfter) {
        --m_depth;
        m_closeAfter = false;
    }
    // The End of an empty element: m_name still holds the name from its Start, and nothing was
    // pushed on m_open, so nothing is popped.
    if (m_pendingEnd) {
        m_pendingEnd = false;
        m_closeAfter = true;
        return End;
    }
    for (;;) {
        if (m_pos == m_end && !fill())
            return finish();
        if (m_buffer[m_pos] != '<') {
            std::size_t length = 0;
            bool special = false;
            while (scanText(length, special) == Scan::More)
                if (!fill())
                    return finish();
            // Taken after the loop, as fill() may have moved the bytes; `length` counts from m_pos
            // and stays right.
            const char *from = m_buffer.data() + m_pos;
            m_pos += length;
            if (m_depth == 0)
                continue;  // text outside the root element is not part of the document
            m_text = special ? decodeText(from, length, true) : std::string_view(from, length);
            return Text;
        }
        if (m_end - m_pos < 2) {
            if (!fill())
                return finish();
            continue;
        }
        const char second = m_buffer[m_pos + 1];
        std::size_t length = 0;
        Scan scan;
        if (second == '/') {
            while ((scan = scanEnd(length)) == Scan::More)
                if (!fill())
                    return finish();
            if (scan == Scan::Bad)
                return failed();
            m_pos += length;
            m_closeAfter = true;
            return End;
        }
        if (second == '?' || second == '!') {
            bool cdata = false;
            std::size_t at = 0, size = 0;
            while ((scan = scanSkipped(length, cdata, at, size)) == Scan::More)
                if (!fill())
                    return finish();
            if (scan == Scan::Bad)
                return failed();
            // A comment or an instruction gives no event, so text on both sides of one arrives as
            // two Text events.
            m_pos += length;
            if (!cdata || m_depth == 0)
                continue;
            m_text = decodeText(m_buffer.data() + at, size, false);
            return Text;
        }
        bool empty = false;
        while ((scan = scanStart(length, empty)) == Scan::More)
            if (!fill())
                return finish();
        if (scan == Scan::Bad)
            return failed();
        const char *begin = m_buffer.data() + m_pos;
        std::size_t nameLength = 1;
        // No end check is needed here, as scanStart has already found the '/', '>' or space that
        // ends the name.
        while (!isSpace(begin[nameLength]) && begin[nameLength] != '/' && begin[nameLength] != '>')
            ++nameLength;
        const std::string_view qualified(begin + 1, nameLength - 1);
        m_pos += length;
        m_name = intern(qualified);
        ++m_depth;
        m_rootSeen = true;
        if (empty)
            m_pendingEnd = true;
        else
            pushName(qualified, m_name);
        return Start;
    }
}

}  // namespace Sheet::Internal
