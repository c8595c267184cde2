#pragma once
// The regional scan popups: unloading (TfLE5213W, the receiving date IPPDAT
// with the history event "10" "지방하차") and loading (TfLE5214W, WIICHL with
// "06" "지방상차"). Unlike the delivery scan they write each label at once,
// in a transaction of its own, and "삭제" undoes a label: the date emptied
// and the line's history rows of that event removed. Both work on the chained
// line of a label that was handed over. A partner user only reaches lines of
// his own company (carried, handed to it, or its chained line's); any other
// label counts as a label without a line.
#include "screens/scans/scanentry.h"

#include <memory>

class TqdGrid;
namespace StatusHistory {
class Writer;
}

// What the popups take of their host screen.
struct TRegionalScanHost {
    TqdGrid *Grid = nullptr;
    QString CompanyCode;    // the host's company code
    QString CompanyName;    // and its name
};

class TRegionalScanPopup : public TScanEntryPopup {
    Q_OBJECT
public:
    enum class Kind { Unloading, Loading };
    TRegionalScanPopup(QWidget *owner, Kind kind, const TRegionalScanHost &host);
    ~TRegionalScanPopup() override;

    // The writer of the history rows (tests put in one that fails).
    std::unique_ptr<StatusHistory::Writer> History;

protected:
    void LabelEntered(const QString &label) override;

private:
    struct Line;
    bool ReadLine(const QString &label, Line &line);
    void Register(const Line &line);
    void Undo(const Line &line);
    void AppendRow(const QString &label);
    QString DateColumn() const;

    Kind m_kind;
    TRegionalScanHost m_host;
};

// TfLE5213W "지방하차스캔등록".
class TfLE5213W : public TRegionalScanPopup {
    Q_OBJECT
public:
    TfLE5213W(QWidget *owner, const TRegionalScanHost &host) : TRegionalScanPopup(owner, Kind::Unloading, host) {}
};

// TfLE5214W "지방상차스캔등록".
class TfLE5214W : public TRegionalScanPopup {
    Q_OBJECT
public:
    TfLE5214W(QWidget *owner, const TRegionalScanHost &host) : TRegionalScanPopup(owner, Kind::Loading, host) {}
};
