// The automatic zone classification of the zone allocation screen: drivers
// from the company's stores, or drivers and other carriers from the zone of
// each installation line's address (or the carrier code of its item name).
// Only grid cells change; nothing is written before the confirmation.
#include "screens/dispatch/LB5143.h"
#include "screens/dispatch/linegrid.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/masters/radiogroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Grid repainting held and the progress panel shown for the run.
using TRunPanel = LineGrid::RunPanel;

// What a zone or a carrier code proposes for a row: code goes into BAESAB or TARDEV, name into the
// name cell beside it and rate into JNGRAT. In item mode the rate stays 0 and is not written to
// the grid.
struct Proposal {
    QString code, name;
    double rate = 0;
};

} // namespace

// Passes the guards, then picks one way to classify for the whole run: by store when the company
// has J713 rows, else by item name when BGNORD is "1", else by address zone. With J713 rows
// present, a line whose store has no entry does not fall back to its zone. An exception ends in
// ShowProgramError, and cells filled before it keep their new values.
void TfLB5143::cxButton2Click()
{
    WriteUsage(cxButton2->text());
    const QString company = Company();
    Net::TRequest *db = fKDM->db;
    try {
        // Read ahead of the guards, so m_bgnord is refreshed even by a run that is then refused.
        // Without a C006 row it is empty, which means address zones if the run gets that far and
        // finds no stores.
        const Net::DataSet c006 = db->Open(QStringLiteral("SELECT BGNORD FROM C006 WHERE CUSCDE = ?"), {company});
        m_bgnord = c006.rowCount() ? c006.text(0, 0) : QString();
        if (company.isEmpty()) {
            Say(QStringLiteral(" 업체코드는 등록되 있어야 합니다. "));
            return;
        }
        if (CheckedRecords().isEmpty()) {
            Say(QStringLiteral(" 항목을 선택하지 않았습니다. "));
            return;
        }
        const Net::DataSet kind = db->Open(QStringLiteral("SELECT GUUBUN FROM I101 WHERE SABUNN = ? LIMIT 1"), {company});
        m_companyKind = kind.rowCount() ? kind.text(0, 0) : QString();
        if (cxRadio->ItemIndex() == 1) {
            Say(QStringLiteral(" 완료된  데이터는 재지정 할 수 없습니다. "));
            return;
        }
        if (m_companyKind == QLatin1String("1")) {
            Say(QStringLiteral("벤더사는 사용불가합니다."));
            return;
        }
        // The left joins keep a store in the result even when its driver has no T101 row, so the
        // driver code is still proposed.
        const Net::DataSet stores = db->Open(
            QStringLiteral("SELECT A.JUMCDE, A.BAESAB, T.KORNME AS BAENME FROM J713 A "
                           "LEFT OUTER JOIN I101 C ON C.SABUNN = A.CUSCDE "
                           "LEFT OUTER JOIN T101 T ON T.DEVCDE = A.CUSCDE AND T.BASCDE = A.BAESAB WHERE A.CUSCDE = ?"),
            {company});
        if (stores.rowCount() > 0) {
            // The first row returned for a store wins: with S1/D1 followed by S1/D2 the table
            // keeps D1, where a bare insert() would end with D2.
            QHash<QString, QPair<QString, QString>> byStore;
            for (int r = 0; r < stores.rowCount(); ++r)
                if (!byStore.contains(stores.text(r, 0)))
                    byStore.insert(stores.text(r, 0), {stores.text(r, 1), stores.text(r, 2)});
            ClassifyByStores(byStore);
        } else {
            ClassifyByZones(*db, company, m_bgnord == QLatin1String("1"));
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

// Looks up the GUNYOK of each visited row that is checked and belongs to the company itself.
// Checked rows with another DEVCDE keep their cells and their check mark.
void TfLB5143::ClassifyByStores(const QHash<QString, QPair<QString, QString>> &stores)
{
    const QString company = Company();
    const bool uncheck = chk_bunruudel->isChecked();
    const int check = cxGrid2->ColIndexByName(u"CHKBOX");
    // A copy of the record list, so writing cells or clearing marks cannot change the sequence
    // under the loop. Rows outside the grid's filter are not visited, even when checked.
    const std::vector<int> rows = cxGrid2->model()->filteredRecords();
    TRunPanel panel(Panel1, Gauge1, cxGrid2);
    for (int i = 0; i < int(rows.size()); ++i) {
        const int r = rows[size_t(i)];
        if (Checked(r) && CellText(r, "DEVCDE") == company) {
            const auto store = stores.constFind(CellText(r, "GUNYOK"));
            // A blank GUNYOK, an unknown store or a store without a driver leaves the row's
            // present assignment alone.
            if (!CellText(r, "GUNYOK").isEmpty() && store != stores.constEnd() && !store->first.isEmpty()) {
                // The store's driver replaces one that is already there. The other carrier is
                // emptied with it, because ConfirmZones refuses a row that has both a driver and a
                // hand-over.
                SetCellText(r, "BAESAB", store->first);
                SetCellText(r, "BAENME", store->second);
                SetCellText(r, "TARDEV", {});
                SetCellText(r, "TARNME", {});
            }
            // This also clears the mark of a row for which no store matched, so a cleared mark
            // does not prove that a driver was set.
            if (uncheck)
                cxGrid2->model()->setBoolean(r, check, false);
        }
        panel.Step(i, int(rows.size()));
    }
}

// Loads the lookup tables once, then fills each checked row from them. The two modes differ in the
// key of carriers: a zone from the address, or with itemMode the carrier code found in the item
// name.
void TfLB5143::ClassifyByZones(Net::TRequest &db, const QString &company, bool itemMode)
{
    m_zones.Load(db);
    QHash<QString, Proposal> drivers, carriers;
    const Net::DataSet j712 = db.Open(QStringLiteral("SELECT A.ZIPCDE, A.BAESAB, T.KORNME, A.JNGRAT FROM J712 A "
                                                     "LEFT OUTER JOIN T101 T ON T.BASCDE = A.BAESAB WHERE A.DEVCDE = ?"),
                                      {company});
    for (int r = 0; r < j712.rowCount(); ++r)
        if (!drivers.contains(j712.text(r, 0)))
            drivers.insert(j712.text(r, 0), {j712.text(r, 1), j712.text(r, 2), j712.text(r, 3).toDouble()});
    if (!itemMode) {
        // company is bound twice: once to select its own zone list by PANCDE, once to keep the
        // company from being proposed as its own other carrier.
        const Net::DataSet j711 = db.Open(QStringLiteral("SELECT A.ZIPCDE, A.DEVCDE, C.CMPNME, A.JNGRAT FROM J711 A "
                                                         "LEFT OUTER JOIN I101 C ON C.SABUNN = A.DEVCDE "
                                                         "WHERE A.PANCDE = ? AND A.DEVCDE <> ?"),
                                          {company, company});
        for (int r = 0; r < j711.rowCount(); ++r)
            if (!carriers.contains(j711.text(r, 0)))
                carriers.insert(j711.text(r, 0), {j711.text(r, 1), j711.text(r, 2), j711.text(r, 3).toDouble()});
    } else {
        // Here the key is the carrier's SABUNN itself, to be matched with the result of
        // ItemCarrierCode.
        const Net::DataSet i101 =
            db.Open(QStringLiteral("SELECT SABUNN, CMPNME FROM I101 WHERE SABUNN <> ?"), {company});
        for (int r = 0; r < i101.rowCount(); ++r)
            if (!carriers.contains(i101.text(r, 0)))
                carriers.insert(i101.text(r, 0), {i101.text(r, 0), i101.text(r, 1), 0});
    }

    const bool uncheck = chk_bunruudel->isChecked();
    const int check = cxGrid2->ColIndexByName(u"CHKBOX"), rate = cxGrid2->ColIndexByName(u"JNGRAT");
    const std::vector<int> rows = cxGrid2->model()->filteredRecords();
    TRunPanel panel(Panel1, Gauge1, cxGrid2);
    for (int i = 0; i < int(rows.size()); ++i) {
        const int r = rows[size_t(i)];
        // Parcel lines are never classified by zone.
        if (CellText(r, "BAEGBN") != QStringLiteral("택배") && Checked(r)) {
            // A row that names another carrier already gets no proposal, yet its mark is still
            // cleared below if the box is ticked.
            if (CellText(r, "TARDEV").isEmpty()) {
                const QString own = CellText(r, "DEVCDE");
                if (!itemMode) {
                    const QString zone = ZoneKey::ZoneKeyOfAddress(db, m_zones, CellText(r, "OWNADD"));
                    const auto carrier = carriers.constFind(zone);
                    // A carrier equal to the row's own DEVCDE is passed over, since IsTransfer
                    // would not count it as a hand-over.
                    if (!zone.isEmpty() && carrier != carriers.constEnd() && !carrier->code.isEmpty() && carrier->code != own) {
                        SetCellText(r, "TARDEV", carrier->code);
                        SetCellText(r, "TARNME", carrier->name);
                        cxGrid2->model()->setNumber(r, rate, carrier->rate);
                    }
                    const auto driver = drivers.constFind(zone);
                    // A driver already in the row is kept here, whereas ClassifyByStores
                    // overwrites it.
                    if (!zone.isEmpty() && CellText(r, "BAESAB").isEmpty() && driver != drivers.constEnd()) {
                        SetCellText(r, "BAESAB", driver->code);
                        SetCellText(r, "BAENME", driver->name);
                        cxGrid2->model()->setNumber(r, rate, driver->rate);
                    }
                } else {
                    // Item mode proposes a carrier only: BAESAB and JNGRAT keep what they held.
                    const QString code = ZoneKey::ItemCarrierCode(CellText(r, "ITMLST"));
                    const auto carrier = carriers.constFind(code);
                    if (!code.isEmpty() && carrier != carriers.constEnd() && code != own) {
                        SetCellText(r, "TARDEV", code);
                        SetCellText(r, "TARNME", carrier->name);
                    }
                }
            }
            if (uncheck)
                cxGrid2->model()->setBoolean(r, check, false);
        }
        panel.Step(i, int(rows.size()));
    }
}
