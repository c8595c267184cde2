// The direct-delivery list: the carrier by the user's kind, the printer
// kept in the settings, the lines of the period and their print.
#include "screens/status/LR5135P.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/general.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "platform/report/dataset.h"
#include "platform/report/engine.h"
#include "platform/report/output.h"
#include "platform/report/template.h"
#include "platform/settings/store.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/searchcontrols.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

const QString kTemplate = QStringLiteral(":/status/LR5135P.json");
const QString kPrinterKey = QStringLiteral("invoice-prn");

QString Say(QWidget *owner, const QString &text)
{
    ShowMsgDialog(text, mtInformation, mbOK, owner, owner->windowTitle());
    return text;
}

} // namespace

// Builds the form in two stages: the navigator and an empty panel, then the search fields. A
// seller without a carrier leaves between the two, with the field pointers still null and m_bound
// false; showEvent and PrintList test m_bound before they touch a field.
TfLR5135P::TfLR5135P(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLR5135P"));
    setWindowTitle(QStringLiteral("직배리스트출력-[LR5135P]"));
    SetTag(1);
    setGeometry(0, 0, 800, 200);
    auto *page = new QVBoxLayout(this);
    CA = Named(new TqdNavigator(this), "CA", {});
    CA->SetDataSource(fKDM->db);
    CA->SetVisibleButtons(NickBit(PrintB) | NickBit(CloseB));
    SetNavigator(CA);
    page->addWidget(CA);
    SA = Named(new TqdPanel(this), "SA", {});
    auto *row = new QHBoxLayout(SA);
    page->addWidget(SA);
    page->addStretch();
    FRMDAT_SA = nullptr;

    // a seller prints for the carrier of his T002 row
    if (Session.UserKind == u"판매자") {
        try {
            const Net::DataSet ds = fKDM->db->Open(
                QStringLiteral("SELECT A.DEVCDE, B.DEVNME FROM T002 A JOIN T003 B ON B.DEVCDE = A.DEVCDE "
                               "WHERE A.PANCDE = ? LIMIT 1"),
                {Session.CompanyCode});
            if (ds.rowCount()) {
                m_devcde = ds.text(0, 0);
                m_devnme = ds.text(0, 1);
            }
        } catch (const std::exception &e) {
            // A failed query leaves m_devcde empty, so the form then takes the same early exit as
            // for a seller without a row.
            ShowProgramError(this, e);
        }
        if (m_devcde.isEmpty()) {
            Say(this, QStringLiteral(" 등록되지 않은 사번입니다 관리자에게 문의해 주세요. "));
            // nothing may run on an unbound carrier field
            CA->SetEnableSet(NickBit(CloseB));
            return;
        }
    }
    SetAreaAttr(m_saAttr, amSA, 1, CA, QStringLiteral("L003"));
    bool ok = SA->Init(&m_saAttr);
    FRMDAT_SA = StatusBoard::SearchDateEdit(SA, "FRMDAT_SA", "FRMDAT", QStringLiteral("시작일자"));
    TOODAT_SA = StatusBoard::SearchDateEdit(SA, "TOODAT_SA", "TOODAT", QStringLiteral("종료일자"));
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", QStringLiteral("배송사코드"));
    DEVNME_SA = StatusBoard::SearchTextEdit(SA, "DEVNME_SA", "DEVNME", QStringLiteral("배송사명"));
    TqdPopEditAttr carrier = LookupAttr(QStringLiteral("DEVCDE"), QStringLiteral("배송사코드"),
                                        TLookupSql(QStringLiteral("Select DEVCDE[코드], DEVNME[코드명] from T003 ")),
                                        QStringLiteral("T003"), QStringLiteral("DEVCDE"), DEVNME_SA, SA);
    // Init stands to the left of && so that the carrier field is set up even when the panel's Init
    // has failed.
    ok = DEVCDE_SA->Init(&carrier) && ok;
    cxComboBox1 = Named(new QComboBox(SA), "cxComboBox1", QStringLiteral("프린터"));
    row->addWidget(NamedLabel(SA, "PeriodLB", QStringLiteral("등록일자")));
    row->addWidget(FRMDAT_SA);
    row->addWidget(NamedLabel(SA, "TildeLB", QStringLiteral("~")));
    row->addWidget(TOODAT_SA);
    row->addWidget(NamedLabel(SA, "CarrierLB", QStringLiteral("배송사코드")));
    row->addWidget(DEVCDE_SA);
    row->addWidget(DEVNME_SA);
    row->addWidget(NamedLabel(SA, "PrinterLB", QStringLiteral("프린터")));
    row->addWidget(cxComboBox1, 1);
    // exit only asks the running event loop to end and then returns, so the constructor still
    // finishes.
    if (!ok)
        qApp->exit(1);
    // Set last, once every field that showEvent and PrintList use exists.
    m_bound = true;
}

// Fills the fields at the first showing only. Later show events return early, so the dates and the
// printer the user has chosen stay as they are.
void TfLR5135P::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown || !m_bound)
        return;
    m_shown = true;
    // Read before the combo box is filled and connected, so it is still the printer stored by an
    // earlier choice.
    const QString kept = Settings::Store(Settings::Key::TalvorinInfo).text(kPrinterKey);
    cxComboBox1->addItems(Report::installedPrinters());
    if (!kept.isEmpty() && cxComboBox1->findText(kept) < 0)
        cxComboBox1->addItem(kept);   // a printer kept from another set-up stays the choice
    // With nothing stored findText gives -1, which max turns into 0, the first installed printer.
    cxComboBox1->setCurrentIndex(std::max(0, cxComboBox1->findText(kept)));
    // Connected only after the list is filled and the choice restored; otherwise filling the box
    // would itself write the first printer into the settings.
    connect(cxComboBox1, &QComboBox::currentTextChanged, this, &TfLR5135P::cxComboBox1PropertiesChange);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    FRMDAT_SA->SetText(today);
    TOODAT_SA->SetText(today);
    // Sellers and carriers are tied to one carrier: the code is filled in and its field locked.
    // Other kinds of user start with an empty code and have to enter one before PrintList goes on.
    if (Session.UserKind == u"판매자" || Session.UserKind == u"배송사") {
        const bool seller = Session.UserKind == u"판매자";
        DEVCDE_SA->setText(seller ? m_devcde : Session.CompanyCode);
        DEVNME_SA->setText(seller ? m_devnme : Session.CompanyName);
        DEVCDE_SA->setEnabled(false);
    }
}

void TfLR5135P::cxComboBox1PropertiesChange()
{
    Settings::Store(Settings::Key::TalvorinInfo).setValue(kPrinterKey, cxComboBox1->currentText());
}

// Maps a variable name of the report template to the text printed for one record. The names must
// match those in the template; an unknown one prints as empty.
QString TfLR5135P::Variable(const TDirectListRec &rec, QStringView name)
{
    // Only 착불 is printed; other charge types leave the cell blank.
    if (name == u"wipgbndsc_1") return rec.wipgbndsc == u"착불" ? rec.wipgbndsc : QString();
    // 20240105 becomes 01/05; a value that is not eight characters long is printed unchanged.
    if (name == u"adddat_1") return rec.adddat.size() == 8 ? rec.adddat.mid(4, 2) + u'/' + rec.adddat.mid(6, 2) : rec.adddat;
    if (name == u"shpnme_1") return rec.shpnme;
    if (name == u"admemo_1") return rec.admemo;
    if (name == u"itmlst_1") return rec.itmlst;
    if (name == u"itmopt_1") return rec.itmopt;
    if (name == u"memnme_1") return rec.memnme;
    if (name == u"ownadd_1") return rec.ownadd;
    // The page title: 20240105 gives "2024-01-05 직배리스트". With no dispatch day the title text alone
    // remains.
    if (name == u"dchdat_1")
        return (rec.dchdat.size() == 8 ? rec.dchdat.left(4) + u'-' + rec.dchdat.mid(4, 2) + u'-' + rec.dchdat.mid(6, 2)
                                       : rec.dchdat)
               + QStringLiteral(" 직배리스트");
    if (name == u"owntel_1") return rec.tel;
    if (name == u"modtel_1") return rec.modtel;
    // The English locale groups thousands with commas whatever the system is set to: 1234 prints
    // as 1,234.
    if (name == u"ordqty_1") return QLocale(QLocale::English).toString(rec.ordqty);
    return {};
}

// Lays the records out on the template without touching the form, hence static. A template that
// does not load gives an empty document.
Report::Document TfLR5135P::Prepare(const std::vector<TDirectListRec> &records)
{
    auto tpl = Report::loadTemplate(kTemplate);
    if (!tpl)
        return {};
    // the page header's title is the dispatch day of the list's first line
    if (tpl->pageHeader && !records.empty())
        for (Report::Object &o : tpl->pageHeader->objects)
            if (o.field == u"dchdat_1") {
                // The field binding is dropped and the finished text put in its place, so the
                // header no longer depends on a data row. With no records the object keeps its
                // binding.
                o.field.clear();
                o.text = Variable(records.front(), u"dchdat_1");
            }
    // The report counts rows from 1 and the vector from 0, so row 1 reads records[0]. The lambda
    // holds records by reference, which is enough because prepare runs before this function
    // returns.
    Report::CallbackDataSet ds1(int(records.size()), [&records](int row, QStringView name) {
        return Variable(records[size_t(row - 1)], name);
    });
    return Report::prepare(*tpl, ds1);
}

// Runs the whole job from the navigator's print button: checks the carrier, reads the lines of the
// period, lays them out and sends them to the chosen printer. Each early return tells the user
// why, except the one for a form without fields.
void TfLR5135P::PrintList()
{
    if (!m_bound)
        return;
    const QString carrier = DEVCDE_SA->text().trimmed();
    if (carrier.isEmpty()) {
        Say(this, QStringLiteral(" 배송사 코드는 필수 입력 입니다. "));
        return;
    }
    // Emptied before the query, so a run that fails or finds nothing does not keep the lines of
    // the previous list.
    m_records.clear();
    Net::DataSet rows;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The outer joins keep a line whose shop or charge code has no match. The selected columns
        // are read by position below, so their order must stay in step with the indexes 0 to 11.
        rows = fKDM->db->Open(
            QStringLiteral("SELECT C.CDENME AS WIPGBNDSC, A.ADDDAT, B.SHPNME, A.ADMEMO, A.ITMLST, A.ITMOPT, A.MEMNME, "
                           "A.OWNADD, A.OWNTEL, A.MODTEL, A.DCHDAT, A.ORDQTY FROM L222 A "
                           "LEFT OUTER JOIN T001 B ON B.SHPCDE = A.SHPCDE "
                           "LEFT OUTER JOIN J104 C ON C.JOBCDE = 'C-010' AND C.CDEKEY = A.WIPGBN "
                           "WHERE A.ADDDAT BETWEEN ? AND ? AND A.PIKCHK = '1' AND A.DEVCDE = ? ORDER BY A.OWNADD"),
            {FRMDAT_SA->Text(), TOODAT_SA->Text(), carrier});
    } catch (const std::exception &e) {
        // The wait cursor is taken off before the message opens, here and on the other ways out.
        QApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    if (rows.rowCount() == 0) {
        QApplication::restoreOverrideCursor();
        Say(this, QStringLiteral(" 조회된 결과가 없습니다."));
        return;
    }
    for (int r = 0; r < rows.rowCount(); ++r) {
        TDirectListRec rec;
        rec.wipgbndsc = rows.text(r, 0);
        rec.adddat = rows.text(r, 1);
        rec.shpnme = rows.text(r, 2);
        rec.admemo = rows.text(r, 3);
        rec.itmlst = rows.text(r, 4);
        rec.itmopt = rows.text(r, 5);
        rec.memnme = rows.text(r, 6);
        rec.ownadd = rows.text(r, 7);
        // Both phone numbers share one cell, OWNTEL above MODTEL; the second also goes into modtel
        // for its own variable.
        rec.tel = rows.text(r, 8) + QLatin1Char('\n') + rows.text(r, 9);
        rec.modtel = rows.text(r, 9);
        rec.dchdat = rows.text(r, 10);
        // A quantity that is not a whole number in text form becomes 0.
        rec.ordqty = rows.text(r, 11).toInt();
        m_records.push_back(rec);
    }
    const Report::Document doc = Prepare(m_records);
    const bool printed = Report::print(doc, cxComboBox1->currentText());
    QApplication::restoreOverrideCursor();
    if (!printed)
        ShowMsgDialog(QStringLiteral("출력하지 못했습니다."), mtError, mbOK, this, windowTitle());
}

TALVORIN_REGISTER_SCREEN(TfLR5135P);
