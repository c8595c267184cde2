/*
 * Supplies the carrier, driver, date and list parts that scan screens have in common. The driver
 * lookup starts out open to all carriers and is narrowed by NarrowDriverLookups once a carrier
 * code is there. Whether a driver belongs to a carrier is decided in DriverOfCarrier, which serves
 * both the check before an action and the reaction to an entered driver code. Database errors
 * raised by that query are caught in its two callers and shown on the form.
 */
#include "screens/scans/scanscreen.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"
#include "core/lookup/editpopup.h"
#include "core/util/colors.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/scans/scangrid.h"

#include <QApplication>
#include <QVBoxLayout>

namespace ScanScreen {

TqdCalEdit *DateEdit(QWidget *area, const char *name, const char *field)
{
    TqdCalEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.DataType = dttText;
    // Eight characters hold a date as YYYYMMDD, the form PresetSearch writes into such fields.
    a.Length = 8.0;
    a.Validate = false;
    a.ParentArea = area;
    auto *e = Named(new TqdCalEdit(area), name, QString::fromLatin1(name));
    if (!e->Init(&a))
        qApp->exit(1);
    return e;
}

TqdPopEditAttr CarrierLookup(TqdEdit *nameEdit, QWidget *area)
{
    // The bracketed names in the select are column aliases, and the GUUBUN list limits which I101
    // rows can be picked.
    return LookupAttr(
        QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
        TLookupSql(QStringLiteral("select SABUNN[코드], CMPNME[코드명] from I101 WHERE GUUBUN IN ('2', '3', '6', '7') ")),
        QStringLiteral("I101"), QStringLiteral("SABUNN"), nameEdit, area);
}

// Only T101 rows with an empty ENDDAT are offered. Without a carrier the name column is always
// aliased "코드명" and nameCaption is ignored. With one, the caption is placed into the statement, as
// an alias cannot be a parameter, while the carrier code is bound as a value; callers should
// therefore pass fixed captions only.
TLookupSql DriverLookup(const QString &carrier, const char *nameCaption)
{
    if (carrier.isEmpty())
        return TLookupSql(QStringLiteral("select BASCDE[코드], KORNME[코드명] from T101 WHERE ENDDAT = '' "));
    return TLookupSql(QStringLiteral("select BASCDE[코드], KORNME[%1] from T101 WHERE ENDDAT = '' AND DEVCDE = :DEVCDE ")
                          .arg(QString::fromUtf8(nameCaption)))
        .Bind(QStringLiteral("DEVCDE"), carrier);
}

TqdPopEditAttr DriverCodeLookup(const QString &caption, TqdEdit *nameEdit, QWidget *area)
{
    // No carrier is known yet, so the lookup starts with the drivers of all carriers.
    return LookupAttr(QStringLiteral("BAESAB"), caption, DriverLookup({}, ""), QStringLiteral("T101"),
                      QStringLiteral("BASCDE"), nameEdit, area);
}

// Has to run again whenever the carrier code changes, as the queries hold the code read here. An
// emptied carrier field widens both lookups to all drivers again. A driver code already entered is
// left as it is, and driverColumn counts from 1.
void NarrowDriverLookups(TqdPopEdit *carrier, TqdPopEdit *driver, TqdGrid *grid, int driverColumn)
{
    const QString code = carrier->text().trimmed();
    if (TqdPopEditAttr *a = driver->GetAttribute())
        a->Query = DriverLookup(code, "사원명");
    if (TqdGridColAttr *col = grid->GetColAttr(driverColumn))
        col->PopupSql = DriverLookup(code, "배송원명");
}

bool DriverOfCarrier(const QString &driver, const QString &carrier)
{
    const Net::DataSet ds = fKDM->db->Open(QStringLiteral("SELECT DEVCDE FROM T101 WHERE BASCDE = ?"), {driver});
    // A driver without a T101 row counts as having an empty carrier code, so he matches no carrier
    // that has one.
    return (ds.rowCount() ? ds.text(0, 0) : QString()) == carrier;
}

// Answers true only when both codes are filled in and belong together. The tests run from carrier
// to driver to database, so the user gets one message at a time and the query never sees an empty
// code. A failed query answers false, which keeps the caller from going on unchecked.
bool CheckCarrierDriver(TSuperForm *form, TqdPopEdit *carrier, TqdPopEdit *driver)
{
    const auto say = [form](const QString &text) {
        ShowMsgDialog(text, mtInformation, mbOK, form, form->windowTitle());
    };
    if (carrier->text().trimmed().isEmpty()) {
        say(QStringLiteral("업체코드를 입력하여 주세요"));
        carrier->setFocus();
        return false;
    }
    if (driver->text().trimmed().isEmpty()) {
        say(QStringLiteral("배송사원 코드를 입력하여 주세요"));
        driver->setFocus();
        return false;
    }
    bool ours = false;
    try {
        ours = DriverOfCarrier(driver->text().trimmed(), carrier->text().trimmed());
    } catch (const std::exception &e) {
        ShowProgramError(form, e);
        return false;
    }
    if (!ours) {
        say(QStringLiteral("해당 배송사원이 포함된 배송사가 맞지 않습니다."));
        driver->setFocus();
        return false;
    }
    return true;
}

void DriverEntered(TSuperForm *form, TqdPopEdit *carrier, TqdPopEdit *driver, TqdGrid *grid, const QString &mismatch)
{
    const QString code = driver->text().trimmed();
    // Without a driver the list has nobody to belong to, so it is emptied without a message.
    if (code.isEmpty()) {
        ScanGrid::Clear(grid);
        return;
    }
    bool ours = false;
    try {
        ours = DriverOfCarrier(code, carrier->text().trimmed());
    } catch (const std::exception &e) {
        ShowProgramError(form, e);
        return;
    }
    // On a mismatch, as on a failed query, the rows stay in the grid; only the focus goes back to
    // the driver field.
    if (!ours) {
        ShowMsgDialog(mismatch, mtInformation, mbOK, form, form->windowTitle());
        driver->setFocus();
        return;
    }
    // An accepted driver starts with an empty list, so rows gathered before do not mix with his.
    // This also happens when the same code is entered again.
    ScanGrid::Clear(grid);
}

void PresetSearch(TqdCalEdit *from, TqdCalEdit *to, TqdPopEdit *company, TqdEdit *companyName)
{
    // The date comes from the server, so a wrong clock on the workstation does not shift the
    // search range; without a connection object both dates are left empty.
    const QString today = fKDM ? fKDM->GetServerTime(QStringLiteral("YYYYMMDD")) : QString();
    from->SetText(today);
    to->SetText(today);
    // A partner user gets his own company filled in, and the disabled field keeps him from
    // choosing another.
    if (IsPartnerUser()) {
        company->setText(Session.CompanyCode);
        companyName->setText(Session.CompanyName);
        company->setEnabled(false);
    }
}

void UsageRow(const TSuperForm *form, const QString &button)
{
    // The screen is named by the session's last caption, with the window title as the fallback;
    // without a connection object nothing is logged.
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress,
                          Session.LastCaption.isEmpty() ? form->windowTitle() : Session.LastCaption, button);
}

TqdGrid *ListGrid(TqdPanel *area, const Column *columns, int count,
                  const std::function<void(TqdGridColAttr &)> &adjust)
{
    auto *layout = new QVBoxLayout(area);
    auto *grid = Named(new TqdGrid(area), "grd", {});
    layout->addWidget(grid);
    TqdGridAttr ga;
    ga.ParentArea = area;
    ga.GridType = gtBrowse;
    ga.EntryType = etInGrid;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    TqdGridColAttrs cols;
    // Column numbers count from 1 while the array counts from 0. The first entry must be the
    // running number, because ScanGrid writes row numbers into that column whatever its field is
    // called.
    for (int i = 0; i < count; ++i) {
        const Column &c = columns[i];
        TqdGridColAttr col;
        col.No = i + 1;
        col.FieldName = QString::fromLatin1(c.field);
        col.Caption = QString::fromUtf8(c.caption);
        col.Width = c.width;
        col.Visible = c.shown;
        col.ReadOnly = true;
        col.ColKind = i == 0 ? 5 : 4;
        col.SaveKind = 2;
        col.KeyKind = 4;
        col.Length = 30;
        if (i == 0) {
            col.DataType = dttNumber;
            col.Align = 1;
        }
        // Runs after all defaults are set and before the column is added, so a screen can override
        // any of them, ReadOnly and Length included.
        if (adjust)
            adjust(col);
        cols.Add(col);
    }
    if (!grid->Init(&ga, &cols))
        qApp->exit(1);
    return grid;
}

} // namespace ScanScreen
