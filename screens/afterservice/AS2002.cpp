// The product exchange: search area, the three state buttons, the grid of
// exchange lines with its two editable cells, and the export.
#include "screens/afterservice/AS2002.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/afterservice/assearcharea.h"
#include "screens/afterservice/asticket.h"
#include "screens/afterservice/asticketexport.h"
#include "screens/afterservice/asticketlist.h"
#include "screens/masters/mastersupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <optional>
#include <stdexcept>

TALVORIN_REGISTER_SCREEN(TfAS2002);

namespace {

// Conditions contains no test for exchange lines, as DoFind adds its own, so the export has to be
// asked for them through exchangeLinesOnly.
const AsTicketExport::Kind kExchangeExport{.ticketExtras = false, .repairerName = false, .exchangeLinesOnly = true};

// Serves both as the drop-down's items and as the list CellEdited checks against, so what can be
// picked and what is accepted stay the same.
const QStringList kSituations{QStringLiteral("교환중"), QStringLiteral("센터출고"), QStringLiteral("고객출고")};

// What each button asks, the states it moves from, the state it writes,
// whether the completion time is set (else cleared) and the name the row shows.
struct MoveRule {
    // The texts are UTF-8 literals and are decoded with fromUtf8 where they are used; the state
    // codes are plain Latin-1.
    const char *question;
    QStringList from;
    const char *to;
    bool stamp;
    const char *name;
};
// The move's number is the index into the table, so the rules must stand in the order of the enum:
// Start, Cancel, Return. A ticket in "27" is refused by Start, goes to "42" by Cancel and back to
// "25" by Return. One in "42" is accepted by none of them.
const MoveRule &RuleOf(TfAS2002::Move move)
{
    // Cancel and return act only inside the exchange ("25" or "27"): a
    // shipped or cancelled ticket is never pulled back into it.
    static const MoveRule rules[] = {
        {"선택한 제품교환건을 『교환처리』하시겠습니까?\r 교환처리하면 상태가 『교환진행』로 바뀝니다.",
         {QStringLiteral("25")}, "27", true, "교환진행"},
        {"선택한 제품교환건을 『교환취소』하시겠습니까?", {QStringLiteral("25"), QStringLiteral("27")}, "42", false,
         "교환취소"},
        {"선택한 제품교환건을 『교환반송』하시겠습니까?\r 교환반송하면 상태가 교환대기로 바뀝니다.",
         {QStringLiteral("25"), QStringLiteral("27")}, "25", false, "교환대기"},
    };
    return rules[int(move)];
}

struct ListColumn {
    const char *name, *caption;
    int width;
};
// A width of 0 hides a column but keeps its values in the model, where Key and the editing hook
// read them. ROWNUM and CHK have no counterpart in DoFind's query. The other names are those of
// its result columns.
const ListColumn kColumns[] = {
    {"ROWNUM", "행번", 40},     {"CHK", "CHK", 42},         {"DEVNME", "ASC", 88},        {"AS_NUM", "접수번호", 90},
    {"CUSTNM", "고객명", 80},   {"CUSTTL", "전화번호", 90}, {"CUSTAD", "주소", 200},      {"CHNDAT", "교환요청일", 90},
    {"CHNSTA", "교환상황", 80}, {"JEJOYM", "제조번호", 90}, {"FEEGBN", "유/무상", 60},    {"SURYCD", "수리코드", 60},
    {"PRDNME", "접수모델", 140}, {"CHMDNM", "교환모델", 140}, {"STANME", "수리상태", 70}, {"CHNCHA", "교환차액", 80},
    {"SPCLNM", "특기사항", 150}, {"CHLDAT", "출고일자", 130},
    // The row's ticket and its holder, not shown.
    {"AS_DAT", "", 0},          {"AS_SER", "", 0},          {"YIGCDE", "", 0},
};

} // namespace

TfAS2002::TfAS2002(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS2002"));
    setWindowTitle(QStringLiteral("제품교환"));
    SetTag(1);
    resize(1000, 650);
    auto *page = new QVBoxLayout(this);
    // Comes before BuildSearchArea, which passes CA on to SetAreaAttr.
    CA = AsListNavigator(this, page, NickBit(FindB) | NickBit(Nick1B) | NickBit(CloseB), QStringLiteral("Excel저장"));
    BuildSearchArea();
    page->addWidget(SA);
    auto *buttons = new QWidget(this);
    BuildButtons(buttons);
    page->addWidget(buttons);
    BuildGrid();
    page->addWidget(TV, 1);
}

void TfAS2002::BuildSearchArea()
{
    SA = Named(new TqdPanel(this), "SA", {});
    auto *row = new QHBoxLayout(SA);
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("I101"));
    TAsSearchRow search(SA, row);
    search.Require(SA->Init(&m_saAttr));
    search.Label(QStringLiteral("접수일자"));
    FRMDAT_SA = search.DateEdit("FRMDAT_SA", "FRMDAT", QStringLiteral("접수일자"));
    search.Label(QStringLiteral("~"));
    TOODAT_SA = search.DateEdit("TOODAT_SA", "TOODAT", QStringLiteral("접수일자"));
    m_filters.Build(search);
    row->addStretch(1);
    // exit only asks the event loop to end with code 1; the rest of the constructor still runs.
    if (!search.Ok())
        qApp->exit(1);
}

void TfAS2002::BuildButtons(QWidget *parent)
{
    auto *row = new QHBoxLayout(parent);
    row->setContentsMargins(0, 0, 0, 0);
    auto button = [&](const char *name, const QString &caption, Move move) {
        QPushButton *b = NamedButton(parent, name, caption);
        // move is captured by value because the click comes long after this local function has
        // returned.
        connect(b, &QPushButton::clicked, this, [this, move] { MoveTicked(move); });
        row->addWidget(b);
        return b;
    };
    btnStart = button("btnStart", QStringLiteral("선택 교환처리"), Move::Start);
    btnCancel = button("btnCancel", QStringLiteral("선택 교환취소"), Move::Cancel);
    btnReturn = button("btnReturn", QStringLiteral("선택 교환반송"), Move::Return);
    row->addStretch(1);
}

void TfAS2002::BuildGrid()
{
    TV = Named(new Grid::View(this), "TV", {});
    for (const ListColumn &c : kColumns) {
        // Columns are read-only text unless a branch below says otherwise.
        Grid::Column column{.name = QString::fromLatin1(c.name), .caption = QString::fromUtf8(c.caption),
                            .width = c.width, .visible = c.width > 0};
        const QLatin1String name(c.name);
        if (name == QLatin1String("CHK")) {
            column.editable = true;
            column.kind = Grid::Kind::Boolean;
            column.editor = Grid::Editor::CheckBox;
        } else if (name == QLatin1String("CHNDAT")) {
            column.editable = true;
            column.editor = Grid::Editor::Date;
        } else if (name == QLatin1String("CHNSTA")) {
            column.editable = true;
            column.editor = Grid::Editor::DropDown;
            column.items = kSituations;
        } else if (name == QLatin1String("CHNCHA")) {
            column.kind = Grid::Kind::Number;
            column.format = QStringLiteral("#,##0");
            column.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
        } else if (name == QLatin1String("ROWNUM")) {
            column.cellAlignment = Qt::AlignCenter;
        }
        TV->addColumn(column);
    }
    // Exchange date and situation only on the tickets the user may change.
    const int holder = TV->ColIndexByName(u"YIGCDE");
    // The holder's column index is looked up after the columns are added and kept for the life of
    // the hook. The hook judges by the holder loaded with the row; CellEdited asks the database
    // again before it writes.
    TV->model()->setEditingAllowedHook([this, holder](int record, int c) {
        // Any row may be ticked, since a tick changes nothing by itself and MoveTicked checks the
        // right to each ticket.
        if (c == TV->ColIndexByName(u"CHK"))
            return true;
        return MayChange(TV->model()->value(record, holder).toString());
    });
    // CellEdited stores the value during validation, so its false means that nothing was written.
    TV->setValidateHandler([this](int record, int c, QVariant &value) { return CellEdited(record, c, value); });
}

int TfAS2002::Say(const QString &text, std::uint8_t kind) { return ShowMsgDialog(text, kind, mbOK, this, windowTitle()); }

void TfAS2002::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // A show event from the window system, such as restoring a minimised window, must not reset
    // the dates the user has chosen.
    if (!e->spontaneous())
        InitForm();
}

void TfAS2002::InitForm()
{
    // Read anew at each show by the program. Until then m_level is 4, so MayChange allows only
    // tickets held by the user's own company.
    m_level = AsTicket::RightsLevel();
    SetMonthToDate(FRMDAT_SA, TOODAT_SA);
    CA->SetButtonCaption(Nick1B, QStringLiteral("Excel저장"));
}

// Level 0 may change every ticket, any other level only those whose holder is the user's company.
bool TfAS2002::MayChange(const QString &holder) const { return m_level == 0 || holder == Session.CompanyCode; }

// Shared by DoFind and DoNick1, so the list and the export select by the same rules. The text
// relies on the alias A for the ticket table, and the values are added to params in the order of
// the question marks. The search fields are read at the moment of the call.
QString TfAS2002::Conditions(QVariantList &params) const
{
    QString where = QStringLiteral(" WHERE A.CUSCDE = ? AND A.AS_DAT BETWEEN ? AND ?");
    params << Session.AsCustomerCode << FRMDAT_SA->Text() << TOODAT_SA->Text();
    m_filters.Append(where, params);
    return where;
}

void TfAS2002::DoFind()
{
    QVariantList params;
    // Conditions fills params while this text is being put together, so the list is complete only
    // after this statement. The join to AS11 gives one row per exchange line, so a ticket with two
    // such lines appears twice. B names the model received, M the model given in exchange.
    const QString sql =
        QStringLiteral(
            "SELECT A.AS_DAT, A.AS_SER, A.YIGCDE, V.DEVNME, A.CUSTNM, A.CUSTTL, A.CUSTAD, A.CHNDAT, A.CHNSTA, A.JEJOYM, "
            "A.FEEGBN, L.SURYCD, B.PRDNME, M.PRDNME AS CHMDNM, S.CDENME AS STANME, L.CHNCHA, A.SPCLNM, "
            "IF(A.CHLDAT IS NULL OR A.CHLDAT < '1000-01-01', '', DATE_FORMAT(A.CHLDAT, '%Y-%m-%d %H:%i:%s')) AS CHLDAT "
            "FROM TALVR_AS_DB.AS10 A "
            "LEFT OUTER JOIN TALVR_AS_DB.AS01 B ON B.CUSCDE = A.CUSCDE AND B.PRDCDE = A.PRDCDE "
            "LEFT OUTER JOIN TALVR_AS_DB.AS11 L ON L.CUSCDE = A.CUSCDE AND L.AS_DAT = A.AS_DAT AND L.AS_SER = A.AS_SER "
            "LEFT OUTER JOIN TALVR_AS_DB.AS05 V ON V.CUSCDE = A.CUSCDE AND V.DEVCDE = A.YIGCDE "
            "LEFT OUTER JOIN TALVR_AS_DB.AS04 S ON S.CUSCDE = A.CUSCDE AND S.JOBCDE = 'A-S11' AND S.CDEKEY = A.STACDE "
            "LEFT OUTER JOIN TALVR_AS_DB.AS01 M ON M.CUSCDE = A.CUSCDE AND M.PRDCDE = L.CHNMDL")
        + Conditions(params)
        // Exchange lines only: a ticket without one (NULL) or a line without a model gives no row.
        + QStringLiteral(" AND L.CHNMDL <> '' ORDER BY A.AS_DAT, A.AS_SER, L.AS_SLN");
    Net::DataSet rows;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The rows are read completely before Fill touches the grid.
        rows = fKDM->db->Open(sql, params);
    } catch (const std::exception &e) {
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e); // the grid keeps what it showed
        return;
    }
    AsTicketList::Fill(TV->model(), rows, QStringLiteral("유상"), QStringLiteral("무상"));
    QGuiApplication::restoreOverrideCursor();
}

// The order customer, date, serial matches the question marks in ReRead and in both updates, so it
// must change together with them. The customer comes from the session, not from the row.
QVariantList TfAS2002::Key(int record) const
{
    const Grid::Model *m = TV->model();
    return {Session.AsCustomerCode, m->value(record, m->ColIndexByName(u"AS_DAT")).toString(),
            m->value(record, m->ColIndexByName(u"AS_SER")).toInt()};
}

// Leaves state and holder untouched when it returns false. A database error is not caught here, so
// calls belong inside the caller's try block.
bool TfAS2002::ReRead(int record, QString *state, QString *holder)
{
    const Net::DataSet row = fKDM->db->Open(
        QStringLiteral("SELECT STACDE, YIGCDE FROM TALVR_AS_DB.AS10 WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?"),
        Key(record));
    if (row.rowCount() == 0)
        return false;
    *state = row.text(0, 0);
    *holder = row.text(0, 1);
    return true;
}

void TfAS2002::MoveTicked(Move move)
{
    // The rule is a reference into a static table and stays valid through the whole loop.
    const MoveRule &rule = RuleOf(move);
    if (ShowMsgDialog(QString::fromUtf8(rule.question), mtConfirmation, mbYes | mbNo, this, windowTitle()) != mrYes)
        return;
    // Comes before the ticks are read, so that a tick still being edited is counted.
    TV->post();
    Grid::Model *m = TV->model();
    const int tick = m->ColIndexByName(u"CHK"), stateName = m->ColIndexByName(u"STANME");
    const QString to = QString::fromLatin1(rule.to);
    // Holds the text and not the exception, which is gone once its catch block ends.
    std::optional<QString> failure;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    for (int r = 0; r < m->recordCount(); ++r) {
        if (!m->boolean(r, tick))
            continue;
        // The try stands inside the loop so that an error in one row does not end the run for the
        // rest.
        try {
            // The state and holder as stored now; the update repeats both, so
            // a ticket moved meanwhile by someone else is left alone.
            QString state, holder;
            // The reading comes first, because the two tests after it need its results. A ticket
            // ticked on two rows is moved once by Start: the second reading finds "27", which that
            // rule does not accept.
            if (!ReRead(r, &state, &holder) || !rule.from.contains(state) || !MayChange(holder))
                continue;
            // Six values for six question marks: the new state, the three parts of the key, then
            // the old state and holder.
            QVariantList params{to};
            params << Key(r) << state << holder;
            // Joined into the text because a bound value would arrive as a string and not be
            // evaluated as NOW() or NULL. It is one of two fixed words, never input.
            const QString stamp = rule.stamp ? QStringLiteral("NOW()") : QStringLiteral("NULL");
            fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET STACDE = ?, SURYDT = ") + stamp
                               + QStringLiteral(" WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ? AND STACDE = ? "
                                                "AND YIGCDE = ?"),
                           params);
            // Skipped when the update throws, so a failed row keeps its old state name.
            m->setText(r, stateName, QString::fromUtf8(rule.name));
        } catch (const std::exception &e) {
            // That row is skipped; the others are still done, and the first failure is said at the end.
            if (!failure)
                failure = QString::fromUtf8(e.what());
        }
    }
    // The normal cursor has to be back before the error dialog opens.
    QGuiApplication::restoreOverrideCursor();
    // ShowProgramError is given an exception, so the kept text is wrapped in a new one.
    if (failure)
        ShowProgramError(this, std::runtime_error(failure->toStdString()));
}

// Runs as the grid's validate handler and writes the single cell to the ticket straight away;
// there is no separate save step. It returns true only when the value is stored or when the column
// is not one it stores.
bool TfAS2002::CellEdited(int record, int c, QVariant &value)
{
    const QString name = TV->model()->column(c).name;
    const bool situation = name == QLatin1String("CHNSTA");
    // Other columns, such as the tick, are accepted without a write and live in the grid alone.
    if (!situation && name != QLatin1String("CHNDAT"))
        return true;
    if (situation && !kSituations.contains(value.toString())) {
        Say(QStringLiteral("교환상황을 정확히 입력하세요."));
        return false;
    }
    try {
        QString state, holder;
        // The holder may have changed since the list was loaded, so the right is checked on the
        // stored one. A missing ticket or a foreign holder refuses the edit without a message.
        if (!ReRead(record, &state, &holder) || !MayChange(holder))
            return false;
        QVariantList params{value.toString()};
        params << Key(record);
        // The column name is one of two fixed literals, since it cannot be bound; the typed value
        // is bound as a parameter.
        fKDM->db->Exec(QStringLiteral("UPDATE TALVR_AS_DB.AS10 SET ") + (situation ? QStringLiteral("CHNSTA") : QStringLiteral("CHNDAT"))
                           + QStringLiteral(" = ? WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?"),
                       params);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    return true;
}

void TfAS2002::DoNick1()
{
    // An empty grid ends this before a path is asked for.
    if (TV->model()->recordCount() == 0)
        return;
    const QString path = AsTicketExport::AskPath(this);
    if (path.isEmpty())
        return;
    QVariantList params;
    // Built from the search fields as they are now, not from the rows on screen. If the dates were
    // changed after the last search, the export follows the new dates.
    const QString conditions = Conditions(params);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = AsTicketExport::Write(fKDM->db, kExchangeExport, conditions, params, path);
    QGuiApplication::restoreOverrideCursor();
    // Unlike the moves, the export reports success as well as failure.
    Say(saved ? QStringLiteral("저장이 완료 되었습니다. ") : QStringLiteral("저장중 에러가 발생하였습니다. "));
}
