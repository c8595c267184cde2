#pragma once
// How other screens open the whole-delivery board on a search of their own
// (the bulk upload opens it on the orders just created): the board of that
// kind already open is reused, else one is created in a main-window tab
// (its first show resets it); then the fields are set and one search runs.
#include <QString>

class QWidget;

namespace StatusBoard {

struct Opening {
    QString boardKind;   // "판매자전체배송상황조회", "배송사전체배송상황조회", ...
    QString fromDate, toDate;   // YYYYMMDD
    QString companyCode, companyName;
    QString batch;       // ADMCHH_SA: a batch number or "전체"
};

// The board it searched on.
QWidget *OpenBoard(const Opening &opening);

} // namespace StatusBoard
