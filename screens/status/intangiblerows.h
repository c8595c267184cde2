#pragma once
// The intangible-goods board's rows: the progress text of one order line
// from its fields, and one result row written into one grid record.
#include <QString>
#include <vector>

namespace Grid {
class Model;
}
namespace Net {
class DataSet;
}

namespace IntangibleBoard {

struct ProgressFields {
    QString delivered;     // BAEDAT as fetched
    QString cancelled;     // ORDCNL
    QString mallCancelled; // ORCDA2
    QString progress;      // L111_JOBS.STATRD; empty without a row
    QString scheduled;     // YEADAT
    QString pushed;        // SONBAL
    int daysSinceEntry = 0;// MIICNT
    double amount = 0;     // ORDAMT
};

// "여행완료", "취소확정", "취소대기", "장기미처리", "여행확정", "진행중", "주문접수" or "미입금주문".
QString Progress(const ProgressFields &f, const QString &today);
// Completed and mall-cancelled rows show their people masked.
bool IsClosedProgress(const QString &progress);

class RowFill {
public:
    RowFill(Grid::Model *model, const Net::DataSet &rows, const QString &today);
    // Writes result row `row` into `record`, numbered `number`. Throws on a
    // value that cannot be converted.
    void fill(int record, int row, int number) const;

private:
    int src(const char *name) const;
    int dst(const char *name) const;
    QString text(int row, int column) const;

    Grid::Model *m_model;
    const Net::DataSet &m_rows;
    QString m_today;
    std::vector<std::pair<int, int>> m_plain;   // result column -> grid column, copied as fetched
};

} // namespace IntangibleBoard
