// The menu tree: building from program rows, reading and writing the own
// menu, its commands and drop rules, and the program list beside it.
#include "core/shell/menutree.h"
#include "core/shell/programlist.h"

#include <QMap>
#include <QSignalSpy>
#include <QtTest>

namespace {

TNodeData row(const char *pronum, const char *proidd, const char *pronme, const char *usegbn = "Y")
{
    TNodeData d;
    d.PRONUM = pronum;
    d.PROIDD = proidd;
    d.PRONME = QString::fromUtf8(pronme);
    d.USEGBN = usegbn;
    return d;
}

const QList<TNodeData> kRows = {
    row("40", "GRP", "기초정보"),     row("4001", "TE1010", "기사관리"), row("4002", "LR5143", "출력"),
    row("4003", "LB4009", "마감"),    row("4004", "XX9001", "안씀", "N"), row("50", "GRP", "현황"),
    row("5001", "GRP01", "하위그룹"), row("500101", "LI5135", "현황판"), row("500102", "LI5137", "품질"),
    row("77", "LE5401", "단독"),      row("9901", "LI9999", "부모없음"),
};

QStringList captions(const QTreeWidgetItem *parent)
{
    QStringList out;
    for (int i = 0; i < parent->childCount(); ++i)
        out << parent->child(i)->text(0);
    return out;
}

} // namespace

class TstMenuTree : public QObject {
    Q_OBJECT
private slots:
    void buildsLevelsAndIcons()
    {
        TMenuTree tree;
        tree.build(kRows, {});
        QCOMPARE(tree.topLevelItem(0)->text(0), QString::fromUtf8("나의 프로그램"));
        QCOMPARE(tree.currentItem(), tree.ownRoot());
        QTreeWidgetItem *basics = tree.topLevelItem(1);
        QCOMPARE(captions(basics), (QStringList{"기사관리", "출력", "마감", "안씀"}));
        QTreeWidgetItem *sub = tree.findByProgramNo("5001");
        QCOMPARE(sub->parent(), tree.topLevelItem(2));
        QCOMPARE(captions(sub), (QStringList{"현황판", "품질"}));
        // a row whose parent is missing lands at the top level
        QVERIFY(tree.findByProgramNo("9901")->parent() == nullptr);
        QCOMPARE(tree.findByProgramNo("9901")->data(0, Qt::UserRole + 1).toInt(), 21); // still a program
        QCOMPARE(tree.findByProgramNo("77")->data(0, Qt::UserRole + 1).toInt(), 0);    // first level: a folder
        auto icon = [&](const char *no) { return tree.findByProgramNo(no)->data(0, Qt::UserRole + 1).toInt(); };
        QCOMPARE(icon("4001"), 4);  // E
        QCOMPARE(icon("4002"), 6);  // R
        QCOMPARE(icon("4003"), 8);  // B
        QCOMPARE(icon("4004"), 22); // other letter, not in use
        QCOMPARE(icon("5001"), 0);  // group
        QCOMPARE(icon("500101"), 21);
    }

    void noRowsLeavesTreeAsItIs()
    {
        TMenuTree tree;
        tree.build({}, {});
        QCOMPARE(tree.topLevelItemCount(), 0);
        QVERIFY(tree.ownRoot() == nullptr);
    }

    void ownMenuReadAndWrittenBack()
    {
        // M03 is not read after the missing M02; a group name is cut at "-";
        // a program the user no longer has is skipped.
        const QMap<QString, QString> stored = {
            {"M01", "TE1010"}, {"M04", "LI5135"}, {"M02", ""},
        };
        TMenuTree tree;
        tree.build(kRows, [&](const QString &n) { return stored.value(n); });
        QCOMPARE(captions(tree.ownRoot()), QStringList{"기사관리"});

        const QMap<QString, QString> stored2 = {
            {"M01", "QQ0000"}, {"M02", "자주-쓰는,LI5135,LB4009"}, {"M03", "LR5143"},
        };
        TMenuTree again;
        again.build(kRows, [&](const QString &n) { return stored2.value(n); });
        QCOMPARE(captions(again.ownRoot()), (QStringList{"자주", "출력"}));
        // "-쓰는" became a token of its own that names no program
        QCOMPARE(captions(again.ownRoot()->child(0)), (QStringList{"현황판", "마감"}));
        QCOMPARE(TMenuTree::dataOf(again.findByProgramNo("500101"))->MyMenu, QString("Y"));
        const QList<QPair<QString, QString>> expected = {
            {"M01", QString::fromUtf8("자주,LI5135,LB4009")}, {"M02", "LR5143"}};
        QCOMPARE(again.ownMenuValues(), expected);
    }

    void commandsChangeOnlyTheOwnMenu()
    {
        TMenuTree tree;
        tree.build(kRows, {});
        QSignalSpy changed(&tree, &TMenuTree::ownMenuChanged);
        QSignalSpy said(&tree, &TMenuTree::message);

        tree.setCurrentItem(tree.findByProgramNo("4001"));
        tree.addToOwnMenu();
        tree.addToOwnMenu(); // already there: its first node belongs to the own menu
        tree.setCurrentItem(tree.findByProgramNo("4004"));
        tree.addToOwnMenu(); // not in use
        tree.setCurrentItem(tree.findByProgramNo("5001"));
        tree.addToOwnMenu(); // a group
        QCOMPARE(captions(tree.ownRoot()), QStringList{"기사관리"});
        QCOMPARE(changed.count(), 1);

        tree.makeGroup();
        QCOMPARE(captions(tree.ownRoot()), (QStringList{"기사관리", "메뉴그룹02"}));
        QCOMPARE(TMenuTree::dataOf(tree.ownRoot()->child(1))->PRONUM, QString("M02"));
        // renaming shows the new caption; the stored name stays
        tree.ownRoot()->child(1)->setText(0, "새이름");
        QCOMPARE(tree.ownMenuValues().at(1).second, QString::fromUtf8("메뉴그룹02"));

        tree.setCurrentItem(tree.ownRoot()->child(1));
        tree.moveUp();
        QCOMPARE(captions(tree.ownRoot()), (QStringList{"새이름", "기사관리"}));
        tree.setCurrentItem(tree.ownRoot()->child(0));
        tree.moveDown();
        QCOMPARE(captions(tree.ownRoot()), (QStringList{"기사관리", "새이름"}));
        tree.moveDown(); // the last child stays
        QCOMPARE(captions(tree.ownRoot()), (QStringList{"기사관리", "새이름"}));
        QCOMPARE(said.count(), 0);

        // outside the own menu: the message, nothing moves
        tree.setCurrentItem(tree.findByProgramNo("4002"));
        tree.moveUp();
        tree.setCurrentItem(tree.topLevelItem(2));
        tree.moveDown();
        QCOMPARE(said.count(), 2);
        QCOMPARE(said.at(0).at(0).toString(), QString::fromUtf8("나의 프로그램 메뉴 안에서만 가능 합니다.\r"));
        QCOMPARE(captions(tree.topLevelItem(1)), (QStringList{"기사관리", "출력", "마감", "안씀"}));

        // deleting a program outside the own menu does nothing; a group goes with its programs
        tree.setCurrentItem(tree.findByProgramNo("4002"));
        tree.deleteFromOwnMenu();
        QCOMPARE(tree.topLevelItem(1)->childCount(), 4);
        QVERIFY(tree.dropOn(tree.ownRoot()->child(1), nullptr, TMenuTree::dataOf(tree.findByProgramNo("4002"))));
        tree.setCurrentItem(tree.ownRoot()->child(1));
        tree.deleteFromOwnMenu();
        QCOMPARE(captions(tree.ownRoot()), QStringList{"기사관리"});
    }

    void dropRules()
    {
        TMenuTree tree;
        tree.build(kRows, {});
        tree.makeGroup();
        QTreeWidgetItem *group = tree.ownRoot()->child(0);
        auto data = [&](const char *no) { return TMenuTree::dataOf(tree.findByProgramNo(no)); };

        QVERIFY(!tree.dropOn(tree.topLevelItem(1), nullptr, data("4002"))); // not the own menu
        QVERIFY(!tree.dropOn(tree.ownRoot(), nullptr, data("5001")));       // a group
        QVERIFY(!tree.dropOn(tree.ownRoot(), nullptr, data("4004")));       // not in use
        QVERIFY(tree.dropOn(group, nullptr, data("4002")));                 // from the list
        QVERIFY(!tree.dropOn(tree.ownRoot(), nullptr, data("4002")));       // already in the own menu
        QCOMPARE(captions(group), QStringList{"출력"});
        // a tree node of the own menu moves into the target
        QTreeWidgetItem *entry = group->child(0);
        QVERIFY(tree.dropOn(tree.ownRoot(), entry, data("4002")));
        QCOMPARE(captions(tree.ownRoot()), (QStringList{"메뉴그룹01", "출력"}));
        QCOMPARE(group->childCount(), 0);
        // only the root and its children take drops
        QVERIFY(tree.dropOn(group, nullptr, data("4003")));
        QVERIFY(!tree.canDropOn(group->child(0)));
    }

    void programListFollowsSelection()
    {
        TMenuTree tree;
        tree.build(kRows, {});
        TProgramList list(&tree);
        QSignalSpy opened(&list, &TProgramList::openRequested);
        tree.setCurrentItem(tree.topLevelItem(2)); // top level: no step-up entry
        QCOMPARE(list.topLevelItemCount(), 1);
        QCOMPARE(list.topLevelItem(0)->text(1), QString("GRP01"));
        // a group entry selects its tree node, which refills the list
        QTest::keyClick(&list, Qt::Key_Return);
        list.setCurrentItem(list.topLevelItem(0));
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(tree.currentItem(), tree.findByProgramNo("5001"));
        QCOMPARE(list.topLevelItem(0)->text(0), QString(" .."));
        QCOMPARE(list.topLevelItem(0)->text(2), QString::fromUtf8("한 단계 위로 이동합니다."));
        QCOMPARE(list.topLevelItem(1)->text(2), QString::fromUtf8("현황판")); // no description: the caption
        list.setCurrentItem(list.topLevelItem(2));
        QTest::keyClick(&list, Qt::Key_Enter);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).value<TNodeData *>()->PROIDD, QString("LI5137"));
        // the step-up entry goes back to the parent
        list.setCurrentItem(list.topLevelItem(0));
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(tree.currentItem(), tree.topLevelItem(2));
    }
};

Q_DECLARE_METATYPE(TNodeData *)
QTEST_MAIN(TstMenuTree)
#include "tst_menutree.moc"
