#pragma once
// TfLR5327 "IMAGEDOWN-[LR5327]": the delivery photos of the board's lines as
// one PDF, one record per line with photos (at most five). Never shown: the
// board's download chooser creates it, hands it the board's grid and
// progress bar, runs BuildPhotoSheet and frees it.
#include "core/framework/superform.h"

#include <QStringList>
#include <vector>

class QProgressBar;
namespace Grid {
class View;
}
namespace Report {
struct Document;
}

// One line of the sheet, as the report reads it.
struct TPhotoSheetRec {
    QString pannme, shpnme, memnme, ownadd, scndat, baesab, status, itmlst, ordcde, chlsno, bacode;
    QStringList photos;   // the saved JPEGs, at most five
};

class TfLR5327 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLR5327(QWidget *owner);

    // The board whose rows (BACODE, STATUS) the sheet covers.
    void SetBoard(const Grid::View *grid, QProgressBar *progress);
    Q_INVOKABLE void BuildPhotoSheet();
    // The line's record when it has photos; false drops the line. A failing
    // statement throws.
    bool LoadLinePhotos(const QString &label, const QString &status);
    static QString Variable(const TPhotoSheetRec &rec, QStringView name);
    static Report::Document Prepare(const std::vector<TPhotoSheetRec> &records);
    // "TEMP2" under the home folder, where the photos are written.
    static QString PhotoFolder();
    // The file-service folder of photos and proof images (setting
    // "ImageFolder" of the info key, "IMAGE" by default).
    static QString ImageFolder();
    // A bare file name of letters, digits, ".", "_" and "-".
    static bool SafeName(const QString &name);

    std::vector<TPhotoSheetRec> Records;

private:
    const Grid::View *m_grid = nullptr;
    QProgressBar *m_progress = nullptr;
};
