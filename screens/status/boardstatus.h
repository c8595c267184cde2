#pragma once
// The delivery status every user reads on the whole-delivery board, worked
// out from one line's fields as the board's statement delivers them. The
// tracking window and the edits that depend on the status call the same
// function, so the board and those windows never disagree.
#include <QString>

namespace StatusBoard {

// The fields the status is worked out from (null and empty alike).
struct RowState {
    QString BAEDAT, BAEDA2, BAEDA3;   // delivery time of the own or linked line, L222 and own L333 dates
    QString PIKCHK, JNGCDE, JNGNUM, BAECD2, BAECDE, BANDAT, BAEGBN, DUNCDE;
    QString ORDCNL, ORCDA1, ORCDA2, MIICDE, MIIDAT;
    QString DCHDAT, DCRDAT, YEADAT, YEADCH;
    QString IPPDA2, IPPDAT, CHNCDE, WIICH2, SNGCHA, MAKDAT, PRNYES;
};

// The delivered mark: BAEDAT without "\", "/", "-", ":" and blanks, else
// BAEDA2, else BAEDA3; the line counts as delivered when it is not empty.
QString DeliveredMark(const RowState &row);
// The label of a non-delivery reason code; empty for an empty code.
QString ReasonLabel(const QString &code);
// The status text of one line; `today` is the server date "YYYYMMDD".
QString DerivedStatus(const RowState &row, const QString &today);
// Whether the status closes the line, so that its receiver's and orderer's
// personal data are shown masked.
bool IsClosedStatus(const QString &status);

} // namespace StatusBoard
