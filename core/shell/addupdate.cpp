/*
 * Builds small non-modal information windows and remembers when the user no longer wants to see a
 * note. A caller fills a version note through setNote; ticking its box saves the formatted version
 * under the setting name the subclass passed in, and the window closes. The two note subclasses
 * differ only in object name, captions and setting name. The sign-in list is independent of them:
 * its first show event runs one query over the main connection and fills the grid.
 */
#include "core/shell/addupdate.h"

#include "core/data/session.h"
#include "core/shell/shellio.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

void windowLook(QDialog *w, const QString &name, const QString &caption)
{
    w->setObjectName(name);
    w->setWindowTitle(caption);
    w->setAccessibleName(caption);
    w->setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint);
    w->setModal(false);
    // Qt leaves these windows out when it decides whether the last window has closed, so a note
    // does not steer the program's end.
    w->setAttribute(Qt::WA_QuitOnClose, false);
}

} // namespace

QString FormatVersion(double version)
{
    // Four decimals are written first, then trailing zeros and a bare point go: 1.23 passes
    // through 1.2300 and 2 through 2.0000. The loop stops once the point is gone, so 100 keeps its
    // zeros.
    QString text = QString::number(version, 'f', 4);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.')))
        text.chop(1);
    return text;
}

TVersionNoteWindow::TVersionNoteWindow(QWidget *owner, const QString &name, const QString &caption,
                                       const QString &checkCaption, const QString &settingName)
    : QDialog(owner), m_setting(settingName)
{
    windowLook(this, name, caption);
    auto *layout = new QVBoxLayout(this);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setAccessibleName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    layout->addWidget(m_memo);
    m_version = new QLineEdit(this);
    m_version->setObjectName(QStringLiteral("VersionEdit"));
    m_version->setAccessibleName(QStringLiteral("VersionEdit"));
    m_version->hide();
    m_check = new QCheckBox(checkCaption, this);
    m_check->setObjectName(QStringLiteral("CheckBox1"));
    m_check->setAccessibleName(checkCaption);
    layout->addWidget(m_check);
    resize(480, 360);
    connect(m_check, &QCheckBox::toggled, this, [this](bool checked) {
        // Clearing the box also emits toggled, but must neither write nor close.
        if (!checked)
            return;
        Settings::Store store(Settings::Key::TalvorinInfo);
        // The value comes from the hidden edit, so setNote has to run before the box is ticked;
        // otherwise an empty text is stored.
        store.setValue(m_setting, m_version->text());
        store.sync();
        close();
    });
}

void TVersionNoteWindow::setNote(const QString &text, double version)
{
    m_memo->setPlainText(text);
    m_version->setText(FormatVersion(version));
}

Tfaddupdate2::Tfaddupdate2(QWidget *owner)
    : TVersionNoteWindow(owner, QStringLiteral("faddupdate2"), QStringLiteral("업데이트 내역"),
                         QStringLiteral("다음 업데이트 까지 보이지 않기"), QStringLiteral("UpdateVer"))
{
}

Tfaddupdate6::Tfaddupdate6(QWidget *owner)
    : TVersionNoteWindow(owner, QStringLiteral("faddupdate6"), QStringLiteral("공지사항"),
                         QStringLiteral("다음 공지 까지 보이지 않기"), QStringLiteral("lastMsg"))
{
}

Tfaddupdate4::Tfaddupdate4(TfKDM *dm, QWidget *owner) : QDialog(owner), m_dm(dm)
{
    windowLook(this, QStringLiteral("faddupdate4"), QStringLiteral("최근 로그인 정보"));
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(QStringLiteral("최근 로그인에 성공한 100회까지의 리스트를 보여줍니다."), this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setAccessibleName(note->text());
    layout->addWidget(note);
    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(QStringLiteral("grd"));
    m_grid->setAccessibleName(QStringLiteral("grd"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("행번"), QStringLiteral("로그인 시간"), QStringLiteral("로그인 아이피")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 40);
    m_grid->setColumnWidth(1, 150);
    m_grid->setColumnWidth(2, 170);
    m_grid->setColumnHidden(0, true);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    layout->addWidget(m_grid);
    resize(380, 420);
}

void Tfaddupdate4::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown again; the flag limits the query to the
    // first one.
    if (!m_loaded)
        load();
}

void Tfaddupdate4::load()
{
    // Set before the query, so a failed attempt counts as loaded too and a later show does not
    // repeat the error message; a direct call of load still queries again.
    m_loaded = true;
    m_grid->setRowCount(0);
    Net::DataSet rows;
    try {
        rows = Shell::mainConnection(m_dm).Open(
            QStringLiteral("SELECT LOGTIM, DNSIPP FROM ERRLOG WHERE SVRIPP = ? AND CURLOG = 'LOGIN' "
                           "ORDER BY NUM DESC LIMIT 100"),
            {Session.UserId});
    } catch (const Net::NetError &e) {
        Shell::sayPlatformError(this, e.message()); // the window stays empty
        return;
    }
    m_grid->setRowCount(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString t = rows.text(r, 0); // YYYYMMDDHHNNSS, seconds dropped
        // Cut by position: 20240315143059 becomes 2024/03/15 14:30.
        const QString shown = t.mid(0, 4) + u'/' + t.mid(4, 2) + u'/' + t.mid(6, 2) + u' ' + t.mid(8, 2) + u':'
                              + t.mid(10, 2);
        // Number 1 is the row with the highest NUM, since the query sorts descending; its column
        // is hidden.
        m_grid->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        m_grid->setItem(r, 1, new QTableWidgetItem(shown));
        m_grid->setItem(r, 2, new QTableWidgetItem(rows.text(r, 1)));
    }
}
