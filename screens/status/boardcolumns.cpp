/*
 * Builds the status board's grid from one constant table: each table row becomes a Grid::Column
 * and is added in table order. A small kind code picks the value type, editor, number mask and
 * alignment, so those settings live in one switch and not in the rows. The column names are also
 * the keys by which BoardEdits finds cells and chooses how to store an edit, which ties this table
 * to that class.
 */
#include "screens/status/boardcolumns.h"

#include "platform/grid/view.h"

#include <QColor>

namespace StatusBoard {

namespace {

// Num and NumZero differ just in the display mask. Text, Date and Button leave the value type at
// the grid's default.
enum class K { Text, Num, NumZero, Check, Date, Button };

// Rows fill these fields by position, and edit and visible are neighbouring bools, so swapping
// them still compiles. COLCNT with false, true is shown and read-only; GIOPT5 with true, false is
// editable but hidden at first.
struct Spec {
    // Must match the spelling BoardEdits uses: its Cell looks columns up by name and answers an
    // empty text when there is none, so a renamed column raises no error there.
    const char16_t *name;
    // A heading, not a key: MAKCDE and MAKNME share the same one.
    const char16_t *caption;
    int width;
    K kind;
    bool edit;     // written by an in-grid edit
    // A hidden column is still added, so its cells can be read: MATCDE starts hidden, yet the date
    // and happy-call edits take the match code from it.
    bool visible;
};

// name, caption, width, kind, edited in the grid, visible at creation
constexpr Spec kColumns[] = {
    {u"COLCNT", u"행번", 40, K::Num, false, true},
    {u"HPYCAL", u"해피콜\n여부", 40, K::Check, true, true},
    {u"HPYNOT", u"해피콜\n부재", 50, K::Button, true, true},
    {u"HPYCNT", u"해피콜\n부재횟수", 50, K::NumZero, false, true},
    {u"SHPNME", u"쇼핑몰(edi)", 130, K::Text, false, true},
    {u"PIKCHKDSC", u"출고구분", 50, K::Text, false, true},
    {u"STATUS", u"배송현황", 70, K::Text, false, true},
    {u"ADDDAT", u"등록일자", 100, K::Text, false, true},
    {u"PANNME", u"판매자", 130, K::Text, false, true},
    {u"MEMNME", u"수취인", 70, K::Text, false, true},
    {u"OWNTEL", u"수취인전화", 95, K::Text, false, true},
    {u"MODTEL", u"수취인핸드폰", 95, K::Text, false, true},
    {u"OWNADD", u"수취인주소", 300, K::Text, false, true},
    {u"ITMLST", u"상품명", 320, K::Text, false, true},
    {u"ITMOPT", u"옵션1", 120, K::Text, false, true},
    {u"DEVNME", u"배송사", 90, K::Text, false, true},
    {u"ORDCDE", u"주문번호", 110, K::Text, false, true},
    {u"ADMEMO", u"배송메모", 120, K::Text, true, true},
    {u"YEADAT", u"예정일", 80, K::Date, true, true},
    {u"DCHDAT", u"배송출발예정", 80, K::Text, false, true},
    {u"IPPDAT", u"입고일자", 80, K::Text, false, true},
    {u"BAEDAT", u"배송완료", 100, K::Text, false, true},
    {u"BAEGBN", u"배송방법", 90, K::Text, false, true},
    {u"SILYDT", u"실측예정일", 80, K::Date, true, true},
    {u"SILBDT", u"실측완료일", 80, K::Date, true, true},
    {u"ITMOP1", u"옵션2", 120, K::Text, false, true},
    {u"MAKDAT", u"공장출고예정", 80, K::Text, false, true},
    {u"BACODE", u"입고라벨번호", 80, K::Text, false, true},
    {u"MATCDE", u"운송장번호", 90, K::Text, false, false},
    {u"WIICHL", u"위탁배송 출발", 80, K::Text, false, true},
    {u"CSSNME", u"CS", 80, K::Text, false, true},
    {u"ORDNME", u"쇼핑몰명", 130, K::Text, false, true},
    {u"ORDCUS", u"출고처", 90, K::Text, false, true},
    {u"KORNME", u"배송사원", 70, K::Text, false, true},
    {u"MAKCDE", u"생산처", 90, K::Text, false, false},
    {u"MAKNME", u"생산처", 90, K::Text, false, true},
    {u"BRDNME", u"브랜드명", 120, K::Text, false, true},
    {u"ADMEM2", u"배송메세지", 120, K::Text, true, true},
    {u"GIMEMO", u"기타메모2", 120, K::Text, false, true},
    {u"JUUNME", u"주문자", 90, K::Text, false, true},
    {u"JUUTEL", u"주문자전화", 95, K::Text, false, true},
    {u"JUUMOD", u"주문자핸드폰", 95, K::Text, false, true},
    {u"BOXQTY", u"박스", 50, K::Text, false, true},
    {u"SUNAMT", u"선불비", 80, K::Num, true, true},
    {u"CHKAMT", u"착불비", 80, K::Num, true, true},
    {u"PRDAMT", u"제품비", 80, K::Num, false, true},
    {u"SOLORD", u"솔루션 주문번호", 110, K::Text, false, true},
    {u"JANGNM", u"장바구니번호", 110, K::Text, false, false},
    {u"DUNCDE", u"택배송장번호", 90, K::Text, true, true},
    {u"ORCDAT", u"주문취소일", 90, K::Text, false, true},
    {u"ORCDA2", u"쇼핑몰주문취소일", 90, K::Text, false, true},
    {u"OPDNME", u"변경전사원", 90, K::Text, false, true},
    {u"SABUNN", u"수정자", 80, K::Text, false, true},
    {u"ENTNME", u"등록자", 90, K::Text, false, true},
    {u"CHLSNO", u"발주번호", 90, K::Text, false, true},
    {u"ADMCHH", u"차수", 40, K::Num, false, true},
    {u"MACHUL", u"매출처", 90, K::Text, false, true},
    {u"JUNBIN", u"증빙여부", 50, K::Button, true, false},
    {u"WIICH2", u"간선상차일", 80, K::Text, false, false},
    {u"GOODAT", u"고객주문일", 100, K::Text, false, false},
    {u"REGDAT", u"주문등록일", 70, K::Text, false, false},
    {u"FLNAME", u"파일명", 100, K::Text, false, false},
    {u"GIOPT1", u"기타옵션1", 120, K::Text, false, false},
    {u"GIOPT2", u"기타옵션2", 120, K::Text, false, false},
    {u"GIOPT3", u"기타옵션3", 120, K::Text, false, false},
    {u"GIOPT4", u"기타옵션4", 120, K::Text, false, false},
    {u"GIOPT5", u"기타옵션5", 120, K::Text, true, false},
    {u"GIOPT6", u"기타옵션6", 120, K::Text, false, false},
    {u"GIOPT7", u"기타옵션7", 120, K::Text, false, false},
    {u"GIOPT8", u"기타옵션8", 120, K::Text, false, false},
    {u"GIOPT9", u"기타옵션9", 120, K::Text, true, false},
    {u"ORDQTY", u"수량", 50, K::Num, false, true},
    {u"MAECHE", u"매체", 90, K::Text, true, false},
    {u"PRDCDE", u"상품코드", 120, K::Text, false, false},
    {u"SAUNPM", u"사은품", 120, K::Text, true, false},
    {u"BAEGUU", u"배송구역", 120, K::Text, true, false},
    {u"MAEDAT", u"매출일", 90, K::Text, false, false},
    {u"GIITAR", u"기타메모", 150, K::Text, true, false},
    {u"JNGYMM", u"정산월", 80, K::Text, true, false},
    {u"CHIDAT", u"착불입금일", 90, K::Date, true, false},
    {u"CMPTEL", u"고개전화번호", 90, K::Text, false, false},
    {u"BASONM", u"배송사(e)", 90, K::Text, false, true},
    {u"CHLHAK", u"할당일자", 80, K::Text, false, true},
    {u"GUNYOK", u"배송권역", 90, K::Text, false, true},
    {u"ORDAMT", u"판매가", 50, K::Num, false, false},
    {u"JUUHAK", u"주문출고확정", 90, K::Text, false, true},
    {u"APPTAK", u"앱톡", 40, K::Text, false, true},
    {u"APPIMG", u"앱사진", 40, K::Text, false, true},
    {u"GIOPT10", u"기타옵션10", 120, K::Text, true, false},
    {u"GIOPT11", u"기타옵션11", 120, K::Text, true, false},
    {u"GIOPT12", u"기타옵션12", 120, K::Text, true, false},
};

} // namespace

// Does not look for columns already in the grid, so a second call on the same grid would pass
// every column to it again.
void AddBoardColumns(Grid::View *grid, const QColor &editableBackground)
{
    for (const Spec &s : kColumns) {
        Grid::Column c;
        c.name = QString::fromUtf16(s.name);
        c.caption = QString::fromUtf16(s.caption);
        c.width = s.width;
        c.visible = s.visible;
        switch (s.kind) {
        case K::Text:
            break;
        case K::Num:
        case K::NumZero:
            c.kind = Grid::Kind::Number;
            c.editor = Grid::Editor::Currency;
            // By the usual mask rules both group thousands, 1234567 as 1,234,567, but a zero is
            // blank under #,# and prints 0 under #,0.
            c.format = s.kind == K::Num ? QStringLiteral("#,#") : QStringLiteral("#,0");
            c.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
            break;
        case K::Check:
            c.kind = Grid::Kind::Boolean;
            c.editor = Grid::Editor::CheckBox;
            break;
        // The editor is set but not the value type, so an edit may arrive as a date or as text;
        // DateText in the board's edits takes both.
        case K::Date:
            c.editor = Grid::Editor::Date;
            break;
        case K::Button:
            c.editor = Grid::Editor::ButtonOnly;
            break;
        }
        // Colour and editable flag go together, so the user sees which cells take input.
        // BoardEdits::Validate needs a branch for a typed column marked here, since it accepts
        // names it does not know without storing anything.
        if (s.edit) {
            c.background = editableBackground;
            c.editable = true;
        }
        grid->addColumn(c);
    }
}

} // namespace StatusBoard
