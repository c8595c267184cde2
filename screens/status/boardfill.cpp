/*
 * Turns rows of a query result into grid records for the status board. A RowFill is built once for
 * a result: its constructor resolves names to field and column indexes and sorts some into lists
 * by how the value is shown, and fill then works by index alone. For each row, fill gathers a
 * RowState, derives the status from it and lets that status decide whether personal data is masked
 * before it reaches a cell. ReadRowState builds the same state by name, for a caller that has one
 * line and no grid.
 */
#include "screens/status/boardfill.h"

#include "core/data/kdm.h"
#include "core/util/dates.h"
#include "core/util/general.h"
#include "platform/grid/model.h"
#include "platform/net/dataset.h"
#include "screens/status/boardstatus.h"

#include <charconv>
#include <cmath>

namespace StatusBoard {

namespace {

// Empty text counts as not all digits, so the callers need no separate test for it.
bool AllDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar ch : text)
        if (!ch.isDigit())
            return false;
    return true;
}

// Fields copied into the column of the same name as they come.
constexpr const char *kCopied[] = {
    "FLNAME", "PIKCHKDSC", "MAKDAT", "ORDNME", "KORNME", "WIICH2", "MATCDE", "BASONM", "MAKCDE", "MAKNME",
    "CSSNME", "DEVNME", "ORDCUS", "PANNME", "DCHDAT", "JUUNME", "DUNCDE", "ENTNME", "GIOPT1", "GIOPT2",
    "GIOPT3", "GIOPT4", "GIOPT5", "GIOPT6", "GIOPT7", "GIOPT8", "GIOPT9", "GIOPT10", "GIOPT11", "GIOPT12",
    "SAUNPM", "GUNYOK", "MAECHE", "PRDCDE", "BAEGUU", "ORCDAT", "ORCDA2", "MAEDAT", "GIITAR", "MACHUL",
    "CHLSNO", "ADDDAT", "OPDNME", "ORDCDE", "JANGNM", "SOLORD", "ITMLST", "ITMOPT", "ITMOP1", "BOXQTY",
    "BACODE", "SHPNME", "SABUNN", "BRDNME", "GOODAT", "SUNAMT", "CHKAMT", "PRDAMT", "ADMEMO", "ADMEM2",
    "GIMEMO", "REGDAT"};
constexpr const char *kIntegers[] = {"HPYCNT", "ADMCHH", "ORDQTY"};
// Shown "YYYY-MM-DD" when the text (first eight characters) is a valid date.
constexpr const char *kDates[] = {"CHIDAT", "CHLHAK", "SILBDT", "SILYDT", "JUUHAK", "YEADAT"};
// Shown "YYYY/MM/DD"; IPPDAT and WIICHL.
constexpr const char *kSlashDates[] = {"IPPDAT", "WIICHL"};

// A receiver's phone: digits formatted with dashes, anything else no number.
QString ReceiverPhone(QString phone)
{
    // Dashes go first so that a number stored with them passes the digit test. A masked number
    // such as "010-1234-****" fails it and gives an empty cell, where OrdererPhone keeps it.
    phone.remove(QLatin1Char('-'));
    if (!AllDigits(phone))
        return {};
    return FormatPhoneNo(phone);
}

// An orderer's phone: formatted unless masked already or not digits.
QString OrdererPhone(QString phone)
{
    phone.remove(QLatin1Char('-'));
    // Text that isn't a plain number is kept, but without its dashes: "010-12**-5678" comes back
    // as "01012**5678".
    if (phone.contains(QLatin1Char('*')) || !AllDigits(phone))
        return phone;
    return FormatPhoneNo(phone);
}

QString YesNo(const QString &flag) { return flag == QLatin1String("Y") ? QStringLiteral("Y") : QStringLiteral("N"); }

} // namespace

// Looks the names up anew on every call, which suits a single line; fill does the same from stored
// indexes. A field added to RowState has to be set in both places, or the two could work out
// different statuses for one row. A missing field reads as empty text, like NULL.
RowState ReadRowState(const Net::DataSet &rows, int row)
{
    const auto f = [&](const char *name) {
        const int c = rows.columnIndex(QString::fromLatin1(name));
        return c < 0 || rows.isNull(row, c) ? QString() : rows.text(row, c);
    };
    RowState s;
    s.BAEDAT = f("BAEDAT"), s.BAEDA2 = f("BAEDA2"), s.BAEDA3 = f("BAEDA3"), s.PIKCHK = f("PIKCHK");
    s.JNGCDE = f("JNGCDE"), s.JNGNUM = f("JNGNUM"), s.BAECD2 = f("BAECD2"), s.BAECDE = f("BAECDE");
    s.BANDAT = f("BANDAT"), s.BAEGBN = f("BAEGBN"), s.DUNCDE = f("DUNCDE"), s.ORDCNL = f("ORDCNL");
    s.ORCDA1 = f("ORCDA1"), s.ORCDA2 = f("ORCDA2"), s.MIICDE = f("MIICDE"), s.MIIDAT = f("MIIDAT");
    s.DCHDAT = f("DCHDAT"), s.DCRDAT = f("DCRDAT"), s.YEADAT = f("YEADAT"), s.YEADCH = f("YEADCH");
    s.IPPDA2 = f("IPPDA2"), s.IPPDAT = f("IPPDAT"), s.CHNCDE = f("CHNCDE"), s.WIICH2 = f("WIICH2");
    s.SNGCHA = f("SNGCHA"), s.MAKDAT = f("MAKDAT"), s.PRNYES = f("PRNYES");
    return s;
}

// The rows are kept by reference and the indexes belong to this result's column order, so the data
// set and the model must outlive the object and keep their columns as they are.
RowFill::RowFill(Grid::Model *model, const Net::DataSet &rows, FillContext context)
    : m_model(model), m_rows(rows), m_context(std::move(context))
{
    // The argument has been moved from by now, so the kind is read from the member. A kind that
    // matches neither test leaves both flags false, and fill then never writes the price.
    const QString &kind = m_context.userKind;
    m_amountForAll = kind == u"판매자" || kind == u"관리자" || kind == u"슈퍼";
    m_amountForOwn = kind == u"판매/배송";
    const auto pairs = [this](auto &names, std::vector<Copy> &into) {
        for (const char *name : names) {
            // A name is listed only when both the result and the grid have it, so fill can use the
            // stored pairs without testing them.
            const int f = field(name), c = column(name);
            if (f >= 0 && c >= 0)
                into.push_back({f, c});
        }
    };
    pairs(kCopied, m_copies);
    // number columns among them read the value straight from the result
    for (auto it = m_copies.begin(); it != m_copies.end();)
        if (m_model->column(it->column).kind == Grid::Kind::Number) {
            // erase already returns the following entry, so the iterator is advanced only in the
            // other branch; stepping here too would skip one.
            m_numbers.push_back(*it);
            it = m_copies.erase(it);
        } else {
            ++it;
        }
    pairs(kIntegers, m_integers);
    pairs(kDates, m_dates);
    pairs(kSlashDates, m_slashDates);
    // Unlike the pairs in the lists, these can be negative when the result lacks the name; text()
    // and number() then treat the field as NULL.
    fBAEDAT = field("BAEDAT"), fBAEDA2 = field("BAEDA2"), fBAEDA3 = field("BAEDA3"), fPIKCHK = field("PIKCHK");
    fJNGCDE = field("JNGCDE"), fJNGNUM = field("JNGNUM"), fBAECD2 = field("BAECD2"), fBAECDE = field("BAECDE");
    fBANDAT = field("BANDAT"), fBAEGBN = field("BAEGBN"), fDUNCDE = field("DUNCDE"), fORDCNL = field("ORDCNL");
    fORCDA1 = field("ORCDA1"), fORCDA2 = field("ORCDA2"), fMIICDE = field("MIICDE"), fMIIDAT = field("MIIDAT");
    fDCHDAT = field("DCHDAT"), fDCRDAT = field("DCRDAT"), fYEADAT = field("YEADAT"), fYEADCH = field("YEADCH");
    fIPPDA2 = field("IPPDA2"), fIPPDAT = field("IPPDAT"), fCHNCDE = field("CHNCDE"), fWIICH2 = field("WIICH2");
    fSNGCHA = field("SNGCHA"), fMAKDAT = field("MAKDAT"), fPRNYES = field("PRNYES"), fOWNTEL = field("OWNTEL");
    fMODTEL = field("MODTEL"), fJUUTEL = field("JUUTEL"), fJUUMOD = field("JUUMOD"), fMEMNME = field("MEMNME");
    fOWNADD = field("OWNADD"), fHPYCAL = field("HPYCAL"), fFLNAME = field("FLNAME"), fPANCDE = field("PANCDE");
    fORDAMT = field("ORDAMT"), fCMPTEL = field("CMPTEL"), fJNGYMM = field("JNGYMM"), fAPPTAK = field("APPTAK");
    fAPPIMG = field("APPIMG");
    cCOLCNT = column("COLCNT"), cSTATUS = column("STATUS"), cOWNTEL = column("OWNTEL"), cMODTEL = column("MODTEL");
    cJUUTEL = column("JUUTEL"), cJUUMOD = column("JUUMOD"), cMEMNME = column("MEMNME"), cOWNADD = column("OWNADD");
    cHPYCAL = column("HPYCAL"), cJUNBIN = column("JUNBIN"), cORDAMT = column("ORDAMT"), cCMPTEL = column("CMPTEL");
    cBAEGBN = column("BAEGBN"), cJNGYMM = column("JNGYMM"), cIPPDAT = column("IPPDAT"), cWIICHL = column("WIICHL");
    cBAEDAT = column("BAEDAT"), cAPPTAK = column("APPTAK"), cAPPIMG = column("APPIMG");
}

int RowFill::field(const char *name) const { return m_rows.columnIndex(QString::fromLatin1(name)); }

int RowFill::column(const char *name) const { return m_model->ColIndexByName(QString::fromLatin1(name)); }

QString RowFill::text(int row, int f) const { return f < 0 || m_rows.isNull(row, f) ? QString() : m_rows.text(row, f); }

double RowFill::number(int row, int f) const
{
    if (f < 0 || m_rows.isNull(row, f))
        return std::nan("");
    const std::string_view raw = m_rows.raw(row, f);
    double value = 0;
    const auto [end, error] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (error == std::errc() && end == raw.data() + raw.size())
        return value;
    bool ok = false;
    const double parsed = text(row, f).toDouble(&ok);
    return ok ? parsed : std::nan("");
}

void RowFill::fill(int record, int row, int rowNumber) const
{
    Grid::Model *m = m_model;
    RowState s;
    s.BAEDAT = text(row, fBAEDAT), s.BAEDA2 = text(row, fBAEDA2), s.BAEDA3 = text(row, fBAEDA3);
    s.PIKCHK = text(row, fPIKCHK), s.JNGCDE = text(row, fJNGCDE), s.JNGNUM = text(row, fJNGNUM);
    s.BAECD2 = text(row, fBAECD2), s.BAECDE = text(row, fBAECDE), s.BANDAT = text(row, fBANDAT);
    s.BAEGBN = text(row, fBAEGBN), s.DUNCDE = text(row, fDUNCDE), s.ORDCNL = text(row, fORDCNL);
    s.ORCDA1 = text(row, fORCDA1), s.ORCDA2 = text(row, fORCDA2), s.MIICDE = text(row, fMIICDE);
    s.MIIDAT = text(row, fMIIDAT), s.DCHDAT = text(row, fDCHDAT), s.DCRDAT = text(row, fDCRDAT);
    s.YEADAT = text(row, fYEADAT), s.YEADCH = text(row, fYEADCH), s.IPPDA2 = text(row, fIPPDA2);
    s.IPPDAT = text(row, fIPPDAT), s.CHNCDE = text(row, fCHNCDE), s.WIICH2 = text(row, fWIICH2);
    s.SNGCHA = text(row, fSNGCHA), s.MAKDAT = text(row, fMAKDAT), s.PRNYES = text(row, fPRNYES);
    const bool delivered = !DeliveredMark(s).isEmpty();

    m->setNumber(record, cCOLCNT, rowNumber);
    const QString status = DerivedStatus(s, m_context.today);
    m->setText(record, cSTATUS, status);

    QString ownTel = ReceiverPhone(text(row, fOWNTEL)), modTel = ReceiverPhone(text(row, fMODTEL));
    QString juuTel = OrdererPhone(text(row, fJUUTEL)), juuMod = OrdererPhone(text(row, fJUUMOD));
    QString name = text(row, fMEMNME), address = text(row, fOWNADD);
    // Masking takes the formatted phones and has to come before the setText calls, so that these
    // values of a closed line don't enter the model in full. None of the six names may be added to
    // kCopied: the copy loop further down would write the full text over the masked one.
    if (IsClosedStatus(status)) {
        name = TfKDM::MaskTail(name, 1);
        ownTel = TfKDM::MaskTail(ownTel, 4);
        modTel = TfKDM::MaskTail(modTel, 4);
        juuTel = TfKDM::MaskTail(juuTel, 4);
        juuMod = TfKDM::MaskTail(juuMod, 4);
        address = TfKDM::MaskTail(address, 10);
    }
    m->setText(record, cMEMNME, name);
    m->setText(record, cOWNTEL, ownTel);
    m->setText(record, cMODTEL, modTel);
    m->setText(record, cJUUTEL, juuTel);
    m->setText(record, cJUUMOD, juuMod);
    m->setText(record, cOWNADD, address);

    m->setBoolean(record, cHPYCAL, text(row, fHPYCAL) == QLatin1String("Y"));
    m->setText(record, cJUNBIN, text(row, fFLNAME).isEmpty() ? QStringLiteral("N") : QStringLiteral("Y"));

    // When the user may not see the price, the cell isn't touched at all.
    if (m_amountForAll || (m_amountForOwn && text(row, fPANCDE) == m_context.boardCompany))
        m->setNumber(record, cORDAMT, number(row, fORDAMT));

    for (const Copy &c : m_copies)
        m->setText(record, c.column, text(row, c.field));
    for (const Copy &c : m_numbers)
        m->setNumber(record, c.column, number(row, c.field));
    for (const Copy &c : m_integers) {
        // trunc cuts toward zero, so 2.9 becomes 2 and -2.9 becomes -2. A missing value becomes 0
        // here, while the number columns above are handed the NaN.
        const double value = number(row, c.field);
        m->setNumber(record, c.column, std::isnan(value) ? 0.0 : std::trunc(value));
    }
    {
        QString tel = text(row, fCMPTEL);
        tel.remove(QLatin1Char('-'));
        m->setText(record, cCMPTEL, TfKDM::FormatTelNo(tel, text(row, fCMPTEL)));
    }
    m->setText(record, cBAEGBN, s.BAEGBN == QLatin1String("1") ? QStringLiteral("택배") : QStringLiteral("설치"));

    // Expects year and month run together: "202403" becomes "2024-03", and characters after the
    // sixth are dropped.
    if (const QString month = text(row, fJNGYMM); !month.isEmpty())
        m->setText(record, cJNGYMM, month.left(4) + QLatin1Char('-') + month.mid(4, 2));
    for (const Copy &c : m_dates) {
        // YEADAT alone is cut to 8 characters, so "20240315093000" is shown as "2024-03-15";
        // left(-1) returns the others whole. Text that fails IsValidDate leaves the cell
        // unwritten.
        QString date = text(row, c.field).left(c.field == fYEADAT ? 8 : -1);
        date.remove(QLatin1Char('-'));
        if (IsValidDate(date))
            m->setText(record, c.column, date.left(4) + QLatin1Char('-') + date.mid(4, 2) + QLatin1Char('-') + date.mid(6, 2));
    }
    for (const Copy &c : m_slashDates) {
        // There is no validity test here, and an empty date is written as empty text. The dashes
        // must go because the parts are taken by position: "2024-03-15" becomes "20240315", then
        // "2024/03/15".
        QString date = text(row, c.field);
        date.remove(QLatin1Char('\\'));
        date.remove(QLatin1Char('-'));
        m->setText(record, c.column,
                   date.isEmpty() ? QString()
                                  : date.left(4) + QLatin1Char('/') + date.mid(4, 2) + QLatin1Char('/') + date.mid(6, 2));
    }
    // The date appears only when DeliveredMark gave a text for the row; otherwise the cell is
    // cleared, even if the result holds a BAEDAT.
    m->setText(record, cBAEDAT, delivered ? s.BAEDAT : QString());
    m->setText(record, cAPPTAK, YesNo(text(row, fAPPTAK)));
    m->setText(record, cAPPIMG, YesNo(text(row, fAPPIMG)));
}

} // namespace StatusBoard
