// The settings store: case-insensitive names, typed reads with defaults,
// removal, listing, separate keys, and values seen by a second store object.
#include "platform/settings/store.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Settings;

class SettingsStore : public ::testing::Test {
protected:
    // The variable has to be set before a test builds its first Store. Each test gets a new
    // fixture and so a new, empty folder, which means that no values carry over between tests.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("TALVORIN_SETTINGS_DIR", m_dir.path().toUtf8());
    }
    QTemporaryDir m_dir;
};

TEST_F(SettingsStore, NamesAreCaseInsensitive)
{
    Store s(Key::TalvorinInfo);
    s.setValue("Bgnord", "A1");
    EXPECT_EQ(s.text("bgnord"), "A1");
    s.setValue("bgnord", ""); // the main client clears it under the other spelling
    // An empty string counts as a stored value, so the default "x" is not used. The listing below
    // keeps the spelling of the first write.
    EXPECT_EQ(s.text("BGNORD", "x"), "");
    EXPECT_EQ(s.names(), QStringList{"Bgnord"});

    s.setValue("curServer", "10.0.0.1");
    s.setValue("curserver", "10.0.0.2");
    // The second store is built while s is still alive, so a write must be visible to others
    // without closing the writer.
    EXPECT_EQ(Store(Key::TalvorinInfo).text("CURSERVER"), "10.0.0.2");
    EXPECT_EQ(s.names().size(), 2);
}

TEST_F(SettingsStore, TypedReadsFallBackOnMissingOrBadValues)
{
    Store s(Key::PraxolInfo);
    EXPECT_EQ(s.text("none", "d"), "d");
    EXPECT_EQ(s.integer("none", 7), 7);
    s.setValue("top", 12);
    s.setValue("left", "abc");
    s.setValue("ratio", 1.5);
    s.setValue("flag", true);
    EXPECT_EQ(s.integer("TOP", 0), 12);
    // Text that is no number gives the caller's default, just as a missing name does.
    EXPECT_EQ(s.integer("left", -3), -3);
    EXPECT_DOUBLE_EQ(s.number("ratio"), 1.5);
    EXPECT_TRUE(s.boolean("flag"));
    EXPECT_FALSE(s.boolean("none"));

    // An Entry bundles key, name and default, so read() needs no separate fallback.
    const Entry<QString> version{Key::TalvorinInfo, "version", "0"};
    EXPECT_EQ(read(version), "0");
    write(version, QString("7.144"));
    EXPECT_EQ(read(version), "7.144");
}

TEST_F(SettingsStore, RemoveKeysAndFiles)
{
    Store info(Key::TalvorinInfo);
    info.setValue("hashcode", "ABC");
    info.setValue("한글값", "가나다");
    Store menu(Key::TalvorinMyMenu);
    EXPECT_FALSE(menu.contains("hashcode"));
    info.remove("HASHCODE");
    EXPECT_FALSE(info.contains("hashcode"));
    // A new store proves that the removal left the other value intact, Korean name included.
    EXPECT_EQ(Store(Key::TalvorinInfo).text("한글값"), "가나다");
    EXPECT_TRUE(keyFile(Key::TalvorinInfo).startsWith(m_dir.path()));
    EXPECT_TRUE(QFile::exists(keyFile(Key::TalvorinInfo)));
    EXPECT_EQ(keyPath(Key::PraxolInfo), "\\SOFTWARE\\VUNDEL\\PRAXOL\\info");
}
