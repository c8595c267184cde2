// The rights tree and the offer rules without the database: the tree built
// from a program list (roots, parents, orphans, images, the first root), the
// programs each screen profile offers each kind of user, and the login-id
// and text filters.
#include "programlist.h"
#include "screens/admin/rightstree.h"
#include "screens/admin/userinput.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

using Rights::Profile;

namespace {

// Lists the direct children only, in tree order. The cast needs every item to be a TRightsNode,
// which holds for the items Build() creates.
QStringList childNumbers(const QTreeWidgetItem *item)
{
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i)
        out << static_cast<const TRightsNode *>(item->child(i))->data.PRONUM;
    return out;
}

QStringList roots(const TRightsTree &t)
{
    QStringList out;
    for (int i = 0; i < t.topLevelItemCount(); ++i)
        out << static_cast<TRightsNode *>(t.topLevelItem(i))->data.PRONUM;
    return out;
}

} // namespace

// Builds trees from the fixed program list and asks the offer and input rules directly, so no
// service has to be running. Expected numbers and captions come from testPrograms(); a change to
// that list has to be carried over here.
class TstRightsTree : public QObject {
    Q_OBJECT
private slots:
    void treeFollowsTheProgramNumbers()
    {
        TRightsTree t;
        t.Build(Rights::Nodes(testPrograms()));
        QCOMPARE(roots(t), (QStringList{"10", "20", "30", "40", "80", "81"}));
        // The parent is found from the number: "4001" hangs under "40" and "400101" under "4001".
        QCOMPARE(childNumbers(t.nodeOf("40")), (QStringList{"4001", "4002"}));
        QCOMPARE(childNumbers(t.nodeOf("4001")), (QStringList{"400101", "400102"}));
        QCOMPARE(t.nodeOf("400101")->text(0), QString("주문 등록"));
        QCOMPARE(t.nodeOf("400101")->data.PROIDD, QString("BE1118"));
        // Build() knows nothing of any user, so every node starts as not granted until
        // ShowRights() is called.
        for (TRightsNode *n : t.nodesInOrder())
            QCOMPARE(n->image, TRightsTree::kNotGranted);
        // the first root is expanded one level and selected
        QVERIFY(t.topLevelItem(0)->isExpanded());
        QCOMPARE(t.selectedNode()->data.PRONUM, QString("10"));
        QVERIFY(!t.nodeOf("40")->isExpanded());
        QCOMPARE(t.toolTip(), QString("마우스 우클릭하여 이용해주세요."));
        // The order matters to callers that pick the actions by index: the withdrawal comes first
        // and the grant second.
        QCOMPARE(t.popup()->actions().value(0)->text(), QString("프로그램사용잠금"));
        QCOMPARE(t.popup()->actions().value(1)->text(), QString("프로그램사용허용"));

        // an empty list leaves the tree as it was
        t.Build(Rights::Nodes());
        QCOMPARE(roots(t).size(), 6);
    }

    void rowWithoutParentIsARoot()
    {
        QList<TNodeData> rows = testPrograms();
        // The index depends on the order of testPrograms(). A row added ahead of "40" there shifts
        // it, and another program would then be removed.
        rows.removeAt(4); // "40" missing: its children hang nowhere
        TRightsTree t;
        t.Build(Rights::Nodes(rows));
        // The orphans take the place of "40" between "30" and "80", and "4001" still keeps its own
        // children.
        QCOMPARE(roots(t), (QStringList{"10", "20", "30", "4001", "4002", "80", "81"}));
        QCOMPARE(childNumbers(t.nodeOf("4001")), (QStringList{"400101", "400102"}));
    }

    void showingRightsMarksHeldPrograms()
    {
        TRightsTree t;
        t.Build(Rights::Nodes(testPrograms()));
        // "9999" is not in the program list and must simply be passed over. "4001" is not held,
        // and a held parent or sibling must not mark it.
        t.ShowRights({"40", "4002", "9999"});
        QCOMPARE(t.nodeOf("40")->image, TRightsTree::kGranted);
        QCOMPARE(t.nodeOf("4002")->image, TRightsTree::kGranted);
        QCOMPARE(t.nodeOf("4001")->image, TRightsTree::kNotGranted);
        // no user listed: nothing marked
        t.ShowRights({"40"}, false);
        QCOMPARE(t.nodeOf("40")->image, TRightsTree::kNotGranted);
        // Created without a parent, so the unique_ptr is the sole owner.
        std::unique_ptr<QCheckBox> box(CreateAllUsersBox(nullptr));
        QCOMPARE(box->text(), QString("전체 유저 체크"));
        QCOMPARE(box->toolTip(), QString("마우스 우클릭하여 사용하세요."));
    }

    void offersByProfileAndKind_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("cuschk");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("userKind");
        QTest::addColumn<bool>("asCustomer");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QStringList>("notOffered");
        // The enum values are stored as int to fit the column type and are cast back in the test.
        const int login = int(Profile::LoginIds), info = int(Profile::AdminInfo), staff = int(Profile::OperatorIds),
                  reg = int(Profile::UserRegistration);
        // The offer can split a group: kind B gets "7201" but not "7202", and kind A in the next
        // row gets "7202".
        QTest::newRow("B login ids") << login << "Y" << "B" << "" << false << QStringList{"72", "7201", "80"}
                                     << QStringList{"7202", "3005", "40", "8003", "8005"};
        QTest::newRow("A login ids") << login << "Y" << "A" << "" << false << QStringList{"7202", "80"}
                                     << QStringList{"8003", "8005", "3005"};
        QTest::newRow("2 login ids") << login << "Y" << "2" << "" << false << QStringList{"50", "81", "8101"}
                                     << QStringList{"8100", "810001", "8102", "8105", "8106", "40"};
        // Same kind and profile as the row before; the A/S customer flag alone opens "8100" and
        // "8106", while "40" stays closed.
        QTest::newRow("2 of the A/S customer") << login << "Y" << "2" << "" << true
                                               << QStringList{"81", "8100", "810004", "8106"} << QStringList{"40"};
        QTest::newRow("3 login ids") << login << "Y" << "3" << "" << false << QStringList{"40", "50", "81"}
                                     << QStringList{"60", "70"};
        // A kind the rules do not know is offered nothing, not even "80", which A and B both get.
        QTest::newRow("unknown kind") << login << "Y" << "9" << "" << false << QStringList{} << QStringList{"80"};
        // With CUSCHK "N" the kind is empty and the session's user kind decides.
        QTest::newRow("operator login ids") << login << "N" << "" << "관리자" << true << QStringList{"30", "40", "8100"}
                                            << QStringList{"10", "1001", "20"};
        // The profile matters as much as the user: 대리점 is refused "40" here but is offered it
        // under OperatorIds further down.
        QTest::newRow("agency staff") << login << "N" << "" << "대리점" << true << QStringList{} << QStringList{"40"};
        QTest::newRow("2 admin info") << info << "Y" << "2" << "" << false << QStringList{"50", "80", "8003"}
                                      << QStringList{"81", "40"};
        // Kind A is offered "80" in the login-id profile but neither "72" nor "80" in this one.
        QTest::newRow("A admin info") << info << "Y" << "A" << "" << false << QStringList{} << QStringList{"72", "80"};
        QTest::newRow("operator 관리자") << staff << "N" << "" << "관리자" << false << QStringList{"20", "30", "8100"}
                                        << QStringList{"10", "1001"};
        // Of the three operator rows with CUSCHK "N", this is the one that is offered "10".
        QTest::newRow("operator 슈퍼") << staff << "N" << "" << "슈퍼" << false << QStringList{"10", "20"}
                                      << QStringList{};
        QTest::newRow("operator 대리점") << staff << "N" << "" << "대리점" << false << QStringList{"30", "40", "8100"}
                                        << QStringList{"10", "1001", "20"};
        QTest::newRow("8 operator ids") << staff << "Y" << "8" << "" << false << QStringList{"80", "8001"}
                                        << QStringList{"40", "70"};
        QTest::newRow("6 operator ids") << staff << "Y" << "6" << "" << false << QStringList{"50", "80"}
                                        << QStringList{"70"};
        // Kind B loses "72" here, which the login-id profile offers him, and keeps "80".
        QTest::newRow("B operator ids") << staff << "Y" << "B" << "" << false << QStringList{"80"}
                                        << QStringList{"72"};
        // Uses the kind "9" that got nothing above, to show that this profile offers programs
        // regardless of the kind.
        QTest::newRow("registration") << reg << "Y" << "9" << "" << false << QStringList{"10", "8100"}
                                      << QStringList{};
    }

    void offersByProfileAndKind()
    {
        QFETCH(int, profile);
        QFETCH(QString, cuschk);
        QFETCH(QString, kind);
        QFETCH(QString, userKind);
        QFETCH(bool, asCustomer);
        QFETCH(QStringList, offered);
        QFETCH(QStringList, notOffered);
        // The braces fill the viewer's fields by position, and three of them are strings, so
        // swapping two would still compile.
        const Rights::Offer offer = Rights::OfferFor(Profile(profile), {cuschk, kind, userKind, asCustomer});
        // admits() judges a number by rule, without a program list, so the data may name numbers
        // that testPrograms() does not hold.
        for (const QString &p : offered)
            QVERIFY2(offer.admits(p), qPrintable(p));
        for (const QString &p : notOffered)
            QVERIFY2(!offer.admits(p), qPrintable(p));
    }

    void idAndTextRules_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("check");
        // The characters are fine and the length is not, so this row tells the two refusals apart.
        QTest::newRow("too short") << "abc" << int(AdminInput::IdCheck::TooShort);
        QTest::newRow("brackets and underscore") << "ab_c[1]" << int(AdminInput::IdCheck::Ok);
        // The doubled backslash is a single one in the id.
        QTest::newRow("specials") << "a@b.c-d!(e)^\\" << int(AdminInput::IdCheck::Ok);
        // Three characters long, like "abc", yet the blank is what gets reported: a bad character
        // takes precedence over the length.
        QTest::newRow("blank") << "a b" << int(AdminInput::IdCheck::BadCharacter);
        QTest::newRow("comma") << "ab,c" << int(AdminInput::IdCheck::BadCharacter);
        QTest::newRow("backquote") << "ab`cd" << int(AdminInput::IdCheck::BadCharacter);
        // Letters outside the Latin alphabet are refused as characters, although the id has five
        // of them.
        QTest::newRow("hangul") << "아이디다섯" << int(AdminInput::IdCheck::BadCharacter);
    }

    void idAndTextRules()
    {
        QFETCH(QString, id);
        QFETCH(int, check);
        QCOMPARE(int(AdminInput::CheckIdText(id)), check);
        // the edit's filter drops what the check refuses
        QLineEdit edit;
        AdminInput::InstallLoginIdFilter(&edit);
        edit.insert(id);
        // The filter judges characters and not length: "abc" passes unchanged although the check
        // calls it too short, while "ab,c" comes out altered.
        QCOMPARE(edit.text() == id, check != int(AdminInput::IdCheck::BadCharacter));
    }

    void freeTextAndPasswords()
    {
        QLineEdit edit;
        AdminInput::InstallFreeTextFilter(&edit);
        edit.insert("a,b\"c\\d'e`f 홍길동");
        // The comma, both kinds of quote, the backslash and the backquote are dropped; the blank
        // and the Hangul stay.
        QCOMPARE(edit.text(), QString("abcdef 홍길동"));
        QVERIFY(AdminInput::IsValidAdminPassword("abcdefgh12"));
        // Each refused password breaks one rule: "abc12" has letters and digits but is too short,
        // and "abcdefghij" is as long as the accepted one but has no digit.
        QVERIFY(!AdminInput::IsValidAdminPassword("abc12"));
        QVERIFY(!AdminInput::IsValidAdminPassword("abcdefghij"));
    }
};

// QTEST_MAIN also creates the application object, which the tree, the check box and the line edits
// need before they can be constructed.
QTEST_MAIN(TstRightsTree)
#include "tst_rightstree.moc"
