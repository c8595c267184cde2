#pragma once
// A pull reader over XML that arrives in chunks (a zip entry while it is
// being inflated): the large parts of a workbook, its sheets and shared
// strings, are read without holding the part or a document tree in memory.
// It knows elements, attributes, text, CDATA sections, comments, processing
// instructions and a document type declaration (skipped); entities are the
// five predefined ones and character references, as in the spreadsheet
// formats. Line ends in text read as "\n". Element names are interned into
// `XmlName` as they are read, so readers compare small numbers, not strings;
// a namespace prefix ("x:row") does not change the name.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sheet::Internal {

enum class XmlName : std::uint8_t { Other, Sst, Si, T, R, SheetData, Row, C, V, Is };

class XmlPull {
public:
    // Puts up to `max` bytes at `to`; answers how many, 0 at the end of the
    // stream, -1 when it cannot be read.
    using Source = std::function<std::int64_t(char *to, std::size_t max)>;
    enum Event { Start, End, Text, Done, Failed };

    explicit XmlPull(Source source);
    // The next event; Failed for a stream that cannot be read or is not
    // well-formed (every element closed in order, one root element).
    // Names, attributes and text of an event stay valid until the next call.
    Event next();

    // The element of the last Start or End.
    XmlName name() const { return m_name; }
    // Elements open at the last Start or End, that element counted (the root is 1).
    int depth() const { return m_depth; }
    // An attribute of the last Start by its exact name ("r", "t"), with its
    // entities decoded; `found` false when the element has none of that name.
    std::string_view attribute(std::string_view name, bool *found = nullptr) const;
    // The last Text (character data or a CDATA section), decoded.
    std::string_view text() const { return m_text; }

private:
    struct Attribute {
        std::string_view name;
        std::size_t at, size;   // in the buffer, or in m_decoded when decoded
        bool decoded;
    };
    enum class Scan { Ok, More, Bad };

    bool fill();
    Event finish();
    Event failed();
    Scan scanText(std::size_t &length, bool &special);
    Scan scanStart(std::size_t &length, bool &empty);
    Scan scanEnd(std::size_t &length);
    Scan scanSkipped(std::size_t &length, bool &cdata, std::size_t &cdataAt, std::size_t &cdataSize);
    std::string_view decodeText(const char *from, std::size_t size, bool entities);
    void pushName(std::string_view qualified, XmlName name);

    Source m_source;
    std::vector<char> m_buffer;
    std::size_t m_pos = 0, m_end = 0;
    bool m_eof = false, m_broken = false;

    XmlName m_name = XmlName::Other;
    int m_depth = 0;
    bool m_closeAfter = false;   // the last event was an End: the depth drops before the next
    bool m_pendingEnd = false;   // the last Start was an empty element <x/>
    bool m_rootSeen = false;
    std::string m_open;          // qualified names of the open elements, one after another
    std::vector<std::pair<std::size_t, XmlName>> m_openAt;  // where each name starts, interned
    std::vector<Attribute> m_attributes;
    std::string m_decoded;       // decoded attribute values
    std::string m_textScratch;   // decoded text
    std::string_view m_text;
};

}  // namespace Sheet::Internal
