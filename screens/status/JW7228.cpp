// The proof image of a board line: the file service's image folder holds
// it; gm_image_search says whether a name is there.
#include "screens/status/JW7228.h"

#include "core/data/kdm.h"
#include "core/data/consultline.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdnavigator.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/image/jpeg.h"
#include "platform/net/dataset.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/LR5327.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

QImage Decode(const QByteArray &bytes)
{
    return Image::isJpeg(bytes) ? Image::decodeJpeg(bytes) : QImage::fromData(bytes);
}

} // namespace

TfJW7228::TfJW7228(QWidget *owner, Grid::View *board, int record, const QString &label, const QString &ordcde,
                   const QString &matcde, const QString &flname)
    : TSuperForm(owner), m_board(board), m_record(record), m_label(label), m_ordcde(ordcde), m_matcde(matcde),
      m_flname(flname)
{
    setObjectName(QStringLiteral("fJW7228"));
    setWindowTitle(QStringLiteral("증빙이미지등록-[JW7228]"));
    SetTag(1);
    resize(465, 450);
    auto *page = new QVBoxLayout(this);
    page->addWidget(NamedLabel(this, "TitleLB", QStringLiteral("증빙이미지등록(JPG파일 가능)")));
    Image1 = NamedLabel(this, "Image1", {});
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setMinimumSize(420, 320);
    NoImage = NamedLabel(this, "NoImage", QStringLiteral("등록된 이미지가 없습니다"));
    NoImage->setAlignment(Qt::AlignCenter);
    page->addWidget(Image1, 1);
    page->addWidget(NoImage);
    auto *buttons = new QHBoxLayout;
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("이미지 등록"));
    cxButton3 = NamedButton(this, "cxButton3", QStringLiteral("삭  제"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("닫 기"));
    buttons->addStretch();
    for (QPushButton *b : {cxButton1, cxButton3, cxButton2})
        buttons->addWidget(b);
    page->addLayout(buttons);
    connect(cxButton1, &QPushButton::clicked, this, &TfJW7228::RegisterImage);
    connect(cxButton2, &QPushButton::clicked, this, &QWidget::close);
}

void TfJW7228::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    const bool shown = ShowImage(m_flname);
    Image1->setVisible(shown);
    NoImage->setVisible(!shown);
}

QString TfJW7228::UploadName(const QString &stored, const QString &addDate, const QString &label)
{
    // the stored name reaches the file service: only a bare name is used as it is
    if (TfLR5327::SafeName(stored))
        return stored;
    return QStringLiteral("IMAGE_") + addDate.left(6) + QLatin1Char('_') + label + QStringLiteral(".jpg");
}

bool TfJW7228::Found(const QString &name)
{
    if (!TfLR5327::SafeName(name))
        return false;
    const Net::ProcResult r = fKDM->db->CallProc(QStringLiteral("gm_image_search"), {name}, {QStringLiteral("found")});
    return r.ok && r.value(QStringLiteral("found")).toString() == u"Y";
}

bool TfJW7228::ShowImage(const QString &name)
{
    try {
        if (!Found(name))
            return false;
        QByteArray bytes;
        QBuffer into(&bytes);
        into.open(QIODevice::WriteOnly);
        fKDM->db->GetFile(TfLR5327::ImageFolder(), name, into);
        const QImage image = Decode(bytes);
        if (image.isNull())
            return false;
        Image1->setPixmap(QPixmap::fromImage(image).scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        Image1->show();
        NoImage->hide();
        return true;
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
}

void TfJW7228::ShowLabelImage()
{
    if (!ShowImage(QStringLiteral("IMAGE_") + m_label + QStringLiteral(".jpg")))
        ShowMsgDialog(QStringLiteral(" 등록된 이미지가 없습니다. 확인해 주세요. "), mtInformation, mbOK, this, windowTitle());
}

// The line's L333 row keeps the name: inserted, or updated when it is there.
bool TfJW7228::StoreName(const QString &name)
{
    try {
        fKDM->db->Exec(QStringLiteral("INSERT INTO L333 (ORDCDE, MATCDE, BACODE, FLNAME) VALUES (?, ?, ?, ?)"),
                       {m_ordcde, m_matcde, m_label, name});
    } catch (const std::exception &e) {
        if (!ConsultLine::IsDuplicateKey(e))
            throw;
        fKDM->db->Exec(QStringLiteral("UPDATE L333 SET FLNAME = ? WHERE ORDCDE = ? AND MATCDE = ?"),
                       {name, m_ordcde, m_matcde});
    }
    return true;
}

void TfJW7228::RegisterImage()
{
    const auto say = [this](const QString &text) { ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); };
    if (Session.UserKind == u"쇼핑몰" || Session.UserKind == u"제조사") {
        say(QStringLiteral(" 등록권한이 없습니다. "));
        return;
    }
    QString name;
    try {
        const Net::DataSet line = fKDM->db->Open(
            QStringLiteral("SELECT A.BACODE, (SELECT ORDCNL FROM L111_JOBS WHERE BACODE = A.BACODE LIMIT 1), A.ADDDAT, "
                           "(SELECT FLNAME FROM L333 WHERE ORDCDE = A.ORDCDE AND MATCDE = A.MATCDE LIMIT 1) "
                           "FROM L222 A WHERE A.BACODE = ? LIMIT 1"),
            {m_label});
        if (line.rowCount() == 0)
            return;
        if (line.text(0, 1) == u"Y") {
            say(QStringLiteral(" 취소 처리가 된 자료는 완료처리를 할 수 없습니다.. "));
            return;
        }
        name = UploadName(line.text(0, 3), line.text(0, 2), m_label);
        if (!TfLR5327::SafeName(name))
            return;   // a label that is no bare name cannot name a file
        if (Found(line.text(0, 3))
            && ShowMsgDialog(QStringLiteral("기존의 자료가 있습니다.  새로 저장하시겠습니까?.?"), mtConfirmation,
                             mbYes | mbNo, this, QStringLiteral("삭제"))
                   != mrYes)
            return;
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    const QString path = OpenFileDialog(this, QStringLiteral("Open JPEG File"),
                                        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                        QStringLiteral("JPEG Image File (*.jpg)|*.jpg"));
    if (path.isEmpty())
        return;
    QFile file(path);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        fKDM->db->PutFile(TfLR5327::ImageFolder(), name, file);
        StoreName(name);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        ShowMsgDialog(QStringLiteral("이미지를 저장하지 못했습니다.\n") + QString::fromStdString(e.what()), mtError, mbOK,
                      this, windowTitle());
        return;
    }
    QApplication::restoreOverrideCursor();
    if (m_board && m_record >= 0 && m_record < m_board->model()->recordCount()) {
        Grid::Model *m = m_board->model();
        m->setText(m_record, m->ColIndexByName(u"JUNBIN"), QStringLiteral("Y"));
        m->setText(m_record, m->ColIndexByName(u"FLNAME"), name);
    }
    m_flname = name;
    file.seek(0);
    const QImage image = Decode(file.readAll());
    if (!image.isNull()) {
        Image1->setPixmap(QPixmap::fromImage(image).scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        Image1->show();
        NoImage->hide();
    }
    say(QStringLiteral(" 등록되었습니다. "));
}

void OpenProofImage(QWidget *owner, const QString &boardKind, Grid::View *grid, int record)
{
    if ((boardKind != u"판매자전체배송상황조회" && boardKind != u"배송사전체배송상황조회") || !grid || record < 0
        || record >= grid->model()->recordCount())
        return;
    const Grid::Model *m = grid->model();
    const auto cell = [&](const char16_t *name) { return m->text(record, m->ColIndexByName(name)); };
    TfJW7228 dialog(owner, grid, record, cell(u"BACODE"), cell(u"ORDCDE"), cell(u"MATCDE"), cell(u"FLNAME"));
    dialog.ShowModal();
}
