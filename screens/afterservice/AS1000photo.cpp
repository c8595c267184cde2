// The ticket's proof photo: a .jpg dropped on the screen replaces the
// ticket's photo row, the ticket view shows its thumbnail, and a click on it
// opens the photo view dialog on the whole picture. Photos are kept under
// the installation's one A/S customer (AsBaseCustomerCode).
#include "screens/afterservice/AS1000.h"

#include "core/data/kdm.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/image/jpeg.h"
#include "platform/net/request.h"
#include "screens/afterservice/AS1101W.h"
#include "screens/afterservice/aspicture.h"
#include "screens/afterservice/asticket.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>

namespace {

const QString kKey = QStringLiteral(" WHERE CUSCDE = ? AND AS_DAT = ? AND AS_SER = ?");

} // namespace

void TfAS1000::dragEnterEvent(QDragEnterEvent *e) { AsPicture::AcceptFileDrag(e); }

void TfAS1000::dropEvent(QDropEvent *e) { DropFiles(AsPicture::DroppedFiles(e)); }

void TfAS1000::DropFiles(const QList<QUrl> &urls)
{
    const QString path = AsPicture::DroppedJpeg(urls);
    if (path.isEmpty())
        return;
    if (m_loaded.isEmpty()) {
        Say(QStringLiteral("증빙서류를  추가할 접수건을 먼저 선택하세요. "));
        return;
    }
    AsPicture::PhotoTexts photo;
    if (!AsPicture::PhotoFromFile(path, &photo)) {
        Say(QStringLiteral("사진 파일을 읽을 수 없습니다: ") + path, 1);
        return;
    }
    try {
        fKDM->db->Exec(QStringLiteral("REPLACE INTO TALVR_AS_DB.AS10_IMG (CUSCDE, AS_DAT, AS_SER, BASE64, THUMBN) "
                                      "VALUES (?, ?, ?, ?, ?)"),
                       {AsTicket::BaseCustomerCode(), m_date, m_serial, photo.base64, photo.thumbnail});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    ShowPhoto(photo.thumbnail);
    MarkPhotoInList(true);
}

void TfAS1000::LoadPhoto()
{
    QString thumbnail;
    if (!m_loaded.isEmpty()) {
        try {
            const Net::DataSet row = fKDM->db->Open(
                QStringLiteral("SELECT THUMBN FROM TALVR_AS_DB.AS10_IMG") + kKey,
                {AsTicket::BaseCustomerCode(), m_date, m_serial});
            if (row.rowCount())
                thumbnail = row.text(0, 0);
        } catch (const std::exception &e) {
            ShowProgramError(this, e);
        }
    }
    ShowPhoto(thumbnail);
}

// The thumbnail in the photo box; the hints only while there is none.
void TfAS1000::ShowPhoto(const QString &thumbnail)
{
    const QImage image = thumbnail.isEmpty() ? QImage() : Image::decodeJpeg(AsPicture::FromBase64(thumbnail));
    if (image.isNull())
        imgPhoto->clear();
    else
        imgPhoto->setPixmap(QPixmap::fromImage(image));
    lblProof->setVisible(image.isNull());
    lblDrag->setVisible(image.isNull());
}

void TfAS1000::MarkPhotoInList(bool present)
{
    const int record = grdList->focusedRecord();
    if (record >= 0)
        grdList->model()->setText(record, grdList->ColIndexByName(u"IMGYN"),
                                  present ? QStringLiteral("√") : QString());
}

// A click on the photo: the whole picture in the photo view dialog, whose
// delete may take it away.
void TfAS1000::OpenPhoto()
{
    if (m_loaded.isEmpty())
        return;
    QString whole;
    try {
        const Net::DataSet row = fKDM->db->Open(QStringLiteral("SELECT BASE64 FROM TALVR_AS_DB.AS10_IMG") + kKey,
                                                {AsTicket::BaseCustomerCode(), m_date, m_serial});
        if (row.rowCount())
            whole = row.text(0, 0);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (whole.isEmpty())
        return;
    TfAS1101W dialog(this);
    dialog.SetPicture(AsPicture::FromBase64(whole),
                      {AsPhotoKey::Ticket, AsTicket::BaseCustomerCode(), {}, m_date, m_serial});
    dialog.ShowModal();
    LoadPhoto();
    MarkPhotoInList(!imgPhoto->pixmap().isNull());
}
