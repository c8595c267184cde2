#pragma once
// How one result row of the board's statement becomes one grid record: the
// row number, the derived status, phones formatted, the personal data of
// closed lines masked, dates and flags in their display form, the sale price
// only for the users who may see it. The result's columns are looked up once
// per page.
#include <QString>

#include <vector>

namespace Grid {
class Model;
}
namespace Net {
class DataSet;
}

namespace StatusBoard {

struct RowState;
// The fields of one row of the board's statement that the status is worked
// out from (the tracking window reads one line this way).
RowState ReadRowState(const Net::DataSet &rows, int row);

struct FillContext {
    QString today;          // server date "YYYYMMDD", taken once per fill
    QString userKind;       // the session's user kind
    QString boardCompany;   // the company code of the search
};

class RowFill {
public:
    RowFill(Grid::Model *model, const Net::DataSet &rows, FillContext context);
    // Writes result row `row` into `record`, numbered `rowNumber`. Throws on a
    // failure; the cells written before it stay.
    void fill(int record, int row, int rowNumber) const;

private:
    struct Copy {
        int field;
        int column;
    };
    int field(const char *name) const;
    int column(const char *name) const;
    QString text(int row, int field) const;
    double number(int row, int field) const;   // NaN for NULL

    Grid::Model *m_model;
    const Net::DataSet &m_rows;
    FillContext m_context;
    bool m_amountForAll;     // the user kind always sees the sale price
    bool m_amountForOwn;     // only on his own seller's lines
    std::vector<Copy> m_copies, m_numbers, m_integers, m_dates, m_slashDates;
    // result fields
    int fBAEDAT, fBAEDA2, fBAEDA3, fPIKCHK, fJNGCDE, fJNGNUM, fBAECD2, fBAECDE, fBANDAT, fBAEGBN, fDUNCDE, fORDCNL,
        fORCDA1, fORCDA2, fMIICDE, fMIIDAT, fDCHDAT, fDCRDAT, fYEADAT, fYEADCH, fIPPDA2, fIPPDAT, fCHNCDE, fWIICH2,
        fSNGCHA, fMAKDAT, fPRNYES, fOWNTEL, fMODTEL, fJUUTEL, fJUUMOD, fMEMNME, fOWNADD, fHPYCAL, fFLNAME, fPANCDE,
        fORDAMT, fCMPTEL, fJNGYMM, fAPPTAK, fAPPIMG;
    // grid columns
    int cCOLCNT, cSTATUS, cOWNTEL, cMODTEL, cJUUTEL, cJUUMOD, cMEMNME, cOWNADD, cHPYCAL, cJUNBIN, cORDAMT, cCMPTEL,
        cBAEGBN, cJNGYMM, cIPPDAT, cWIICHL, cBAEDAT, cAPPTAK, cAPPIMG;
};

} // namespace StatusBoard
