#pragma once
// TfAS1101W "사진 보기": one stored photo of an item or a ticket, full size
// in a scroll box, with a pop-up menu to show it at its own size or fitted,
// to delete the stored photo and to save it as a .jpg file.
#include "core/framework/superform.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QLabel;
class QMenu;
class QScrollArea;

// Which stored photo the dialog shows: an item's (AS01_IMG, customer and
// model code) or a ticket's (AS10_IMG, customer, date and serial).
struct AsPhotoKey {
    enum Kind { Item, Ticket } kind = Item;
    QString customer;
    QString model;
    QString date;
    int serial = 0;
};

class TfAS1101W : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS1101W(QWidget *owner = nullptr);

    // The picture as stored (its JPEG bytes), shown at its own size.
    void SetPicture(const QByteArray &jpeg, const AsPhotoKey &key);
    QImage Picture() const { return m_image; }
    QSize ShownSize() const;

    // The pop-up menu's entries.
    void ShowOriginal();
    void FitWhole();
    void DeletePhoto();
    void SaveToFile();
    QMenu *Menu() const { return m_menu; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void ShowScaled(const QSize &size);

    QByteArray m_jpeg;
    QImage m_image;
    AsPhotoKey m_key;
    QScrollArea *sbPhoto = nullptr;
    QLabel *imgPhoto = nullptr;
    QMenu *m_menu = nullptr;
};
