// The navigator: enabled masks per screen state, the three looks and their
// layout, captions in both languages, clicks and the bar's own keys.
#include "core/framework/gradroundbtn.h"
#include "core/framework/qdnavigator.h"
#include "dialogscript.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QtTest>

namespace {

QList<QAbstractButton *> barButtons(const TqdNavigator &nav)
{
    return nav.findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
}

} // namespace

class TstNavigatorStates : public QObject {
    Q_OBJECT
private slots:
    void stateMasks_data()
    {
        QTest::addColumn<int>("visible");
        QTest::addColumn<bool>("nick1Disabled");
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<int>("enabled");    // GetEnableSet afterwards
        QTest::addColumn<int>("reported");   // the set OnNavChange received last

        // Save, Cancel on; Find, New, Delete, Close off; hidden Print keeps its state.
        QTest::newRow("edit") << 1567 << false << QList<int>{smEdit} << 1516 << 1484;
        QTest::newRow("insert") << 1567 << false << QList<int>{smInsert} << 1516 << 1484;
        QTest::newRow("edit then browse") << 1567 << false << QList<int>{smEdit, smBrowse} << 2035 << 2035;
        // Hidden New, Delete, Print and Close stay enabled, but the reported set clears them.
        QTest::newRow("find save cancel only")
            << int(NickBit(FindB) | NickBit(SaveB) | NickBit(CancelB)) << false << QList<int>{smEdit} << 2046
            << 1484;
        QTest::newRow("screen's Nick1 stays off")
            << int(1567 | NickBit(Nick1B)) << true << QList<int>{smEdit, smBrowse} << 1971 << 1971;
        // An unknown state changes no button but still reports the masked set.
        QTest::newRow("state 3") << 1567 << false << QList<int>{3} << 2047 << 1472;
    }
    void stateMasks()
    {
        QFETCH(int, visible);
        QFETCH(bool, nick1Disabled);
        QFETCH(QList<int>, states);
        QFETCH(int, enabled);
        QFETCH(int, reported);
        TqdNavigator nav;
        QCOMPARE(int(nav.GetEnableSet()), 0x7FF);   // all enabled until the first state
        nav.SetVisibleButtons(TButtonSet(visible));
        if (nick1Disabled)
            nav.Button(Nick1B)->setEnabled(false);
        QSignalSpy spy(&nav, &TqdNavigator::OnNavChange);
        for (int s : states)
            nav.SetCurStateMode(TStateMode(s));
        QCOMPARE(int(nav.GetEnableSet()), enabled);
        QCOMPARE(spy.size(), states.size());
        QCOMPARE(int(spy.last().at(1).value<TEnableSet>()), reported);
        QCOMPARE(int(nav.GetCurStateMode()), states.last());
    }

    void looks()
    {
        DialogScript script;
        TqdNavigator nav;
        QCOMPARE(nav.DisType(), 3);
        for (int type : {2, 3, 2, 1}) {
            nav.SetDisType(type);
            const QList<QAbstractButton *> buttons = barButtons(nav);
            QCOMPARE(buttons.size(), 11);
            const char *kind = type == 1 ? "TNavButton" : type == 2 ? "TMavButton" : "TDevButton";
            for (QAbstractButton *b : buttons)
                QCOMPARE(b->metaObject()->className(), kind);
        }
        // A fresh look 1 leaves every button enabled; looks 2 and 3 take the state's set.
        nav.SetCurStateMode(smEdit);
        nav.SetDisType(1);
        QVERIFY(nav.Button(FindB)->isEnabled());
        nav.SetDisType(2);
        QVERIFY(!nav.Button(FindB)->isEnabled());
        QVERIFY(nav.Button(SaveB)->isEnabled());

        QAbstractButton *before = nav.Button(FindB);
        nav.SetDisType(4);
        QCOMPARE(nav.DisType(), 2);
        QCOMPARE(nav.Button(FindB), before);
        const QList<QJsonObject> j = script.journal();
        QCOMPARE(j.size(), 1);
        QCOMPARE(j[0]["text"].toString(), QString("유효한 값이 아닙니다"));
    }

    void layout()
    {
        TqdNavigator nav;
        nav.show();
        nav.SetDisType(2);
        nav.SetVisibleButtons(NickBit(FindB) | NickBit(NewB) | NickBit(SaveB) | NickBit(CancelB)
                              | NickBit(DeleteB) | NickBit(PrintB) | NickBit(CloseB));
        QCOMPARE(nav.width(), 712);
        QCOMPARE(nav.Button(NewB)->geometry(), QRect(102, 0, 100, nav.height()));
        QCOMPARE(nav.Button(HelpB)->x(), 712);   // hidden: just past the right edge

        // Look 1 on its own: equal widths, the bar shrinks to a whole number of them.
        nav.SetDisType(1);
        nav.resize(750, 40);
        QCOMPARE(nav.width(), 749);
        QCOMPARE(nav.Button(CloseB)->geometry(), QRect(642, 0, 107, 40));

        // Look 1 in a layout keeps its width and spreads the remainder one pixel at a time.
        QWidget host;
        auto *box = new QHBoxLayout(&host);
        box->setContentsMargins(0, 0, 0, 0);
        auto *inLayout = new TqdNavigator;
        inLayout->SetDisType(1);
        box->addWidget(inLayout);
        host.resize(752, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QCOMPARE(inLayout->width(), 752);
        int total = 0;
        QList<int> widths;
        for (TNickName n : {FindB, NewB, SaveB, CancelB, DeleteB, CloseB, HelpB}) {
            widths << inLayout->Button(n)->width();
            total += inLayout->Button(n)->width();
        }
        QCOMPARE(total, 752);
        QCOMPARE(widths, (QList<int>{107, 108, 107, 108, 107, 108, 107}));
    }

    void captions()
    {
        TqdNavigator nav;
        QCOMPARE(nav.ButtonCaption(NewB), QString("추가(F3)"));
        QCOMPARE(nav.Button(CloseB)->objectName(), QString("CloseB"));
        QCOMPARE(nav.Button(CloseB)->accessibleName(), QString("닫기(F9)"));
        nav.SetButtonCaption(Nick2B, "출고등록");
        QCOMPARE(nav.Button(Nick2B)->accessibleName(), QString("출고등록"));
        nav.SetCurButtonCaptionMode(bmEnglish);
        QCOMPARE(nav.ButtonCaption(Nick2B), QString("Nick2"));
        QCOMPARE(nav.ButtonCaption(HelpB), QString("Help(F10)"));
        nav.SetDisType(1);
        nav.SetCurButtonCaptionMode(bmKorea);
        QCOMPARE(nav.ButtonCaption(NewB), QString("신규(F3)"));
        QCOMPARE(nav.ButtonCaption(PrintB), QString("인쇄(&P)"));
    }

    void gradientButton()
    {
        TGradRoundBtn b;
        QCOMPARE(b.size(), QSize(50, 25));
        b.SetRoundDegree(11);
        QCOMPARE(b.RoundDegree(), 3);
        b.SetRoundDegree(10);
        QCOMPARE(b.RoundDegree(), 10);
        b.SetGradType(gtHorz);
        QCOMPARE(b.GradType(), gtVert);
    }

    void clicksAndKeys()
    {
        TqdNavigator nav;
        nav.SetDisType(1);
        nav.setFocusPolicy(Qt::StrongFocus);
        QStringList seen;
        connect(&nav, &TqdNavigator::BeforeAction, this,
                [&](TqdNavigator *, TNickName b) { seen << QString("before %1").arg(int(b)); });
        connect(&nav, &TqdNavigator::OnClick, this,
                [&](TqdNavigator *, TNickName b) { seen << QString("click %1").arg(int(b)); });
        QTest::mouseClick(nav.Button(SaveB), Qt::LeftButton);
        QCOMPARE(seen, (QStringList{"before 2", "click 2"}));
        QCOMPARE(nav.FocusedButton(), int(SaveB));

        seen.clear();
        QTest::keyClick(&nav, Qt::Key_Right);   // Cancel
        QTest::keyClick(&nav, Qt::Key_Right);   // Delete
        QTest::keyClick(&nav, Qt::Key_Right);   // Close: Print and the Nick buttons are hidden
        QCOMPARE(nav.FocusedButton(), int(CloseB));
        QTest::keyClick(&nav, Qt::Key_Right);
        QTest::keyClick(&nav, Qt::Key_Right);   // not past Help
        QCOMPARE(nav.FocusedButton(), int(HelpB));
        QTest::keyClick(&nav, Qt::Key_Space);
        QCOMPARE(seen, (QStringList{"before 10", "click 10"}));
        nav.Button(HelpB)->setEnabled(false);
        QTest::keyClick(&nav, Qt::Key_Space);   // disabled: no click
        QCOMPARE(seen.size(), 2);
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(&nav, Qt::Key_Left);
        QCOMPARE(nav.FocusedButton(), int(FindB));
    }
};

QTEST_MAIN(TstNavigatorStates)
#include "tst_navigatorstates.moc"
