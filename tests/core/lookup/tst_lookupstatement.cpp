// The lookup statement as the window loads it, as its search narrows it and
// as the code checks complete it.
#include "core/lookup/lookupstatement.h"

#include <gtest/gtest.h>

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stand in the one
// QString belongs to, which these macros open if Qt was built with one. A failed comparison then
// shows readable text, Hangul included.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

struct OpenCase {
    const char *given;
    const char *loaded;
    QStringList captions;
};

TEST(LookupStatement, OpenTakesCaptionsOutAndAddsTheOrder)
{
    const OpenCase cases[] = {
        {"Select SABUNN[코드], CMPNME[코드명] from I101 ",
         "SELECT SABUNN/*코드*/, CMPNME/*코드명*/ FROM I101  ORDER BY 1 ", {"코드", "코드명"}},
        // its own order is kept
        {"select SABUNN[코드],CMPNME[코드명] from I101 order by CMPNME",
         "SELECT SABUNN/*코드*/,CMPNME/*코드명*/ FROM I101 ORDER BY CMPNME", {"코드", "코드명"}},
        {"select CDEKEY, CDENME from J104 group by CDEKEY, CDENME",
         "SELECT CDEKEY, CDENME FROM J104 GROUP BY CDEKEY, CDENME", {}},
        // literals keep their letters and hide look-alike keywords and brackets
        {"select CDEKEY [Code], CDENME from J104 where JOBCDE = \"c-032\" and CDENME <> 'order [x]'",
         "SELECT CDEKEY /*CODE*/, CDENME FROM J104 WHERE JOBCDE = \"c-032\" AND CDENME <> 'order [x]' ORDER BY 1 ",
         {"CODE"}},
        // ORDERNO is a column, not the keyword
        {"select ORDERNO, NAME from T where :kind = 1", "SELECT ORDERNO, NAME FROM T WHERE :KIND = 1 ORDER BY 1 ", {}},
    };
    for (const OpenCase &c : cases) {
        // The list starts with a stale entry, so the cases without captions also prove that it is
        // cleared.
        QStringList captions{"left over"};
        const TLookupSql out = Lookup::OpenStatement(TLookupSql(QString::fromUtf8(c.given)), &captions);
        EXPECT_EQ(out.Text, QString::fromUtf8(c.loaded)) << c.given;
        EXPECT_EQ(captions, c.captions) << c.given;
    }
}

// The check looks for one code, so ORDER BY is dropped, while GROUP BY stays and the condition
// goes in front of it.
TEST(LookupStatement, CodeCheckCondition)
{
    const struct {
        const char *given;
        const char *checked;
    } cases[] = {
        {"select SABUNN[코드],CMPNME[코드명]  from I101 ORDER BY CMPNME ",
         "SELECT SABUNN/*코드*/,CMPNME/*코드명*/  FROM I101  WHERE SABUNN = :LOOKUP_CODE "},
        // the statement's own conditions stay together in parentheses
        {"Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN = :A OR GUUBUN = :B order by 2",
         "SELECT SABUNN/*코드*/, CMPNME/*코드명*/ FROM I101 WHERE (GUUBUN = :A OR GUUBUN = :B) AND SABUNN = "
         ":LOOKUP_CODE "},
        {"select CDEKEY [코드], CDENME from J104 where JOBCDE = :K",
         "SELECT CDEKEY /*코드*/, CDENME FROM J104 WHERE (JOBCDE = :K) AND CDEKEY = :LOOKUP_CODE "},
        {"Select  CDEKEY[코드], CDENME*1 from J104",
         "SELECT  CDEKEY/*코드*/, CDENME1 FROM J104 WHERE CDEKEY = :LOOKUP_CODE "},
        {"select CDEKEY, MAX(CDENME) from J104 group by CDEKEY",
         "SELECT CDEKEY, MAX(CDENME) FROM J104  WHERE CDEKEY = :LOOKUP_CODE GROUP BY CDEKEY"},
    };
    for (const auto &c : cases) {
        TLookupSql given(QString::fromUtf8(c.given));
        // A is bound in each case, even where the text has no :A, to show that the given
        // parameters are carried over.
        given.Bind("A", "x");
        const TLookupSql out = Lookup::CodeStatement(given, "it's 김");
        EXPECT_EQ(out.Text, QString::fromUtf8(c.checked)) << c.given;
        // The code travels as a parameter, quote and Hangul unchanged, and the text holds only
        // :LOOKUP_CODE.
        EXPECT_EQ(out.Params.value("LOOKUP_CODE").toString(), "it's 김");
        EXPECT_EQ(out.Params.value("A").toString(), "x");
    }
    // The column is found with a blank before the caption, without one, and with no caption at
    // all.
    EXPECT_EQ(Lookup::CodeColumn("select CDEKEY [코드]"), "CDEKEY");
    EXPECT_EQ(Lookup::CodeColumn("Select  CDEKEY[코드]"), "CDEKEY");
    EXPECT_EQ(Lookup::CodeColumn("SELECT SABUNN,CMPNME"), "SABUNN");
}

TEST(LookupStatement, SearchNarrowsTheBase)
{
    // Null is accepted where the captions are not wanted.
    const TLookupSql plain = Lookup::OpenStatement(TLookupSql("Select SABUNN[코드], CMPNME[명] from I101"), nullptr);
    TLookupSql s = Lookup::SearchStatement(plain, "SABUNN", "CMPNME", true, "AB");
    EXPECT_EQ(s.Text, "SELECT SABUNN/*코드*/, CMPNME/*명*/ FROM I101  WHERE SABUNN LIKE :LOOKUP_FIND ORDER BY 1 ");
    // By code the wildcard stands only at the end, AB%; by name it stands on both sides, %가'%.
    EXPECT_EQ(s.Params.value("LOOKUP_FIND").toString(), "AB%");
    s = Lookup::SearchStatement(plain, "SABUNN", "CMPNME", false, "가'");
    EXPECT_EQ(s.Params.value("LOOKUP_FIND").toString(), "%가'%");

    const TLookupSql own =
        Lookup::OpenStatement(TLookupSql("select A, B from T where K = :K or K = ''  order by B"), nullptr);
    s = Lookup::SearchStatement(own, "A", "B", false, "x");
    // The parentheses matter because AND binds tighter than OR: without them a row with K = ''
    // would be found whatever its B holds.
    EXPECT_EQ(s.Text, "SELECT A, B FROM T WHERE B LIKE :LOOKUP_FIND AND (K = :K OR K = '') ORDER BY B");
    const TLookupSql grouped = Lookup::OpenStatement(TLookupSql("select A, MAX(B) from T group by A"), nullptr);
    EXPECT_EQ(Lookup::SearchStatement(grouped, "A", "B", true, "x").Text,
              "SELECT A, MAX(B) FROM T  WHERE A LIKE :LOOKUP_FIND GROUP BY A");
}

TEST(LookupStatement, ReplaceChar)
{
    // A text of just two double quotes is left as it is; in other text both quotes are replaced.
    EXPECT_EQ(ReplaceChar("\"\"", '"', '\''), "\"\"");
    EXPECT_EQ(ReplaceChar("a\"b\"c", '"', '\''), "a'b'c");
}

} // namespace
