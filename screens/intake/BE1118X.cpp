/*
 * Takes a layout name and a mall, adds the layout to the company given at construction, and keeps
 * its number and name for the caller. The first show fills the mall list; the button then checks
 * both inputs, looks up the mall's code and the template, and passes them to Layouts::AddLayout.
 * The dialog is accepted only once that call has returned, so the kept number and name count only
 * after an accepted result.
 */
#include "screens/intake/BE1118X.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/lookup/editpopup.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/intake/layoutstore.h"
#include "screens/masters/mastersupport.h"
#include "screens/masters/popupgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kUserDefined = QStringLiteral("사용자정의");
}

TfBE1118X::TfBE1118X(QWidget *host, const QString &company) : QDialog(host), m_company(company)
{
    setObjectName(QStringLiteral("fBE1118X"));
    setWindowTitle(QStringLiteral("레이아타입등록"));
    setModal(true);
    auto *grid = new QGridLayout(this);
    grid->addWidget(NamedLabel(this, "laynme_LB", QStringLiteral("레이아웃명")), 0, 0);
    laynme_SA = NamedLineEdit(this, "laynme_SA", QStringLiteral("레이아웃명"));
    laynme_SA->setMaxLength(100);
    grid->addWidget(laynme_SA, 0, 1);
    grid->addWidget(NamedLabel(this, "cxcombo_LB", QStringLiteral("쇼핑몰명")), 1, 0);
    cxcombo = Named(new QComboBox(this), "cxcombo", QStringLiteral("쇼핑몰명"));
    grid->addWidget(cxcombo, 1, 1);
    auto_match = NamedCheckBox(this, "auto_match", QStringLiteral("자동매칭"));
    grid->addWidget(auto_match, 2, 0);
    Button1 = NamedButton(this, "Button1", QStringLiteral("등록"));
    grid->addWidget(Button1, 2, 1, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &TfBE1118X::Button1Click);
}

void TfBE1118X::PlaceAt(const QPoint &screenPos)
{
    // The size must be settled first, because keeping the dialog inside the screen depends on it.
    adjustSize();
    PlacePopup(this, screenPos);
}

void TfBE1118X::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded)
        LoadMalls();
    laynme_SA->setFocus();
}

void TfBE1118X::LoadMalls()
{
    // Set before the query, so a failed read is not repeated on the next show; the list then
    // offers only the user-defined entry.
    m_loaded = true;
    cxcombo->clear();
    try {
        const Net::DataSet malls =
            fKDM->db->Open(QStringLiteral("SELECT CDENME FROM J104 WHERE JOBCDE = 'B-002' ORDER BY CDENME"));
        for (int r = 0; r < malls.rowCount(); ++r)
            cxcombo->addItem(malls.text(r, 0));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    cxcombo->addItem(kUserDefined);
    // Nothing is preselected, so the index check in Button1Click makes the user pick a mall.
    cxcombo->setCurrentIndex(-1);
}

void TfBE1118X::Inform(const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfBE1118X::Button1Click()
{
    const QString name = laynme_SA->text().trimmed();
    if (name.isEmpty()) {
        Inform(QStringLiteral("레이아웃을 등록해 주세요."));
        return;
    }
    const QString mall = cxcombo->currentText();
    if (cxcombo->currentIndex() < 0 || mall.isEmpty()) {
        Inform(QStringLiteral("쇼핑몰을 등록해 주세요."));
        return;
    }
    Net::TRequest *db = fKDM->db;
    try {
        QString mallCode;
        // The user-defined entry has no row in J104 and keeps an empty code. For a name held by
        // several rows, the lowest CDEKEY wins: of '003' and '007', '003' is taken.
        if (mall != kUserDefined) {
            const Net::DataSet code = db->Open(
                QStringLiteral("SELECT CDEKEY FROM J104 WHERE JOBCDE = 'B-002' AND CDENME = ? ORDER BY CDEKEY"), {mall});
            if (code.rowCount())
                mallCode = code.text(0, 0);
        }
        const Layouts::Template tpl = Layouts::ReadTemplate(db);
        // The template is handed over only when the box is ticked and the chosen mall is the
        // template's own; otherwise AddLayout gets a null pointer.
        const bool copy = auto_match->isChecked() && tpl.hasMall() && mall == tpl.mallName;
        m_number = Layouts::AddLayout(db, m_company, name, mallCode, copy ? &tpl : nullptr);
        m_name = name;
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    accept();
}
