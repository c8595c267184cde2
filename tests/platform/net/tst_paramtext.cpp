// Named parameters are found only in the statement's own text.
#include "platform/net/queryman.h"

#include <gtest/gtest.h>

namespace {

// Runs statements through TQueryMan::positional(), comparing the rewritten text and the names
// collected, then checks on a query object that a value stays with its name when the SQL is
// replaced.
struct Case {
    const char *sql;
    const char *positional;
    QStringList names;
};

TEST(ParamText, MarkersOutsideLiteralsAndComments)
{
    // The list gets one name per marker, so :P,:P yields P twice. Two hyphens open a comment only
    // before whitespace: in 3--2 :P they are minus signs and the marker counts.
    const Case cases[] = {
        {"select * from L222 where BACODE = :BACODE and A=:a", "select * from L222 where BACODE = ? and A=?", {"BACODE", "a"}},
        {"x = ':NOT' and y = \":NOT\" and `:NOT` = :YES", "x = ':NOT' and y = \":NOT\" and `:NOT` = ?", {"YES"}},
        {"'it\\'s :NOT' , 'a''b :NOT' , :P", "'it\\'s :NOT' , 'a''b :NOT' , ?", {"P"}},
        {"a -- :NOT\n:P # :NOT\n/* :NOT */ :Q", "a -- :NOT\n? # :NOT\n/* :NOT */ ?", {"P", "Q"}},
        {"@v:=1, '12:30', a::b, :P,:P", "@v:=1, '12:30', a:b, ?,?", {"P", "P"}},
        {"3-- 2 :P", "3-- 2 :P", {}},
        {"3--2 :P", "3--2 ?", {"P"}},
    };
    for (const Case &c : cases) {
        QStringList names;
        EXPECT_EQ(TQueryMan::positional(c.sql, &names).toStdString(), c.positional) << c.sql;
        EXPECT_EQ(names, c.names) << c.sql;
    }
}

TEST(ParamText, ValuesSurviveATextChangeByName)
{
    TQueryMan q;
    q.setSQL("select :A, :B, :a");
    // Names differing only in case are one parameter, so :a adds none after :A.
    EXPECT_EQ(q.ParamNames(), QStringList({"A", "B"}));
    q.ParamByName("a").setAsString("kept");
    q.setSQL("select :B, :A");
    EXPECT_EQ(q.ParamByName("A").Value().toString(), "kept");
    EXPECT_TRUE(q.ParamByName("B").IsNull());
    EXPECT_THROW(q.Open(), Net::NetError);   // no connection
}

} // namespace
