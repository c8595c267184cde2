// The file list the middleware's file service keeps for gm_image_search,
// against the test run's database and middleware: an upload lists its file
// (once, also when overwritten), a delete takes it off again, and a
// client's rolled-back transaction does not undo the list.
#include "fixturedb.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "testdesk.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

const QString kFolder = QStringLiteral("IMAGE");

QString Found(Net::TRequest &db, const QString &name)
{
    const Net::ProcResult r = db.CallProc(QStringLiteral("gm_image_search"), {name}, {QStringLiteral("found")});
    return r.value(QStringLiteral("found")).toString();
}

void Upload(Net::TRequest &db, const QString &name, const QByteArray &content)
{
    QBuffer src;
    src.setData(content);
    src.open(QIODevice::ReadOnly);
    db.PutFile(kFolder, name, src);
}

} // namespace

TEST(FileList, UploadsAndDeletesKeepTheListForTheImageSearch)
{
    TALVORIN_REQUIRE_SERVICES();
    TestDesk::app("tst_filelist");
    auto db = TestDesk::connect();
    const QString name = TestDesk::tag("FL") + QStringLiteral("_proof.jpg");
    EXPECT_EQ(Found(*db, name), "N");
    // uploaded inside a transaction the client rolls back: the file is there, so is its row
    db->StartTransaction();
    Upload(*db, name, "first");
    db->Rollback();
    EXPECT_EQ(Found(*db, name), "Y");
    EXPECT_EQ(Found(*db, kFolder + "/" + name), "Y");
    Upload(*db, name, "second, longer");
    const Net::DataSet rows =
        db->Open(QStringLiteral("SELECT COUNT(*), MAX(FLSIZE) FROM FILE_LIST WHERE FOLDER = ? AND FLNAME = ?"),
                 {kFolder, name});
    EXPECT_EQ(rows.text(0, 0), "1");
    EXPECT_EQ(rows.text(0, 1), "14");
    EXPECT_TRUE(db->DeleteFile(kFolder, name));
    EXPECT_EQ(Found(*db, name), "N");
}
