// Entry edits in a shown record area: only what the user types while the
// edit has the focus is tracked (dirty marking, browse to edit, the quote
// replacement, key changes through the area); the lookup record checks; the
// caption label; the date edit's text; the area's input check messages,
// clearing and cancel.
#include "../framework/dialogscript.h"
#include "areafixture.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdlabel.h"
#include "core/shell/programstart.h"

#include <QSignalSpy>
#include <QtTest>

// None of these areas is given a data source. Messages are read from the DialogScript journal
// instead of being clicked away, and most tests show a window because tracking depends on which
// edit has the focus.
class TestEntryEdits : public QObject {
    Q_OBJECT
private slots:
    void codeChangesAreNotTracked();
    void typedChangesMarkEditAndArea();
    void keyEditsRunTheKeyChange_data();
    void keyEditsRunTheKeyChange();
    void popEditRecordChecks_data();
    void popEditRecordChecks();
    void parentAreaIsTheExactAreaClass();
    void captionLabelIsPlacedLeftOfTheEdit();
    void dateEditHoldsEightDigits();
    void checkInputMessages_data();
    void checkInputMessages();
    void clearAndRestore();
    void enteringTheAreaSetsItsMode_data();
    void enteringTheAreaSetsItsMode();
    void lookupHooksAndLeaving();
    void markingByAreaClass_data();
    void markingByAreaClass();
    void focusAndValidityColours();
    void maskRefusesATypedCharacter();
};

// A name edit of a screen's own class: the lookup opens no popup for it.
class OtherNameEdit : public TqdEdit {
    Q_OBJECT
};

// A panel class of a screen's own: not a data area for the edits in it.
class OtherPanel : public TqdPanel {
    Q_OBJECT
};

namespace {

// Waits until the window is active before relying on the focus, since a widget in an inactive
// window does not hold it. Tests call this before sending keys: input counts as the user's only in
// the focused edit.
void showAndFocus(AreaForm &form, QWidget *edit)
{
    form.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
}

} // namespace

void TestEntryEdits::codeChangesAreNotTracked()
{
    AreaForm form(QStringLiteral("T101"));
    auto *name = addText(form.panel, "KORNME", "성명");
    auto *other = addText(form.panel, "ADDR", "주소");
    form.init();
    // The spy is set before the first setText, so it covers both cases: a change before the window
    // is shown, and one while another edit has the focus.
    QSignalSpy changes(name, &TqdEdit::OnChange);
    name->setText(QStringLiteral("code"));   // never entered, no focus
    showAndFocus(form, other);
    name->setText(QStringLiteral("again"));  // entered never, focus elsewhere
    QCOMPARE(changes.count(), 0);
    QVERIFY(!name->Dirty());
    QVERIFY(!form.panel->Dirty());
    QCOMPARE(form.nav->GetCurStateMode(), smBrowse);
}

void TestEntryEdits::typedChangesMarkEditAndArea()
{
    AreaForm form(QStringLiteral("T101"));
    auto *name = addText(form.panel, "KORNME", "성명");
    auto *key = addText(form.panel, "BASCDE", "코드", 0);
    auto *quiet = addText(form.panel, "MEMO", "메모");
    TqdEditAttr a;
    a.FieldName = QStringLiteral("MEMO");
    a.TrackChange = false;
    // Replaces the record that addText gave the edit by one with TrackChange off.
    quiet->Init(&a);
    form.init();
    QList<bool> reported;
    // Collects the reports without fixing their number; the test asks only that the last one says
    // dirty.
    form.panel->OnDirtyChange = [&](QObject *, bool d) { reported << d; };
    showAndFocus(form, name);
    QTest::keyClicks(name, QStringLiteral("a\"b"));
    // The typed ASCII quote turns into the full-width one, which cannot end a quoted SQL text.
    QCOMPARE(name->text(), QStringLiteral("a＂b"));
    QVERIFY(name->Dirty());
    QVERIFY(name->ChangeParentDirty());
    QVERIFY(form.panel->Dirty());
    QVERIFY(!reported.isEmpty() && reported.last());
    QCOMPARE(form.nav->GetCurStateMode(), smEdit);
    // A key text edit keeps the quote; an untracked edit is not marked.
    key->setFocus();
    QTest::keyClicks(key, QStringLiteral("1\""));
    QCOMPARE(key->text(), QStringLiteral("1\""));
    quiet->setFocus();
    QTest::keyClicks(quiet, QStringLiteral("x\""));
    QCOMPARE(quiet->text(), QStringLiteral("x\""));
    QVERIFY(!quiet->Dirty());
}

// The enums travel as int columns, which Qt Test can store without registering the types.
void TestEntryEdits::keyEditsRunTheKeyChange_data()
{
    QTest::addColumn<int>("areaMode");
    QTest::addColumn<int>("state");
    QTest::newRow("record area starts editing") << int(amMR) << int(smEdit);
    QTest::newRow("search area stays browsing") << int(amSA) << int(smBrowse);
}

void TestEntryEdits::keyEditsRunTheKeyChange()
{
    QFETCH(int, areaMode);
    QFETCH(int, state);
    AreaForm form(QStringLiteral("T101"), TAreaMode(areaMode));
    auto *key = addText(form.panel, "BASCDE", "코드", 0);
    form.init();
    // Gives the key the previous value 0001; without it there would be nothing to measure a key
    // change against.
    key->LoadValue(QStringLiteral("0001"));
    QSignalSpy changes(key, &TqdEdit::OnChange);
    showAndFocus(form, key);
    // End drops any selection and puts the cursor behind the text, so the 9 is added: 00019
    // against the previous 0001.
    QTest::keyClick(key, Qt::Key_End);
    QTest::keyClicks(key, QStringLiteral("9"));
    QCOMPARE(int(form.nav->GetCurStateMode()), state);
    QVERIFY(!form.panel->Dirty());     // a key change does not mark the area dirty
    QVERIFY(changes.count() > 0);      // a key text edit still fires OnChange
    QCOMPARE(form.panel->KeyChanged(), true);
}

// The rows also fix the order of the checks, since several of them break more than one rule and
// just one message may come. The date row has length 0 and popup type 2 as well but reports the
// type; the length row lacks a query but reports the length; the popup type row lacks a query too.
void TestEntryEdits::popEditRecordChecks_data()
{
    QTest::addColumn<int>("dataType");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("popupType");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");
    QTest::newRow("date") << 1 << 0.0 << 2 << "" << "데이터 타입에러-TqdPopEdit에서는 dttDate는 유효하지 않음";
    QTest::newRow("defaults fail on length") << 0 << 0.0 << 1 << "" << "Length는 최소 0보다 커야합니다.";
    QTest::newRow("popup type 2") << 0 << 4.0 << 2 << "" << "PopupType에러";
    QTest::newRow("no query") << 0 << 4.0 << 1 << "" << "Query문장 에러";
    QTest::newRow("good") << 0 << 4.0 << 1 << "SELECT 1" << "";
}

void TestEntryEdits::popEditRecordChecks()
{
    QFETCH(int, dataType);
    QFETCH(double, length);
    QFETCH(int, popupType);
    QFETCH(QString, query);
    QFETCH(QString, message);
    DialogScript script;
    AreaForm form(QStringLiteral("T101"));
    auto *pop = new TqdPopEdit(form.panel);
    TqdPopEditAttr a;
    a.FieldName = QStringLiteral("SABUNN");
    a.DataType = std::uint8_t(dataType);
    a.Length = length;
    a.PopupType = std::uint8_t(popupType);
    a.Query = query;
    // Init sets the save kind of a lookup edit back to 0 in its own copy, whether the record
    // passes the checks or not.
    a.SaveKind = 1;
    QCOMPARE(pop->Init(&a), message.isEmpty());
    // A refused record does not disable the edit.
    QVERIFY(pop->isEnabled());
    QCOMPARE(pop->GetAttribute()->SaveKind, std::uint8_t(0));
    const auto journal = script.journal();
    if (message.isEmpty()) {
        QVERIFY(journal.isEmpty());
    } else {
        // Exactly one message: the checks stop at the first failure.
        QCOMPARE(journal.size(), 1);
        QCOMPARE(journal[0].value("text").toString(), message);
        QCOMPARE(journal[0].value("title").toString(), QStringLiteral("개발자Error"));
    }
}

// An edit takes the panel around it as its area only if that panel is of the area class itself.
// Inside a derived panel it falls back to the ParentArea of its record, and without one it has no
// area.
void TestEntryEdits::parentAreaIsTheExactAreaClass()
{
    QWidget window;
    auto *plain = new TqdPanel(&window);
    auto *derived = new OtherPanel;
    derived->setParent(&window);
    auto *named = new TqdPanel(&window);
    TqdEditAttr a;
    a.FieldName = QStringLiteral("F");
    // All the edits but the last name this panel in their record. For the one inside plain the
    // surrounding area wins, and the stored copy is corrected to match.
    a.ParentArea = named;
    auto *inPlain = new TqdEdit(plain);
    inPlain->Init(&a);
    auto *inDerived = new TqdEdit(derived);
    inDerived->Init(&a);
    a.ParentArea = nullptr;
    auto *inNone = new TqdEdit(derived);
    inNone->Init(&a);
    QCOMPARE(inPlain->ParentArea(), plain);
    QCOMPARE(inPlain->GetAttribute()->ParentArea, plain);
    QCOMPARE(inDerived->ParentArea(), named);
    QCOMPARE(inNone->ParentArea(), nullptr);
    // The record is copied: changing it afterwards changes nothing.
    a.FieldName = QStringLiteral("CHANGED");
    QCOMPARE(inPlain->GetAttribute()->FieldName, QStringLiteral("F"));
}

void TestEntryEdits::captionLabelIsPlacedLeftOfTheEdit()
{
    QWidget window;
    auto *edit = new TqdEdit(&window);
    // The edit is 21 high and the label 14, so that centring the label leaves half a pixel to be
    // rounded.
    edit->setGeometry(200, 40, 120, 21);
    auto *label = new TqdLabel(&window);
    label->resize(80, 14);
    auto *untouched = new TqdLabel(&window);
    untouched->setGeometry(5, 5, 80, 14);
    TqdEditAttr a;
    a.Caption = QStringLiteral("  거래처  ");
    a.Label = label;
    edit->Init(&a);
    // Blanks around the caption are cut off.
    QCOMPARE(label->text(), QStringLiteral("거래처"));
    // 40 + (21 - 14) / 2 = 43.5, rounded half to even.
    QCOMPARE(label->geometry(), QRect(110, 44, 80, 21));
    // With an empty caption the label is not placed at all and stays where it was.
    a.Caption.clear();
    a.Label = untouched;
    edit->Init(&a);
    QCOMPARE(untouched->geometry(), QRect(5, 5, 80, 14));
    QCOMPARE(untouched->text(), QString());
}

// Text() holds the bare digits and DisplayedText() the masked form, so an empty date reads as an
// empty text although the edit shows blanks and dashes.
void TestEntryEdits::dateEditHoldsEightDigits()
{
    TqdCalEdit edit;
    QCOMPARE(edit.Text(), QString());
    QCOMPARE(edit.DisplayedText(), QStringLiteral("____-__-__"));
    // Dashes in a loaded value are dropped, from the previous value too, so both compare equal to
    // an eight-digit date.
    edit.LoadValue(QStringLiteral("2024-01-31"));
    QCOMPARE(edit.Text(), QStringLiteral("20240131"));
    QCOMPARE(edit.PriviousValue(), QStringLiteral("20240131"));
    QCOMPARE(edit.DisplayedText(), QStringLiteral("2024-01-31"));
    // A date that is not complete is returned as it stands, neither padded nor cleared.
    edit.SetText(QStringLiteral("19991"));
    QCOMPARE(edit.Text(), QStringLiteral("19991"));
}

// The failing column is a field name. The fixture uses it as the object name as well, which lets
// the test find the edit that should get the focus.
void TestEntryEdits::checkInputMessages_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("key text empty") << "BASCDE" << "코드 은(는) 필수 입력항목입니다.\n재입력 하십시요" << "필수입력에러";
    QTest::newRow("required number 0") << "AMOUNT" << "금액 은(는) 필수 입력항목입니다.\n재입력 하십시요"
                                       << "필수입력에러";
    QTest::newRow("required date without digits") << "REGDAT" << "등록일 은(는) 필수 입력항목입니다.\n재입력 하십시요"
                                                  << "필수입력에러";
    QTest::newRow("all filled") << "" << "" << "";
}

void TestEntryEdits::checkInputMessages()
{
    QFETCH(QString, failing);
    QFETCH(QString, text);
    QFETCH(QString, title);
    DialogScript script;
    AreaForm form(QStringLiteral("T101"));
    // The key is not marked as required, yet an empty one is refused: for a key edit the check
    // applies by itself.
    auto *key = addText(form.panel, "BASCDE", "코드", 0);
    auto *amount = addNumber(form.panel, "AMOUNT", "금액", true);
    auto *date = addDate(form.panel, "REGDAT", "등록일", true);
    addText(form.panel, "MEMO", "메모");   // not required
    form.init();
    form.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    // All edits start with good values and then one is spoiled, so the message can come from that
    // edit only.
    key->setText(QStringLiteral("0001"));
    amount->SetValue(5);
    date->SetText(QStringLiteral("20240101"));
    if (failing == "BASCDE")
        key->setText(QStringLiteral("  "));
    else if (failing == "AMOUNT")
        amount->SetValue(0);
    else if (failing == "REGDAT")
        date->SetText(QString());
    // Browsing: the duplicate test runs, but no connection means no row.
    QCOMPARE(form.panel->CheckInput(), failing.isEmpty());
    const auto journal = script.journal();
    if (failing.isEmpty()) {
        QVERIFY(journal.isEmpty());
        return;
    }
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal[0].value("text").toString(), text);
    QCOMPARE(journal[0].value("title").toString(), title);
    // After the message the focus moves to the failing edit. The check is repeated for a while
    // because the move may come through the event loop.
    QTRY_COMPARE(form.window.focusWidget(), form.panel->findChild<QWidget *>(failing));
}

void TestEntryEdits::clearAndRestore()
{
    AreaForm form(QStringLiteral("T101"));
    auto *key = addText(form.panel, "BASCDE", "코드", 0);
    auto *amount = addNumber(form.panel, "AMOUNT", "금액");
    // Has no record and so no field, but ClearValues must still empty it.
    auto *bare = new TqdEdit(form.panel);   // never initialised
    bare->setText(QStringLiteral("left"));
    form.init();
    // Loading sets value and previous value together; the changes below touch the value alone.
    // Restoring must therefore bring back 0001 and 12.5.
    key->LoadValue(QStringLiteral("0001"));
    amount->LoadValue(12.5);
    key->setText(QStringLiteral("0002"));
    amount->SetValue(99);
    // Puts the navigator in edit mode so that the return to browse by RestoreValues can be seen.
    form.panel->SetStateMode(smEdit);
    QVERIFY(form.panel->RestoreValues());
    QCOMPARE(key->text(), QStringLiteral("0001"));
    QCOMPARE(amount->Value(), 12.5);
    QCOMPARE(form.nav->GetCurStateMode(), smBrowse);
    form.panel->ClearValues();
    QCOMPARE(key->text(), QString());
    // Clearing wipes the previous values as well, unlike restoring. A restore after it could not
    // bring 0001 back.
    QCOMPARE(key->PriviousValue(), QString());
    QCOMPARE(amount->Value(), 0.0);
    QCOMPARE(amount->PriviousValue(), 0.0);
    QCOMPARE(bare->text(), QString());
    // The clearing state must have ended by the time the call returns.
    QVERIFY(!form.panel->Clearing());
}

void TestEntryEdits::enteringTheAreaSetsItsMode_data()
{
    QTest::addColumn<int>("activation");
    QTest::addColumn<int>("mode");
    QTest::newRow("kind 0 takes the navigator") << 0 << int(amDR);
    QTest::newRow("kind 5 leaves it") << 5 << int(amSA);
}

void TestEntryEdits::enteringTheAreaSetsItsMode()
{
    QFETCH(int, activation);
    QFETCH(int, mode);
    AreaForm form(QStringLiteral("T101"), amDR);
    auto *inside = addText(form.panel, "A", "가");
    auto *outside = new TqdEdit(&form.window);
    // Has to be set before init(), which hands attr to the panel.
    form.attr.ActivationKind = std::uint8_t(activation);
    form.init();
    QCOMPARE(form.nav->GetCurAreaMode(), amDR);   // Init writes it
    // Init has already written amDR, so another mode is set by hand; otherwise entering the area
    // would change nothing that could be seen.
    form.nav->SetCurAreaMode(amSA);
    // The focus starts outside the panel, so that the next step really enters the area.
    showAndFocus(form, outside);
    inside->setFocus();
    QTRY_VERIFY(inside->hasFocus());
    QCOMPARE(int(form.nav->GetCurAreaMode()), mode);
}

// The popup and the code check are replaced by lambdas. The test goes through opening the popup,
// leaving an emptied code, an unknown code and a name edit of another class, and counts popups and
// click signals separately.
void TestEntryEdits::lookupHooksAndLeaving()
{
    DialogScript script;
    AreaForm form(QStringLiteral("T101"));
    auto *name = addText(form.panel, "CDENME", "명칭", 4, 2);
    auto *other = new OtherNameEdit;
    other->setParent(form.panel);
    auto *code = new TqdPopEdit(form.panel);
    auto *next = addText(form.panel, "NEXT", "다음");
    TqdPopEditAttr a;
    a.FieldName = QStringLiteral("UNTCDE");
    a.Caption = QStringLiteral("단위");
    a.Length = 3;
    a.Query = QStringLiteral("SELECT CDEKEY, CDENME FROM J104");
    a.TableCode = QStringLiteral("J104");
    a.CodeKind = QStringLiteral("C-001");
    a.Validate = true;
    a.NameEdit = name;
    QVERIFY(code->Init(&a));
    form.init();
    QStringList opened;
    bool codeFound = true;
    // Stands in for the user's choice: it notes the table asked for and fills code and name.
    TqdPopEdit::LookupHooks().EditPopup = [&](Net::TRequest *, const TLookupSql &, TqdPopEdit *e, const QString &table,
                                              TqdEdit *n) {
        opened << table;
        e->setText(QStringLiteral("EA"));
        n->setText(QStringLiteral("개"));
    };
    TqdPopEdit::LookupHooks().CheckPopEditCode = [&](Net::TRequest *, const TLookupSql &, TqdPopEdit *, TqdEdit *) {
        return codeFound;
    };
    QSignalSpy clicks(code, &TqdPopEdit::PopBtnclick);
    showAndFocus(form, code);
    QTest::keyClick(code, Qt::Key_F1);
    // The popup gets the table code and the code kind joined by a dash.
    QCOMPARE(opened, QStringList{"J104-C-001"});
    QCOMPARE(code->text(), QStringLiteral("EA"));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(form.nav->GetCurStateMode(), smEdit);   // the chosen code is the user's change
    // Emptied and left: the name goes too.
    code->clear();
    next->setFocus();
    QCOMPARE(name->text(), QString());
    // A code the lookup does not know fails the input check.
    code->setText(QStringLiteral("ZZ"));
    codeFound = false;
    QVERIFY(!form.panel->CheckInput());
    QCOMPARE(script.journal().value(0).value("text").toString(),
             QStringLiteral("단위 이(가) 유효하지 않습니다.\n재입력 하십시요"));
    QCOMPARE(script.journal().value(0).value("title").toString(), QStringLiteral("유효성에러"));
    // A name edit of another class opens no popup; the click still fires.
    a.NameEdit = other;
    code->Init(&a);
    // The count of popups stays at 1 while the clicks go up to 2.
    code->ButtonClick();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(clicks.count(), 2);
    // The hooks outlive this test and their lambdas refer to its local variables, so they must be
    // reset before it returns.
    TqdPopEdit::LookupHooks() = {};
}

// Which edits mark their area depends on the class of the area: the group box leaves out lookup
// edits and the scroll box leaves out date edits.
void TestEntryEdits::markingByAreaClass_data()
{
    QTest::addColumn<int>("areaClass");
    QTest::addColumn<int>("editKind");
    QTest::addColumn<bool>("marked");
    const int panel = 0, group = 1, scroll = 2, text = 0, lookup = 1, date = 2;
    QTest::newRow("panel, date edit") << panel << date << true;
    QTest::newRow("group box, text edit") << group << text << true;
    QTest::newRow("group box, lookup edit") << group << lookup << false;
    QTest::newRow("scroll box, lookup edit") << scroll << lookup << true;
    QTest::newRow("scroll box, date edit") << scroll << date << false;
}

void TestEntryEdits::markingByAreaClass()
{
    QFETCH(int, areaClass);
    QFETCH(int, editKind);
    QFETCH(bool, marked);
    QWidget window;
    auto *nav = new TqdNavigator(&window);
    TqdScrollBox *scroll = nullptr;
    QWidget *area = nullptr;
    QWidget *holder = nullptr;
    if (areaClass == 0) {
        area = holder = new TqdPanel(&window);
    } else if (areaClass == 1) {
        area = holder = new TqdGroupBox(&window);
    } else {
        // Edits of a scroll box sit on its Contents() widget, yet their area is the scroll box.
        // Hence area and holder differ in this branch only.
        area = scroll = new TqdScrollBox(&window);
        holder = scroll->Contents();
    }
    area->setGeometry(0, 60, 400, 200);
    // The area is never initialised here; the navigator is all it needs to pass on the change of
    // state.
    AsDataArea(area)->SetNavigator(nav);
    TqdEditBase *edit = nullptr;
    if (editKind == 0) {
        edit = addText(holder, "F", "가");
    } else if (editKind == 1) {
        auto *pop = new TqdPopEdit(holder);
        TqdPopEditAttr a;
        a.FieldName = QStringLiteral("F");
        a.Length = 3;
        a.PopupType = 0;
        pop->Init(&a);
        edit = pop;
    } else {
        edit = addDate(holder, "F", "가");
    }
    QCOMPARE(edit->ParentArea(), area);
    QCOMPARE(AsDataArea(area)->FindEditByField(QStringLiteral("F")), static_cast<TqdBoundEdit *>(edit));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("1"));
    // The edit itself becomes dirty in each row. Whether the area follows is what differs, and the
    // navigator goes to edit only together with the area.
    QVERIFY(edit->Dirty());
    QCOMPARE(AsDataArea(area)->Dirty(), marked);
    QCOMPARE(nav->GetCurStateMode(), marked ? smEdit : smBrowse);
}

void TestEntryEdits::focusAndValidityColours()
{
    // The environment comes from the main client's own preparation, as in
    // the running program.
    FreeAppEnv();
    // Creates AppEnv and installs the lookup hooks, as the next two checks confirm. Both are
    // global, which is why the test takes them down again at its end.
    PrepareMainClient();
    QVERIFY(AppEnv);
    QVERIFY(TqdPopEdit::LookupHooks().EditPopup);
    AreaForm form(QStringLiteral("T101"));
    auto *edit = addText(form.panel, "A", "가");
    auto *other = addText(form.panel, "B", "나");
    form.init();
    bool valid = false;
    edit->SetCheckValidation(true);
    // Reads the local variable at each call, so the test can switch the verdict between two visits
    // to the edit.
    edit->Validation = [&](bool &v) { v = valid; };
    const auto base = [](QWidget *w) { return ColorToBgr(w->palette().color(QPalette::Base)); };
    showAndFocus(form, edit);
    QCOMPARE(base(edit), clYellow);
    other->setFocus();
    // Leaving the edit runs the validation. The colour value keeps red in its lowest byte, so 255
    // is pure red.
    QTRY_COMPARE(base(edit), TColor(255));
    valid = true;
    // The colour changes only on leaving, so the edit has to be entered and left once more after
    // the verdict has changed.
    edit->setFocus();
    other->setFocus();
    QTRY_COMPARE(edit->palette().color(QPalette::Base), BgrToColor(clWindow));
    // Removes the environment and both sets of hooks, so that the next test starts without them.
    FreeAppEnv();
    TqdPopEdit::LookupHooks() = {};
    TqdGrid::LookupHooks() = {};
}

void TestEntryEdits::maskRefusesATypedCharacter()
{
    DialogScript script;
    AreaForm form(QStringLiteral("T101"));
    auto *date = addDate(form.panel, "D", "일자");
    form.init();
    showAndFocus(form, date);
    // Four digits fill the year, so the next key falls on the first place of the month.
    QTest::keyClicks(date, QStringLiteral("2026"));
    QVERIFY(script.journal().isEmpty());
    QTest::keyClicks(date, QStringLiteral("x"));   // the mask takes digits only here
    QCOMPARE(script.journal().size(), 1);
    QCOMPARE(script.journal()[0]["text"].toString(), QStringLiteral("적합한 값이 아닙니다."));
    // The refused x must not have moved the cursor or taken a place: 2026 and 0102 together give
    // 20260102, and no second message comes.
    QTest::keyClicks(date, QStringLiteral("0102"));
    QCOMPARE(date->Text(), QStringLiteral("20260102"));
    QCOMPARE(script.journal().size(), 1);
    // Keys that are no characters are no mask errors.
    QTest::keyClick(date, Qt::Key_Left);
    QTest::keyClick(date, Qt::Key_Backspace);
    QCOMPARE(script.journal().size(), 1);
}

QTEST_MAIN(TestEntryEdits)
#include "tst_entryedits.moc"
