#pragma once
// The automatic change note of a shipment: one L114 line (CSSCDE "49",
// CSSGBN "2") whose remark lists what a save changed, entered by the
// signed-in user (his company code, empty for staff; his id and name) at the
// server's date and time "HH:MM". The happy-call notes are the same line
// with their delivery kind (BAEGBN) and TYPCHK "Y".
#include <QString>

namespace Net {
class TRequest;
}

namespace ConsultLine {

struct ChangeNote {
    QString BaCode, OrdCde, Remark;
    QString ServerTime;          // "YYYYMMDD HHMM" (empty: read from the server)
    QString BaeGbn, TypChk;      // the happy-call notes only
};

// Writes the note through the L114 line writer; answers its SLINEE. Throws
// as ConsultLine::Writer::Append does.
int WriteChangeNote(Net::TRequest *db, const ChangeNote &note);

} // namespace ConsultLine
