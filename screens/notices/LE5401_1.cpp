/*
 * Shows one notice, lets its attachment be downloaded and lets its writer change it. Load fills
 * the fields and also keeps the stored writer, file name and date in members; DownloadClick and
 * SaveClick decide by those, not by what the fields show. A file picked in LoadFileClick only
 * waits in m_newFile until SaveClick uploads it. After a successful save Load runs again and
 * saved() is emitted.
 */
#include "screens/notices/LE5401_1.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/filedialogs.h"
#include "core/dialogs/plainbox.h"
#include "core/lookup/editpopup.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/notices/noticefiles.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {
QString shownDate(const QString &d)
{
    // "20240131" becomes "2024-01-31"; a text of another length, an empty one included, is
    // returned unchanged.
    return d.size() == 8 ? d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2) : d;
}
} // namespace

TfLE5401_1::TfLE5401_1(QWidget *owner, int number) : TSuperForm(owner), m_number(number)
{
    setObjectName(QStringLiteral("fLE5401_1"));
    setWindowTitle(QStringLiteral("게시판 조회"));
    setWindowFlag(Qt::Window);
    SetTag(1);
    resize(620, 480);
    auto *grid = new QGridLayout(this);
    const auto field = [&](int row, const char *name, const QString &label) {
        QLineEdit *e = NamedLineEdit(this, name, label);
        grid->addWidget(NamedLabel(this, (QByteArray(name) + "_LB").constData(), label), row, 0);
        grid->addWidget(e, row, 1, 1, 3);
        return e;
    };
    REGDAT = field(0, "REGDAT", QStringLiteral("작성일자"));
    KORNME = field(1, "KORNME", QStringLiteral("작성자"));
    USRTTL = field(2, "USRTTL", QStringLiteral("제  목"));
    CONTXT = Named(new QPlainTextEdit(this), "CONTXT", QStringLiteral("내  용"));
    grid->addWidget(NamedLabel(this, "CONTXT_LB", QStringLiteral("내  용")), 3, 0);
    grid->addWidget(CONTXT, 3, 1, 1, 3);
    ADFILE = field(4, "ADFILE", QStringLiteral("첨부파일"));
    auto *buttons = new QHBoxLayout;
    DownBtn = NamedButton(this, "DownBtn", QStringLiteral("다운로드"));
    LoadBtn = NamedButton(this, "LoadBtn", QStringLiteral("불러오기"));
    SaveBtn = NamedButton(this, "SaveBtn", QStringLiteral("저장"));
    CloseBtn = NamedButton(this, "CloseBtn", QStringLiteral("닫기"));
    for (QPushButton *b : {DownBtn, LoadBtn, SaveBtn, CloseBtn})
        buttons->addWidget(b);
    grid->addLayout(buttons, 5, 0, 1, 4);
    KORNME->setReadOnly(true);

    // Notice editors get the editing controls, while the download button stays open to other
    // readers. Saving needs more: SaveClick also asks that the user be the writer.
    const bool staff = Notices::IsNoticeEditor();
    for (QWidget *w : {static_cast<QWidget *>(REGDAT), static_cast<QWidget *>(USRTTL), static_cast<QWidget *>(ADFILE),
                       static_cast<QWidget *>(SaveBtn), static_cast<QWidget *>(LoadBtn)})
        w->setEnabled(staff);
    CONTXT->setReadOnly(!staff);

    connect(DownBtn, &QPushButton::clicked, this, &TfLE5401_1::DownloadClick);
    connect(LoadBtn, &QPushButton::clicked, this, &TfLE5401_1::LoadFileClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TfLE5401_1::SaveClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
    // Must come after the layout code, since Load writes into the fields made above.
    Load();
}

void TfLE5401_1::Load()
{
    Net::DataSet ds;
    try {
        ds = fKDM->db->Open(QStringLiteral("SELECT S.SABUNN, S.USRTTL, S.CONTXT, S.ADFILE, S.REGDAT, "
                                           "IFNULL(U.USERNM, '') AS KORNME FROM S105 S "
                                           "LEFT OUTER JOIN L001 U ON U.USERID = S.SABUNN WHERE S.BBSSER = ?"),
                            {m_number});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // A notice deleted in the meantime has no row; fields and members then keep what they held,
    // which is nothing on the first load.
    if (ds.rowCount() == 0)
        return;
    const auto text = [&](const char *name) { return ds.text(0, ds.columnIndex(name)); };
    m_writer = text("SABUNN");
    m_storedFile = text("ADFILE");
    m_storedDate = text("REGDAT");
    // Without this a second save would upload the same file again.
    m_newFile.clear();
    // Only the display gets dashes; m_storedDate keeps the stored form, which the download and the
    // next save use.
    REGDAT->setText(shownDate(m_storedDate));
    KORNME->setText(text("KORNME"));
    USRTTL->setText(text("USRTTL"));
    CONTXT->setPlainText(text("CONTXT"));
    ADFILE->setText(m_storedFile);
}

void TfLE5401_1::DownloadClick()
{
    // the notice's own file, whatever the edits show
    if (m_storedFile.trimmed().isEmpty()) {
        ShowMessage(QStringLiteral(" 첨부 파일이 없습니다."));
        return;
    }
    const QString path = SaveFileDialog(this, QStringLiteral("Save"),
                                        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QLatin1Char('/')
                                            + m_storedFile);
    if (path.isEmpty())
        return;
    try {
        // The date goes along with the name, because the file is kept under the notice's month.
        Notices::Download(*fKDM->db, m_storedDate, m_storedFile.trimmed(), path);
    } catch (const std::exception &) {
        ShowMessage(QStringLiteral("다운로드를 실패하였습니다. 다시 시도해 주세요."));
        return;
    }
    ShowMessage(QStringLiteral("다운로드를 완료하였습니다."));
}

void TfLE5401_1::LoadFileClick()
{
    const QString path = OpenFileDialog(this, QStringLiteral("Open all File"), {}, QStringLiteral("all Files (*.*)|*.*"));
    if (path.isEmpty())
        return;
    // Nothing is sent yet. The full path is needed for the upload, while the field shows the bare
    // name; a cancelled dialog keeps an earlier choice.
    m_newFile = path;
    ADFILE->setText(Notices::BareFileName(path));
}

void TfLE5401_1::SaveClick()
{
    // m_writer is the writer as last loaded; the WHERE clauses below test SABUNN again in the
    // database.
    if (m_writer != Session.UserId) {
        ShowMessage(Notices::kNoRight);
        return;
    }
    const QString title = Notices::StoredText(USRTTL->text()), content = Notices::StoredText(CONTXT->toPlainText());
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    Net::TRequest *db = fKDM->db;
    try {
        if (!m_newFile.isEmpty()) {
            QString stored;
            // Uploading comes before the UPDATE, so a failed upload leaves the notice as it was;
            // the inner try gives that case its own message.
            try {
                stored = Notices::Upload(*db, m_newFile, today);
            } catch (const std::exception &) {
                ShowMessage(Notices::kUploadFailed);
                return;
            }
            // The date moves to today together with the file name, so that the two still match:
            // Upload was given the same day.
            db->Exec(QStringLiteral("UPDATE S105 SET USRTTL = ?, CONTXT = ?, ADFILE = ?, REGDAT = ? "
                                    "WHERE BBSSER = ? AND SABUNN = ?"),
                     {title, content, stored, today, m_number, Session.UserId});
        } else {
            // a notice with an attachment keeps its date: the file is kept under its month
            const QString date = m_storedFile.isEmpty() ? today : m_storedDate;
            // A notice of 20240105 with a file keeps 20240105 when its text is edited in March;
            // without a file it takes today's date. ADFILE is left alone here.
            db->Exec(QStringLiteral("UPDATE S105 SET USRTTL = ?, CONTXT = ?, REGDAT = ?, BIZSAB = '' "
                                    "WHERE BBSSER = ? AND SABUNN = ?"),
                     {title, content, date, m_number, Session.UserId});
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    ShowMessage(QStringLiteral(" 자료가 수정 되었습니다."));
    // Load comes before the signal, so the members are already read anew when receivers of saved()
    // run.
    Load();
    emit saved();
}
