// The load of the client settings: the customer's lists, flags and print forms.
#include "screens/masters/PE0001.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "core/lookup/editpopup.h"
#include "screens/masters/radiogroup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>

namespace {

QString First(const Net::DataSet &rows, const char *column)
{
    const int c = rows.columnIndex(QString::fromLatin1(column));
    return rows.rowCount() > 0 && c >= 0 ? rows.text(0, c) : QString();
}

QString Markers(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

} // namespace

const QStringList &TfPE0001::InvoiceCodes()
{
    static const QStringList codes = {QStringLiteral("03"), QStringLiteral("04"), QStringLiteral("05"),
                                      QStringLiteral("06"), QStringLiteral("09"), QStringLiteral("10"),
                                      QStringLiteral("11"), QStringLiteral("12")};
    return codes;
}

void TfPE0001::Load()
{
    ClearInvoiceForms();
    if (!RequireCustomer())
        return;
    const QString customer = Customer();
    Net::TRequest *db = fKDM->db;
    try {
        const QString bgnord = First(db->Open(QStringLiteral("SELECT BGNORD FROM C006 WHERE CUSCDE = ?"), {customer}),
                                     "BGNORD");
        if (!bgnord.isEmpty())
            BgnordRG->SetItemIndex(bgnord == QLatin1String("1") ? 1 : 0);
        PyogumCB->setChecked(
            First(db->Open(QStringLiteral("SELECT PYOGUM FROM I101 WHERE SABUNN = ?"), {customer}), "PYOGUM")
            == QLatin1String("Y"));

        const QString carrierKinds = m_travel ? QStringLiteral("GUUBUN = 'B'")
                                              : QStringLiteral("GUUBUN IN ('2', '3', '6', '7')");
        FillGrid(DevGrid, db->Open(QStringLiteral("SELECT SABUNN AS DEVCDE, CASE WHEN BAEGBN = '1' THEN '택배' "
                                                  "ELSE '설치배송' END AS BAEGBN, CMPNME AS DEVNME FROM I101 "
                                                  "WHERE SABUNN <> '' AND ")
                                   + carrierKinds + QStringLiteral(" ORDER BY CMPNME")));
        FillGrid(TarDevGrid, db->Open(QStringLiteral("SELECT DEVCDE AS TARDEV, CASE WHEN BAEGBN = '1' THEN '택배' "
                                                     "ELSE '설치배송' END AS BAEGB2, DEVNME AS TARNME FROM L005 "
                                                     "WHERE CUSCDE = ? ORDER BY DEVNME"),
                                      {customer}));
        FillGrid(MakGrid, db->Open(QStringLiteral("SELECT SABUNN AS MAKCDE, CMPNME AS MAKNME FROM I101 "
                                                  "WHERE GUUBUN IN ('5', '6', '7', '8') ORDER BY CMPNME")));
        FillGrid(TarMakGrid, db->Open(QStringLiteral("SELECT MAKCDE AS TARMAK, MAKNME AS TARMNE FROM L006 "
                                                     "WHERE CUSCDE = ? ORDER BY MAKNME"),
                                      {customer}));
        FillGrid(PanGrid, db->Open(QStringLiteral("SELECT SABUNN AS PANCDE, CMPNME AS PANNME FROM I101 "
                                                  "WHERE GUUBUN IN ('1', '3', '7', '8') ORDER BY CMPNME")));
        FillGrid(TarPanGrid, db->Open(QStringLiteral("SELECT PANCDE AS TARPAN, PANNME AS TARPNE FROM L007 "
                                                     "WHERE CUSCDE = ? ORDER BY PANNME"),
                                      {customer}));
        FillGrid(OptGrid, db->Open(QStringLiteral("SELECT J.CDEKEY AS OPTCDE, J.CDENME AS OPTTLT, J.REMAR2 AS WRITES, "
                                                  "IFNULL(B.OPTNME, '') AS OPTNME FROM J104 J LEFT OUTER JOIN B005 B "
                                                  "ON B.CUSCDE = ? AND B.OPTCDE = J.CDEKEY "
                                                  "WHERE J.JOBCDE = 'B-005' ORDER BY J.SUNSER"),
                                   {customer}));
        FillInvoiceForms();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    LoadPrintFlags(customer);
}

void TfPE0001::LoadPrintFlags(const QString &customer)
{
    Net::DataSet flags;
    try {
        flags = fKDM->db->Open(QStringLiteral("SELECT * FROM L008 WHERE CUSCDE = ?"), {customer});
    } catch (const std::exception &) {
        ShowMsgDialog(QStringLiteral("출력설정을 읽지 못했습니다."), mtError, mbOK, this, windowTitle());
        return;
    }
    auto flag = [&flags](const QString &code) { return First(flags, ("PRNC" + code.toLatin1()).constData()); };
    auto use = [&flag](const char *code) { return flag(QString::fromLatin1(code)) == QLatin1String("Y") ? 0 : 1; };
    Prn01RG->SetItemIndex(use("01"));
    Prn02RG->SetItemIndex(use("02"));
    Prn08RG->SetItemIndex(use("08"));
    bool anyInvoice = false;
    for (const QString &code : InvoiceCodes())
        anyInvoice = anyInvoice || flag(code) == QLatin1String("Y");
    if (!anyInvoice) {
        InvoiceRG->SetItemIndexQuietly(1);
        ClearInvoiceForms();
        InvoiceForms->setEnabled(false);
    } else {
        for (QCheckBox *item : InvoiceItems)
            item->setChecked(flag(item->property("code").toString()) == QLatin1String("Y"));
        InvoiceRG->SetItemIndexQuietly(0);
        InvoiceForms->setEnabled(true);
    }
    Prn07RG->SetItemIndex(use("07"));
}

void TfPE0001::ClearInvoiceForms()
{
    qDeleteAll(InvoiceItems);
    InvoiceItems.clear();
    InvoiceForms->setFixedHeight(25);
}

void TfPE0001::FillInvoiceForms()
{
    ClearInvoiceForms();
    QVariantList codes;
    for (const QString &code : InvoiceCodes())
        codes << code;
    const Net::DataSet forms = fKDM->db->Open(QStringLiteral("SELECT CDEKEY, CDENME FROM J104 WHERE JOBCDE = 'P-001' "
                                                             "AND CDEKEY IN (")
                                                  + Markers(int(codes.size())) + QStringLiteral(") ORDER BY CDENME"),
                                              codes);
    for (int r = 0; r < forms.rowCount(); ++r) {
        auto *item = NamedCheckBox(InvoiceForms, "", forms.text(r, 1));
        item->setObjectName(QStringLiteral("InvoiceForm") + forms.text(r, 0));
        item->setProperty("code", forms.text(r, 0));
        InvoiceForms->layout()->addWidget(item);
        InvoiceItems << item;
    }
    InvoiceForms->setFixedHeight(25 * int(InvoiceItems.size()) + 25);
}

void TfPE0001::InvoiceChanged(int index)
{
    ClearInvoiceForms();
    if (index == 1) {
        InvoiceForms->setEnabled(false);
        return;
    }
    InvoiceForms->setEnabled(true);
    try {
        FillInvoiceForms();
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}
