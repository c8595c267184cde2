/*
 * Shows a web board in an embedded browser. The constructor only builds the page; the first
 * showEvent asks BoardHost for the host, lets BoardUrl join it with the user's name and navigates
 * there, so the database is not queried before the screen is shown.
 */
#include "screens/notices/AS1005.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/shell/screenregistry.h"
#include "platform/net/request.h"
#include "platform/settings/store.h"
#include "screens/status/trackingbrowser.h"

#include <QVBoxLayout>

namespace {
// The operator's board server when the common codes name none.
const Settings::Entry<QString> kBoardHost{Settings::Key::TalvorinInfo, "BoardHost", QStringLiteral("board.example.com")};
} // namespace

QString BoardUrl(const QString &host, const QString &writer)
{
    // Encoding keeps a writer such as "A&B" in one parameter: it is sent as "A%26B". The host goes
    // in unchanged.
    return QStringLiteral("http://") + host + QStringLiteral(":8080/pxboard/PXBoard?tablename=BOARD_A&writer=")
           + QString::fromLatin1(writer.toUtf8().toPercentEncoding());
}

TfAS1005::TfAS1005(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS1005"));
    setWindowTitle(QStringLiteral("게시판-[AS1005]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    WB = StatusBoard::NewTrackingBrowser(this);
    WB->setObjectName(QStringLiteral("WB"));
    WB->setAccessibleName(QStringLiteral("WB"));
    page->addWidget(WB);
}

QString TfAS1005::BoardHost() const
{
    try {
        const Net::DataSet ds =
            fKDM->db->Open(QStringLiteral("SELECT CDENME FROM J104 WHERE JOBCDE = 'P-004' ORDER BY CDEKEY LIMIT 1"));
        // A missing row and a blank name both fall through to the setting.
        if (ds.rowCount() > 0 && !ds.text(0, 0).trimmed().isEmpty())
            return ds.text(0, 0).trimmed();
    } catch (const std::exception &) {
        // the setting stands in for an unreadable code
    }
    return Settings::read(kBoardHost);
}

void TfAS1005::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    // A show event comes again after hiding; the flag keeps the page the user has reached.
    if (m_shown)
        return;
    m_shown = true;
    WB->Navigate(BoardUrl(BoardHost(), Session.UserName));
}

TALVORIN_REGISTER_SCREEN(TfAS1005);
