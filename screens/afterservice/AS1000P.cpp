/*
 * Prints the receipt of one after-service ticket: the ticket, its code names and its repair lines
 * are read from the database, turned into a flat table of texts, laid on a report template and
 * handed to a viewer. SetKey has to name the ticket first. The buttons, DoNick1 and DoPrint then
 * lead through PrintFromForm to PrintToViewer, which runs Values, Prepare and HandToViewer in turn
 * and shows a message when one of them throws. An empty table from Values means that no ticket has
 * the key. The AsReceipt helpers shape brand, dates, phone number and ticket number without
 * touching the database.
 */
#include "screens/afterservice/AS1000P.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/shell/screenregistry.h"
#include "core/util/viewerhandoff.h"
#include "platform/net/request.h"
#include "platform/report/dataset.h"
#include "platform/report/engine.h"
#include "platform/report/template.h"
#include "platform/text/numberformat.h"
#include "screens/masters/mastersupport.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfAS1000P);

namespace AsReceipt {

namespace {

using E = Settings::Entry<QString>;
// All brand entries below live under this one settings key and differ only in their names.
constexpr auto kInfo = Settings::Key::TalvorinInfo;

// Neutral placeholder brands; the installation names its own in the settings.
const Brand kBrands[] = {
    {E{kInfo, "AsReceiptBrand01Name", QStringLiteral("브랜드A")},
     E{kInfo, "AsReceiptBrand01FullName", QStringLiteral("브랜드A 전자")},
     E{kInfo, "AsReceiptBrand01Tel", QStringLiteral("1588-0001")},
     E{kInfo, "AsReceiptBrand01Url", QStringLiteral("www.example.com")}, E{kInfo, "AsReceiptBrand01Logo", QString()}},
    {E{kInfo, "AsReceiptBrand04Name", QStringLiteral("브랜드B")},
     E{kInfo, "AsReceiptBrand04FullName", QStringLiteral("브랜드B 조명")},
     E{kInfo, "AsReceiptBrand04Tel", QStringLiteral("1588-0004")},
     E{kInfo, "AsReceiptBrand04Url", QStringLiteral("www.example.net")}, E{kInfo, "AsReceiptBrand04Logo", QString()}},
    {E{kInfo, "AsReceiptBrand05Name", QStringLiteral("브랜드C")},
     E{kInfo, "AsReceiptBrand05FullName", QStringLiteral("브랜드C 가전")},
     E{kInfo, "AsReceiptBrand05Tel", QStringLiteral("1588-0005")},
     E{kInfo, "AsReceiptBrand05Url", QStringLiteral("www.example.org")}, E{kInfo, "AsReceiptBrand05Logo", QString()}},
    {E{kInfo, "AsReceiptBrandOtherName", QStringLiteral("서비스")},
     E{kInfo, "AsReceiptBrandOtherFullName", QStringLiteral("고객 서비스")},
     E{kInfo, "AsReceiptBrandOtherTel", QStringLiteral("1588-0000")},
     E{kInfo, "AsReceiptBrandOtherUrl", QStringLiteral("www.example.com/service")},
     E{kInfo, "AsReceiptBrandOtherLogo", QString()}},
};

} // namespace

// The amounts printed with "#,##0" and the repair-line slots (two groups of three).
const char *const kAmounts[] = {"GIMAMT", "OUTAMT", "PRTAMT", "CHNAMT", "ETCAMT", "EXRAMT", "DSCAMT",
                                "GONAMT", "VATAMT", "TOTAMT", "SUBAMT", "CHKAMT", "HWNBUL"};
// Both loops over the slots in Values, the clearing and the filling, are bounded by this count,
// which gives the fields PARTNM1 to PARTNM6 and likewise for PARTQY and GNRAMT.
constexpr int kSlots = 6;

// The index into kBrands is fixed per code, so the order of that table must not change on its own.
// An unknown or missing code gets the last entry, so there is always a brand to print. The
// reference points into a static table and stays valid.
const Brand &BrandOf(const QString &brandCode)
{
    if (brandCode == QLatin1String("01"))
        return kBrands[0];
    if (brandCode == QLatin1String("04"))
        return kBrands[1];
    if (brandCode == QLatin1String("05"))
        return kBrands[2];
    return kBrands[3];
}

QString DotDate(const QString &date)
{
    // "20240315" becomes "2024.03.15". The length is the only test, so a text of another length,
    // such as an empty date, comes back as it is.
    return date.size() == 8 ? date.left(4) + QLatin1Char('.') + date.mid(4, 2) + QLatin1Char('.') + date.mid(6, 2)
                            : date;
}

QString MaskedPhone(const QString &phone)
{
    // Only the digits between the first two hyphens are starred: "010-1234-5678" has them at 3 and
    // 8 and becomes "010-****-5678". A text with fewer than two hyphens has no middle part and is
    // returned unchanged.
    const qsizetype first = phone.indexOf(QLatin1Char('-'));
    const qsizetype second = first < 0 ? -1 : phone.indexOf(QLatin1Char('-'), first + 1);
    if (second < 0)
        return phone;
    QString out = phone;
    for (qsizetype i = first + 1; i < second; ++i)
        if (out[i].isDigit())
            out[i] = QLatin1Char('*');
    return out;
}

QString TicketCode(const QString &date, int serial)
{
    // The serial is padded to three digits and not cut: 7 on 20240315 gives "20240315-007", and
    // 1234 keeps its four digits.
    return date + QLatin1Char('-') + QString::number(serial).rightJustified(3, QLatin1Char('0'));
}

} // namespace AsReceipt

TfAS1000P::TfAS1000P(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS1000P"));
    setWindowTitle(QStringLiteral("BTOB 거래명세서 출력-[ER2210]"));
    SetTag(1);
    resize(360, 243);
    // The hidden navigator has preview, print and close. DoNick1 and DoPrint use the same switches
    // as the two buttons, so both ways give the same result.
    CA = NewHiddenNavigator(this, NickBit(Nick1B) | NickBit(PrintB) | NickBit(CloseB));
    CA->SetButtonCaption(Nick1B, QStringLiteral("미리보기"));
    auto *page = new QVBoxLayout(this);
    FRMDAT_SA = Named(new QDateEdit(this), "FRMDAT_SA", QStringLiteral("일자"));
    FRMDAT_SA->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    FRMDAT_SA->setCalendarPopup(true);
    page->addWidget(FRMDAT_SA);
    auto *row = new QHBoxLayout;
    btnPreview = NamedButton(this, "btnPreview", QStringLiteral("미리보기"));
    btnPrint = NamedButton(this, "btnPrint", QStringLiteral("출력"));
    btnClose = NamedButton(this, "btnClose", QStringLiteral("닫기"));
    for (QPushButton *b : {btnPreview, btnPrint, btnClose})
        row->addWidget(b);
    page->addLayout(row);
    page->addStretch(1);
    connect(btnPreview, &QPushButton::clicked, this, [this] { PrintFromForm(QStringLiteral("-v")); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { PrintFromForm(QStringLiteral("-p")); });
    connect(btnClose, &QPushButton::clicked, this, [this] { CAClick(CA, CloseB); });
}

void TfAS1000P::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Together with m_shown this sets today's date only once and keeps a date the user
    // has chosen since.
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    FRMDAT_SA->setDate(QDate::currentDate());
}

void TfAS1000P::DoNick1() { PrintFromForm(QStringLiteral("-v")); }
void TfAS1000P::DoPrint() { PrintFromForm(QStringLiteral("-p")); }

void TfAS1000P::PrintFromForm(const QString &viewerSwitch)
{
    if (!FRMDAT_SA->date().isValid()) {
        ShowMsgDialog(QStringLiteral("일자를 입력하여 주세요..."), mtInformation, mbOK, this, windowTitle());
        return;
    }
    PrintToViewer(viewerSwitch);
}

void TfAS1000P::SetKey(const QString &customer, const QString &date, int serial)
{
    // These three members are the key of both queries in Values, and m_date and m_serial also form
    // the printed ticket code, so they have to be set before a print starts.
    m_customer = customer;
    m_date = date;
    m_serial = serial;
}

QHash<QString, QString> TfAS1000P::Values()
{
    Net::TRequest *db = fKDM->db;
    const QVariantList key{m_customer, m_date, m_serial};
    // The agency is the company of the user who received the ticket.
    const Net::DataSet row = db->Open(
        QStringLiteral("SELECT A.*, B.PRDNME, B.BRNDCD, S18.CDENME AS SUNHUINM, S15.CDENME AS SALEGBNM, "
                       "S16.CDENME AS JOBGBNNM, S19.CDENME AS INITSTNM, D.USERNM AS DAMDNGNM, G.DEVNME, G.DEVTEL, "
                       "C.CMPTEL, A.CHNAMT + A.ETCAMT - A.DSCAMT AS SUBAMT "
                       "FROM TALVR_AS_DB.AS10 A "
                       "LEFT OUTER JOIN TALVR_AS_DB.AS01 B ON B.CUSCDE = A.CUSCDE AND B.PRDCDE = A.PRDCDE "
                       "LEFT OUTER JOIN TALVR_AS_DB.AS04 S18 ON S18.CUSCDE = A.CUSCDE AND S18.JOBCDE = 'A-S18' "
                       "AND S18.CDEKEY = A.SUNHUI "
                       "LEFT OUTER JOIN TALVR_AS_DB.AS04 S15 ON S15.CUSCDE = A.CUSCDE AND S15.JOBCDE = 'A-S15' "
                       "AND S15.CDEKEY = A.SALEGB "
                       "LEFT OUTER JOIN TALVR_AS_DB.AS04 S16 ON S16.CUSCDE = A.CUSCDE AND S16.JOBCDE = 'A-S16' "
                       "AND S16.CDEKEY = A.JOBGBN "
                       "LEFT OUTER JOIN TALVR_AS_DB.AS04 S19 ON S19.CUSCDE = A.CUSCDE AND S19.JOBCDE = 'A-S19' "
                       "AND S19.CDEKEY = A.INITST "
                       "LEFT OUTER JOIN TALVRDB.L001 D ON D.USERID = A.DAMDNG "
                       "LEFT OUTER JOIN TALVRDB.L001 U ON U.USERID = A.INPUSR "
                       "LEFT OUTER JOIN TALVR_AS_DB.AS05 G ON G.CUSCDE = A.CUSCDE AND G.DEVCDE = U.DAEPOO "
                       "LEFT OUTER JOIN TALVRDB.I101 C ON C.SABUNN = U.DAEPOO "
                       "WHERE A.CUSCDE = ? AND A.AS_DAT = ? AND A.AS_SER = ?"),
        key);
    QHash<QString, QString> v;
    // The empty table is the signal to PrintToViewer that there is nothing to print. The outer
    // joins keep a ticket whose model, codes or users have no match, so only a missing ticket ends
    // here.
    if (row.rowCount() == 0)
        return v;
    // The names are put in upper case so that the lookups below do not depend on how the server
    // spells them. When two columns share a name, the later one replaces the earlier.
    for (int c = 0; c < row.columnCount(); ++c)
        v.insert(row.columns()[c].name.toUpper(), row.text(0, c));
    v.insert(QStringLiteral("ASCODE"), AsReceipt::TicketCode(m_date, m_serial));
    for (const char *d : {"AS_DAT", "SALEDT"})
        v.insert(QString::fromLatin1(d), AsReceipt::DotDate(v.value(QString::fromLatin1(d))));
    // These are cut to their date part: "2024-03-15 10:20" becomes "2024-03-15" and then
    // "2024.03.15". DotDate would not do, as it handles only eight-character dates.
    for (const char *t : {"STARDT", "SURYDT", "CHLDAT"}) {
        const QString at = v.value(QString::fromLatin1(t)).left(10);
        v.insert(QString::fromLatin1(t), QString(at).replace(QLatin1Char('-'), QLatin1Char('.')));
    }
    // Only "Y" prints as present; every other value, an empty one included, prints as absent.
    v.insert(QStringLiteral("EXSRYN"), v.value(QStringLiteral("EXSRYN")) == QLatin1String("Y") ? QStringLiteral("유")
                                                                                              : QStringLiteral("무"));
    v.insert(QStringLiteral("CUSTTL"), AsReceipt::MaskedPhone(v.value(QStringLiteral("CUSTTL"))));
    // The brand block.
    const AsReceipt::Brand &brand = AsReceipt::BrandOf(v.value(QStringLiteral("BRNDCD")));
    const QString name = Settings::read(brand.name), agency = v.value(QStringLiteral("DEVNME"));
    v.insert(QStringLiteral("HEADING"), Settings::read(brand.fullName) + QStringLiteral(" A/S 접수증"));
    v.insert(QStringLiteral("THANKS"), QStringLiteral("항상 %1 제품을 이용해 주셔서 감사합니다.").arg(name));
    v.insert(QStringLiteral("NOTICE"),
             QStringLiteral("서비스 문의 : #전화번호#   홈페이지 : #URL#")
                 .replace(QStringLiteral("#전화번호#"), Settings::read(brand.telephone))
                 .replace(QStringLiteral("#URL#"), Settings::read(brand.web)));
    v.insert(QStringLiteral("CENTER"), name + QLatin1Char(' ') + agency + QStringLiteral(" 서비스센터"));
    v.insert(QStringLiteral("OFFICE"), QStringLiteral("접수처 : ") + agency);
    v.insert(QStringLiteral("LOGO"), Settings::read(brand.logo));
    // The repair lines in their slots, the slots cleared first.
    for (int i = 1; i <= AsReceipt::kSlots; ++i)
        for (const char *f : {"PARTNM", "PARTQY", "GNRAMT"})
            v.insert(QString::fromLatin1(f) + QString::number(i), QString());
    const Net::DataSet lines = db->Open(QStringLiteral("SELECT PARTNM, PARTQY, GNRAMT FROM TALVR_AS_DB.AS11 "
                                                       "WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ? ORDER BY AS_SLN"),
                                        key);
    // At most six lines are taken, in the order of AS_SLN, and further ones do not reach the
    // table. With two lines r runs over 0 and 1 and fills slots 1 and 2, while slots 3 to 6 stay
    // blank.
    for (int r = 0; r < std::min(AsReceipt::kSlots, lines.rowCount()); ++r) {
        const QString n = QString::number(r + 1);
        v.insert(QStringLiteral("PARTNM") + n, lines.text(r, 0));
        v.insert(QStringLiteral("PARTQY") + n, lines.text(r, 1));
        v.insert(QStringLiteral("GNRAMT") + n,
                 FormatNumber(QStringLiteral("#,##0"), lines.text(r, 2).toDouble()));
    }
    for (const char *a : AsReceipt::kAmounts)
        v.insert(QString::fromLatin1(a),
                 FormatNumber(QStringLiteral("#,##0"), v.value(QString::fromLatin1(a)).toDouble()));
    return v;
}

Report::Document TfAS1000P::Prepare(const QHash<QString, QString> &values)
{
    QString why;
    auto tpl = Report::loadTemplate(QStringLiteral(":/afterservice/AS1000P.json"), &why);
    // The reason becomes an exception, which PrintToViewer catches together with the database
    // errors.
    if (!tpl)
        throw std::runtime_error(why.toStdString());
    // The brand's logo, when it has one.
    for (Report::Object &o : tpl->data.band.objects)
        if (o.name == QLatin1String("imgLogo")) {
            // LOGO holds the path of an image file. When no image can be read from it, the logo
            // object is hidden and the receipt prints without one.
            const QImage logo(values.value(QStringLiteral("LOGO")));
            if (!logo.isNull())
                o.picture = logo;
            o.hidden = logo.isNull();
        }
    // The report gets a data set of a single row, the table of values itself, so the repair lines
    // have to be numbered fields in that row.
    Report::RowsDataSet ds1({values});
    return Report::prepare(*tpl, ds1);
}

QString TfAS1000P::PrintToViewer(const QString &viewerSwitch)
{
    // The navigator is disabled while the receipt is made and has to be enabled again on both ways
    // out, the early return for a missing ticket included.
    CA->setEnabled(false);
    QString file;
    try {
        const QHash<QString, QString> values = Values();
        if (values.isEmpty()) {
            ShowMsgDialog(QStringLiteral("조건에 맞는 자료가 없습니다."), mtConfirmation, mbOK, this, windowTitle());
            CA->setEnabled(true);
            return {};
        }
        file = HandToViewer(Prepare(values), objectName(), viewerSwitch);
    } catch (const std::exception &) {
        ShowMsgDialog(QStringLiteral("알수 없는 에러입니다.\r관리자에게 문의하십시오"), mtError, mbOK, this, windowTitle());
    }
    CA->setEnabled(true);
    // Still empty when something was thrown before the viewer took the document, so a caller can
    // tell by the result that nothing was handed over.
    return file;
}
