/*
 * Enters, lists, changes and deletes order lines of L222 one at a time, in a carrier and a seller
 * variant. The search area SA feeds DoFind, which fills the grid; in browse mode the selected grid
 * row is copied into the entry area MR. The navigator CA holds the state that the parts share:
 * browse, insert or edit decides which buttons work, whether a row change may overwrite MR and
 * whether DoSave ends in Insert or Update. A save checks the input, derives the hidden values,
 * cleans the texts, writes to the server and only then posts the line to the grid.
 */
#include "screens/intake/singleentry.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "core/lookup/editpopup.h"
#include "core/util/dates.h"
#include "core/util/general.h"
#include "core/util/text.h"
#include "platform/net/dataset.h"
#include "platform/net/neterror.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "platform/text/codepage.h"
#include "screens/intake/customerpicker.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFailed = QStringLiteral("데이타 처리가 완료되지 않았습니다\r관리자에게 문의하여 주세요");
const QString kNotSaved = QStringLiteral("데이타 저장중 오류가 발생하였습니다.");
// Ends in a blank because BuildEntryArea appends a further condition to it.
const QString kCustomers = QStringLiteral(
    "Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('1', '2', '3', '6', '7', '8') ");

// The grid's columns after "행번": field, caption, width.
struct TListColumn {
    const char *field;
    const char *caption;
    int width;
};
// BuildGrid makes one read-only column of each entry, in this order. The field names are those the
// entry edits carry and DoFind selects, so a new column needs its field in all three places.
// DoDelete finds its row through BACODE.
constexpr TListColumn kListColumns[] = {
    {"ADDDAT", "접수일자", 80},   {"BACODE", "라벨번호", 110},   {"PIKCHK", "출고구분", 40},
    {"PIKCHKDSC", "출고구분명", 70}, {"ORDCDE", "주문번호", 120},  {"MEMNME", "수취인명", 80},
    {"OWNTEL", "수취인전화번호", 100}, {"MODTEL", "모바일번호", 100}, {"OWNZIP", "우편번호", 60},
    {"OWNAD1", "수취인주소1", 200}, {"OWNAD2", "수취인주소2", 150}, {"ITMLST", "상품명", 150},
    {"ITMOPT", "옵션", 100},       {"ORDQTY", "상품수량", 60},     {"BOXQTY", "박스수량", 60},
    {"ORDAMT", "상품금액", 80},    {"DEVCDE", "배송사", 70},       {"DEVNME", "배송사명", 100},
    {"MAKCDE", "제조사", 70},      {"MAKNME", "제조사명", 100},    {"PANCDE", "판매자", 70},
    {"PANNME", "판매자명", 100},   {"ORDNME", "쇼핑몰명", 100},    {"GOODAT", "고객주문일", 80},
    {"WIPGBN", "정산구분", 40},    {"WIPGBNDSC", "정산구분명", 70}, {"GIIAMT", "기본운임", 70},
    {"SUNAMT", "선불비", 70},      {"CHKAMT", "착불비", 70},       {"ADMEMO", "배송메모", 150},
    {"CUSCDE", "업체코드", 70},    {"CUSNME", "업체명", 100},      {"ADMCHH", "차수", 40},
    {"ADMSER", "일련번호", 50},    {"JUUHAK", "주문확정", 70},     {"OWNADD", "주소", 10},
    {"ENTCDE", "등록자", 10},      {"ENTTME", "등록시간", 10},     {"MATCDE", "매칭코드", 10},
};
// Shown in the list only as far as the entry area shows them.
bool HiddenInList(const QString &field)
{
    static const QStringList hidden = {"OWNADD", "ENTCDE", "ENTTME", "MATCDE", "ADMCHH", "ADMSER", "JUUHAK"};
    return hidden.contains(field);
}

// Takes ASCII digits only, whereas QChar::isDigit would also accept digits of other scripts.
// Duplicate uses it to compare phone numbers whatever their punctuation: "010-1234-5678" becomes
// "01012345678".
QString DigitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

// A phone number without "-" must be digits only and under 13 characters.
bool PhoneFormatOk(const QString &phone)
{
    // "010-1234-5678" leaves 11 characters and passes; 13 digits are refused. Only hyphens are
    // taken out, so any other separator is left for IsNumber to judge.
    const QString plain = QString(phone).remove(QLatin1Char('-'));
    return IsNumber(plain) && plain.size() < 13;
}

// Works in two steps: the other separators become hyphens, then all hyphens go. "02 123.4567"
// turns into "02-123-4567" and is stored as "021234567".
QString PhoneForStoring(QString phone)
{
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('.'), QLatin1Char(','), QLatin1Char(' '), QLatin1Char(':')})
        phone.replace(c, QLatin1Char('-'));
    return phone.remove(QLatin1Char('-'));
}

// A "contains" pattern whose wildcards are the typed text's own characters.
QString ContainsPattern(const QString &text)
{
    // Relies on the backslash being the escape character of LIKE, as it is by default in MySQL.
    // "50%" becomes "%50\%%", which finds names holding "50%" and not every name with "50" in it.
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

} // namespace

// Here the user picks the carrier in DEVCDE, while Insert stores the customer as the line's seller
// in PANCDE. The lookup offers only companies whose SUNGIN is 'Y'.
TSingleEntryVariant TSingleEntryVariant::Carrier()
{
    TSingleEntryVariant v;
    v.code = QStringLiteral("LE5103");
    v.partnerField = QStringLiteral("DEVCDE");
    v.partnerCaption = QStringLiteral("배송사");
    v.partnerList = TLookupSql(QStringLiteral(
        "Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('2', '3', '6', '7') AND SUNGIN = 'Y' "));
    v.partnerClientTable = QStringLiteral("L005");
    v.customerField = QStringLiteral("PANCDE");
    v.noneFound = QStringLiteral("찾는 고객이 없습니다.  확인을 누르면 AS신규로 등록할수 있습니다.");
    return v;
}

// The mirror of Carrier(): the user picks the seller in PANCDE and Insert stores the customer in
// DEVCDE. The extra condition on SABUNN keeps a company row with an empty code out of the list.
TSingleEntryVariant TSingleEntryVariant::Seller()
{
    TSingleEntryVariant v;
    v.code = QStringLiteral("LE5203");
    v.seller = true;
    v.partnerField = QStringLiteral("PANCDE");
    v.partnerCaption = QStringLiteral("판매자");
    v.partnerList = TLookupSql(QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN "
                                              "('1', '3', '6', '7', '8') AND SUNGIN = 'Y' AND SABUNN <> '' "));
    v.partnerClientTable = QStringLiteral("L007");
    v.customerField = QStringLiteral("DEVCDE");
    v.noneFound =
        QStringLiteral("찾는 고객이 없거나 배송완료된 고객이 없습니다.  확인을 누르면 AS신규로 등록할수 있습니다.");
    return v;
}

// --- Form creation -----------------------------------------------------------------

TSingleEntryScreen::TSingleEntryScreen(QWidget *owner, const TSingleEntryVariant &variant)
    : TSuperForm(owner), m_variant(variant)
{
    setObjectName(QStringLiteral("f") + variant.code);
    setWindowTitle(QStringLiteral("건별송장출력-[%1]").arg(variant.code));
    SetTag(1);
    auto *page = new QVBoxLayout(this);

    // The navigator is not shown; it holds the area and state modes, and the visible buttons made
    // below pass their action to CAClick.
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(NewB) | NickBit(SaveB) | NickBit(CancelB)
                                      | NickBit(DeleteB) | NickBit(PrintB) | NickBit(CloseB));
    auto *bar = new QHBoxLayout;
    bar->addStretch();
    finda = NamedButton(this, "finda", QStringLiteral("조회(F2)"));
    newa = NamedButton(this, "newa", QStringLiteral("추가(F3)"));
    savea = NamedButton(this, "savea", QStringLiteral("저장(F4)"));
    cancela = NamedButton(this, "cancela", QStringLiteral("취소"));
    deletea = NamedButton(this, "deletea", QStringLiteral("삭제(F5)"));
    const std::pair<QPushButton *, TNickName> buttons[] = {
        {finda, FindB}, {newa, NewB}, {savea, SaveB}, {cancela, CancelB}, {deletea, DeleteB}};
    for (const auto &[button, action] : buttons) {
        bar->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, button, action = action] {
            // Logged before the action runs, so the log also holds presses that the action then
            // refuses.
            LogUsage(button->text());
            CAClick(CA, action);
        });
    }
    page->addLayout(bar);

    BuildSearchArea(page);
    BuildEntryArea(page);
    BuildGrid(page);
    connect(CA, &TqdNavigator::OnNavChange, this, [this] { UpdateButtons(); });
    // Qt reports a null widget when the focus leaves the application or comes back to it, so
    // switching to another program saves nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // Leaving the entry area for the search area while editing saves.
        if (old && now && IsInside(old, MR) && IsInside(now, SA) && CA->GetCurStateMode() != smBrowse)
            DoSave();
    });
    UpdateButtons();
}

void TSingleEntryScreen::BuildSearchArea(QVBoxLayout *page)
{
    SA = Named(new TqdPanel(this), "SA", {});
    auto *grid = new QHBoxLayout(SA);
    // Both date edits are set up from this one structure; the lambda only changes its field name
    // and caption before each Init.
    TqdCalEditAttr cal;
    cal.DataType = dttText;
    cal.Validate = false;
    cal.KeyKind = 0;
    cal.ParentArea = SA;
    const auto date = [&](const char *name, const char *field, const QString &caption) {
        cal.FieldName = QString::fromLatin1(field);
        cal.Caption = caption;
        auto *e = Named(new TqdCalEdit(SA), name, caption);
        if (!e->Init(&cal))
            qApp->exit(1);
        return e;
    };
    grid->addWidget(NamedLabel(SA, "ADDDAT_LB", QStringLiteral("접수일자")));
    ADDDAT_SA = date("ADDDAT_SA", "ADDDAT", QStringLiteral("접수일자"));
    grid->addWidget(ADDDAT_SA);
    grid->addWidget(NamedLabel(SA, "ADDDA1_LB", QStringLiteral("~")));
    ADDDA1_SA = date("ADDDA1_SA", "ADDDA1", QStringLiteral("접수일자까지"));
    grid->addWidget(ADDDA1_SA);
    grid->addWidget(NamedLabel(SA, "CUSCDE_LB", QStringLiteral("거래처")));
    CUSCDE_SA = Named(new TqdPopEdit(SA), "CUSCDE_SA", QStringLiteral("거래처"));
    CUSNME_SA = Named(new TqdEdit(SA), "CUSNME_SA", QStringLiteral("거래처명"));
    CUSNME_SA->setReadOnly(true);
    grid->addWidget(CUSCDE_SA);
    grid->addWidget(CUSNME_SA, 1);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L222"));
    bool ok = SA->Init(&m_saAttr);
    TqdPopEditAttr customer = LookupAttr(QStringLiteral("CUSCDE"), QStringLiteral("거래처"), kCustomers,
                                         QStringLiteral("I101"), QStringLiteral("SABUNN"), CUSNME_SA, SA);
    customer.KeyKind = 0;
    // Init stands left of && here and in BuildEntryArea, so that it runs even when an earlier edit
    // has failed. The other way round, one failure would leave all later edits without their
    // attributes.
    ok = CUSCDE_SA->Init(&customer) && ok;
    ok = InitTextEdit(CUSNME_SA, QStringLiteral("CUSNME")) && ok;
    if (!ok)
        qApp->exit(1);
    page->addWidget(SA);
}

void TSingleEntryScreen::BuildEntryArea(QVBoxLayout *page)
{
    MR = Named(new TqdPanel(this), "MR", {});
    auto *grid = new QGridLayout(MR);
    bool ok = true;
    // The next free grid cell. place() puts the label at col and the edit at col + 1, then moves
    // on by 1 + span. A label with a span of 3 at column 0 fills columns 0 to 3 and leaves col at
    // 4. Without a label, the label's column stays empty.
    int row = 0, col = 0;
    const auto place = [&](QWidget *w, const char *label, int span = 1) {
        if (label) {
            grid->addWidget(NamedLabel(MR, nullptr, QString::fromUtf8(label)), row, col);
        }
        grid->addWidget(w, row, col + 1, 1, span);
        col += 1 + span;
    };
    // Does nothing at the start of a row, so calling it twice leaves no empty row.
    const auto newRow = [&] {
        if (col > 0) {
            col = 0;
            ++row;
        }
    };
    // Makes an edit that belongs to MR but does not place it. Edits that are not visible are still
    // initialised, so code can set and read them like the others. The length limits both the
    // attribute and what can be typed.
    const auto text = [&](const char *name, const char *field, const char *caption, int length, bool required,
                          bool visible = true, int saveKind = 0) {
        TqdEditAttr a;
        if (QLatin1String(field) == QLatin1String("BACODE"))
            a.KeyKind = 0;   // the line's key
        a.FieldName = QString::fromLatin1(field);
        a.Caption = QString::fromUtf8(caption);
        a.Length = length;
        a.Required = required;
        a.Visible = visible;
        a.SaveKind = std::uint8_t(saveKind);
        a.ParentArea = MR;
        auto *e = Named(new TqdEdit(MR), name, a.Caption);
        e->setMaxLength(length);
        ok = e->Init(&a) && ok;
        if (!visible)
            e->hide();
        return e;
    };
    const auto number = [&](const char *name, const char *field, const char *caption, bool visible = true) {
        TqdNumEditAttr a;
        a.FieldName = QString::fromLatin1(field);
        a.Caption = QString::fromUtf8(caption);
        a.Visible = visible;
        a.ParentArea = MR;
        auto *e = Named(new TqdNumEdit(MR), name, a.Caption);
        ok = e->Init(&a) && ok;
        if (!visible)
            e->hide();
        return e;
    };
    // For descriptions that belong to a code, such as a company name beside its number. They
    // differ from the other texts in their save kind of 2, which the grid columns carry too.
    const auto nameEdit = [&](const char *name, const char *field, const char *caption) {
        return text(name, field, caption, 100, false, true, 2);
    };
    // Takes the name edit that goes with the code, so that edit must exist before this is called.
    // `kind` names the J104 code group and must be the same JOBCDE as in the query, for example
    // "C-002" for PIKCHK.
    const auto lookup = [&](const char *name, const char *field, const QString &caption, const TLookupSql &query,
                            const char *table, const char *codeField, TqdEdit *names, const char *kind = nullptr) {
        auto *e = Named(new TqdPopEdit(MR), name, caption);
        TqdPopEditAttr a = LookupAttr(QString::fromLatin1(field), caption, query, QString::fromLatin1(table),
                                      QString::fromLatin1(codeField), names, MR);
        if (kind)
            a.CodeKind = QString::fromLatin1(kind);
        ok = e->Init(&a) && ok;
        return e;
    };

    TqdCalEditAttr cal;
    cal.DataType = dttText;
    cal.Validate = false;
    cal.ParentArea = MR;
    cal.FieldName = QStringLiteral("ADDDAT");
    cal.Caption = QStringLiteral("접수일자");
    ADDDAT_MR = Named(new TqdCalEdit(MR), "ADDDAT_MR", cal.Caption);
    ok = ADDDAT_MR->Init(&cal) && ok;
    // The user cannot change the intake date: InitForm and EnterNew set it to the server's date,
    // and a selected grid row brings its own.
    ADDDAT_MR->setEnabled(false);
    place(ADDDAT_MR, "접수일자");

    // Name edits first, so the lookups can take them.
    CUSNME_MR = nameEdit("CUSNME_MR", "CUSNME", "업체명");
    CUSNME_MR->setReadOnly(true);
    CUSCDE_MR = lookup("CUSCDE_MR", "CUSCDE", QStringLiteral("업체코드"),
                       m_variant.seller ? TLookupSql(kCustomers + QStringLiteral("AND SABUNN <> '' ")) : TLookupSql(kCustomers),
                       "I101", "SABUNN", CUSNME_MR);
    place(CUSCDE_MR, "업체코드");
    place(CUSNME_MR, nullptr);
    // The label is never typed. A new line carries the provisional "1" from DoSave until Insert
    // has drawn the real number, because the field is required.
    BACODE_MR = text("BACODE_MR", "BACODE", "라벨번호", 13, true);
    BACODE_MR->setReadOnly(true);
    BACODE_MR->setFocusPolicy(Qt::NoFocus);
    place(BACODE_MR, "라벨번호");

    PIKCHKDSC_MR = nameEdit("PIKCHKDSC_MR", "PIKCHKDSC", "출고구분명");
    PIKCHK_MR = lookup("PIKCHK_MR", "PIKCHK", QStringLiteral("출고구분"),
                       TLookupSql(QStringLiteral("Select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-002' "
                                                 "AND CDEKEY IN ('1', '3') ")),
                       "J104", "CDEKEY", PIKCHKDSC_MR, "C-002");
    newRow();
    place(PIKCHK_MR, "출고구분");
    place(PIKCHKDSC_MR, nullptr);

    DEVNME_MR = nameEdit("DEVNME_MR", "DEVNME", "배송사명");
    PANNME_MR = nameEdit("PANNME_MR", "PANNME", "판매자명");
    // Both partner codes exist in either variant, since a line stores both. The one the user does
    // not choose is hidden and gets the customer's code in Insert.
    if (m_variant.seller) {
        PANCDE_MR = lookup("PANCDE_MR", "PANCDE", m_variant.partnerCaption, m_variant.partnerList, "I101", "SABUNN",
                           PANNME_MR);
        place(PANCDE_MR, "판매자");
        place(PANNME_MR, nullptr);
        DEVCDE_MR = lookup("DEVCDE_MR", "DEVCDE", QStringLiteral("배송사"), TLookupSql(kCustomers), "I101", "SABUNN",
                           DEVNME_MR);
        DEVCDE_MR->hide();
        DEVNME_MR->hide();
    } else {
        DEVCDE_MR = lookup("DEVCDE_MR", "DEVCDE", m_variant.partnerCaption, m_variant.partnerList, "I101", "SABUNN",
                           DEVNME_MR);
        place(DEVCDE_MR, "배송사");
        place(DEVNME_MR, nullptr);
        PANCDE_MR = lookup("PANCDE_MR", "PANCDE", QStringLiteral("판매자"), TLookupSql(kCustomers), "I101", "SABUNN",
                           PANNME_MR);
        PANCDE_MR->hide();
        PANNME_MR->hide();
    }
    MAKNME_MR = nameEdit("MAKNME_MR", "MAKNME", "제조사명");
    MAKCDE_MR = lookup("MAKCDE_MR", "MAKCDE", QStringLiteral("제조사"),
                       TLookupSql(QStringLiteral("Select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN "
                                                 "('5', '6', '7', '8') ")),
                       "I101", "SABUNN", MAKNME_MR);
    newRow();
    place(MAKCDE_MR, "제조사");
    place(MAKNME_MR, nullptr);

    ORDCDE_MR = text("ORDCDE_MR", "ORDCDE", "주문번호", 60, true);
    place(ORDCDE_MR, "주문번호");
    cal.FieldName = QStringLiteral("GOODAT");
    cal.Caption = QStringLiteral("고객주문일");
    GOODAT_MR = Named(new TqdCalEdit(MR), "GOODAT_MR", cal.Caption);
    ok = GOODAT_MR->Init(&cal) && ok;
    place(GOODAT_MR, "고객주문일");
    newRow();
    // ORDNME_MR is made for the carrier variant only, so code that uses it must look at the
    // variant first. BuildGrid leaves out the matching column for the same reason.
    if (!m_variant.seller) {
        ORDNME_MR = text("ORDNME_MR", "ORDNME", "쇼핑몰명", 60, false);
        place(ORDNME_MR, "쇼핑몰명");
    }
    MEMNME_MR = text("MEMNME_MR", "MEMNME", "수취인명", 12, true);
    place(MEMNME_MR, "수취인명");
    OWNZIP_MR = text("OWNZIP_MR", "OWNZIP", "우편번호", 12, false);
    place(OWNZIP_MR, "우편번호");
    OWNAD1_MR = text("OWNAD1_MR", "OWNAD1", "수취인주소1", 60, true);
    newRow();
    place(OWNAD1_MR, "수취인주소1", 3);
    OWNAD2_MR = text("OWNAD2_MR", "OWNAD2", "수취인주소2", 60, false);
    place(OWNAD2_MR, nullptr, 2);
    OWNTEL_MR = text("OWNTEL_MR", "OWNTEL", "수취인전화번호", 16, true);
    newRow();
    place(OWNTEL_MR, "수취인전화번호");
    MODTEL_MR = text("MODTEL_MR", "MODTEL", "모바일번호", 16, false);
    place(MODTEL_MR, "모바일번호");
    ITMLST_MR = text("ITMLST_MR", "ITMLST", "상품명", 100, false);
    newRow();
    place(ITMLST_MR, "상품명", 3);
    ITMOPT_MR = text("ITMOPT_MR", "ITMOPT", "옵션", 100, false);
    place(ITMOPT_MR, "옵션", 2);
    ORDQTY_MR = number("ORDQTY_MR", "ORDQTY", "상품수량");
    newRow();
    place(ORDQTY_MR, "상품수량");
    BOXQTY_MR = number("BOXQTY_MR", "BOXQTY", "박스수량");
    place(BOXQTY_MR, "박스수량");
    ORDAMT_MR = number("ORDAMT_MR", "ORDAMT", "상품금액");
    place(ORDAMT_MR, "상품금액");
    WIPGBNDSC_MR = nameEdit("WIPGBNDSC_MR", "WIPGBNDSC", "정산구분명");
    WIPGBN_MR = lookup("WIPGBN_MR", "WIPGBN", QStringLiteral("정산구분"),
                       TLookupSql(QStringLiteral("Select CDEKEY[코드], CDENME[코드명] from J104 WHERE JOBCDE = 'C-010' "
                                                 "AND CDEKEY IN ('1', '2', '3') ")),
                       "J104", "CDEKEY", WIPGBNDSC_MR, "C-010");
    newRow();
    place(WIPGBN_MR, "정산구분");
    place(WIPGBNDSC_MR, nullptr);
    GIIAMT_MR = number("GIIAMT_MR", "GIIAMT", "기본운임");
    place(GIIAMT_MR, "기본운임");
    SUNAMT_MR = number("SUNAMT_MR", "SUNAMT", "선불비");
    place(SUNAMT_MR, "선불비");
    CHKAMT_MR = number("CHKAMT_MR", "CHKAMT", "착불비");
    newRow();
    place(CHKAMT_MR, "착불비");
    ADMEMO_MR = text("ADMEMO_MR", "ADMEMO", "배송메모", 100, false);
    place(ADMEMO_MR, "배송메모", 4);

    // Hidden columns of the line.
    ADMCHH_MR = number("ADMCHH_MR", "ADMCHH", "차수", false);
    // The user types none of these values. DoSave sets the batch, a first serial and JUUHAK;
    // Insert sets the final serial and MATCDE; CleanUp sets the joined address, the entering
    // company and the time.
    ADMSER_MR = number("ADMSER_MR", "ADMSER", "일련번호", false);
    JUUHAK_MR = text("JUUHAK_MR", "JUUHAK", "주문확정", 12, false, false);
    OWNADD_MR = text("OWNADD_MR", "OWNADD", "주소", 200, false, false);
    ENTCDE_MR = text("ENTCDE_MR", "ENTCDE", "등록자", 20, false, false);
    ENTTME_MR = text("ENTTME_MR", "ENTTME", "등록시간", 20, false, false);
    MATCDE_MR = text("MATCDE_MR", "MATCDE", "매칭코드", 13, false, false);

    SetAreaAttr(m_mrAttr, amMR, 2, CA, QStringLiteral("L222"));
    ok = MR->Init(&m_mrAttr) && ok;
    if (!ok)
        qApp->exit(1);
    page->addWidget(MR);

    // These edits drive eventFilter. Both partner codes are watched, but the filter compares with
    // PartnerEdit(), so only the one the variant shows has an effect.
    for (QWidget *w : {static_cast<QWidget *>(CUSCDE_MR), static_cast<QWidget *>(DEVCDE_MR),
                       static_cast<QWidget *>(PANCDE_MR), static_cast<QWidget *>(PIKCHK_MR),
                       static_cast<QWidget *>(MAKCDE_MR), static_cast<QWidget *>(MEMNME_MR),
                       static_cast<QWidget *>(OWNTEL_MR), static_cast<QWidget *>(MODTEL_MR)})
        w->installEventFilter(this);
}

void TSingleEntryScreen::BuildGrid(QVBoxLayout *page)
{
    DG = Named(new TqdPanel(this), "DG", {});
    auto *layout = new QVBoxLayout(DG);
    SetAreaAttr(m_dgAttr, amDG, 3, CA, QStringLiteral("L222"));
    m_dgAttr.ParentArea = MR;
    DG->Init(&m_dgAttr);
    grd = Named(new TqdGrid(DG), "grd", {});
    layout->addWidget(grd);
    TqdGridAttr ga;
    ga.ParentArea = DG;
    ga.GridType = gtListBox;
    ga.EntryType = etOutBatch;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    // Ties the grid to the entry area: RowToLinkWorkR, used throughout this screen, fills the
    // edits of MR from a grid row.
    ga.LinkWorkR = MR;
    TqdGridColAttrs cols;
    // The running row number is no stored value. DoFind selects a constant 0 for COLCNT and
    // Renumber then fills it in.
    TqdGridColAttr number;
    number.Caption = QStringLiteral("행번");
    number.FieldName = QStringLiteral("COLCNT");
    number.Width = 40;
    number.Align = 1;
    number.ReadOnly = true;
    number.ColKind = 5;
    number.SaveKind = 2;
    number.DataType = dttNumber;
    number.FontColor = clNone;
    cols.Add(number);
    for (const TListColumn &c : kListColumns) {
        const QString field = QString::fromLatin1(c.field);
        if (field == QLatin1String("ORDNME") && m_variant.seller)
            continue;
        TqdGridColAttr col;
        col.Caption = QString::fromUtf8(c.caption);
        col.FieldName = field;
        col.Width = c.width;
        col.Visible = !HiddenInList(field);
        col.ReadOnly = true;
        col.ColKind = 4;
        col.SaveKind = 2;
        // The label is the key of the line here as it is in the entry area; the two settings have
        // to agree.
        col.KeyKind = field == QLatin1String("BACODE") ? 0 : 4;
        col.FontColor = clNone;
        cols.Add(col);
    }
    if (!grd->Init(&ga, &cols))
        qApp->exit(1);
    // Striped rows: odd white, even light grey.
    grd->OnCellColor = [](TqdGrid *, int, int dataRow, TColor &background, TColor &) {
        background = dataRow % 2 == 0 ? TColor(0xF1F1F1) : TColor(0xFFFFFF);
    };
    // Follows the selection only while browsing, as otherwise a row change would overwrite what is
    // being typed. Data rows count from 1; the range test leaves out 0 and anything past the last
    // row.
    grd->OnRowChanged = [this](TqdGrid *, int, int newRow) {
        if (CA->GetCurStateMode() == smBrowse && newRow > 0 && newRow <= grd->RecordCount())
            grd->RowToLinkWorkR(newRow);
    };
    page->addWidget(DG, 1);
}

void TSingleEntryScreen::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // Qt sends a show event each time the form becomes visible again, for example on returning to
    // its tab. InitForm clears both areas, so running it more than once would wipe the user's
    // work.
    if (m_shown)
        return;
    m_shown = true;
    InitForm();
}

// Find, New and Delete work only while browsing, Save and Cancel only during insert or edit.
// Exactly one of the two groups is enabled at a time.
void TSingleEntryScreen::UpdateButtons()
{
    const bool browsing = CA->GetCurStateMode() == smBrowse;
    finda->setEnabled(browsing);
    newa->setEnabled(browsing);
    deletea->setEnabled(browsing);
    savea->setEnabled(!browsing);
    cancela->setEnabled(!browsing);
}

void TSingleEntryScreen::LogUsage(const QString &caption)
{
    fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, caption);
}

// Sets the focus after the dialog has been closed, so the user lands on the field the message is
// about.
void TSingleEntryScreen::Say(const QString &text, QWidget *focus)
{
    ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle());
    if (focus)
        focus->setFocus();
}

// The partner the user chooses in this variant; the other code edit is the hidden one.
TqdPopEdit *TSingleEntryScreen::PartnerEdit() const { return m_variant.seller ? PANCDE_MR : DEVCDE_MR; }

QString TSingleEntryScreen::Customer() const { return CUSCDE_MR->text().trimmed(); }

QString TSingleEntryScreen::Today() { return fKDM->GetServerTime(QStringLiteral("YYYYMMDD")); }

void TSingleEntryScreen::InitForm()
{
    CA->SetCurAreaMode(amSA);
    SA->ClearValues();
    MR->ClearValues();
    const QString today = Today();
    ADDDAT_MR->SetText(today);
    ADDDAT_SA->SetText(today);
    ADDDA1_SA->SetText(today);
    // A company code in the session means that a company works on its own orders. Its code is
    // filled into both areas and the fields for customer and date are hidden. The hidden dates
    // keep today's value from above, so DoFind then searches that one day.
    const bool partner = !Session.CompanyCode.isEmpty();
    if (partner) {
        CUSCDE_SA->setText(Session.CompanyCode);
        CUSNME_SA->setText(Session.CompanyName);
        CUSCDE_MR->setText(Session.CompanyCode);
        CUSNME_MR->setText(Session.CompanyName);
        const QStringList hidden = {"ADDDAT_SA", "ADDDA1_SA", "CUSCDE_SA", "CUSNME_SA", "ADDDAT_MR", "CUSCDE_MR",
                                    "CUSNME_MR", "ADDDAT_LB", "ADDDA1_LB", "CUSCDE_LB"};
        // The labels of the search area are not kept as members, so they are found by object name
        // together with the edits.
        for (QWidget *w : findChildren<QWidget *>())
            if (hidden.contains(w->objectName()))
                w->hide();
        // The labels in MR were made without an object name and can be found only by their text.
        // Changing such a caption in BuildEntryArea means changing it here too.
        for (QLabel *l : MR->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("접수일자") || l->text() == QStringLiteral("업체코드"))
                l->hide();
        CA->SetVisibleButtons(543);
    }
    CA->SetCurStateMode(smBrowse);
    UpdateButtons();
}

// --- Find, New -----------------------------------------------------------------------

void TSingleEntryScreen::DoFind()
{
    QString from = ADDDAT_SA->Text().trimmed();
    QString to = ADDDA1_SA->Text().trimmed();
    // The 31-day limit is tested only for two valid dates in the right order. Dates are written as
    // YYYYMMDD, so comparing them as text is comparing them in time.
    if (IsValidDate(from) && IsValidDate(to) && to >= from && !IsInDayRange(from, to, 31)) {
        Say(QStringLiteral("조회일자 기간은 31일 범위 이내여야 합니다. "), ADDDAT_SA);
        return;
    }
    if (from.isEmpty()) {
        Say(QStringLiteral("접수일자를 입력하여 주세요."), ADDDAT_SA);
        return;
    }
    // An empty or earlier end date becomes the start date. From 20240110 to 20240105 searches the
    // single day 20240110, and the edit shows the changed value.
    if (to < from) {
        to = from;
        ADDDA1_SA->SetText(to);
    }
    // A company in the session always searches its own orders, whatever the edit holds.
    const QString customer = Session.CompanyCode.isEmpty() ? CUSCDE_SA->text().trimmed() : Session.CompanyCode;
    if (customer.isEmpty()) {
        Say(QStringLiteral("업체코를 입력하여 주세요.."), CUSCDE_SA);
        return;
    }
    Net::TQueryMan q(fKDM->db);
    try {
        // The left joins keep lines whose codes have no name. The tests for a non-empty SABUNN
        // stop a line with an empty code from taking the name of a company row whose code is empty
        // as well. Only lines of batch 998 are listed.
        q.setSQL(QStringLiteral(
            // The joined names come first: L222 has MAKNME and PANNME columns of
            // its own, and a column name is found at its first place.
            "SELECT IFNULL(W.CDENME, '') AS WIPGBNDSC, IFNULL(C.CMPNME, '') AS CUSNME, "
            "IFNULL(M.CMPNME, '') AS MAKNME, IFNULL(D.CMPNME, '') AS DEVNME, IFNULL(P.CMPNME, '') AS PANNME, "
            "IFNULL(K.CDENME, '') AS PIKCHKDSC, 0 AS COLCNT, L222.* FROM L222 "
            "LEFT OUTER JOIN J104 W ON W.JOBCDE = 'C-010' AND W.CDEKEY = L222.WIPGBN "
            "LEFT OUTER JOIN I101 C ON C.SABUNN <> '' AND C.SABUNN = L222.CUSCDE "
            "LEFT OUTER JOIN I101 M ON M.SABUNN <> '' AND M.SABUNN = L222.MAKCDE "
            "LEFT OUTER JOIN I101 D ON D.SABUNN <> '' AND D.SABUNN = L222.DEVCDE "
            "LEFT OUTER JOIN I101 P ON P.SABUNN <> '' AND P.SABUNN = L222.PANCDE "
            "LEFT OUTER JOIN J104 K ON K.JOBCDE = 'C-002' AND K.CDEKEY = L222.PIKCHK "
            "WHERE L222.CUSCDE = :CUS AND L222.ADDDAT BETWEEN :FRM AND :TOO AND L222.ADMCHH = 998 "
            "ORDER BY L222.ADMSER, L222.BACODE"));
        q.setParam(QStringLiteral("CUS"), customer);
        q.setParam(QStringLiteral("FRM"), from);
        q.setParam(QStringLiteral("TOO"), to);
        q.Open();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Reached only after the query has succeeded, so a failed search leaves the entry area and the
    // grid as they were.
    MR->ClearValues();
    const int rows = grd->LoadFromDataSet(&q);
    CA->SetCurStateMode(smBrowse);
    // Finding nothing leads straight to entering a new line, which takes its customer from the
    // search area.
    if (rows == 0) {
        if (Session.CompanyCode.isEmpty()) {
            CA->SetCurStateMode(smInsert);
            DoNew();
            CUSCDE_MR->setFocus();
        } else {
            DoNew();
            ADDDAT_SA->setFocus();
        }
        return;
    }
    // The loaded rows all carry 0 in COLCNT, so they are numbered before the first one is shown in
    // the entry area.
    Renumber();
    grd->RowToLinkWorkR(1);
}

// Must follow every change in the number of rows. After the second of three rows is deleted, the
// rest still show 1 and 3 until this makes them 1 and 2. The buffer is addressed by column first
// and counts rows from 0.
void TSingleEntryScreen::Renumber()
{
    const int c = grd->ColIndexByName(QStringLiteral("COLCNT"));
    for (int r = 0; r < grd->RecordCount(); ++r)
        grd->Buffer[c][r] = r + 1;
    grd->ShowBuffer();
}

void TSingleEntryScreen::DoNew()
{
    EnterNew(false);
}

// Starts a new line, either from the New action and an empty search, or with `fromCustomerEdit`
// when the user enters the customer edit of an empty screen. The second way accepts a missing
// customer, because the user is just about to type it.
void TSingleEntryScreen::EnterNew(bool fromCustomerEdit)
{
    MR->ClearValues();
    ADDDAT_MR->setEnabled(false);
    const QString customer = CUSCDE_SA->text().trimmed();
    // The entry area is already cleared here, but the state mode has not changed: a refused New
    // does not put the screen into insert mode.
    if (customer.isEmpty() && !fromCustomerEdit) {
        Say(QStringLiteral("업체코드를 입력하여 주세요.."), CUSCDE_SA);
        return;
    }
    CA->SetCurStateMode(smInsert);
    ADDDAT_MR->SetText(Today());
    // The customer comes from the search area, except when an administrator enters through the
    // customer edit; there the edit keeps its content for the administrator to fill.
    if (!fromCustomerEdit || Session.UserKind != QStringLiteral("관리자")) {
        CUSCDE_MR->setText(customer);
        CUSNME_MR->setText(CUSNME_SA->text());
    }
    // Coming from the customer edit, the focus is already where it belongs, and this runs inside
    // that edit's focus event.
    if (!fromCustomerEdit)
        (Session.CompanyCode.isEmpty() ? static_cast<QWidget *>(CUSCDE_MR) : PIKCHK_MR)->setFocus();
}

// --- Keys and look-ups -------------------------------------------------------------

void TSingleEntryScreen::UseClientList(TqdPopEdit *edit, const QString &table, const QString &code,
                                       const QString &name)
{
    // Narrows a lookup to the customer's own list in `table`. Without a customer, or when the
    // customer has no rows there, the edit's present query stays in use.
    const QString customer = Customer();
    if (customer.isEmpty())
        return;
    try {
        // Fixed table and column names; the customer is bound.
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CUSCDE = ?").arg(table);
        if (fKDM->db->Open(count, {customer}).text(0, 0).toInt() == 0)
            return;
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Two percent markers take the column names and the third the table; the customer stays a
    // bound value.
    if (TqdPopEditAttr *attr = edit->GetAttribute())
        attr->Query = TLookupSql(QStringLiteral("Select %1[업체코드], %2[업체명] from %3 WHERE CUSCDE = :CUSCDE")
                                     .arg(code, name, table))
                          .Bind(QStringLiteral("CUSCDE"), customer);
}

bool TSingleEntryScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Entering PIKCHK prepares the partner list as well, so it is ready when the user gets to
        // the partner edit.
        if (watched == PartnerEdit() || watched == PIKCHK_MR)
            UseClientList(PartnerEdit(), m_variant.partnerClientTable, m_variant.partnerField,
                          m_variant.seller ? QStringLiteral("PANNME") : QStringLiteral("DEVNME"));
        else if (watched == MAKCDE_MR)
            UseClientList(MAKCDE_MR, QStringLiteral("L006"), QStringLiteral("MAKCDE"), QStringLiteral("MAKNME"));
        else if (watched == CUSCDE_MR && grd->RecordCount() == 0 && ADDDAT_MR->Text().trimmed().isEmpty())
            EnterNew(true);
    } else if (event->type() == QEvent::FocusOut && watched == MEMNME_MR) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        // Popups, menus and a change of the active window also take the focus away but are not in
        // this list, so they start no lookup. OtherFocusReason covers focus moved by code with a
        // plain setFocus().
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
            || reason == Qt::OtherFocusReason)
            ReceiverLookup();
    } else if (event->type() == QEvent::KeyPress && (watched == OWNTEL_MR || watched == MODTEL_MR)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The formatting only makes the number easier to read; CleanUp takes the hyphens out again
        // before it is stored.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto *edit = static_cast<TqdEdit *>(watched);
            edit->setText(FormatPhoneNo(edit->text().trimmed()));
        }
    }
    // The filter only watches. Every event goes on to the base class, so the edit still handles it
    // itself.
    return TSuperForm::eventFilter(watched, event);
}

// Helps to fill in a receiver whose name has been typed, in one of two ways. With PIKCHK "3" the
// user picks one of the customer's delivered lines in a dialog. With any other value the address
// and phones of the latest matching line are filled in without asking. Nothing happens while
// browsing or without a customer and a name.
void TSingleEntryScreen::ReceiverLookup()
{
    const QString customer = Customer();
    const QString name = MEMNME_MR->text().trimmed();
    if (CA->GetCurStateMode() == smBrowse || customer.isEmpty() || name.isEmpty())
        return;
    Net::TRequest *db = fKDM->db;
    if (PIKCHK_MR->text().trimmed() != QLatin1String("3")) {
        // Any zip, first address line or phone already present stops the automatic filling, so it
        // does not replace what the user has typed.
        if (!OWNZIP_MR->text().isEmpty() || !OWNAD1_MR->text().isEmpty() || !OWNTEL_MR->text().isEmpty()
            || !MODTEL_MR->text().isEmpty())
            return;
        try {
            // ENTTME is stored as "yyyyMMdd HH:mm:ss", so the descending text order puts the
            // latest line first. The name must match exactly here, unlike in the search for PIKCHK
            // "3" below.
            const Net::DataSet last = db->Open(
                QStringLiteral("SELECT OWNZIP, OWNAD1, OWNAD2, OWNTEL, MODTEL FROM L222 WHERE CUSCDE = ? AND MEMNME = ? "
                               "AND PIKCHK = '1' ORDER BY ENTTME DESC LIMIT 1"),
                {customer, name});
            if (last.rowCount() == 0)
                return;
            OWNZIP_MR->setText(last.text(0, 0));
            OWNAD1_MR->setText(last.text(0, 1));
            OWNAD2_MR->setText(last.text(0, 2));
            OWNTEL_MR->setText(last.text(0, 3));
            MODTEL_MR->setText(last.text(0, 4));
        } catch (const std::exception &e) {
            ShowProgramError(this, e);
        }
        return;
    }
    // The limit is in bytes. With two bytes to a Hangul syllable, one syllable gives 2 and is
    // refused, while two give 4 and pass.
    if (CodePage::byteLength(name) <= 3) {
        Say(QStringLiteral("성함은 2글자 이상 넣어주세요. "), MEMNME_MR);
        return;
    }
    const QString today = Today();
    QList<TPickedReceiver> delivered;
    try {
        const QString ownDate = QStringLiteral("IFNULL(S.BAEDAT, '')");
        const QString chainedDate = QStringLiteral("IFNULL(T.BAEDAT, '')");
        // A line's delivery date can stand in its own L333 row (S) or in the row its CHNCDE points
        // to (T). The seller variant prefers the line's own date and falls back on the chained
        // one; the carrier variant takes the chained date whenever there is a chain. With 20240105
        // in S and nothing in T, a chained line counts as delivered for the seller but not for the
        // carrier.
        const QString date = m_variant.seller
                                 ? QStringLiteral("CASE WHEN L222.CHNCDE = '' OR %1 <> '' THEN %1 ELSE %2 END").arg(ownDate, chainedDate)
                                 : QStringLiteral("CASE WHEN L222.CHNCDE <> '' THEN %2 ELSE %1 END").arg(ownDate, chainedDate);
        // The customer is looked for in the column where Insert stores it: DEVCDE for the seller
        // variant, PANCDE for the carrier. The search covers the last 365 days. The pattern is
        // bound, so its percent signs do not meet the markers of arg().
        const Net::DataSet rows = db->Open(
            QStringLiteral("SELECT L222.BACODE, L222.MEMNME, L222.OWNTEL, L222.MODTEL, L222.OWNADD, L222.GOODAT, "
                           "L222.ITMLST, L222.ITMOPT, L222.ORDQTY, %1 AS BAEDAT FROM L222 "
                           "LEFT OUTER JOIN L333 S ON S.ORDCDE = L222.ORDCDE AND S.MATCDE = L222.MATCDE "
                           "LEFT OUTER JOIN L333 T ON L222.CHNCDE <> '' AND T.ORDCDE = L222.ORDCDE AND T.MATCDE = L222.CHNCDE "
                           "WHERE L222.%2 = ? AND L222.MEMNME LIKE ? AND L222.PIKCHK = '1' "
                           "AND L222.ADDDAT BETWEEN ? AND ? ORDER BY L222.ADDDAT DESC")
                .arg(date, m_variant.seller ? QStringLiteral("DEVCDE") : QStringLiteral("PANCDE")),
            {customer, ContainsPattern(name), AddDays(today, -365), today});
        // Column 9 is the delivery date chosen above; lines without one are not delivered and are
        // left out. Columns 0 to 8 must keep the member order of TPickedReceiver, which is filled
        // by position.
        for (int r = 0; r < rows.rowCount(); ++r)
            if (!rows.text(r, 9).isEmpty())
                delivered.append({rows.text(r, 0), rows.text(r, 1), rows.text(r, 2), rows.text(r, 3), rows.text(r, 4),
                                  rows.text(r, 5), rows.text(r, 6), rows.text(r, 7), rows.text(r, 8)});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (delivered.isEmpty()) {
        Say(m_variant.noneFound);
        return;
    }
    TCustomerPicker picker(this, m_variant.seller);
    picker.SetRows(delivered);
    // Closing the dialog in any other way leaves the entry area untouched.
    if (picker.ShowModal() == mrOk)
        picker.WriteBack(this);
}

// --- Save ------------------------------------------------------------------------------

bool TSingleEntryScreen::IsPrinted(const QString &label)
{
    // A line counts as printed once P111 holds its label. Update and DoDelete both refuse such
    // lines.
    return fKDM->db->Open(QStringLiteral("SELECT COUNT(*) FROM P111 WHERE BACODE = ?"), {label}).text(0, 0).toInt() > 0;
}

// The stored order of the same number and phone digits; `failed` when the
// server could not answer (a marker back, or a lost connection).
bool TSingleEntryScreen::Duplicate(bool *failed)
{
    *failed = false;
    const QString phone = OWNTEL_MR->text().trimmed();
    const QString digits = DigitsOf(TfKDM::FormatTelNo(phone, phone));
    const QString order = ORDCDE_MR->text().trimmed();
    // An edited line whose order number and phone digits are unchanged needs no search. Changing
    // only the hyphens of the phone does not count as a change.
    if (CA->GetCurStateMode() == smEdit) {
        const QString oldPhone = OWNTEL_MR->PriviousValue().trimmed();
        if (order == ORDCDE_MR->PriviousValue().trimmed() && digits == DigitsOf(TfKDM::FormatTelNo(oldPhone, oldPhone)))
            return false;
    }
    const QString marker = QStringLiteral("?");
    const QString label = fKDM->FindOrderDuplicate(order, digits, QString(), marker);
    // An empty answer means "no duplicate" only while the connection stands; after a lost
    // connection it says nothing.
    if (label == marker || (label.isEmpty() && !fKDM->db->Connected())) {
        *failed = true;
        return false;
    }
    // When an existing line is edited, the search may find that very line, which is no duplicate.
    return !label.isEmpty() && label != BACODE_MR->PriviousValue();
}

// The first test that fails shows its message, puts the focus on its field and ends the check. The
// tests on the fields come before the duplicate search, so the server is not asked about
// incomplete input.
bool TSingleEntryScreen::SaveChecked()
{
    if (MEMNME_MR->text().trimmed().isEmpty()) {
        Say(QStringLiteral("수취인 항목은 필수 입력사항입니다.  확인해 주세요"), MEMNME_MR);
        return false;
    }
    if (PIKCHK_MR->text().trimmed().isEmpty()) {
        Say(QStringLiteral("출고구분  항목은 필수 입력사항입니다.  확인해 주세요"), PIKCHK_MR);
        return false;
    }
    if (ORDCDE_MR->text().trimmed().isEmpty()) {
        Say(QStringLiteral("주문번호 항목은 필수 입력사항입니다.  확인해 주세요"), ORDCDE_MR);
        return false;
    }
    // The format is tested only when something has been entered. The same holds for the mobile
    // number below.
    if (!OWNTEL_MR->text().trimmed().isEmpty() && !PhoneFormatOk(OWNTEL_MR->text().trimmed())) {
        Say(QStringLiteral("수취인 전화번호 형식이 맞지 않습니다. 확인해 주세요"), OWNTEL_MR);
        return false;
    }
    if (!MODTEL_MR->text().trimmed().isEmpty() && !PhoneFormatOk(MODTEL_MR->text().trimmed())) {
        Say(QStringLiteral("수취인 핸드폰번호 형식이 맞지 않습니다. 확인해 주세요"), MODTEL_MR);
        return false;
    }
    bool failed = false;
    if (Duplicate(&failed)) {
        Say(QStringLiteral("동일한 주문번호 접수된 건이 이미 존재 합니다."), ORDCDE_MR);
        return false;
    }
    // An unanswered check must not pass as "no duplicate". The exception ends the save, and DoSave
    // reports it.
    if (failed)
        throw Net::NetError(Net::NetError::ConnectionLost, "the duplicate check could not run");
    if (Customer().isEmpty()) {
        Say(QStringLiteral("거래처 코드가 변경되었습니다."), CUSCDE_MR);
        return false;
    }
    return true;
}

// Brings the entered texts into the form in which they are stored. It changes the edits
// themselves, so the user sees the cleaned values and the grid gets them as well.
void TSingleEntryScreen::CleanUp()
{
    // "123-456" is stored as "123456".
    QString zip = OWNZIP_MR->text();
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('.'), QLatin1Char(','), QLatin1Char('-')})
        zip.remove(c);
    OWNZIP_MR->setText(zip);
    OWNTEL_MR->setText(KeepValidChars(PhoneForStoring(OWNTEL_MR->text())));
    MODTEL_MR->setText(KeepValidChars(PhoneForStoring(MODTEL_MR->text())));
    for (TqdEdit *e : {MEMNME_MR, OWNAD1_MR, OWNAD2_MR, ITMLST_MR, ADMEMO_MR})
        e->setText(KeepValidChars(e->text()));
    // Joined only after both address lines have been cleaned, so the full address holds the same
    // text as its parts.
    OWNADD_MR->setText(OWNAD1_MR->text() + QLatin1Char(' ') + OWNAD2_MR->text());
    ENTCDE_MR->setText(Session.CompanyCode);
    // ReceiverLookup sorts by this text, so the parts must stay in the order from year to second.
    ENTTME_MR->setText(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd HH:mm:ss")));
}

void TSingleEntryScreen::DoSave()
{
    // Remembered at the start, so the whole save follows the mode it began in.
    const TStateMode state = CA->GetCurStateMode();
    if (state == smBrowse)
        return;
    try {
        if (!SaveChecked())
            return;
        // Provisional keys that let the required label pass the check below. Insert replaces the
        // label and the serial; the batch stays.
        if (state == smInsert) {
            ADMCHH_MR->SetValue(kBatch);
            ADMSER_MR->SetValue(1);
            BACODE_MR->setText(QStringLiteral("1"));
            if (!Session.CompanyCode.isEmpty()) {
                CUSCDE_MR->setText(Session.CompanyCode);
                CUSNME_MR->setText(Session.CompanyName);
            }
        }
        if (!MR->CheckInput()) {
            if (state == smInsert)
                Say(QStringLiteral(" 추가버튼을 먼저 누르고 입력을 해야 주문접수가 됩니다."));
            return;
        }
        // A quantity of zero or less is stored as 1.
        if (ORDQTY_MR->Value() <= 0)
            ORDQTY_MR->SetValue(1);
        const QString intake = ADDDAT_MR->Text();
        if (m_variant.seller) {
            JUUHAK_MR->setText(intake);
        } else {
            // JUUHAK gets the intake date when the line has a carrier and stays empty otherwise. A
            // customer of kind 3, 6 or 7 with JUNCHK 'Y' delivers itself and replaces any carrier
            // chosen; kinds 6 and 7 also become the manufacturer. For kind 6 with 'Y', DEVCDE and
            // MAKCDE both become the customer. For kind 1 without a carrier, JUUHAK stays empty.
            const Net::DataSet company = fKDM->db->Open(
                QStringLiteral("SELECT GUUBUN, JUNCHK FROM I101 WHERE SABUNN = ?"), {Customer()});
            const QString kind = company.rowCount() ? company.text(0, 0) : QString();
            const bool own = company.rowCount() && company.text(0, 1) == QLatin1String("Y");
            // Cleared first, because an edited line may still hold the date of an earlier save.
            JUUHAK_MR->clear();
            if (own && (kind == QLatin1String("3") || kind == QLatin1String("6") || kind == QLatin1String("7"))) {
                DEVCDE_MR->setText(Customer());
                if (kind != QLatin1String("3"))
                    MAKCDE_MR->setText(Customer());
                JUUHAK_MR->setText(intake);
            }
            if (!DEVCDE_MR->text().trimmed().isEmpty())
                JUUHAK_MR->setText(intake);
        }
        // Comes after all checks and derived values and right before the writing, so that no later
        // step brings in unclean text.
        CleanUp();
        if (state == smInsert)
            Insert();
        else
            Update();
    } catch (const std::exception &) {
        // Exceptions from the checks, the number service and the writing all end here with one
        // message. The mode has not changed, so the user's input stays open for another try.
        Say(kFailed, DEVCDE_MR->isVisible() ? static_cast<QWidget *>(DEVCDE_MR) : PartnerEdit());
    }
}

void TSingleEntryScreen::Insert()
{
    (m_variant.seller ? DEVCDE_MR : PANCDE_MR)->setText(Customer());
    // Checked a second time because CleanUp may have changed the texts since DoSave looked at
    // them, and the partner code has only just been set.
    if (!MR->CheckInput()) {
        PartnerEdit()->setFocus();
        return;
    }
    // The numbers are drawn only once every check has passed.
    const QString label = fKDM->GetNextWaybillNo(QStringLiteral("01"), 1);
    // Ties the line in L222 to its row in L333; ReceiverLookup joins the two tables by ORDCDE and
    // MATCDE.
    const QString match = fKDM->GetNextWaybillNo(QStringLiteral("07"), 1);
    if (label.isEmpty() || match.isEmpty())
        throw Net::NetError(Net::NetError::ConnectionLost, "no number was issued");
    BACODE_MR->setText(label);
    MATCDE_MR->setText(match);
    // Drawn for this customer and this intake date. DoFind sorts the list by it.
    ADMSER_MR->SetValue(fKDM->GetNextAdmSer(Customer(), ADDDAT_MR->Text()));
    Net::TRequest *db = fKDM->db;
    {
        // The line and its L333 row are stored together or not at all.
        TServerTransaction tr(db);
        bool saved = false;
        try {
            saved = tr.Started() && MR->SaveRecord(0);
            if (saved)
                db->Exec(QStringLiteral("INSERT INTO L333 (BACODE, ORDCDE, MATCDE) VALUES (?, ?, ?)"),
                         {label, ORDCDE_MR->text(), match});
            saved = saved && tr.Commit();
        } catch (const std::exception &) {
            saved = false;
        }
        if (!saved) {
            tr.Rollback();
            // The drawn label was not stored, so the edit goes back to the provisional one. The
            // screen stays in insert mode, and another save draws new numbers.
            BACODE_MR->setText(QStringLiteral("1"));
            Say(kNotSaved, PIKCHK_MR);
            return;
        }
    }
    // The line joins the grid from the entry area without another search, so the rows have to be
    // numbered again.
    grd->PostFromArea(MR);
    Renumber();
    CA->SetCurStateMode(smBrowse);
    PIKCHK_MR->setFocus();
}

void TSingleEntryScreen::Update()
{
    // Asked at the time of saving, as the line may have been printed since it was loaded. DoCancel
    // then drops the changes.
    if (IsPrinted(BACODE_MR->text())) {
        ShowMsgDialog(QStringLiteral("기 출력된 자료는 수정할 수 없습니다."), mtConfirmation, mbYes, this,
                      QStringLiteral("수정"));
        DoCancel();
        return;
    }
    if (!MR->CheckInput())
        return;
    TServerTransaction tr(fKDM->db);
    // The steps run from left to right and stop at the first that fails, so nothing is committed
    // after a failed write. The edit mode stays on and the user can try again.
    if (!tr.Started() || !MR->SaveRecord(1) || !tr.Commit()) {
        tr.Rollback();
        Say(kNotSaved);
        return;
    }
    // The grid takes the new values only after the commit, so it does not show a change the server
    // has refused.
    grd->PostFromArea(MR);
    grd->ShowBuffer();
    CA->SetCurStateMode(smBrowse);
}

// --- Cancel, Delete ---------------------------------------------------------------------

void TSingleEntryScreen::ShowRow(int dataRow)
{
    // Rows count from 1, so 0 (no row) and an empty grid show nothing.
    if (dataRow > 0 && dataRow <= grd->RecordCount())
        grd->RowToLinkWorkR(dataRow);
}

void TSingleEntryScreen::DoCancel()
{
    const TAreaMode area = CA->GetCurAreaMode();
    // With the grid as the current area there is nothing in the entry edits to restore.
    if (area == amDG) {
        CA->SetCurStateMode(smBrowse);
        PartnerEdit()->setFocus();
        return;
    }
    if (CA->GetCurStateMode() != smBrowse) {
        // The former values come back first, then the selected grid row is shown over them. With
        // an empty grid the restored values are what remains.
        MR->RestoreValues();
        ShowRow(grd->CurrentDataRow());
        // Set last, so the screen counts as browsing only once the entry area shows stored values
        // again.
        CA->SetCurStateMode(smBrowse);
    }
    (grd->RecordCount() == 0 ? static_cast<QWidget *>(ADDDAT_SA) : PartnerEdit())->setFocus();
}

void TSingleEntryScreen::DoDelete()
{
    // Kept in a variable because the entry area is cleared before the row is looked for in the
    // grid.
    const QString label = BACODE_MR->text().trimmed();
    if (label.isEmpty() || grd->RecordCount() == 0)
        return;
    try {
        if (IsPrinted(label)) {
            ShowMsgDialog(QStringLiteral("기 출력된 자료는 삭제할 수 없습니다."), mtConfirmation, mbYes, this,
                          QStringLiteral("수정"));
            DoCancel();
            return;
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (ShowMsgDialog(QStringLiteral("자료를 삭제 하시겠습니까..?"), mtConfirmation, mbYes | mbNo, this,
                      QStringLiteral("삭제"))
        != mrYes)
        return;
    if (!MR->SaveRecord(2)) {
        Say(kFailed);
        return;
    }
    MR->ClearValues();
    // The row is found by its label, not by the selection. It counts from 1, and 0 means that the
    // label is not in the grid.
    int row = 0;
    const int c = grd->ColIndexByName(QStringLiteral("BACODE"));
    for (int r = 0; r < grd->RecordCount(); ++r)
        if (grd->Buffer[c].value(r).toString() == label)
            row = r + 1;
    // The deleted line was the last one, so the list is emptied and the user goes back to the
    // search area.
    if (grd->RecordCount() <= 1) {
        grd->DeleteAllRows();
        CA->SetCurStateMode(smBrowse);
        ADDDAT_SA->setFocus();
        return;
    }
    if (row > 0)
        grd->DeleteBufferRow(row - 1);   // the buffer is 0-based
    Renumber();
    CA->SetCurStateMode(smBrowse);
    // Shows the row that has moved into the gap, or the new last one. Deleting row 3 of 3 leaves
    // two rows and shows row 2; deleting row 1 shows the new row 1. A label that was not found
    // shows row 1.
    ShowRow(qMin(qMax(row, 1), grd->RecordCount()));
}
