// The editing cycle in the cells, offscreen with real key events: typed
// values into the buffer by type, the key filter, formulas, the start and
// end of a row edit, undo, the offered new row with row numbers, AutoSerial
// and master keys, cancel, the lookup cell that keeps its editor, row checks
// and the statements of the current row.
#include "../framework/dialogscript.h"
#include "gridfixture.h"

#include <QLineEdit>
#include <QtTest>

// Each case builds its own GridForm, puts the grid through typing, moves or direct calls, and
// compares the buffer, state mode, row count or statements with fixed values. The cases share no
// members, so Qt Test can run each one alone. Columns are added before init, and rows are filled
// after it. Buffer is indexed by column and then row, both from zero, while typeInto, CellText,
// ValidateRow and the CurrentData calls count from one, so Buffer[1][0] is the cell typed at (2,
// 1).
class TestQdGridEdit : public QObject {
    Q_OBJECT
private slots:
    void typedValuesByType();
    void formulasOfOtherColumns();
    void rowEditStartsAndUndoes();
    void endRowEditCancelKeepsRow();
    void newRowNumbersSerialAndMasterKey();
    void autoSerialUsedUpRefusesRow();
    void cancelNewRowEnablesMaster();
    void lookupNotFoundKeepsEditor();
    void validateRowMessages();
    void refusedRowEndByKeyStaysOnTheRow();
    void statementsOfTheRow();
    void entryThroughLinkedArea();
    void gotoCellLimits();
    void keyTestBindsByType();
};


void TestQdGridEdit::typedValuesByType()
{
    GridForm f;
    f.add(gridCol("TXT", "텍스트"));
    f.add(gridCol("NUM", "수", dttNumber));
    f.add(gridCol("DAT", "일자", dttDate));
    QVERIFY(f.init());
    f.show();
    f.fill({{"a", 1.0, "20260101"}});
    typeInto(f.grid, 1, 1, QStringLiteral("say \"hi\""));
    // Both plain quotes reach the buffer as the same full-width character, so an opening and a
    // closing quote look alike.
    QCOMPARE(f.grid->Buffer[0][0].toString(), QStringLiteral("say ＂hi＂"));
    QCOMPARE(f.grid->GetStateMode(), smEdit);
    // Dropping a and b leaves 1,234.5, and the comma is no part of the stored number, 1234.5.
    typeInto(f.grid, 2, 1, QStringLiteral("a1,2b34.5"));   // letters never reach the cell
    QCOMPARE(f.grid->Buffer[1][0].toDouble(), 1234.5);
    // An emptied number cell holds a real zero, not a null value, and shows as 0.
    typeInto(f.grid, 2, 1, QString());
    QCOMPARE(f.grid->Buffer[1][0], QVariant(0.0));
    QCOMPARE(f.grid->CellText(2, 1), QStringLiteral("0"));
    // A minus between digits makes no number, so the cell holds 0 rather than 1 or 12.
    typeInto(f.grid, 2, 1, QStringLiteral("1-2"));
    QCOMPARE(f.grid->Buffer[1][0], QVariant(0.0));
    // The dashes are entry only; the buffer keeps the eight digits.
    typeInto(f.grid, 3, 1, QStringLiteral("2026-02-03"));
    QCOMPARE(f.grid->Buffer[2][0].toString(), QStringLiteral("20260203"));
}

void TestQdGridEdit::formulasOfOtherColumns()
{
    GridForm f;
    f.add(gridCol("QTY", "수량", dttNumber));
    f.add(gridCol("PRC", "단가", dttNumber));
    TqdGridColAttr total = gridCol("AMT", "금액", dttNumber);
    // Brackets name the columns whose values the formula takes.
    total.Formula = QStringLiteral("[QTY]*[PRC]");
    f.add(total);
    TqdGridColAttr self = gridCol("SELF", "자기", dttNumber);
    // This formula refers to no column, so its result is 7 whatever the row holds.
    self.Formula = QStringLiteral("<7>");
    f.add(self);
    QVERIFY(f.init());
    f.show();
    f.fill({{2.0, 3.0, 6.0, 1.0}});
    // One edit recalculates both formula columns: AMT goes from 6 to 5*3 = 15, and SELF from 1 to
    // 7 although it doesn't depend on QTY.
    typeInto(f.grid, 1, 1, QStringLiteral("5"));
    QCOMPARE(f.grid->Buffer[2][0].toDouble(), 15.0);
    QCOMPARE(f.grid->Buffer[3][0].toDouble(), 7.0);
    typeInto(f.grid, 4, 1, QStringLiteral("9"));   // its own formula is not applied
    QCOMPARE(f.grid->Buffer[3][0].toDouble(), 9.0);
}

void TestQdGridEdit::rowEditStartsAndUndoes()
{
    GridForm f;
    f.add(gridCol("TXT", "텍스트"));
    QVERIFY(f.init());
    f.show();
    f.fill({{"a"}, {"b"}});
    typeInto(f.grid, 1, 2, QStringLiteral("z"));
    QVERIFY(f.grid->RowEditing());
    // The snapshot holds the row as it was before the edit, indexed by zero-based column; the
    // buffer already has z at this point.
    QCOMPARE(f.grid->Snapshot.value(0).toString(), QStringLiteral("b"));
    // The navigator's mode follows the grid's into edit.
    QCOMPARE(f.nav->GetCurStateMode(), smEdit);
    // The key goes to the grid, not to a cell editor, and takes back the edit of the whole row:
    // the old b returns and the mode falls back to browse.
    QTest::keyClick(f.grid, Qt::Key_Escape);
    QCOMPARE(f.grid->Buffer[0][1].toString(), QStringLiteral("b"));
    QCOMPARE(f.grid->GetStateMode(), smBrowse);
    QVERIFY(!f.grid->RowEditing());
}

void TestQdGridEdit::endRowEditCancelKeepsRow()
{
    GridForm f;
    f.add(gridCol("TXT", "텍스트"));
    QVERIFY(f.init());
    f.show();
    f.fill({{"a"}, {"b"}});
    int ended = 0;
    bool refuse = true;
    // refuse is captured by reference, so changing it later changes the answer without setting the
    // handler again. A failing QCOMPARE in here returns from the handler only, before cancel is
    // set, and the test is still marked as failed.
    f.grid->OnEndRowEdit = [&](TqdGrid *, int row, bool &cancel) {
        ++ended;
        QCOMPARE(row, 1);
        cancel = refuse;
    };
    typeInto(f.grid, 1, 1, QStringLiteral("x"));
    // Model index row 1 is data row 2. The move asks the handler about the row being left, and its
    // refusal keeps row 1 current with its edit still open.
    f.grid->setCurrentIndex(f.grid->model()->index(1, 0));
    QCOMPARE(ended, 1);
    QCOMPARE(f.grid->CurrentDataRow(), 1);
    QVERIFY(f.grid->RowEditing());
    refuse = false;
    // The refused edit is still open, so the same move asks again, and this time it goes through.
    f.grid->setCurrentIndex(f.grid->model()->index(1, 0));
    QCOMPARE(ended, 2);
    QCOMPARE(f.grid->CurrentDataRow(), 2);
    QVERIFY(!f.grid->RowEditing());
}

void TestQdGridEdit::newRowNumbersSerialAndMasterKey()
{
    GridForm f;
    TqdGridColAttr no = gridCol("NO", "행번", dttNumber);
    // This kind of column gets the row number: the third row receives 3.
    no.ColKind = 5;
    no.SaveKind = 2;
    f.add(no);
    f.add(gridCol("MSTCDE", "마스터", dttText, 1));
    TqdGridColAttr serial = gridCol("SEQ", "순번", dttNumber, 0);
    serial.AutoSerial = true;
    serial.Length = 3;
    f.add(serial);
    f.add(gridCol("TXT", "텍스트"));
    QVERIFY(f.init());
    f.show();
    // The new row copies this text into MSTCDE, so it must be set before NewRecord.
    f.masterKey->setText(QStringLiteral("M1"));
    // The higher serial stands in the first row on purpose: the new one is 7 + 1 = 8, taken from
    // the highest value and not from the last row's 3.
    f.fill({{1, "M1", "7", "a"}, {2, "M1", "3", "b"}});
    QVERIFY(f.grid->NewRecord());
    QCOMPARE(f.grid->Rows(), 3);
    QCOMPARE(f.grid->GetStateMode(), smInsert);
    QCOMPARE(f.grid->Buffer[0][2].toInt(), 3);
    QCOMPARE(f.grid->Buffer[1][2].toString(), QStringLiteral("M1"));
    QCOMPARE(f.grid->Buffer[2][2].toString(), QStringLiteral("8"));
    QCOMPARE(f.grid->Buffer[3][2].toString(), QString());
    QCOMPARE(f.grid->CurrentDataRow(), 3);
}

void TestQdGridEdit::autoSerialUsedUpRefusesRow()
{
    GridForm f;
    TqdGridColAttr serial = gridCol("SEQ", "순번", dttNumber, 0);
    serial.AutoSerial = true;
    serial.Length = 2;
    f.add(serial);
    f.add(gridCol("TXT", "텍스트"));
    QVERIFY(f.init());
    f.show();
    f.fill({{"99", "a"}});
    // After 99 comes 100, which doesn't fit two digits, so the result is -1. With the longer
    // length on the next line the same 100 is returned.
    QCOMPARE(f.grid->NextColumnSerial(1, 2), -1.0);
    QCOMPARE(f.grid->NextColumnSerial(1, 5.2), 100.0);
    // With no serial left the new row is refused, and the grid keeps its single row.
    f.grid->NewRecord();
    QCOMPARE(f.grid->Rows(), 1);
}

void TestQdGridEdit::cancelNewRowEnablesMaster()
{
    GridForm f;
    f.add(gridCol("TXT", "텍스트"));
    QVERIFY(f.init());
    f.show();
    f.fill({{"a"}});
    // Disabled by hand, so that the last check shows it was the cancel that enabled it.
    f.master->setEnabled(false);
    f.grid->NewRecord();
    QCOMPARE(f.grid->Rows(), 2);
    // Typing makes this an edited new row; one left untouched goes away on a mere move, as
    // gotoCellLimits shows.
    typeInto(f.grid, 1, 2, QStringLiteral("new"));
    QCOMPARE(f.grid->CancelEdit(), 1);
    QCOMPARE(f.grid->Rows(), 1);
    // The column's buffer must shrink together with the row count.
    QCOMPARE(f.grid->Buffer[0].size(), 1);
    QCOMPARE(f.grid->GetStateMode(), smBrowse);
    QVERIFY(f.master->isEnabled());
}

void TestQdGridEdit::lookupNotFoundKeepsEditor()
{
    // Declared before the form and so destroyed after it; it records the message boxes that the
    // journal checks read.
    DialogScript script;
    GridForm f;
    TqdGridColAttr code = gridCol("CODE", "코드");
    code.ColKind = 0;
    code.PopKind = 1;
    code.PopupSql = QStringLiteral("SELECT CODE[코드], NAME[명칭] FROM TQGC ORDER BY CODE");
    f.add(code);
    f.add(gridCol("NAME", "명칭"));
    QVERIFY(f.init());
    f.show();
    f.fill({{"C1", "one"}});
    // No connection: the lookup cannot run, so the code counts as not found.
    typeInto(f.grid, 1, 1, QStringLiteral("C9"));
    // After a failed lookup the editor is still open but empty. The code and the name that
    // belonged to it are both cleared, so the old "one" can't stay beside an unknown code.
    auto *editor = openEditor(f.grid);
    QVERIFY(editor && editor->isVisible());
    QCOMPARE(editor->text(), QString());
    QCOMPARE(f.grid->Buffer[0][0].toString(), QString());
    QCOMPARE(f.grid->Buffer[1][0].toString(), QString());
    const auto journal = script.journal();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal[0]["text"].toString(), QStringLiteral("Popup Query Error!"));
}

void TestQdGridEdit::validateRowMessages()
{
    DialogScript script;
    GridForm f;
    TqdGridColAttr name = gridCol("NAME", "성명");
    name.Required = true;
    f.add(name);
    TqdGridColAttr check = gridCol("CHK", "체크", dttCheck);
    check.Required = true;
    f.add(check);
    TqdGridColAttr date = gridCol("DAT", "일자", dttDate);
    date.ColKind = 0;
    date.PopKind = 2;
    f.add(date);
    QVERIFY(f.init());
    // Row 1 passes with an unset required check box and an empty date. Row 2 fails on its empty
    // name, row 3 on month 13 and day 45. Three calls therefore give two messages.
    f.fill({{"kim", QVariant(), ""}, {"", "Y", ""}, {"lee", "N", "20261345"}});
    QVERIFY(f.grid->ValidateRow(1));
    QVERIFY(!f.grid->ValidateRow(2));
    QVERIFY(!f.grid->ValidateRow(3));
    const auto journal = script.journal();
    QCOMPARE(journal.size(), 2);
    QCOMPARE(journal[0]["text"].toString(), QStringLiteral("성명 칼럼은 필수입력입니다."));
    QCOMPARE(journal[0]["title"].toString(), QStringLiteral("필수입력Error"));
    QCOMPARE(journal[0]["kind"].toInt(), 1);
    QCOMPARE(journal[1]["text"].toString(), QStringLiteral("일자 칼럼의 날짜값은 유효하지 않습니다."));
    // The failed check has moved the current cell to the bad date in column 3 of row 3.
    QCOMPARE(f.grid->CurrentDataCol(), 3);
    QCOMPARE(f.grid->CurrentDataRow(), 3);
}

void TestQdGridEdit::refusedRowEndByKeyStaysOnTheRow()
{
    // The screen's row check refuses the row with a message while the user
    // moves off it with the arrow key from the open cell editor: the row
    // with its bad cell stays current and selected.
    DialogScript script;
    GridForm f;
    f.add(gridCol("A", "A"));
    TqdGridColAttr name = gridCol("NAME", "성명");
    name.Required = true;
    f.add(name);
    QVERIFY(f.init());
    f.show();
    f.fill({{"a", "kim"}, {"b", "lee"}, {"c", "park"}});
    // ValidateRow itself moves the current cell to the bad one, here while another move is already
    // under way, and its result decides whether the row may end.
    f.grid->OnEndRowEdit = [&](TqdGrid *g, int row, bool &cancel) { cancel = !g->ValidateRow(row); };
    f.grid->setFocus();
    f.grid->setCurrentIndex(f.grid->model()->index(0, 1));
    f.grid->edit(f.grid->currentIndex());
    QLineEdit *editor = openEditor(f.grid);
    QVERIFY(editor);
    editor->selectAll();
    // With all text selected, one Backspace empties the required name; Down then commits that and
    // tries to leave the row.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Down);
    // Lets queued events run first, so that a late change of row or selection would show in the
    // checks below.
    QCoreApplication::processEvents();
    QCOMPARE(script.journal().size(), 1);
    QCOMPARE(f.grid->CurrentDataRow(), 1);
    QCOMPARE(f.grid->CurrentDataCol(), 2);
    QCOMPARE(f.grid->SelectedRows(), QList<int>{1});
    // The edit must stay open, or the next Down would leave the row without being checked.
    QVERIFY(f.grid->RowEditing());
    // From the closed editor, too.
    QTest::keyClick(f.grid, Qt::Key_Down);
    QCoreApplication::processEvents();
    QCOMPARE(script.journal().size(), 2);
    QCOMPARE(f.grid->CurrentDataRow(), 1);
    QCOMPARE(f.grid->SelectedRows(), QList<int>{1});
}

void TestQdGridEdit::statementsOfTheRow()
{
    GridForm f(QStringLiteral("T101"));
    f.add(gridCol("AMT", "금액", dttNumber));   // the first written column is no key
    f.add(gridCol("BASCDE", "코드", dttText, 0));
    f.add(gridCol("KORNME", "성명"));
    TqdGridColAttr outside = gridCol("TMP", "임시");
    // Keeps TMP out of the written columns: neither the INSERT nor the UPDATE below names it.
    outside.SaveKind = 2;
    f.add(outside);
    QVERIFY(f.init());
    f.show();
    f.fill({{1234.5, "X", "O'Y", "t"}});
    // BuildSql works on the current row, so one has to be chosen first.
    f.grid->setCurrentIndex(f.grid->model()->index(0, 2));
    // The argument picks the statement: 0 insert, 1 update, 2 delete, and 4 the key test in
    // keyTestBindsByType.
    const TqdStatement insert = f.grid->BuildSql(0);
    // The value isn't part of the SQL text; Rendered puts it in, with a backslash before the
    // apostrophe.
    QVERIFY(!insert.Sql.contains(QStringLiteral("O'Y")));
    QCOMPARE(insert.Rendered(), QStringLiteral("INSERT INTO T101 (AMT,BASCDE,KORNME) VALUES(1234.5,'X','O\\'Y')"));
    // Changes the key from X to Z. The WHERE parts of the update and the delete must still find
    // the stored row, so they use X, while SET writes Z.
    typeInto(f.grid, 2, 1, QStringLiteral("Z"));
    QCOMPARE(f.grid->GetStateMode(), smEdit);
    QVERIFY(f.grid->KeyChanged());
    // Keyed on the row as it was before the edit.
    QCOMPARE(f.grid->BuildSql(1).Rendered(),
             QStringLiteral("UPDATE T101 SET AMT=1234.5,BASCDE='Z',KORNME='O\\'Y' WHERE BASCDE='X'"));
    QCOMPARE(f.grid->BuildSql(2).Rendered(), QStringLiteral("DELETE FROM T101  WHERE BASCDE='X'"));
    f.grid->CancelEdit();
    QCOMPARE(f.grid->Buffer[1][0].toString(), QStringLiteral("X"));
    // A new row has nothing stored to delete, so the statement is empty and executing it returns
    // false.
    f.grid->NewRecord();
    QVERIFY(f.grid->BuildSql(2).IsEmpty());
    QVERIFY(!f.grid->ExecuteSql(2));
}

void TestQdGridEdit::keyTestBindsByType()
{
    GridForm f;
    TqdGridColAttr num = gridCol("NUM", "수", dttNumber, 0);
    // The mask shapes only the display: the cell shows 1,234 while 1234.0 is bound.
    num.Mask = QStringLiteral("#,##0");
    f.add(num);
    TqdGridColAttr date = gridCol("DAT", "일자", dttDate, 0);
    date.Mask = QStringLiteral("####-##-##");
    f.add(date);
    TqdGridColAttr chk = gridCol("CHK", "체크", dttCheck, 1);
    chk.SaveKind = 2;   // a key of the test whatever its SaveKind
    f.add(chk);
    f.add(gridCol("TXT", "텍스트", dttText, 0));
    f.add(gridCol("MEMO", "메모"));
    QVERIFY(f.init());
    f.fill({{1234.0, "20260101", QVariant(), " ab "}});
    f.grid->setCurrentIndex(f.grid->model()->index(0, 0));
    QCOMPARE(f.grid->CellText(1, 1), QStringLiteral("1,234"));
    const TqdStatement st = f.grid->BuildSql(4);
    QCOMPARE(st.Sql, QStringLiteral("Select * From TQG1 Where NUM = :P1 and DAT = :P2 and CHK = :P3 and TXT = :P4"));
    // The values follow the order of the parameters. The unset check is bound as N, the text is
    // trimmed from " ab " to "ab", and the date keeps its plain digits. MEMO is no key and doesn't
    // appear.
    QCOMPARE(st.Values, (QVariantList{1234.0, QStringLiteral("20260101"), QStringLiteral("N"), QStringLiteral("ab")}));
}

void TestQdGridEdit::entryThroughLinkedArea()
{
    GridForm f;
    // The master area is the parent and deletes the edit. Its FieldName ties it to the grid column
    // KORNME.
    auto *name = new TqdEdit(f.master);
    TqdEditAttr a;
    a.FieldName = QStringLiteral("KORNME");
    a.Caption = QStringLiteral("성명");
    name->Init(&a);
    f.gridAttr.GridType = gtListBox;
    f.gridAttr.EntryType = etOutBatch;
    f.gridAttr.LinkWorkR = f.master;
    TqdGridColAttr no = gridCol("NO", "행번", dttNumber);
    no.ColKind = 5;
    f.add(no);
    f.add(gridCol("MSTCDE", "코드"));
    f.add(gridCol("KORNME", "성명"));
    QVERIFY(f.init());
    f.show();
    f.grid->ClearRows();
    // Inserting into an empty grid fills the buffer's single row.
    f.nav->SetCurStateMode(smInsert);
    f.masterKey->setText(QStringLiteral("A1"));
    name->setText(QStringLiteral("kim"));
    // The results in this case, 1, 2, 2 and 1, match the row count after each post.
    QCOMPARE(f.grid->PostFromArea(f.master), 1);
    // Comparing the whole column also proves that no empty row is left beside A1.
    QCOMPARE(f.grid->Buffer[1].toVector(), (QVector<QVariant>{QStringLiteral("A1")}));
    QCOMPARE(f.grid->GetStateMode(), smBrowse);
    // Posting went back to browse, where a further post would remove a row, so insert mode has to
    // be set again.
    f.nav->SetCurStateMode(smInsert);
    f.masterKey->setText(QStringLiteral("A2"));
    name->setText(QStringLiteral("lee"));
    QCOMPARE(f.grid->PostFromArea(f.master), 2);
    QCOMPARE(f.grid->Buffer[0][1].toInt(), 2);
    QCOMPARE(f.grid->CurrentDataRow(), 2);
    // A row shown in the area takes its values, unchanged.
    f.grid->RowToLinkWorkR(1);
    QCOMPARE(f.masterKey->text(), QStringLiteral("A1"));
    QCOMPARE(name->text(), QStringLiteral("kim"));
    // Editing overwrites the current row; browsing removes it from the grid only.
    f.grid->setCurrentIndex(f.grid->model()->index(0, 2));
    f.nav->SetCurStateMode(smEdit);
    name->setText(QStringLiteral("park"));
    QCOMPARE(f.grid->PostFromArea(f.master), 2);
    QCOMPARE(f.grid->Buffer[2][0].toString(), QStringLiteral("park"));
    f.nav->SetCurStateMode(smBrowse);
    QCOMPARE(f.grid->PostFromArea(f.master), 1);
    // Row 1, by now A1 with park, is gone; A2 moves up and the area shows it.
    QCOMPARE(f.grid->Buffer[1].toVector(), (QVector<QVariant>{QStringLiteral("A2")}));
    QCOMPARE(f.masterKey->text(), QStringLiteral("A2"));
}

void TestQdGridEdit::gotoCellLimits()
{
    GridForm f;
    f.add(gridCol("TXT", "텍스트"));
    QVERIFY(f.init());
    f.show();
    f.fill({{"a"}});
    // Column 2 doesn't exist, so the move stops at column 1 and adds no row.
    f.grid->GotoCell(2, 1);
    QCOMPARE(f.grid->CurrentDataCol(), 1);
    QCOMPARE(f.grid->Rows(), 1);
    // One row past the last offers a new row and enters insert mode.
    f.grid->GotoCell(1, 2);
    QCOMPARE(f.grid->Rows(), 2);
    QCOMPARE(f.grid->CurrentDataRow(), 2);
    QCOMPARE(f.grid->GetStateMode(), smInsert);
    // Leaving the offered row before typing into it removes it again.
    f.grid->setCurrentIndex(f.grid->model()->index(0, 0));
    QCOMPARE(f.grid->Rows(), 1);
    QCOMPARE(f.grid->GetStateMode(), smBrowse);
}

// The test class is declared in this source file, so its moc output has to be included below or
// its meta-object would be undefined.
QTEST_MAIN(TestQdGridEdit)
#include "tst_qdgridedit.moc"
