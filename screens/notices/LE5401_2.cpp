/*
 * Builds the window for a new notice and stores it as one row of S105. Picking a file only writes
 * its path into FILENM; the file is neither opened nor sent before EnterClick(). That method
 * checks the title, uploads the attachment if a path is given, and inserts the row with the name
 * the upload returned. On success it emits entered() and then closes; on a failure the window
 * stays open with its texts, so the user can try again.
 */
#include "screens/notices/LE5401_2.h"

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

TfLE5401_2::TfLE5401_2(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE5401_2"));
    setWindowTitle(QStringLiteral("공지사항 입력"));
    setWindowFlag(Qt::Window);
    SetTag(1);
    resize(620, 420);
    auto *grid = new QGridLayout(this);
    USRTTL = NamedLineEdit(this, "USRTTL", QStringLiteral("제  목"));
    CONTXT = Named(new QPlainTextEdit(this), "CONTXT", QStringLiteral("내  용"));
    FILENM = NamedLineEdit(this, "FILENM", QStringLiteral("첨부파일"));
    grid->addWidget(NamedLabel(this, "USRTTL_LB", QStringLiteral("제  목")), 0, 0);
    grid->addWidget(USRTTL, 0, 1, 1, 3);
    grid->addWidget(NamedLabel(this, "CONTXT_LB", QStringLiteral("내  용")), 1, 0);
    grid->addWidget(CONTXT, 1, 1, 1, 3);
    grid->addWidget(NamedLabel(this, "FILENM_LB", QStringLiteral("첨부파일")), 2, 0);
    grid->addWidget(FILENM, 2, 1, 1, 2);
    LoadBtn = NamedButton(this, "LoadBtn", QStringLiteral("불러오기"));
    grid->addWidget(LoadBtn, 2, 3);
    auto *buttons = new QHBoxLayout;
    EnterBtn = NamedButton(this, "EnterBtn", QStringLiteral("입 력"));
    CloseBtn = NamedButton(this, "CloseBtn", QStringLiteral("닫 기"));
    buttons->addStretch();
    buttons->addWidget(EnterBtn);
    buttons->addWidget(CloseBtn);
    grid->addLayout(buttons, 3, 0, 1, 4);
    connect(LoadBtn, &QPushButton::clicked, this, &TfLE5401_2::LoadFileClick);
    connect(EnterBtn, &QPushButton::clicked, this, &TfLE5401_2::EnterClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
}

void TfLE5401_2::LoadFileClick()
{
    const QString path = OpenFileDialog(this, QStringLiteral("Open all File"), {}, QStringLiteral("all Files (*.*)|*.*"));
    if (!path.isEmpty())
        FILENM->setText(path);
}

bool TfLE5401_2::EnterClick()
{
    if (USRTTL->text().trimmed().isEmpty()) {
        ShowMessage(QStringLiteral("제목을 넣어 주세요"));
        USRTTL->setFocus();
        return false;
    }
    // Read once and used for both the upload and REGDAT. The attachment's stored name starts with
    // the year and month of this date, so two readings around midnight at a month's end could
    // leave the row pointing to another month's file.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    Net::TRequest *db = fKDM->db;
    QString stored;
    if (!FILENM->text().trimmed().isEmpty()) {
        try {
            // The returned name can differ from the picked one, for example "plan(2).txt" for
            // "plan.txt", so the row must keep this one.
            stored = Notices::Upload(*db, FILENM->text().trimmed(), today);
        } catch (const std::exception &) {
            ShowMessage(Notices::kUploadFailed);
            return false;
        }
    }
    // The number is computed inside the INSERT itself: one above the highest, or 1 when S105 is
    // empty, where MAX gives NULL.
    const QString sql = QStringLiteral("INSERT INTO S105 (BBSSER, SABUNN, USRTTL, CONTXT, ADFILE, REGDAT, SCHCNT, BIZSAB) "
                                       "SELECT COALESCE(MAX(BBSSER), 0) + 1, ?, ?, ?, ?, ?, 0, '' FROM S105");
    const QVariantList params{Session.UserId, Notices::StoredText(USRTTL->text()),
                              Notices::StoredText(CONTXT->toPlainText()), stored, today};
    try {
        try {
            db->Exec(sql, params);
        } catch (const std::exception &) {
            // MAX is evaluated again here: if both clients computed 42 and the other stored it,
            // this one gets 43. A second failure goes to the outer handler.
            db->Exec(sql, params); // a concurrent entry took the number: the next one
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return false;
    }
    emit entered();
    close();
    return true;
}
