#pragma once
// The in-grid edits of the whole-delivery board: each edited cell of the
// focused row is written to the server at once (amounts, dates, the job
// extras' texts, the memos), with the automatic change note and, for the
// measured dates and the happy calls, a status-history event. The happy
// call and its absence ask through their dialogs first.
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QDialog;
class TfLI5135;

namespace StatusBoard {

// Texts typed into the free-text cells: double and single quotes and line
// feeds dropped, question marks made blanks.
QString CleanCellText(const QString &text);

class BoardEdits : public QObject {
    Q_OBJECT
public:
    explicit BoardEdits(TfLI5135 *board);

    // How the happy-call dialogs are run (exec() by default); tests answer them.
    std::function<int(QDialog &)> RunDialog;

    // The grid's check of an edited value: writes it and answers whether the
    // cell takes the (possibly rewritten) value.
    bool Validate(int record, int column, QVariant &value);
    // A button cell pressed.
    void ButtonClicked(int record, int column);

private:
    QString Cell(int record, const char *column) const;
    void SetCell(int record, const char *column, const QVariant &value);
    void Inform(const QString &text);
    void Note(int record, const QString &remark);
    void UpsertJobs(int record, const char *column, const QVariant &value);

    bool Amount(int record, const char *column, QVariant &value, const QString &remark);
    bool HappyCall(int record, QVariant &value);
    void HappyCallAbsence(int record);
    bool ScheduledDate(int record, QVariant &value);
    bool SettlementMonth(int record, QVariant &value);
    bool MeasuredDate(int record, QVariant &value, bool completion);
    bool MemoText(int record, const char *column, QVariant &value, const QString &remark);
    bool Option(int record, const char *column, QVariant &value);

    TfLI5135 *m_board;
};

} // namespace StatusBoard
