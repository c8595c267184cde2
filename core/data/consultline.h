#pragma once
// The consultation lines of a shipment (L114) and what every writer of them
// shares: the line number SLINEE, the highest of the label + 1 (1 for the
// first), drawn right before the insert. The CS inquiry's entry grid, the
// automatic change notes of the boards and dialogs and the scan screens all
// number their lines here.
//
// Failures throw Net::NetError (a statement the server refused, a lost link)
// or ConsultLine::Error (the number was taken twice by another writer); the
// caller shows "데이타가 저장이 안되었습니다" or its own message.
#include <QString>

#include <functional>
#include <stdexcept>

namespace Net {
class TRequest;
}

namespace ConsultLine {

// Consultation types written by the system itself.
inline constexpr const char *ChangeNoteType = "49";   // automatic change note (CSSGBN "2")

// One L114 row; SLINEE is drawn by the writer.
struct Line {
    QString BaCode, OrdCde;
    QString SabUnn;   // company code of the entering user (empty for staff)
    QString Sabun2;   // user id of the entering user
    QString KorNme;   // name of the entering user
    QString CssDat;   // YYYYMMDD
    QString CssTim;   // "HH:MM"
    QString BaeGbn, CusRmk, ResRmk, CssGbn, CssCde, TypChk;
};

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The writer of L114 on a connection. It runs inside the caller's open
// transaction (as a savepoint), or in a short one of its own.
class Writer {
public:
    explicit Writer(Net::TRequest *db) : m_db(db) {}
    virtual ~Writer() = default;

    // Appends the line with the next free number; answers the number.
    int Append(const Line &line);

    // Draws the label's next number and hands it to `insert`, which writes
    // the row and answers false when the number was taken meanwhile (a
    // duplicate key) so the next one is drawn, once; throws on anything
    // else. Answers the number written. A second duplicate throws Error. In
    // the caller's open transaction a deadlock or lock time-out has rolled
    // that transaction back: it is thrown, never retried; with no transaction
    // open, a line chosen as a deadlock's victim is written again.
    int Number(const QString &bacode, const std::function<bool(int number)> &insert);

protected:
    // The next free number of the label: a current read (FOR UPDATE), so a
    // retry inside the same transaction sees a row committed meanwhile.
    virtual int NextNumber(const QString &bacode);

    Net::TRequest *m_db;

private:
    int NumberInOpenTransaction(const QString &bacode, const std::function<bool(int number)> &insert);
};

// True when the server refused a statement for a duplicate key (1062).
bool IsDuplicateKey(const std::exception &e);

// "H:MM", "HMM", "HHMM" or "HH:MM" as "HH:MM"; empty when the text is no
// such time or names an hour above 23 or a minute above 59.
QString NormalTime(const QString &typed);

} // namespace ConsultLine
