// The main window in process, against the database of the test run: the
// session values of each user kind, the menu tree with rights and the own
// menu, tabs and their usage rows, the start screens and the start-up windows.
#include "core/data/accountops.h"
#include "core/data/session.h"
#include "fixturedb.h"
#include "core/shell/addupdate.h"
#include "core/shell/handoff.h"
#include "core/shell/lm0002.h"
#include "core/shell/menutree.h"
#include "core/shell/screenregistry.h"
#include "core/util/general.h"
#include "platform/settings/store.h"
#include "shellfixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// What the main window's status panel said while the screen was being made.
QString g_statusWhileOpening;

class TfZZ7001 : public QWidget {
public:
    explicit TfZZ7001(QWidget *owner) : QWidget(owner)
    {
        if (auto *main = qobject_cast<TfLM0002 *>(Session.MainWindow.data()))
            g_statusWhileOpening = main->statusPanel(1)->text();
    }
};
TALVORIN_REGISTER_SCREEN(TfZZ7001);

QStringList captions(const QTreeWidgetItem *parent)
{
    QStringList out;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        out << parent->child(i)->text(0);
    return out;
}

QStringList tabCaptions(const QTabWidget *pc)
{
    QStringList out;
    for (int i = 0; i < pc->count(); ++i)
        out << pc->tabText(i);
    return out;
}

} // namespace

class TstMainWindow : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<Net::TRequest> m_db;
    std::unique_ptr<TfKDM> m_dm;

    QString journal() const { return m_dir.filePath("journal.txt"); }

    std::unique_ptr<TfLM0002> start(const QString &user)
    {
        QFile::remove(journal());
        ShellFixture::arm(user);
        auto w = std::make_unique<TfLM0002>(
            m_dm.get(), QStringList{"START", user, QString::fromStdString(TestEnv::netHost()), "13025"});
        w->FormShow();
        return w;
    }

    int usageRows(const QString &user, const QString &caption)
    {
        const Net::DataSet ds =
            m_db->Open("SELECT COUNT(*) FROM ERRLOG WHERE SVRIPP = ? AND CURLOG = ?", {user, caption});
        return ds.text(0, 0).toInt();
    }

    // The program numbers under group 50 that a "판매/배송" user gets.
    QStringList menuOfSellerCarrier(const QString &junchk)
    {
        ShellFixture::User u;
        u.id = "SHW_SELLCARRY";
        u.daepoo = "SHWC03";
        u.guubun = "3";
        u.junchk = junchk;
        ShellFixture::addUser(*m_db, u);
        TestDb::exec(*m_db, "REPLACE INTO J131 (USERID, PRDLVL) VALUES ('SHW_SELLCARRY', '50'), ('SHW_SELLCARRY', '5001'), "
                   "('SHW_SELLCARRY', '5003'), ('SHW_SELLCARRY', '5006')");
        auto w = start(u.id);
        QStringList numbers;
        if (QTreeWidgetItem *group = w->menuTree()->findByProgramNo("50"))
            for (int i = 0; i < group->childCount(); ++i)
                numbers << TMenuTree::dataOf(group->child(i))->PRONUM;
        return numbers;
    }

private slots:
    void initTestCase()
    {
        SHELL_REQUIRE_SERVICES();
        QVERIFY(m_dir.isValid());
        qputenv("TALVORIN_SETTINGS_DIR", m_dir.filePath("settings").toUtf8());
        qputenv("TALVORIN_DIALOG_JOURNAL", journal().toUtf8());
        QFile answers(m_dir.filePath("answers.txt"));
        QVERIFY(answers.open(QIODevice::WriteOnly));
        answers.close();
        qputenv("TALVORIN_DIALOG_ANSWERS", answers.fileName().toUtf8());
        m_db = ShellFixture::connect();
        m_dm = std::make_unique<TfKDM>();

        using ShellFixture::User;
        auto user = [](const char *id) { User u; u.id = id; return u; };
        User super = user("SHW_SUPER");
        super.userck = "Y";
        User agency = user("SHW_AGENCY");
        agency.dptcde = "701";
        User seller = user("SHW_SELLER");
        seller.daepoo = "SHWC01";
        seller.guubun = "1";
        seller.sangwi = "Y";
        User maker = user("SHW_MAKER");
        maker.daepoo = "SHWC02";
        maker.guubun = "5";
        maker.sangwi = "Y";
        User admin = user("SHW_ADMIN");
        admin.dptcde = "102";
        for (const User &u : {super, agency, seller, maker, admin})
            ShellFixture::addUser(*m_db, u);
        TestDb::exec(*m_db, "REPLACE INTO TALVR_AS_DB.AS05 (CUSCDE, DEVCDE) VALUES ('SHWAS1', 'SHWC01')");

        // programs of the tests: a group with two programs and one not in use
        TestDb::exec(*m_db, "DELETE FROM J130 WHERE PRONUM LIKE 'Z7%'");
        TestDb::exec(*m_db, "INSERT INTO J130 (PRONUM, PROIDD, PRONME, PRODSC, USEGBN, DISSER) VALUES "
                   "('Z7', 'GRP', '테스트그룹', '', 'Y', 99001), ('Z701', 'ZZ7001', '테스트화면', '설명', 'Y', 99002), "
                   "('Z702', 'ZZ7002', '다른화면', '', 'Y', 99003), ('Z703', 'ZZ7003', '안쓰는화면', '', 'N', 99004)");
        TestDb::exec(*m_db, "DELETE FROM J131 WHERE USERID LIKE 'SHW\\_%'");
        TestDb::exec(*m_db, "INSERT INTO J131 (USERID, PRDLVL) VALUES ('SHW_SELLER', 'Z7'), ('SHW_SELLER', 'Z701'), "
                   "('SHW_SELLER', 'Z703')");
    }

    void sessionOfEachKind_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("acting");
        QTest::addColumn<QString>("asCustomer");
        QTest::addColumn<QStringList>("tabs");
        const QString notices = QString::fromUtf8("공지사항");
        const QString settings = QString::fromUtf8("거래처 설정");
        QTest::newRow("super") << "SHW_SUPER" << QString::fromUtf8("슈퍼") << "" << "SHW_SUPER" << ""
                               << QStringList{notices};
        QTest::newRow("agency") << "SHW_AGENCY" << QString::fromUtf8("대리점") << "SHW_AGENCYS" << "SHW_AGENCYS" << ""
                                << QStringList{notices};
        QTest::newRow("seller head administrator")
            << "SHW_SELLER" << QString::fromUtf8("판매자") << "SHWC01" << "" << "SHWAS1" << QStringList{notices, settings};
        QTest::newRow("maker head administrator")
            << "SHW_MAKER" << QString::fromUtf8("제조사") << "SHWC02" << "" << "" << QStringList{notices};
        QTest::newRow("administrator") << "SHW_ADMIN" << QString::fromUtf8("관리자") << "" << "SHW_ADMIN" << ""
                                       << QStringList{notices};
    }

    void sessionOfEachKind()
    {
        QFETCH(QString, user);
        QFETCH(QString, kind);
        QFETCH(QString, company);
        QFETCH(QString, acting);
        QFETCH(QString, asCustomer);
        QFETCH(QStringList, tabs);
        Settings::Store(Settings::Key::TalvorinInfo).remove("prngbn");
        auto w = start(user);
        QVERIFY2(!w->ended(), qPrintable(ShellFixture::journalTexts(journal()).join(" | ")));
        QCOMPARE(Session.UserId, user);
        QCOMPARE(Session.UserKind, kind);
        QCOMPARE(Session.CompanyCode, company);
        QCOMPARE(Session.ActingCode, acting);
        QCOMPARE(Session.AsCustomerCode, asCustomer);
        QCOMPARE(Session.ReportMode, 1);
        QVERIFY(AccountOps::CheckPassword(*m_dm->db, "secret12345")); // the link runs as the user
        QCOMPARE(w->statusPanel(3)->text(), kind);
        QCOMPARE(tabCaptions(w->pc1()), tabs);
        const bool toSettings = tabs.size() == 2;
        QCOMPARE(ShellFixture::journalTexts(journal()).contains(
                     QString::fromUtf8("거래처 설정 창으로 이동합니다.\n(설정이 완료되면 이 창은 더 이상 \n 나타나지 않습니다.)       ")),
                 toSettings);
        // the client settings, once shown, mark themselves done
        if (toSettings) {
            w->show();
            w->pc1()->setCurrentIndex(1);
            QTRY_COMPARE(Settings::Store(Settings::Key::TalvorinInfo).text("prngbn"), QString("Y"));
            auto again = start(user);
            QCOMPARE(tabCaptions(again->pc1()), QStringList{QString::fromUtf8("공지사항")});
        }
    }

    void menuTreeByRights()
    {
        auto super = start("SHW_SUPER");
        QVERIFY2(!super->ended(), qPrintable(ShellFixture::journalTexts(journal()).join(" | ")));
        QTreeWidgetItem *group = super->menuTree()->findByProgramNo("Z7");
        QVERIFY(group);
        QCOMPARE(captions(group), (QStringList{"테스트화면", "다른화면"}));

        auto seller = start("SHW_SELLER");
        TMenuTree *tree = seller->menuTree();
        QCOMPARE(tree->topLevelItem(0)->text(0), QString::fromUtf8("나의 프로그램"));
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(captions(tree->topLevelItem(1)), QStringList{"테스트화면"});

        // a seller-and-carrier of a company with JUNCHK "Y" does not get 5003 and 5006
        QCOMPARE(menuOfSellerCarrier("Y"), QStringList{"5001"});
        QCOMPARE(menuOfSellerCarrier("N"), (QStringList{"5001", "5003", "5006"}));

        // no rights, no tree
        auto agency = start("SHW_AGENCY");
        QCOMPARE(agency->menuTree()->topLevelItemCount(), 0);
    }

    void ownMenuRoundTrip()
    {
        Settings::Store(Settings::Key::TalvorinMyMenu).setValue("M01", "QQ9999"); // no longer granted
        {
            auto w = start("SHW_SUPER");
            TMenuTree *tree = w->menuTree();
            QCOMPARE(tree->ownRoot()->childCount(), 0);
            tree->setCurrentItem(tree->findByProgramNo("Z701"));
            tree->addToOwnMenu();
            tree->makeGroup();
            QVERIFY(tree->dropOn(tree->ownRoot()->child(1), nullptr,
                                 TMenuTree::dataOf(tree->findByProgramNo("Z702"))));
        }
        Settings::Store store(Settings::Key::TalvorinMyMenu);
        QCOMPARE(store.names().size(), 2);
        QCOMPARE(store.text("M01"), QString("ZZ7001"));
        QCOMPARE(store.text("M02"), QString::fromUtf8("메뉴그룹02,ZZ7002"));

        auto again = start("SHW_SUPER");
        QTreeWidgetItem *own = again->menuTree()->ownRoot();
        QCOMPARE(captions(own), (QStringList{"테스트화면", "메뉴그룹02"}));
        QCOMPARE(captions(own->child(1)), QStringList{"다른화면"});
    }

    void oneTabPerScreenAndUsageRows()
    {
        auto w = start("SHW_SUPER");
        const QString caption = QString::fromUtf8("테스트화면");
        const int before = usageRows("SHW_SUPER", caption);
        TNodeData *node = TMenuTree::dataOf(w->menuTree()->findByProgramNo("Z701"));
        w->OpenProgram(Shell::screenClassFor(node->PROIDD), node);
        w->OpenProgram(Shell::screenClassFor(node->PROIDD), node);
        QCOMPARE(tabCaptions(w->pc1()), (QStringList{"공지사항", "테스트화면"}));
        QCOMPARE(w->pc1()->currentIndex(), 1);
        QCOMPARE(Session.LastCaption, caption);
        QCOMPARE(Session.LastProgramNo, QString("Z701"));
        QCOMPARE(usageRows("SHW_SUPER", caption), before + 1);
        QVERIFY(w->FindChildWindow("fZZ7001"));

        // closed and opened again: a second row
        QMetaObject::invokeMethod(w->pc1(), "tabCloseRequested", Q_ARG(int, 1));
        QTRY_COMPARE(w->pc1()->count(), 1);
        w->OpenProgram(Shell::screenClassFor(node->PROIDD), node);
        QCOMPARE(usageRows("SHW_SUPER", caption), before + 2);

        // a screen that closes itself takes its tab with it
        w->FindChildWindow("fZZ7001")->close();
        QTRY_COMPARE(w->pc1()->count(), 1);

        // a window a screen opened under another hint is brought to the front, not opened twice
        w->AddScreenTab(Shell::createScreen("TfZZ7001", nullptr), "다른 곳에서", "TfZZ7001_other");
        w->pc1()->setCurrentIndex(0);
        w->OpenProgram(Shell::screenClassFor(node->PROIDD), node);
        QCOMPARE(tabCaptions(w->pc1()), (QStringList{"공지사항", "다른 곳에서"}));
        QCOMPARE(w->pc1()->currentIndex(), 1);
        QCOMPARE(usageRows("SHW_SUPER", caption), before + 2);
        QMetaObject::invokeMethod(w->pc1(), "tabCloseRequested", Q_ARG(int, 1));
        QTRY_COMPARE(w->pc1()->count(), 1);

        // a program without a registered class: the error box, the empty tab stays
        TNodeData *other = TMenuTree::dataOf(w->menuTree()->findByProgramNo("Z702"));
        w->OpenProgram(Shell::screenClassFor(other->PROIDD), other);
        QCOMPARE(w->pc1()->count(), 2);
    }

    void statusBarSpeaks()
    {
        auto w = start("SHW_SUPER");
        TNodeData *node = TMenuTree::dataOf(w->menuTree()->findByProgramNo("Z701"));
        g_statusWhileOpening.clear();
        w->OpenProgram(Shell::screenClassFor(node->PROIDD), node);
        QCOMPARE(g_statusWhileOpening, QString(" Program Loading..."));

        ShowStatusMsg(QString::fromUtf8("출력자료 생성중...."), 1);
        QCOMPARE(w->statusPanel(1)->text(), QString::fromUtf8(" 출력자료 생성중...."));
        QVERIFY(w->waitIndicator()->isVisibleTo(w.get()));
        ShowStatusMsg(QString(), 0);
        QCOMPARE(w->statusPanel(1)->text(), QString(" "));
        QVERIFY(!w->waitIndicator()->isVisibleTo(w.get()));
        QCOMPARE(w->statusPanel(3)->text(), QString::fromUtf8("슈퍼"));   // the other panels keep theirs
        QMetaObject::invokeMethod(w->pc1(), "tabCloseRequested", Q_ARG(int, 1));
        QTRY_COMPARE(w->pc1()->count(), 1);

        // Without the main window, or with another window as the main one, nothing raises.
        QPointer<QWidget> main = Session.MainWindow;
        QWidget plain;
        Session.MainWindow = &plain;
        ShowStatusMsg(QStringLiteral("x"), 1);
        Session.MainWindow = nullptr;
        ShowStatusMsg(QStringLiteral("x"), 1);
        Session.MainWindow = main;
    }

    void startupWindows()
    {
        TestDb::exec(*m_db, "DELETE FROM J114 WHERE VERNUM >= 9000");
        TestDb::exec(*m_db, "DELETE FROM J115 WHERE VERNUM >= 9000");
        TestDb::exec(*m_db, "INSERT INTO J114 (VERNUM, VMTEXT) VALUES (9000.5, '새 기능')");
        TestDb::exec(*m_db, "INSERT INTO J115 (VERNUM, VMTEXT) VALUES (9000.25, '공지 내용')");
        TestDb::exec(*m_db, "DELETE FROM ERRLOG WHERE SVRIPP = 'SHW_ADMIN' AND CURLOG = 'LOGIN'");
        TestDb::exec(*m_db, "INSERT INTO ERRLOG (LOGTIM, SVRIPP, CURLOG, DNSIPP) VALUES "
                   "('20261225080000', 'SHW_ADMIN', 'LOGIN', '10.0.0.1'), "
                   "('20261226093005', 'SHW_ADMIN', 'LOGIN', '10.0.0.2')");
        Settings::Store info(Settings::Key::TalvorinInfo);
        info.setValue("version", "7.144");
        info.remove("UpdateVer");
        info.remove("lastMsg");
        info.sync();

        auto w = start("SHW_ADMIN");
        auto *notes = w->findChild<Tfaddupdate2 *>();
        auto *notice = w->findChild<Tfaddupdate6 *>();
        auto *logins = w->findChild<Tfaddupdate4 *>();
        QVERIFY(notes && notice && logins);
        QCOMPARE(notes->memo()->toPlainText(), QString::fromUtf8("새 기능"));
        QCOMPARE(notice->memo()->toPlainText(), QString::fromUtf8("공지 내용"));
        QCOMPARE(logins->grid()->rowCount(), 2);
        QCOMPARE(logins->grid()->item(0, 1)->text(), QString("2026/12/26 09:30"));
        QCOMPARE(logins->grid()->item(0, 2)->text(), QString("10.0.0.2"));

        notes->checkBox()->setChecked(true);
        notice->checkBox()->setChecked(true);
        QCOMPARE(Settings::Store(Settings::Key::TalvorinInfo).text("UpdateVer"), QString("7.144"));
        QCOMPARE(Settings::Store(Settings::Key::TalvorinInfo).text("lastMsg"), QString("9000.25"));

        // the notice stays away; the update notes hold the installed version and come back
        auto again = start("SHW_ADMIN");
        QVERIFY(again->findChild<Tfaddupdate2 *>());
        QVERIFY(!again->findChild<Tfaddupdate6 *>());
        TestDb::exec(*m_db, "DELETE FROM J114 WHERE VERNUM >= 9000");
        TestDb::exec(*m_db, "DELETE FROM J115 WHERE VERNUM >= 9000");
    }
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
