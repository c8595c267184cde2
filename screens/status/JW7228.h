#pragma once
// TfJW7228 "증빙이미지등록-[JW7228]": the proof image (a JPEG on the file
// service) of one board line: shown when the dialog opens, uploaded by
// "이미지 등록" under the line's stored name (or a generated one), which is
// then kept in L333.FLNAME and marked in the board's row.
#include "core/framework/superform.h"

class QLabel;
class QPushButton;
namespace Grid {
class View;
}

class TfJW7228 : public TSuperForm {
    Q_OBJECT
public:
    // The board's grid and the record of the line; the line's keys and its
    // stored image name.
    TfJW7228(QWidget *owner, Grid::View *board, int record, const QString &label, const QString &ordcde,
             const QString &matcde, const QString &flname);

    void RegisterImage();
    // Shows "IMAGE_" + label + ".jpg".
    void ShowLabelImage();
    // Shows the named file of the image folder; false when there is none.
    bool ShowImage(const QString &name);
    // The upload name: the stored name when it is a bare file name, else
    // "IMAGE_" + YYYYMM of the registration + "_" + label + ".jpg".
    static QString UploadName(const QString &stored, const QString &addDate, const QString &label);

    QLabel *Image1 = nullptr, *NoImage = nullptr;
    QPushButton *cxButton1 = nullptr, *cxButton2 = nullptr, *cxButton3 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool Found(const QString &name);
    bool StoreName(const QString &name);

    Grid::View *m_board;
    int m_record;
    QString m_label, m_ordcde, m_matcde, m_flname;
    bool m_shown = false;
};

// The board's proof-image button: the dialog on the record's line, modal,
// only on the seller's and the carrier's boards.
void OpenProofImage(QWidget *owner, const QString &boardKind, Grid::View *grid, int record);
