// Defaults of the attribute records, the column collection's numbering and
// lookups, and the edit environment's colours.
#include "core/framework/attr.h"
#include "core/framework/editenv.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

// Pins the values that attribute records carry before any code sets them, the way a column
// collection numbers and finds its records, and the colours and key codes of the edit environment.
// The record and collection tests work on local objects only. The colour test works on the global
// AppEnv, so it frees it at the start and again at the end.
TEST(AttrRecords, Defaults)
{
    const TqdGridColAttr col;
    EXPECT_EQ(col.Width, 80);
    EXPECT_TRUE(col.Visible);
    EXPECT_EQ(col.FontColor, clNone);
    EXPECT_EQ(col.Color, clNone);
    EXPECT_EQ(col.ColKind, 1);
    EXPECT_EQ(col.KeyKind, 4);
    EXPECT_EQ(col.Length, 0.0);
    EXPECT_EQ(col.Default, QVariant(QString()));

    const TqdCalEditAttr cal;
    EXPECT_EQ(cal.DataType, dttDate);
    EXPECT_EQ(cal.Length, 8.0);
    EXPECT_TRUE(cal.Validate);
    const TqdNumEditAttr num;
    EXPECT_EQ(num.DataType, dttNumber);
    EXPECT_EQ(num.Length, 0.0);
    EXPECT_FALSE(num.Validate);
    const TqdPopEditAttr pop;
    EXPECT_EQ(pop.PopupType, 1);
    EXPECT_TRUE(pop.Validate);
    EXPECT_EQ(pop.Length, 0.0);
    const TqdEditAttr edit;
    EXPECT_EQ(edit.KeyKind, 4);
    EXPECT_TRUE(edit.TrackChange);
    EXPECT_FALSE(edit.Validate);
    const TqdGridAttr grid;
    EXPECT_EQ(grid.GridType, gtEntry);
    EXPECT_EQ(grid.EntryType, 2);
    EXPECT_EQ(grid.FocusColor, clYellow);
    const TqdAreaAttr area;
    EXPECT_EQ(area.AreaMode, amSA);
    EXPECT_EQ(area.Navigator, nullptr);

    // SetDefaults has to undo earlier values as well, so that a record used again carries nothing
    // over from its previous field.
    TqdEditAttr reused;
    reused.FieldName = "CUSCDE";
    reused.KeyKind = 0;
    reused.Visible = false;
    reused.SetDefaults();
    EXPECT_TRUE(reused.FieldName.isEmpty());
    EXPECT_EQ(reused.KeyKind, 4);
    EXPECT_TRUE(reused.Visible);
}

TEST(AttrRecords, ColumnCollection)
{
    TqdGridColAttrs cols;
    TqdGridColAttr rec;
    rec.No = 7;
    rec.FieldName = "CUSCDE";
    rec.Caption = "거래처";
    // Add keeps a copy and numbers it by position, so the 7 is replaced by 1, 2 and 3, and
    // changing rec afterwards leaves the stored captions alone.
    cols.Add(rec);
    rec.Caption = "둘째";
    cols.Add(rec);
    rec.FieldName = "CUSNME";
    cols.Add(rec);
    EXPECT_EQ(rec.No, 7); // the caller's record is left alone
    ASSERT_EQ(cols.Count(), 3);
    EXPECT_EQ(cols.GetItem(0)->No, 1);
    EXPECT_EQ(cols.GetItem(2)->No, 3);
    EXPECT_EQ(cols.FindByNo(7), nullptr);
    EXPECT_EQ(cols.FindByNo(2)->Caption, "둘째");
    // Field names are compared with case. Of two equal names the first wins, and indexes start at
    // 0 while No starts at 1.
    EXPECT_EQ(cols.FindByFieldName("cuscde"), nullptr);
    EXPECT_EQ(cols.FindByFieldName("CUSCDE")->Caption, "거래처");
    EXPECT_EQ(cols.IndexOfFieldName("CUSCDE"), 0);
    EXPECT_EQ(cols.IndexOfFieldName("CUSNME"), 2);
    EXPECT_EQ(cols.IndexOfFieldName("NONE"), -1);
    EXPECT_EQ(cols.GetItem(3), nullptr);
    EXPECT_EQ(cols.FieldNames(), (QStringList{"CUSCDE", "CUSCDE", "CUSNME"}));
    cols.FreeAll();
    EXPECT_EQ(cols.Count(), 0);
}

TEST(EditEnv, ColoursWithAndWithoutEnvironment)
{
    // Without an environment the getters fall back to fixed colours, so one left by another test
    // would spoil the first two checks.
    FreeAppEnv();
    EXPECT_EQ(GetEditNormalColor(), 16777215);
    EXPECT_EQ(GetEditInvalidColor(), 255);
    CreateAppEnv();
    ASSERT_NE(AppEnv, nullptr);
    EXPECT_EQ(GetEditNormalColor(), clWindow);
    EXPECT_EQ(AppEnv->EditEnv.FocusColor, clYellow);
    // The getter reads the environment at each call, so a changed colour counts at once.
    AppEnv->EditEnv.InvalidColor = 0x00FF00;
    EXPECT_EQ(GetEditInvalidColor(), 0x00FF00);
    FreeAppEnv();

    const QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // F1 becomes 112 rather than Qt's own key value, and Ctrl is added to it as a flag.
    EXPECT_EQ(ShortCutOf(&f1), 112);
    const QKeyEvent ctrlF1(QEvent::KeyPress, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(ShortCutOf(&ctrlF1), 112 | scCtrl);
}
