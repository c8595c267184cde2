// The number edit: the key filter against limits and decimals, reading the
// text as a number, writing beyond the limits with the message, the display
// styles, limits given in the wrong order, and change tracking of values
// written in code.
#include "../framework/dialogscript.h"
#include "areafixture.h"

#include <QSignalSpy>
#include <QtTest>

// Runs TqdNumEdit through its key filter, text reading, limits, display styles and change
// tracking. Qt Test calls each private slot, and a slot ending in _data fills the table whose rows
// the slot of the same stem fetches. Tests that type keys use Shown, an edit on an area in a
// window, while those that only read or write values use a bare edit. Where a refused value should
// raise a message, a DialogScript lives through the test and its journal tells how many messages
// came and with what text.
class TestNumEdit : public QObject {
    Q_OBJECT
private slots:
    void keyFilter_data();
    void keyFilter();
    void readingTheText_data();
    void readingTheText();
    void writingBeyondTheLimits();
    void displayStyles();
    void limitsInTheWrongOrder();
    void codeWritesAreNotTracked();
    void typedValueMarksTheArea();
};

namespace {

// The form must be declared before the edit, because members are built in that order and addNumber
// needs form.panel. init() runs once the field is on the panel. Focus is given only if the window
// becomes active, so a test that depends on it has to check hasFocus() itself.
struct Shown {
    AreaForm form{QStringLiteral("T9")};
    TqdNumEdit *edit = addNumber(form.panel, "QTY", "수량");
    Shown()
    {
        form.init();
        form.window.show();
        if (QTest::qWaitForWindowActive(&form.window))
            edit->setFocus();
    }
};

} // namespace

void TestNumEdit::keyFilter_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::newRow("minus refused with Min 0") << 0.0 << 0 << "-5" << "5" << "";
    // The 0 added after the minus stays selected, so the next digit replaces it: "-" shows "-0",
    // and a following 5 gives "-5", as the next row expects.
    QTest::newRow("lone minus gives -0") << -100.0 << 0 << "-" << "-0" << "0";
    QTest::newRow("then a digit") << -100.0 << 0 << "-5" << "-5" << "";
    // The digits pass one by one as -5 and -50; -500 is below -100, so the text becomes the limit
    // and is selected whole.
    QTest::newRow("below Min pulled back") << -100.0 << 0 << "-500" << "-100" << "-100";
    QTest::newRow("third decimal refused") << 0.0 << 7 << "1.234" << "1.23" << "";
    QTest::newRow("no point with 0 digits") << 0.0 << 4 << "1.5" << "15" << "";
    QTest::newRow("lone point") << 0.0 << 0 << "." << "0.0" << "0";
    QTest::newRow("letters refused") << 0.0 << 0 << "1a2" << "12" << "";
}

void TestNumEdit::keyFilter()
{
    QFETCH(double, min);
    QFETCH(int, style);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    DialogScript script;
    Shown s;
    s.edit->SetMin(min);
    s.edit->SetDigFormatStyle(style);
    // Emptied last, because setting the style rewrites the text and the keys have to start from an
    // empty field.
    s.edit->setText(QString());
    QTest::keyClicks(s.edit, keys);
    QCOMPARE(s.edit->text(), text);
    QCOMPARE(s.edit->selectedText(), selected);
}

void TestNumEdit::readingTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0 << 0.0;
    // Empty text counts as 0 and is then lifted to Min, here 5.
    QTest::newRow("empty with Min above 0") << "" << 5.0 << 5.0;
    QTest::newRow("grouped") << "1,234.5" << 0.0 << 1234.5;
    // Text that is no number as a whole reads as 0; the leading 12 is not taken.
    QTest::newRow("letters") << "12a" << 0.0 << 0.0;
    QTest::newRow("two points") << "1.2.3" << 0.0 << 0.0;
    QTest::newRow("lone minus") << "-" << -10.0 << 0.0;
    QTest::newRow("above Max") << "9999999999999" << 0.0 << 999999999999.0;
}

void TestNumEdit::readingTheText()
{
    QFETCH(QString, text);
    QFETCH(double, min);
    QFETCH(double, value);
    TqdNumEdit edit;
    edit.SetMin(min);
    edit.setText(text);
    QCOMPARE(edit.Value(), value);
}

void TestNumEdit::writingBeyondTheLimits()
{
    DialogScript script;
    TqdNumEdit edit;
    // One more than the default upper limit, so the limit itself is written.
    edit.SetValue(1000000000000.0);
    QCOMPARE(edit.text(), QStringLiteral("999,999,999,999"));
    QVERIFY(script.journal().isEmpty());   // "[No Text]": no message
    edit.SetErrorMessage(QStringLiteral("범위를 벗어났습니다"));
    edit.SetValue(-1);
    QCOMPARE(edit.text(), QStringLiteral("0"));
    // The first refused write left no entry, so this single one belongs to the -1.
    QCOMPARE(script.journal().size(), 1);
    QCOMPARE(script.journal()[0].value("text").toString(), QStringLiteral("범위를 벗어났습니다"));
}

void TestNumEdit::displayStyles()
{
    TqdNumEdit edit;
    edit.SetValue(1234.5);
    QCOMPARE(edit.text(), QStringLiteral("1,234.5"));
    edit.SetDigFormatStyle(7);
    QCOMPARE(edit.text(), QStringLiteral("1,234.50"));
    QCOMPARE(edit.Digits(), 2);
    // Style 9 shows zero as empty text, yet the value still reads 0.
    edit.SetDigFormatStyle(9);
    edit.SetValue(0);
    QCOMPARE(edit.text(), QString());
    QCOMPARE(edit.Value(), 0.0);
    edit.SetDigits(40);
    QCOMPARE(edit.Digits(), 18);
}

void TestNumEdit::limitsInTheWrongOrder()
{
    DialogScript script;
    TqdNumEdit edit;
    edit.SetMax(100);
    // Min 200 exceeds Max 100 and ends at 100. Max 50 is then below that Min, so Max stays at 100
    // too; each refusal adds one message.
    edit.SetMin(200);
    QCOMPARE(edit.Min(), 100.0);
    edit.SetMax(50);
    QCOMPARE(edit.Max(), 100.0);
    const auto journal = script.journal();
    QCOMPARE(journal.size(), 2);
    QCOMPARE(journal[0].value("text").toString(), QStringLiteral("Min-Value has to be less than or equal to Max-Value !"));
    QCOMPARE(journal[1].value("text").toString(),
             QStringLiteral("Max-Value has to be greater than or equal to Min-Value !"));
}

void TestNumEdit::codeWritesAreNotTracked()
{
    AreaForm form(QStringLiteral("T9"));
    auto *bound = addNumber(form.panel, "QTY", "수량");
    // Put on the panel without addNumber, so it belongs to no field of the area and still reports
    // values written in code.
    auto *unbound = new TqdNumEdit(form.panel);
    form.init();
    QSignalSpy boundChanges(bound, &TqdNumEdit::OnChange);
    QSignalSpy unboundChanges(unbound, &TqdNumEdit::OnChange);
    bound->SetValue(7);
    unbound->SetValue(7);
    QCOMPARE(boundChanges.count(), 0);
    QVERIFY(unboundChanges.count() > 0);
    QVERIFY(!form.panel->Dirty());
    // Leaving an edit set beyond the limits in code rewrites it at the limit.
    form.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    // setText takes a value below the limit as it is; moving the focus to the other edit is what
    // pulls it back to 0.
    bound->setText(QStringLiteral("-5"));
    bound->setFocus();
    unbound->setFocus();
    QTRY_COMPARE(bound->text(), QStringLiteral("0"));
}

void TestNumEdit::typedValueMarksTheArea()
{
    Shown s;
    QTRY_VERIFY(s.edit->hasFocus());
    QTest::keyClicks(s.edit, QStringLiteral("42"));
    QCOMPARE(s.edit->Value(), 42.0);
    QVERIFY(s.edit->Dirty());
    QVERIFY(s.form.panel->Dirty());
    QCOMPARE(s.form.nav->GetCurStateMode(), smEdit);
}

QTEST_MAIN(TestNumEdit)
#include "tst_numedit.moc"
