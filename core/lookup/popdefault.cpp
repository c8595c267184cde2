#include "core/lookup/popdefault.h"

#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/qdpanel.h"
#include "core/lookup/editpopup.h"
#include "core/framework/qdpopedit.h"
#include "platform/text/codepage.h"
#include "core/util/colors.h"
#include "platform/text/numberformat.h"
#include "platform/fonts/fonts.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr int kRowHeight = 18;
constexpr int kHeadingHeight = 19;
// The current row: white text on this colour (red 135, green 166, blue 231).
constexpr TColor kCurrentRowColour = 15181447;
constexpr TColor kTitleGradient = 16361790;
const QString kCurrencyFormat = QStringLiteral("##0.######");

QFont pixelFont(QStringView family, int pixels)
{
    QFont f(Fonts::family(family));
    f.setPixelSize(pixels);
    return f;
}

} // namespace

// The loaded result as the list shows it: every field a column in field
// order, decimal (currency) fields in "##0.######", the current row coloured.
class TfPopDefaultModel : public QAbstractTableModel {
public:
    explicit TfPopDefaultModel(Net::TQueryMan *query, QObject *parent) : QAbstractTableModel(parent), m_query(query) {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_query->Active() ? 0 : m_query->RecordCount();
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_query->Active() ? 0 : m_query->FieldCount();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
            return {};
        if (role == Qt::DisplayRole)
            return Text(index.row(), index.column());
        if (role == Qt::BackgroundRole && index.row() == m_current)
            return BgrToColor(kCurrentRowColour);
        if (role == Qt::ForegroundRole && index.row() == m_current)
            return QColor(Qt::white);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount())
            return {};
        if (section < m_headings.size() && !m_headings[section].isNull())
            return m_headings[section];
        return m_query->Data().columns()[section].name;
    }

    QString Text(int row, int col) const
    {
        const Net::DataSet &data = m_query->Data();
        if (data.columns()[col].kind == Net::Wire::Kind::Decimal && !data.isNull(row, col))
            return FormatFloat(kCurrencyFormat, data.text(row, col).toDouble());
        return data.text(row, col);
    }
    void SetHeadings(const QStringList &headings)
    {
        m_headings = headings;
        if (columnCount() > 0)
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    int CurrentRow() const { return m_current; }
    void SetCurrentRow(int row)
    {
        if (row == m_current)
            return;
        const int old = m_current;
        m_current = row;
        for (int r : {old, row})
            if (r >= 0 && r < rowCount())
                emit dataChanged(index(r, 0), index(r, columnCount() - 1));
    }
    void BeginLoad()
    {
        beginResetModel();
        m_current = -1;
        m_headings.clear();
    }
    void EndLoad() { endResetModel(); }

private:
    Net::TQueryMan *m_query;
    QStringList m_headings;
    int m_current = -1;
};

TfPopDefault::TfPopDefault(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_owner(owner),
      m_query(std::make_unique<Net::TQueryMan>())
{
    setObjectName(QStringLiteral("fPopDefault"));
    setAccessibleName(QStringLiteral("코드조회"));
    setFixedSize(439, 305);
    setFont(pixelFont(u"MS Sans Serif", 11));

    m_title = new TqdPanel(this);
    m_title->setObjectName(QStringLiteral("Title_CB"));
    m_title->setGeometry(0, 0, 439, 22);
    m_title->setAutoFillBackground(true);
    QPalette navy = m_title->palette();
    navy.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    navy.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(navy);
    m_title->setFont(pixelFont(u"굴림체", 13));
    m_title->SetAlignment(Qt::AlignLeft);
    m_title->SetTabFillGradient(true);
    m_title->SetCurGradientStyle(gsVertical);
    m_title->SetGradientMicColor(kTitleGradient);
    m_title->SetCaption(QStringLiteral(" ▣ 코드조회"));
    m_title->setAccessibleName(m_title->Caption().trimmed());
    m_title->installEventFilter(this);

    auto *body = new QFrame(this);
    body->setObjectName(QStringLiteral("Panel1"));
    body->setAccessibleName(QStringLiteral("Panel1"));
    body->setGeometry(0, 22, 439, 283);
    body->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    body->setLineWidth(2);

    auto *area = new QWidget(body);
    area->setObjectName(QStringLiteral("SA"));
    area->setAccessibleName(QStringLiteral("SA"));
    area->setGeometry(2, 2, 435, 54);
    area->setFont(pixelFont(u"굴림체", 12));

    m_option = new QGroupBox(QStringLiteral("검색옵션"), area);
    m_option->setObjectName(QStringLiteral("opt_Select"));
    m_option->setAccessibleName(QStringLiteral("검색옵션"));
    m_option->setGeometry(5, 4, 148, 45);
    auto *options = new QHBoxLayout(m_option);
    options->setContentsMargins(6, 2, 2, 2);
    m_byCode = new QRadioButton(QStringLiteral("코드로"), m_option);
    m_byCode->setObjectName(QStringLiteral("opt_Select_0"));
    m_byCode->setAccessibleName(QStringLiteral("코드로"));
    m_byName = new QRadioButton(QStringLiteral("이름으로 "), m_option);
    m_byName->setObjectName(QStringLiteral("opt_Select_1"));
    m_byName->setAccessibleName(QStringLiteral("이름으로"));
    options->addWidget(m_byCode);
    options->addWidget(m_byName);
    m_byName->setChecked(true);

    auto *label = new QLabel(QStringLiteral("코드/코드명"), area);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAccessibleName(label->text());
    label->move(158, 11);

    m_search = new QLineEdit(area);
    m_search->setObjectName(QStringLiteral("CDENME_SA"));
    m_search->setAccessibleName(QStringLiteral("코드/코드명"));
    m_search->setGeometry(158, 27, 111, 21);
    m_search->setFont(pixelFont(u"굴림체", 13));
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int at = m_search->cursorPosition();
            m_search->setText(upper);
            m_search->setCursorPosition(at);
        }
    });

    auto makeButton = [area](const char *name, const QString &caption, QStyle::StandardPixmap glyph, int left) {
        auto *b = new QToolButton(area);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(caption);
        b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
        b->setIcon(b->style()->standardIcon(glyph));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setGeometry(left, 5, 52, 45);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_choose = makeButton("search_AB", QStringLiteral("선택(&S)"), QStyle::SP_DialogApplyButton, 326);
    m_exit = makeButton("edt_Exit", QStringLiteral("취소(&X)"), QStyle::SP_DialogCancelButton, 378);
    connect(m_choose, &QToolButton::clicked, this, &TfPopDefault::Choose);
    connect(m_exit, &QToolButton::clicked, this, [this] { done(mrCancel); });

    m_list = new QTableView(body);
    m_list->setObjectName(QStringLiteral("popList"));
    m_list->setAccessibleName(QStringLiteral("popList"));
    m_list->setGeometry(4, 56, 431, 186 + 37);
    m_model = new TfPopDefaultModel(m_query.get(), this);
    m_list->setModel(m_model);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->horizontalHeader()->setFixedHeight(kHeadingHeight);
    m_list->horizontalHeader()->setSectionsMovable(false);
    m_list->horizontalHeader()->setHighlightSections(false);
    m_list->setSortingEnabled(false);
    m_list->setWordWrap(false);
    QPalette rows = m_list->palette();
    rows.setColor(QPalette::Highlight, BgrToColor(kCurrentRowColour));
    rows.setColor(QPalette::HighlightedText, Qt::white);
    m_list->setPalette(rows);
    m_list->installEventFilter(this);
    connect(m_list, &QTableView::doubleClicked, this, &TfPopDefault::Choose);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // popListRowChanged: the dataset follows the list.
                const int row = current.isValid() ? current.row() : -1;
                if (row >= 0)
                    m_query->setRecNo(row);
                m_model->SetCurrentRow(row);
            });

    // The list comes first in the tab order, so it has the focus at the start.
    setTabOrder(m_list, m_search);
    m_list->setFocus();

    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (m_shown && isVisible())
            QTimer::singleShot(0, this, &TfPopDefault::activeWindowChanged);
    });
}

TfPopDefault::~TfPopDefault() = default;

void TfPopDefault::SetSearchText(const QString &text) { m_search->setText(text); }

QString TfPopDefault::SearchText() const { return m_search->text(); }

void TfPopDefault::SetConnection(Net::TRequest *connection)
{
    m_connection = connection;
    m_query->setConnection(connection);
}

bool TfPopDefault::SearchByCode() const { return m_byCode->isChecked(); }

void TfPopDefault::SetSearchByCode(bool byCode) { (byCode ? m_byCode : m_byName)->setChecked(true); }

int TfPopDefault::CurrentRow() const { return m_query->Active() && !m_query->IsEmpty() ? m_query->RecNo() : -1; }

void TfPopDefault::SetCurrentRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    m_list->setCurrentIndex(m_model->index(row, 0));
    m_list->selectRow(row);
    m_query->setRecNo(row);
    m_model->SetCurrentRow(row);
}

bool TfPopDefault::IsEmpty() const { return !m_query->Active() || m_query->IsEmpty(); }

QString TfPopDefault::CurrentCode() const
{
    return IsEmpty() || m_query->FieldCount() < 1 ? QString() : m_query->Fields(0).AsString();
}

QString TfPopDefault::CurrentName() const
{
    return IsEmpty() || m_query->FieldCount() < 2 ? QString() : m_query->Fields(1).AsString();
}

void TfPopDefault::load(const TLookupSql &sql)
{
    if (m_connection && !m_connection->Connected())
        m_connection->Connect();
    m_model->BeginLoad();
    try {
        Lookup::Apply(*m_query, sql);
        m_query->Open();
    } catch (...) {
        m_model->EndLoad();
        throw;
    }
    m_model->EndLoad();
}

void TfPopDefault::OpenQuery(const TLookupSql &sql)
{
    m_base = Lookup::OpenStatement(sql, &m_captions);
    load(m_base);
    try {
        setupColumns();
        locateSearchText();
    } catch (const std::out_of_range &e) {
        showLoadError(e);
    } catch (const std::runtime_error &e) {
        if (dynamic_cast<const Net::NetError *>(&e))
            throw;
        showLoadError(e);
    }
}

void TfPopDefault::showLoadError(const std::exception &e) { ShowMessage(QString::fromUtf8(e.what())); }

void TfPopDefault::Search()
{
    const TLookupSql sql = Lookup::SearchStatement(m_base, m_codeField, m_nameField, SearchByCode(), m_search->text());
    load(sql);
    setupColumns();
    SetCurrentRow(0);
}

void TfPopDefault::setupColumns()
{
    const int fields = m_model->columnCount();
    if (fields == 0)
        return;
    const int rowBar = m_list->verticalHeader()->isVisible() ? m_list->verticalHeader()->width() : 0;
    const int listWidth = m_list->width();
    QStringList headings;
    m_list->setColumnWidth(0, 90);
    if (fields < 3) {
        m_list->setColumnWidth(0, 100);
        if (fields > 1)
            m_list->setColumnWidth(1, listWidth - rowBar - 100 - 21);
    } else {
        m_list->setColumnWidth(1, listWidth - rowBar - 90 - 91);
        m_list->setColumnWidth(2, 70);
    }
    for (int i = 0; i < fields; ++i)
        headings << QString();
    if (fields >= 3)
        headings[2] = QStringLiteral("확정");
    for (int i = 0; i < m_captions.size() && i < fields; ++i)
        headings[i] = m_captions[i];
    m_model->SetHeadings(headings);
    const auto &columns = m_query->Data().columns();
    m_codeField = columns[0].name;
    m_nameField = fields > 1 ? columns[1].name : QString();
}

void TfPopDefault::locateSearchText()
{
    const int rows = m_model->rowCount();
    if (rows == 0 || m_model->columnCount() < 2)
        return;
    const QString wanted = m_search->text();
    const Net::DataSet &data = m_query->Data();
    for (int r = 0; r < rows; ++r) {
        if (data.text(r, 1) == wanted) {
            SetCurrentRow(r);
            return;
        }
    }
    // The first name not less than the text, byte by byte in the legacy code
    // page; past the end the last row stays current.
    const QByteArray key = CodePage::toLegacy(wanted);
    int r = 0;
    while (r < rows - 1 && CodePage::toLegacy(data.text(r, 1)) < key)
        ++r;
    SetCurrentRow(r);
}

void TfPopDefault::Choose()
{
    if (!IsEmpty())
        if (auto *edit = qobject_cast<TqdPopEdit *>(m_owner.data()))
            edit->SetTextAsUser(CurrentCode());
    done(mrOk);
}

int TfPopDefault::ShowModal()
{
    const int result = exec();
    return result == mrOk ? mrOk : mrCancel;
}

QString TfPopDefault::TitleCaption() const { return m_title->Caption(); }

void TfPopDefault::showEvent(QShowEvent *event)
{
    // FormShow: placement, connection, title.
    place();
    if (m_connection && !m_connection->Connected()) {
        try {
            m_connection->Connect();
        } catch (const std::exception &e) {
            showLoadError(e);
        }
    }
    if (TableCode().startsWith(QLatin1String("J104")))
        m_title->SetCaption(QStringLiteral(" ◈ 관리코드조회 [") + TableCode().mid(5, 5) + QLatin1Char(']'));
    m_title->setAccessibleName(m_title->Caption().trimmed());
    QDialog::showEvent(event);
    m_shown = true;
    m_list->setFocus();
}

void TfPopDefault::place()
{
    QWidget *owner = m_owner.data();
    if (!owner)
        return;
    if (auto *view = qobject_cast<QAbstractItemView *>(owner)) {
        QRect cell = view->visualRect(view->currentIndex());
        if (!cell.isValid())
            cell = QRect(0, 0, 0, kRowHeight);
        keepOnScreen(view->viewport()->mapToGlobal(cell.bottomLeft() + QPoint(0, 1)));
        return;
    }
    keepOnScreen(owner->mapToGlobal(QPoint(0, 0)) + QPoint(-2, owner->height() - 2));
}

void TfPopDefault::keepOnScreen(QPoint topLeft)
{
    QScreen *screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        if (topLeft.x() + width() > area.right() + 1)
            topLeft.setX(area.right() + 1 - width());
        if (topLeft.y() + height() > area.bottom() + 1)
            topLeft.setY(area.bottom() + 1 - height());
    }
    move(topLeft);
}

void TfPopDefault::activeWindowChanged()
{
    // FormDeactivate: another window of the program became the active one.
    // Windows owned by the popup (its own message boxes) leave it open, and
    // so does a switch to another program.
    if (!isVisible())
        return;
    QWidget *active = QApplication::activeWindow();
    if (!active || active == this)
        return;
    for (QWidget *w = active; w; w = w->parentWidget())
        if (w == this)
            return;
    done(mrCancel);
}

bool TfPopDefault::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate && m_shown && isVisible())
        QTimer::singleShot(0, this, &TfPopDefault::activeWindowChanged);
    return QDialog::event(event);
}

bool TfPopDefault::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_list && listKey(key))
            return true;
        if (watched == m_search && searchKey(key))
            return true;
    } else if (watched == m_search && event->type() == QEvent::FocusIn) {
        // CDENME_SAEnter: Hangul for names, Latin letters for codes.
        m_search->setInputMethodHints(SearchByCode() ? Qt::ImhPreferLatin | Qt::ImhPreferUppercase : Qt::ImhNone);
    } else if (watched == m_title) {
        // The title bar acts as the window's caption.
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                m_grab = mouse->globalPosition().toPoint() - pos();
        } else if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->buttons() & Qt::LeftButton)
                move(mouse->globalPosition().toPoint() - m_grab);
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TfPopDefault::listKey(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Choose();
        return true;
    case Qt::Key_Escape:
        m_search->setFocus();
        return true;
    default:
        return false;
    }
}

bool TfPopDefault::searchKey(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        try {
            Search();
        } catch (const std::exception &ex) {
            // The program's error box, owned by the popup, which stays open.
            ShowProgramError(this, ex);
        }
        m_list->setFocus();
        return true;
    case Qt::Key_Escape:
        done(mrCancel);
        return true;
    default:
        return false;
    }
}
