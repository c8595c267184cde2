// Every demo user printed by the set-up script signs in on the launcher with
// his password, and the main client started with that launcher's token gives
// him his user kind and a menu.
#include "core/data/session.h"
#include "core/shell/lm0002.h"
#include "core/shell/menutree.h"
#include "launcher/lb9001.h"
#include "launcherfixture.h"

#include <QLineEdit>
#include <QPushButton>

// The fixture member is shared by both slots: initTestCase() fills its folder and opens its
// connection before the users are tried.
class TstDemo : public QObject {
    Q_OBJECT
    LauncherFixture f;

private slots:
    void initTestCase()
    {
        LAUNCHER_REQUIRE_SERVICES();
        QVERIFY(f.dir.isValid());
        f.setUp();
        f.info().setValue("version", "99999"); // no update on the way
        f.info().setValue("prngbn", "Y");      // client settings already done
    }

    void everyDemoUserSignsInWithHisKind()
    {
        const Net::DataSet loaded =
            f.db->Open("SELECT COUNT(*) FROM SCHEMA_MIGRATIONS WHERE VERSION = 'demo-data'");
        // Set-up without demo data is a valid state, so the test is skipped and not failed.
        if (loaded.text(0, 0) != "1")
            QSKIP("no demo data in this database");
        QFile users(QString::fromStdString(TestEnv::stateDir()) + "/demo-users.txt");
        QVERIFY(users.open(QIODevice::ReadOnly));
        const QMap<QString, QString> kinds = {
            {"tvsuper", "슈퍼"},          {"tvmanager", "관리자"},          {"tvagency", "대리점"},
            {"tvseller", "판매자"},       {"tvcarrier", "배송사"},          {"tvsellcarry", "판매/배송"},
            {"tvmall", "쇼핑몰"},         {"tvmaker", "제조사"},            {"tvmakecarry", "제조/배송"},
            {"tvmkvendcarry", "제조/벤더/배송"}, {"tvmakevend", "제조/벤더"}, {"tvtravel", "여행사/판매"},
            {"tvland", "여행사/랜드"},
        };
        QStringList seen;
        TfKDM dm;
        for (const QByteArray &line : users.readAll().split('\n')) {
            const QStringList parts = QString::fromUtf8(line).split('\t');
            // A blank line splits into a single part and is dropped here, as are lines starting
            // with '#'.
            if (parts.size() < 2 || parts[0].startsWith('#'))
                continue;
            const QString id = parts[0], password = parts[1];
            seen << id;
            TfLB9001 launcher;
            launcher.findChild<QLineEdit *>("USERID_LG")->setText(id);
            launcher.findChild<QLineEdit *>("PASSWD_LG")->setText(password);
            launcher.findChild<QPushButton *>("imgLogin_LG")->click();
            QCOMPARE(f.takeTexts(), QStringList{});
            const QStringList args = f.stubArgs();
            // The id is the second argument. value(1) gives an empty string if the stub never ran,
            // so this fails without reading past the end.
            QCOMPARE(args.value(1), id);

            // The stub only wrote its arguments down, so the main window built here is the first
            // to use the launcher's token.
            TfLM0002 w(&dm, args);
            w.FormShow();
            QVERIFY2(!w.ended(), qPrintable(id + ": " + f.takeTexts().join(" | ")));
            QCOMPARE(Session.UserKind, kinds.value(id));
            QVERIFY2(w.menuTree()->topLevelItemCount() > 0, qPrintable(id));
            // Empties the journal, as the next user's sign-in is expected to leave no texts.
            f.takeTexts();
        }
        // Catches users missing from the file; an id unknown to the map already fails at the kind
        // comparison, where value() returns an empty string.
        QCOMPARE(seen.size(), kinds.size());
    }
};

QTEST_MAIN(TstDemo)
#include "tst_demo.moc"
