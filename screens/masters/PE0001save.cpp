// The writes of the client settings: the register and delete pairs of the
// carriers, makers and sellers, and the save of the active tab.
#include "screens/masters/PE0001.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/dialogs/plainbox.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "core/lookup/editpopup.h"
#include "screens/masters/radiogroup.h"

#include <QApplication>
#include <QCheckBox>
#include <QMap>
#include <QPushButton>
#include <QTabWidget>

namespace {
const QString kNotSaved = QStringLiteral("데이타가 저장이 안되었습니다");
}

// One register/delete pair: the grid of all companies, the grid of the
// registered ones and the settings table between them.
struct TfPE0001::Pair {
    Grid::View *TfPE0001::*source;
    Grid::View *TfPE0001::*registered;
    const char *table, *codeColumn, *nameColumn;
    const char *sourceCode, *sourceName, *registeredCode, *registeredName;
    const char *duplicate;
};

const TfPE0001::Pair &TfPE0001::PairAt(int index)
{
    static const Pair pairs[] = {
        {&TfPE0001::DevGrid, &TfPE0001::TarDevGrid, "L005", "DEVCDE", "DEVNME", "DEVCDE", "DEVNME", "TARDEV", "TARNME",
         " 이미등록된 배송사 입니다."},
        {&TfPE0001::MakGrid, &TfPE0001::TarMakGrid, "L006", "MAKCDE", "MAKNME", "MAKCDE", "MAKNME", "TARMAK", "TARMNE",
         " 이미등록된 제조사 입니다."},
        {&TfPE0001::PanGrid, &TfPE0001::TarPanGrid, "L007", "PANCDE", "PANNME", "PANCDE", "PANNME", "TARPAN", "TARPNE",
         " 이미등록된  판매처 입니다."},
    };
    return pairs[index];
}

void TfPE0001::RegisterClick(int index)
{
    const Pair &p = PairAt(index);
    if (!RequireCustomer())
        return;
    Grid::View *source = this->*p.source;
    Grid::View *registered = this->*p.registered;
    const int record = source->focusedRecord();
    if (record < 0)
        return;
    const QString code = CellText(source, record, QString::fromLatin1(p.sourceCode));
    const QString name = CellText(source, record, QString::fromLatin1(p.sourceName));
    const QString kind = CellText(source, record, QStringLiteral("BAEGBN"));
    for (int r = 0; r < registered->model()->recordCount(); ++r)
        if (CellText(registered, r, QString::fromLatin1(p.registeredCode)) == code) {
            ShowMessage(QString::fromUtf8(p.duplicate));
            QApplication::beep();
            return;
        }
    const QString customer = Customer();
    try {
        if (index == 0)
            fKDM->db->Exec(QStringLiteral("INSERT INTO L005 (CUSCDE, DEVCDE, DEVNME, BAEGBN) VALUES (?, ?, ?, ?)"),
                           {customer, code, name, kind == QStringLiteral("택배") ? QStringLiteral("1") : QString()});
        else
            fKDM->db->Exec(QStringLiteral("INSERT INTO %1 (CUSCDE, %2, %3) VALUES (?, ?, ?)")
                               .arg(QLatin1String(p.table), QLatin1String(p.codeColumn), QLatin1String(p.nameColumn)),
                           {customer, code, name});
        Grid::Model *m = registered->model();
        const int added = m->appendRecord();
        m->setText(added, registered->ColIndexByName(QString::fromLatin1(p.registeredCode)), code);
        m->setText(added, registered->ColIndexByName(QString::fromLatin1(p.registeredName)), name);
        if (index == 0) {
            m->setText(added, registered->ColIndexByName(u"BAEGB2"), kind);
            if (m->recordCount() == 1)
                fKDM->db->Exec(QStringLiteral("UPDATE I101 SET WITGBN = '1' WHERE SABUNN = ?"), {customer});
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfPE0001::DeleteClick(int index)
{
    if (!RequireCustomer())
        return;
    const Pair &p = PairAt(index);
    Grid::View *registered = this->*p.registered;
    const int record = registered->focusedRecord();
    if (record < 0)
        return;
    const QString code = CellText(registered, record, QString::fromLatin1(p.registeredCode));
    try {
        fKDM->db->Exec(QStringLiteral("DELETE FROM %1 WHERE CUSCDE = ? AND %2 = ?")
                           .arg(QLatin1String(p.table), QLatin1String(p.codeColumn)),
                       {Customer(), code});
        registered->model()->removeRecord(record);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfPE0001::cxButton10Click()
{
    UsageRow(cxButton10->text());
    if (!RequireCustomer())
        return;
    const QString customer = Customer();
    bool saved = true;
    switch (PageControl1->currentIndex()) {
    case tabCarriers:
        saved = SaveCarriersTab(customer);
        if (saved)
            Load();
        break;
    case tabPrint:
        saved = SavePrintTab(customer);
        break;
    case tabOptions:
        saved = SaveOptionsTab(customer);
        break;
    default:
        break;   // makers and sellers are written by their register and delete buttons
    }
    Inform(saved ? QStringLiteral("등록되었습니다. ") : kNotSaved);
}

bool TfPE0001::SaveCarriersTab(const QString &customer)
{
    // Asked before anything is written, so no transaction waits on the user.
    const bool selfOnly =
        GubunRG->ItemIndex() == 0
        && ShowMsgDialog(QStringLiteral(" 외주로 할당된 배송사를 모두 삭제하고 자체배송사로 지정하시겠습니까  ..?"),
                         mtConfirmation, mbYes | mbNo, window(), QStringLiteral("변경"))
               == mrYes;
    Net::TRequest *db = fKDM->db;
    try {
        // Statements only: after a conflict with another writer it runs again.
        return TServerTransaction::Run(db, [&] {
            db->Exec(QStringLiteral("REPLACE INTO C006 (CUSCDE, BGNORD) VALUES (?, ?)"),
                     {customer, QString::number(BgnordRG->ItemIndex() == 1 ? 1 : 0)});
            db->Exec(QStringLiteral("UPDATE I101 SET PYOGUM = ? WHERE SABUNN = ?"),
                     {PyogumCB->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"), customer});
            if (GubunRG->ItemIndex() == 1) {
                db->Exec(QStringLiteral("UPDATE I101 SET WITGBN = '1' WHERE SABUNN = ?"), {customer});
            } else if (selfOnly) {
                db->Exec(QStringLiteral("DELETE FROM L005 WHERE CUSCDE = ?"), {customer});
                db->Exec(QStringLiteral("INSERT INTO L005 (CUSCDE, DEVCDE, DEVNME) VALUES (?, ?, ?)"),
                         {customer, customer, DEVNME_SA->text()});
                db->Exec(QStringLiteral("UPDATE I101 SET WITGBN = '0' WHERE SABUNN = ?"), {customer});
            }
            return true;
        });
    } catch (const std::exception &) {
        return false;
    }
}

bool TfPE0001::SavePrintTab(const QString &customer)
{
    auto use = [](const TRadioGroup *rg) { return rg->ItemIndex() == 0 ? QStringLiteral("Y") : QStringLiteral("N"); };
    QMap<QString, QString> invoice;   // by P-001 key; a form not listed stays empty
    for (QCheckBox *item : InvoiceItems)
        invoice[item->property("code").toString()] =
            InvoiceRG->ItemIndex() == 1 || !item->isChecked() ? QStringLiteral("N") : QStringLiteral("Y");
    if (InvoiceRG->ItemIndex() == 1)
        for (const QString &code : InvoiceCodes())
            invoice[code] = QStringLiteral("N");
    QVariantList values{customer, use(Prn01RG), use(Prn02RG), invoice.value(QStringLiteral("03")),
                        invoice.value(QStringLiteral("04")), invoice.value(QStringLiteral("05")),
                        invoice.value(QStringLiteral("06")), use(Prn07RG), use(Prn08RG),
                        invoice.value(QStringLiteral("09")), invoice.value(QStringLiteral("10")),
                        invoice.value(QStringLiteral("11")), invoice.value(QStringLiteral("12"))};
    try {
        fKDM->db->Exec(QStringLiteral("REPLACE INTO L008 (CUSCDE, PRNC01, PRNC02, PRNC03, PRNC04, PRNC05, PRNC06, "
                                      "PRNC07, PRNC08, PRNC09, PRNC10, PRNC11, PRNC12) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       values);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TfPE0001::SaveOptionsTab(const QString &customer)
{
    OptGrid->post();
    Net::TRequest *db = fKDM->db;
    try {
        return TServerTransaction::Run(db, [&] {
            db->Exec(QStringLiteral("DELETE FROM B005 WHERE CUSCDE = ?"), {customer});
            for (int r = 0; r < OptGrid->model()->recordCount(); ++r) {
                const QString code = CellText(OptGrid, r, QStringLiteral("OPTCDE")).trimmed();
                const QString name = CellText(OptGrid, r, QStringLiteral("OPTNME")).trimmed();
                if (!name.isEmpty())
                    db->Exec(QStringLiteral("INSERT INTO B005 (CUSCDE, OPTCDE, OPTNME) VALUES (?, ?, ?)"),
                             {customer, code, name});
            }
            return true;
        });
    } catch (const std::exception &) {
        return false;
    }
}
