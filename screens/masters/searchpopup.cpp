/*
 * Lays out a search popup from a Design record and runs its search. Enter in the edit or the find
 * button leads to DoFind, which asks BeforeSearch, binds the text to Statement() and opens the
 * grid. Choosing a row ends the form with mrOk and leaves qry on that row for the opener; Esc and
 * close end it with mrCancel.
 */
#include "screens/masters/searchpopup.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdlabel.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "platform/net/queryman.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/popupgrid.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr TEnableSet kBeforeSearch = NickBit(FindB) | NickBit(CloseB) | NickBit(HelpB);
// Select becomes available only after a search has found rows.
constexpr TEnableSet kAfterSearch = kBeforeSearch | NickBit(Nick1B);
} // namespace

TfSearchPopup::TfSearchPopup(QWidget *owner, const Design &design)
    : TSuperForm(owner), qry(std::make_unique<Net::TQueryMan>(fKDM->db))
{
    setWindowFlags(Qt::Tool);
    setObjectName(QString::fromLatin1(design.formName));
    setWindowTitle(design.caption);
    setAccessibleName(design.caption);
    SetTag(1);
    resize(560, 420);

    auto *page = new QVBoxLayout(this);
    CA = new TqdNavigator(this);
    CA->setObjectName(QStringLiteral("CA"));
    CA->SetVisibleButtons(NickBit(FindB) | NickBit(Nick1B) | NickBit(CloseB));
    CA->SetButtonCaption(Nick1B, QStringLiteral("선택(F6)"));
    CA->SetDataSource(fKDM->db);
    page->addWidget(CA);
    connect(CA, &TqdNavigator::OnClick, this, &TSuperForm::CAClick);

    SA = new TqdPanel(this);
    SA->setObjectName(QStringLiteral("SA"));
    auto *grid = new QGridLayout(SA);
    auto *label = new TqdLabel(SA);
    label->setObjectName(QString::fromLatin1(design.editName) + QStringLiteral("_LB"));
    label->setText(design.editLabel);
    label->setAccessibleName(design.editLabel);
    SearchEdit = new TqdEdit(SA);
    SearchEdit->setObjectName(QString::fromLatin1(design.editName));
    SearchEdit->setAccessibleName(design.editLabel);
    SearchEdit->setMaxLength(14);
    SearchEdit->setText(design.editLabel);   // the designed text, emptied below
    m_saAttr.AreaMode = amSA;
    m_saAttr.AreaKind = 1;
    m_saAttr.Navigator = CA;
    // The area record is a member, so the pointer handed over here stays valid as long as the
    // form.
    SA->Init(&m_saAttr);
    TqdEditAttr ea;
    // The column name is the part of the edit's name before the first underscore: "ABCDEF_1" gives
    // "ABCDEF", and a name without an underscore is taken whole.
    ea.FieldName = QString::fromLatin1(design.editName).section(QLatin1Char('_'), 0, 0);
    ea.KeyKind = 4;
    SearchEdit->Init(&ea);
    grid->addWidget(label, 0, 0);
    grid->addWidget(SearchEdit, 0, 1);
    // Row 0 holds the label and the edit; hints follow from row 1, so the first is named Hint1.
    int row = 1;
    for (const QString &hint : design.hints) {
        auto *h = NamedLabel(SA, "", hint);
        h->setObjectName(QStringLiteral("Hint%1").arg(row));
        grid->addWidget(h, row++, 0, 1, 3);
    }
    page->addWidget(SA);

    tsGrid1 = new TPopupGrid(this, qry.get());
    for (const auto &[field, heading, width] : design.columns)
        tsGrid1->AddColumn(field, heading, width);
    page->addWidget(tsGrid1, 1);
    connect(tsGrid1, &TPopupGrid::Chosen, this, &TfSearchPopup::SelectClick);
    connect(tsGrid1, &TPopupGrid::Cancelled, this, [this] { SetModalResult(mrCancel); });
    SearchEdit->installEventFilter(this);
    setTabOrder(SearchEdit, tsGrid1);

    CA->SetEnableSet(kBeforeSearch);
    SA->ClearValues();
    // Focus given to the form goes on to the edit, so the user can type at once.
    setFocusProxy(SearchEdit);
}

// TQueryMan is complete only in this file, which the unique_ptr needs for its deletion.
TfSearchPopup::~TfSearchPopup() = default;

void TfSearchPopup::DoFind()
{
    if (!BeforeSearch())
        return;
    qry->Close();
    qry->setSQL(Statement());
    // Set after the SQL, since the parameter belongs to the new statement. "abc" is bound as
    // "%abc%" and matches anywhere in the text; an empty edit gives "%%", which matches any value
    // that is not NULL.
    qry->setParam(QStringLiteral("SEARCH"), QStringLiteral("%") + SearchEdit->text() + QStringLiteral("%"));
    // OpenDataSet has already shown the error, so there is nothing more to report here.
    if (!tsGrid1->OpenDataSet(this))
        return;
    if (qry->RecordCount() == 0) {
        // With nothing found the cursor goes back to the edit for another try.
        SearchEdit->setFocus();
        return;
    }
    CA->SetEnableSet(kAfterSearch);
    tsGrid1->setFocus();
}

void TfSearchPopup::DoNick1() { SelectClick(); }

void TfSearchPopup::DoClose() { SetModalResult(mrCancel); }

void TfSearchPopup::SelectClick()
{
    // Enter in the grid gets here even when the list is empty or was never opened, so the rows are
    // checked here and not left to the button state.
    if (qry->Active() && qry->RecordCount() > 0)
        SetModalResult(mrOk);
}

bool TfSearchPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SearchEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DoFind();
            SetSkipKeyMove(true);
            // The key is consumed, so neither the edit nor the base form's filter sees this Enter.
            return true;
        }
        if (key == Qt::Key_Escape) {
            SetModalResult(mrCancel);
            return true;
        }
    }
    return TSuperForm::eventFilter(watched, event);
}
