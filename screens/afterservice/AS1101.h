#pragma once
// TfAS1101 "품목코드등록-[AS1101]": the A/S customer's items with a thumbnail
// of each item's photo. A .jpg dropped on the screen becomes the focused
// item's photo; a double click shows the stored photo in the photo view
// dialog. The screen writes photos only; the items are kept in AS1001.
#include "core/framework/superform.h"

#include <QList>
#include <QUrl>

class QCheckBox;
class QLineEdit;
class TAsPickList;
class TqdNavigator;
namespace Grid {
class View;
}

class TfAS1101 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS1101(QWidget *owner = nullptr);

    void InitForm() override;
    void DoFind() override;
    // A drop of files on the screen (the drop event calls it).
    void DropFiles(const QList<QUrl> &urls);
    // The focused item's stored photo in the photo view dialog.
    void OpenPhoto();

protected:
    void showEvent(QShowEvent *e) override;
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    int Say(const QString &text);

    bool m_shown = false;
    TqdNavigator *CA = nullptr;
    QWidget *SA = nullptr;
    QLineEdit *CUSCDE_SA = nullptr, *CUSNME_SA = nullptr, *PRDNME_SA = nullptr, *BRNDNM_SA = nullptr;
    TAsPickList *BRNDCD_SA = nullptr;
    QCheckBox *cbStock = nullptr, *cbUse = nullptr;
    Grid::View *grd = nullptr;
};
