// The streaming XML reader under the large workbook parts: events, entities,
// the markup it skips, documents that are not well-formed, and the same
// results whatever the size of the chunks the stream arrives in.
#include "platform/sheet/xmlpull.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace Sheet::Internal;

namespace {

const char *nameOf(XmlName n)
{
    switch (n) {
    case XmlName::Sst: return "sst";
    case XmlName::Si: return "si";
    case XmlName::T: return "t";
    case XmlName::R: return "r";
    case XmlName::SheetData: return "sheetData";
    case XmlName::Row: return "row";
    case XmlName::C: return "c";
    case XmlName::V: return "v";
    case XmlName::Is: return "is";
    case XmlName::Other: break;
    }
    return "other";
}

// The events as one line: "row@7" for a start with r="7", "'text'", "/row",
// then "done" or "failed".
std::string trace(const std::string &xml, std::size_t chunk)
{
    std::size_t at = 0;
    XmlPull pull([&](char *to, std::size_t max) -> std::int64_t {
        const std::size_t n = std::min({max, chunk, xml.size() - at});
        xml.copy(to, n, at);
        at += n;
        return std::int64_t(n);
    });
    std::string out;
    for (;;) {
        const XmlPull::Event e = pull.next();
        if (!out.empty())
            out += ' ';
        switch (e) {
        case XmlPull::Start: {
            out += nameOf(pull.name());
            bool found = false;
            const std::string_view r = pull.attribute("r", &found);
            if (found)
                out += '@' + std::string(r);
            out += ':' + std::to_string(pull.depth());
            break;
        }
        case XmlPull::End:
            out += '/' + std::string(nameOf(pull.name()));
            break;
        case XmlPull::Text:
            out += '\'' + std::string(pull.text()) + '\'';
            break;
        case XmlPull::Done:
            return out + "done";
        case XmlPull::Failed:
            return out + "failed";
        }
    }
}

}  // namespace

TEST(XmlPull, EventsAlikeInEveryChunkSize)
{
    struct Case { const char *xml, *events; };
    const Case cases[] = {
        {"<sst><si><t>a &amp; b &lt;&#x41;&#66;&quot;&apos;&gt;</t></si></sst>",
         "sst:1 si:2 t:3 'a & b <AB\"'>' /t /si /sst done"},
        // Declaration, comment, document type and processing instruction are skipped; a prefix is no part of the name.
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- <row> -->\n<!DOCTYPE w [<!ENTITY e \"v\">]>"
         "<x:row r=\"7\"/><?pi x?>",
         "row@7:1 /row done"},
        {"<c r='A1'><![CDATA[<raw>&amp;]]></c>", "c@A1:1 '<raw>&amp;' /c done"},
        {"<t>a\r\nb\rc</t>", "t:1 'a\nb\nc' /t done"},
        // Literal tabs and line ends in an attribute become spaces; a character reference stays.
        {"<c r=\"a&#9;b\tc\r\nd\" t=\"s\" ></c >", "c@a\tb c d:1 /c done"},
        {"<t>&foo; &#0; &#xD800; &#1114112; &</t>", "t:1 '&foo; &#0; &#xD800; &#1114112; &' /t done"},
        {"<t>&#xAC00;&#x1F600;</t>", "t:1 '\xEA\xB0\x80\xF0\x9F\x98\x80' /t done"},
        {"<w><sheetData><row><c/><c><v>1</v></c></row></sheetData></w>  trailing text",
         "other:1 sheetData:2 row:3 c:4 /c c:4 v:5 '1' /v /c /row /sheetData /other done"},
        // Not well-formed.
        {"", "failed"},
        {"   ", "failed"},
        {"<a><b></a>", "other:1 other:2 failed"},
        {"<a>", "other:1 failed"},
        {"<a><", "other:1 failed"},
        {"<a x=1/>", "failed"},
        {"<a x=\"1/>", "failed"},
        {"<a/b>", "failed"},
        {"</a>", "failed"},
        {"<a><!x></a>", "other:1 failed"},
        {"<a><!-- open</a>", "other:1 failed"},
    };
    for (const Case &c : cases)
        for (const std::size_t chunk : {std::size_t(1), std::size_t(3), std::size_t(1) << 20})
            EXPECT_EQ(trace(c.xml, chunk), c.events) << c.xml << " in chunks of " << chunk;
}

TEST(XmlPull, StreamThatCannotBeReadFails)
{
    int calls = 0;
    XmlPull pull([&](char *to, std::size_t) -> std::int64_t {
        if (calls++ > 0)
            return -1;  // an inflate or checksum error after the first bytes
        std::memcpy(to, "<a><b>", 6);
        return 6;
    });
    EXPECT_EQ(pull.next(), XmlPull::Start);
    EXPECT_EQ(pull.next(), XmlPull::Start);
    EXPECT_EQ(pull.next(), XmlPull::Failed);
    EXPECT_EQ(pull.next(), XmlPull::Failed);
}
