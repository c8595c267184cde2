/*
 * Applies one chosen code to the checked and filtered rows of a host screen's grid. Register
 * drives the run: it validates the code, calls Prepare once, Apply for each row and Finish at the
 * end, and then reports to the host and closes. Derived dialogs fill in those steps and use the
 * cell, lookup and confirmation helpers here. An exception from a step up to the last Apply ends
 * the run and leaves the dialog open.
 */
#include "screens/dispatch/linebatchdialog.h"

#include "core/data/kdm.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/model.h"
#include "platform/grid/view.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/dispatch/zonemaster.h"

#include <QShowEvent>

#include <stdexcept>

namespace {

// Holds the host view's update for the length of a run, ended in every case.
class HeldUpdate {
public:
    // beginUpdate and endUpdate must stay paired. The destructor makes the second call even when
    // Apply throws, and copying is forbidden because a copy would end the update twice.
    explicit HeldUpdate(Grid::Model *model) : m_model(model) { m_model->beginUpdate(); }
    ~HeldUpdate() { m_model->endUpdate(); }
    HeldUpdate(const HeldUpdate &) = delete;
    HeldUpdate &operator=(const HeldUpdate &) = delete;

private:
    Grid::Model *m_model;
};

} // namespace

// Only the pointer codeField is kept, so the text must outlive the dialog, as a string literal
// does.
TLineBatchDialog::TLineBatchDialog(TLineBatchHost *host, QWidget *owner, const char *formName, const QString &caption,
                                   const QString &title, const char *codeField, const QString &codeCaption)
    : TBatchDialog(owner, formName, caption, title), m_host(host), m_hostWidget(owner), m_codeField(codeField),
      m_codeCaption(codeCaption)
{
}

// Lookup is pure virtual in this class, so the derived constructor has to call this. If Lookup
// throws, the edit is still added with an empty lookup, and showEvent tries again.
void TLineBatchDialog::AddLookupEdit()
{
    TLookupSql lookup;
    try {
        lookup = Lookup();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    AddCodeEdit(m_codeField, m_codeCaption, lookup);
}

void TLineBatchDialog::showEvent(QShowEvent *e)
{
    TBatchDialog::showEvent(e);
    // Spontaneous events come from the window system, for example when a minimized window is
    // restored. Skipping them keeps the lookup from being rebuilt each time.
    if (e->spontaneous() || !m_hostWidget)
        return;
    try {
        SetLookup(Lookup());
    } catch (const std::exception &ex) {
        ShowProgramError(this, ex);
    }
}

int TLineBatchDialog::Column(const char *field) const
{
    // Throws instead of returning -1, so that a wrong field name ends the run in Register's
    // handler and no cell is silently missed.
    const int c = m_host->BatchGrid()->ColIndexByName(QString::fromLatin1(field));
    if (c < 0)
        throw std::runtime_error(std::string("no column ") + field);
    return c;
}

QString TLineBatchDialog::Cell(int record, const char *field) const
{
    return m_host->BatchGrid()->model()->text(record, Column(field));
}

void TLineBatchDialog::SetCell(int record, const char *field, const QString &text)
{
    m_host->BatchGrid()->model()->setText(record, Column(field), text);
}

void TLineBatchDialog::Uncheck(int record) { m_host->BatchGrid()->model()->setBoolean(record, Column("CHKBOX"), false); }

void TLineBatchDialog::ReadParcelCarriers()
{
    Net::TRequest *db = fKDM->db;
    if (!db->Connected())
        db->Connect();
    const Net::DataSet rows = db->Open(QStringLiteral("SELECT SABUNN FROM I101 WHERE BAEGBN = '1'"));
    m_parcelCarriers.clear();
    for (int r = 0; r < rows.rowCount(); ++r)
        m_parcelCarriers << rows.text(r, 0);
}

QString TLineBatchDialog::WayOf(const QString &carrier) const
{
    // Needs ReadParcelCarriers to have run first; with an empty list every carrier comes out as
    // "설치".
    return m_parcelCarriers.contains(carrier) ? QStringLiteral("택배") : QStringLiteral("설치");
}

void TLineBatchDialog::Register()
{
    const QString code = Code();
    if (code.isEmpty() || !m_hostWidget)
        return;
    // The name is read after Code, whose CheckCode call looks it up.
    const QString name = CodeName();
    const bool confirmedView = m_host->BatchView() == 1;
    Grid::View *grid = m_host->BatchGrid();
    try {
        // Runs before the grid is held and before any row changes, so a failure here leaves the
        // rows as they were.
        Prepare(code);
        HeldUpdate held(grid->model());
        const int check = Column("CHKBOX");
        // Held as a copy, because Apply may edit and uncheck rows, and the loop must not depend on
        // a list that such changes could rebuild.
        const std::vector<int> records = grid->model()->filteredRecords();
        for (int r : records)
            if (grid->model()->boolean(r, check))
                Apply(r, code, name, confirmedView);
    } catch (const std::exception &) {
        // Rows handled before the exception keep their new cells, so the grid is repainted on this
        // path too.
        grid->update();
        SayUpdateFailed();
        return;
    }
    grid->update();
    if (!Finish(confirmedView))
        return;
    // The host hears of a database write only if the run was in the confirmed view and the dialog
    // says it writes there.
    m_host->BatchDone(confirmedView && WritesInConfirmedView());
    close();
}

TLookupSql TLineBatchDialog::CarrierLookup(bool own) const
{
    return TZoneMasterScreen::CarrierLookupSql(own, m_host->BatchCompany(),
                                               {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("7")});
}

TLookupSql TLineBatchDialog::MakerLookup(bool own) const
{
    if (!own)
        return TZoneMasterScreen::CompanyLookupSql(
            {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    return TLookupSql(QStringLiteral("select MAKCDE[코드], MAKNME[코드명] from L006 WHERE CUSCDE = :CUSCDE ORDER BY MAKNME"))
        .Bind(QStringLiteral("CUSCDE"), m_host->BatchCompany());
}

void TLineBatchDialog::ApplyMaker(int record, const QString &code, const QString &name, bool confirmedView)
{
    SetCell(record, "MAKCDE", code);
    SetCell(record, "MAKNME", name);
    Uncheck(record);
    // In the unconfirmed view the maker stays in the grid only; in the confirmed view the line is
    // written at once by its BACODE.
    if (confirmedView)
        fKDM->db->Exec(QStringLiteral("UPDATE L222 SET MAKCDE = ? WHERE BACODE = ?"), {code, Cell(record, "BACODE")});
}

bool TLineBatchDialog::ConfirmOnHost(bool confirmedView)
{
    // Outside the confirmed view there is nothing to confirm, so the run may close without a
    // message. A refusal by the host returns false, which keeps the dialog open when Finish passes
    // it on.
    if (!confirmedView)
        return true;
    if (!m_host->BatchConfirm())
        return false;
    Done();
    return true;
}
