/*
 * Shows a modal list of codes and names, lets the user search it and hands the chosen record back
 * through qry. The opener sets SqlText before calling OpenList or Search; both build a full
 * statement from it and run it through OpenStatement, which refills the grid from qry. Choosing a
 * record ends the dialog with mrOk, and leaving it ends with mrCancel. Subclasses can replace
 * OpenList and Search and keep the rest.
 */
#include "screens/masters/LI9701.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/shell/screenregistry.h"
#include "platform/net/queryman.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/popupgrid.h"
#include "screens/masters/radiogroup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

// qry is created in the initialiser list because Grid1 receives its raw pointer in the body; the
// dialog keeps the ownership.
TfLI9701::TfLI9701(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), qry(std::make_unique<Net::TQueryMan>(fKDM->db)),
      m_owner(owner)
{
    setObjectName(QStringLiteral("fLI9701"));
    setWindowTitle(QStringLiteral("코드조회"));
    setAccessibleName(windowTitle());
    resize(460, 420);

    auto *page = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral(" ▣ 코드조회"), this);
    title->setObjectName(QStringLiteral("Panel1"));
    title->setAccessibleName(title->text());
    title->installEventFilter(this);
    Panel1 = title;
    page->addWidget(title);

    auto *sa = new QWidget(this);
    sa->setObjectName(QStringLiteral("SA"));
    auto *grid = new QGridLayout(sa);
    auto *label = new QLabel(QStringLiteral("코드/코드명"), sa);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAccessibleName(label->text());
    SearchOption = new TRadioGroup(QStringLiteral("SearchOption"), QStringLiteral("검색옵션"),
                                   {QStringLiteral("코드로"), QStringLiteral("이름으로 ")}, sa);
    // Item 1 searches by name and is the default; item 0 searches by code. Search tests these
    // indexes, so the order of the captions matters.
    SearchOption->SetItemIndex(1);
    CDENME_SA = NamedLineEdit(sa, "CDENME_SA", QStringLiteral("코드/코드명"));
    // setText moves the cursor to the end, so its position is saved and restored; otherwise typing
    // in the middle of a word would jump. textEdited is not emitted by setText, so the handler
    // does not call itself.
    connect(CDENME_SA, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int at = CDENME_SA->cursorPosition();
        CDENME_SA->setText(text.toUpper());
        CDENME_SA->setCursorPosition(at);
    });
    CDENME_SA->installEventFilter(this);
    SelectB = NamedButton(sa, "SelectB", QStringLiteral("선택(&S)"));
    CancelB = NamedButton(sa, "CancelB", QStringLiteral("취소(&X)"));
    grid->addWidget(SearchOption, 0, 0, 1, 3);
    grid->addWidget(label, 1, 0);
    grid->addWidget(CDENME_SA, 1, 1);
    grid->addWidget(SelectB, 1, 2);
    grid->addWidget(CancelB, 1, 3);
    page->addWidget(sa);

    Grid1 = new TPopupGrid(this, qry.get());
    Grid1->AddColumn(QStringLiteral("CDEKEY"), QStringLiteral("코드키"), 91);
    Grid1->AddColumn(QStringLiteral("CDENME"), QStringLiteral("코드명"), 333);
    page->addWidget(Grid1, 1);

    connect(Grid1, &TPopupGrid::Chosen, this, &TfLI9701::SelectCurrent);
    connect(Grid1, &TPopupGrid::Cancelled, this, [this] { done(mrCancel); });
    connect(SelectB, &QPushButton::clicked, this, &TfLI9701::SelectClick);
    connect(CancelB, &QPushButton::clicked, this, [this] { done(mrCancel); });
    setTabOrder(CDENME_SA, Grid1);
}

// Defaulted here rather than in the header, where TQueryMan is only declared: unique_ptr needs the
// complete type to delete it.
TfLI9701::~TfLI9701() = default;

void TfLI9701::reject() { done(mrCancel); }

// An invalid QVariant means the statement has no :SEARCH. An empty string is still a valid one and
// gets bound, which the search of TfLI9700 relies on for an empty text.
void TfLI9701::OpenStatement(const QString &sql, const QVariant &search)
{
    qry->Close();
    qry->setSQL(sql);
    if (search.isValid())
        qry->setParam(QStringLiteral("SEARCH"), search);
    Grid1->OpenDataSet(this);
}

// The order is appended as text, so SqlText must not carry an ORDER BY of its own.
void TfLI9701::OpenList() { OpenStatement(SqlText + QStringLiteral(" ORDER BY CDENME "), {}); }

void TfLI9701::Search()
{
    QString sql = SqlText.trimmed();
    // The real column names are picked out by word position, since a WHERE clause cannot use the
    // aliases. "select CODE AS CDEKEY, NAME AS CDENME from ..." splits into select, CODE, AS,
    // CDEKEY, NAME, so word 1 is the code and word 4 the name. This needs plain one-word columns
    // with AS written out. Blanks are collapsed because the replaced comma leaves two in a row,
    // and the empty word between them would shift the positions.
    const QStringList words =
        SplitWords(CollapseBlanks(QString(SqlText).replace(QLatin1Char(','), QLatin1Char(' ')).trimmed()),
                   QStringLiteral(" "));
    const QString codeColumn = words.value(1);
    const QString nameColumn = words.value(4);
    const QString typed = CDENME_SA->text();
    QVariant search;
    // With no text the statement runs without a further condition and lists everything. Otherwise
    // AND is appended, so SqlText must already contain a WHERE.
    if (!typed.isEmpty()) {
        if (SearchOption->ItemIndex() == 0) {
            sql += QStringLiteral(" AND ") + codeColumn + QStringLiteral(" = :SEARCH");
            search = typed;
        } else {
            sql += QStringLiteral(" AND ") + nameColumn + QStringLiteral(" LIKE :SEARCH");
            search = QStringLiteral("%") + typed + QStringLiteral("%");
        }
    }
    OpenStatement(sql + QStringLiteral(" ORDER BY CDENME "), search);
    if (Grid1->RowCount() == 0)
        CDENME_SA->setFocus();
    else
        Grid1->setFocus();
}

// Answers a choice made in the grid; with no record the dialog stays open. Unlike SelectClick it
// writes nothing into the owner.
void TfLI9701::SelectCurrent()
{
    if (qry->RecordCount() > 0)
        done(mrOk);
}

void TfLI9701::SelectClick()
{
    if (Grid1->RowCount() == 0 || qry->RecordCount() == 0)
        return;
    // The code is written back only when the owner is itself a line edit; for another owner, or
    // none, the cast gives null and the opener reads qry.
    if (auto *edit = qobject_cast<QLineEdit *>(m_owner))
        edit->setText(qry->FieldByName(QStringLiteral("CDEKEY")).AsString());
    done(mrOk);
}

QStringList TfLI9701::SplitWords(const QString &text, const QString &separator)
{
    return text.split(separator);
}

QString TfLI9701::CollapseBlanks(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    return QString(text).replace(blanks, QStringLiteral(" "));
}

// Serves two widgets: Enter and Esc in the search text, and dragging by the title, as the
// frameless window has no title bar to move it by. Returning true consumes the event, so Enter
// does not go on to QDialog, where it could click a default button.
bool TfLI9701::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CDENME_SA && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Search();
            Grid1->setFocus();
            return true;
        }
        if (key == Qt::Key_Escape) {
            done(mrCancel);
            return true;
        }
    }
    if (watched == Panel1) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Keeps the distance from the window's corner to the pointer. Pressed at (510, 320)
            // with the window at (500, 300) it is (10, 20); moving the pointer to (610, 350) then
            // puts the window at (600, 330).
            m_dragOffset = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - pos();
            return true;
        }
        if (event->type() == QEvent::MouseMove && (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)) {
            move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_dragOffset);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

TALVORIN_REGISTER_SCREEN(TfLI9701);
