/*
 * Lists notices page by page and opens, adds and deletes them. The grid is filled in LoadPage,
 * which also sets m_page and m_pages; the pager buttons, the refresh button and the entry window's
 * signal lead there. OpenNotice and DeleteClick read their record back from the grid cells by
 * column name, so the grid is the only store of the loaded rows. The reader and entry windows are
 * held by pointers that turn null when they are deleted.
 */
#include "screens/notices/LE5401.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/plainbox.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/notices/LE5401_1.h"
#include "screens/notices/LE5401_2.h"
#include "screens/notices/noticefiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Put before the title for display only; OpenNotice strips it again.
const QString kNew = QStringLiteral("!NEW ");
const QColor kNewRow(241, 241, 241);

} // namespace

TfLE5401::TfLE5401(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fLE5401"));
    setWindowTitle(QStringLiteral("Notice-[LE5401]"));
    SetTag(1);
    auto *page = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    bar->addWidget(NamedLabel(this, "TitleLB", QStringLiteral(" - 공지사항 -")));
    bar->addStretch();
    AddBtn = NamedButton(this, "AddBtn", QStringLiteral("추가"));
    DeleteBtn = NamedButton(this, "DeleteBtn", QStringLiteral("삭제"));
    RefreshBtn = NamedButton(this, "RefreshBtn", QStringLiteral("재갱신"));
    for (QPushButton *b : {AddBtn, DeleteBtn, RefreshBtn})
        bar->addWidget(b);
    // Hiding is not the only check: DoDelete reaches DeleteClick without the button, so the right
    // is tested there again.
    AddBtn->setVisible(Notices::IsNoticeEditor());
    DeleteBtn->setVisible(Notices::IsNoticeEditor());
    page->addLayout(bar);

    cxGrid1 = new Grid::View(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setAccessibleName(QStringLiteral("cxGrid1"));
    const struct {
        const char *name, *caption;
        int width;
    } columns[] = {{"COLCNT", "행번", 50},   {"BBSSER", "번호", 60},   {"USRTTL", "제  목", 360},
                   {"SABUNN", "사번", 90},   {"KORNME", "작성자", 90}, {"ADFILE", "첨 부", 50},
                   {"REGDAT", "작성일자", 90}, {"SCHCNT", "조 회", 60}, {"ISNEW", "", 0}};
    // ISNEW is a hidden column: it carries "Y" for an unread notice, so that the style hook can
    // tell such rows from the model alone.
    for (const auto &c : columns)
        cxGrid1->addColumn({.name = QString::fromLatin1(c.name), .caption = QString::fromUtf8(c.caption),
                            .width = c.width, .visible = qstrcmp(c.name, "ISNEW") != 0});
    cxGrid1->setRowHeight(27);
    Grid::Model *m = cxGrid1->model();
    const int isNew = col("ISNEW");
    // The hook ignores the column, so the whole row takes the colour. The index is looked up once,
    // after the columns have been added; clearing ISNEW later turns the row white.
    m->setCellStyleHook([m, isNew](int record, int, Grid::CellStyle &style) {
        style.background = m->text(record, isNew).isEmpty() ? QColor(Qt::white) : kNewRow;
    });
    page->addWidget(cxGrid1, 1);

    auto *pager = new QHBoxLayout;
    PrevBtn = NamedButton(this, "PrevBtn", QStringLiteral("◀"));
    NextBtn = NamedButton(this, "NextBtn", QStringLiteral("▶"));
    Label1 = NamedLabel(this, "Label1", {});
    pager->addWidget(PrevBtn);
    pager->addWidget(NextBtn);
    pager->addStretch();
    pager->addWidget(Label1);
    page->addLayout(pager);

    connect(AddBtn, &QPushButton::clicked, this, &TfLE5401::AddClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TfLE5401::DeleteClick);
    connect(RefreshBtn, &QPushButton::clicked, this, [this] { LoadPage(m_page); });
    connect(PrevBtn, &QPushButton::clicked, this, &TfLE5401::PreviousPage);
    connect(NextBtn, &QPushButton::clicked, this, &TfLE5401::NextPage);
    connect(cxGrid1, &Grid::View::cellDoubleClicked, this, [this](int record, int) { OpenNotice(record); });
}

void TfLE5401::showEvent(QShowEvent *event)
{
    TSuperForm::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    LoadPage(1);
}

int TfLE5401::col(const char *name) const { return cxGrid1->ColIndexByName(QString::fromLatin1(name)); }
QString TfLE5401::cell(int record, const char *name) const { return cxGrid1->model()->text(record, col(name)); }

void TfLE5401::LoadPage(int page)
{
    // Only the lower bound is held here: 0 or -3 becomes 1, while a page past the end loads no
    // rows. NextPage keeps its button within m_pages.
    m_page = qMax(1, page);
    Net::DataSet rows, count;
    try {
        // With 25 notices a page, page 3 skips (3 - 1) * 25 = 50 rows. Both statements run before
        // the grid is touched, so an error leaves the old rows and label on show.
        rows = fKDM->db->Open(QStringLiteral(
                                  "SELECT S.BBSSER, S.SABUNN, S.USRTTL, S.ADFILE, "
                                  "IF(S.REGDAT = '', '', DATE_FORMAT(S.REGDAT, '%Y-%m-%d')) AS REGDAT, S.SCHCNT, "
                                  "IFNULL(U.USERNM, '') AS KORNME FROM S105 S LEFT OUTER JOIN L001 U ON U.USERID = S.SABUNN "
                                  "ORDER BY S.BBSSER DESC LIMIT ? OFFSET ?"),
                              {Notices::kPageSize, (m_page - 1) * Notices::kPageSize});
        count = fKDM->db->Open(QStringLiteral("SELECT COUNT(*) AS CNT FROM S105"));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    const int lastRead = Notices::LastRead();
    Grid::Model *m = cxGrid1->model();
    m->beginUpdate();
    m->clear();
    m->setRecordCount(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r) {
        const auto text = [&](const char *name) { return rows.text(r, rows.columnIndex(name)); };
        const bool fresh = text("BBSSER").toInt() > lastRead;
        // The row number runs on over the pages: the first row of page 2 is 1 * 25 + 0 + 1 = 26.
        m->setText(r, col("COLCNT"), QString::number((m_page - 1) * Notices::kPageSize + r + 1));
        for (const char *name : {"BBSSER", "SABUNN", "KORNME", "REGDAT", "SCHCNT"})
            m->setText(r, col(name), text(name));
        m->setText(r, col("USRTTL"), fresh ? kNew + text("USRTTL") : text("USRTTL"));
        m->setText(r, col("ADFILE"), text("ADFILE").isEmpty() ? QStringLiteral("X") : QStringLiteral("O"));
        m->setText(r, col("ISNEW"), fresh ? QStringLiteral("Y") : QString());
    }
    m->endUpdate();
    const int total = count.rowCount() ? count.value(0, 0).toInt() : 0;
    m_pages = count.rowCount() ? Notices::PageCount(total) : 0;
    Label1->setText(QStringLiteral("Total : %1   Page : %2/%3").arg(total).arg(m_page).arg(m_pages));
}

void TfLE5401::NextPage()
{
    // one page on while there is one (the page buttons' window of 11 pages
    // would keep it from moving on lists of 2 to 11 pages)
    if (m_page < m_pages)
        LoadPage(m_page + 1);
}

void TfLE5401::PreviousPage()
{
    if (m_page > 1)
        LoadPage(m_page - 1);
}

void TfLE5401::OpenNotice(int record)
{
    if (record < 0 || record >= cxGrid1->model()->recordCount())
        return;
    const int number = cell(record, "BBSSER").toInt();
    // Opening an older notice must not lower the read mark, so it moves only upward. With the mark
    // at 10, opening 12 clears the sign on that row alone; 11 keeps it until the page is loaded
    // again.
    if (number > Notices::LastRead()) {
        Notices::MarkRead(number);
        QString title = cell(record, "USRTTL");
        if (title.startsWith(kNew))
            title = title.mid(kNew.size());
        cxGrid1->model()->setText(record, col("USRTTL"), title);
        cxGrid1->model()->setText(record, col("ISNEW"), QString());
    }
    try {
        // counted by the database itself, so two readers at once both count
        fKDM->db->Exec(QStringLiteral("UPDATE S105 SET SCHCNT = SCHCNT + 1 WHERE BBSSER = ?"), {number});
        // Read back instead of adding 1 to the cell, so readings by others since the page was
        // loaded show too.
        const Net::DataSet ds = fKDM->db->Open(QStringLiteral("SELECT SCHCNT FROM S105 WHERE BBSSER = ?"), {number});
        if (ds.rowCount())
            cxGrid1->model()->setText(record, col("SCHCNT"), ds.text(0, 0));
    } catch (const std::exception &e) {
        // A failed count is reported but does not stop the notice from opening.
        ShowProgramError(this, e);
    }
    // One reader window at a time: the former one closes and, by WA_DeleteOnClose, deletes itself.
    if (m_view)
        m_view->close();
    m_view = new TfLE5401_1(this, number);
    m_view->setAttribute(Qt::WA_DeleteOnClose);
    m_view->show();
}

void TfLE5401::AddClick()
{
    // An open entry window is brought forward rather than replaced. Once it is closed and deleted
    // m_entry is null, and the next click makes a new one.
    if (m_entry) {
        m_entry->raise();
        return;
    }
    m_entry = new TfLE5401_2(this);
    m_entry->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_entry, &TfLE5401_2::entered, this, [this] { LoadPage(m_page); });
    m_entry->show();
}

void TfLE5401::DeleteClick()
{
    if (!Notices::IsNoticeEditor())
        return;
    const int record = cxGrid1->focusedRecord();
    if (record < 0)
        return;
    // The writer comes from the loaded grid; the statement repeats the test on SABUNN, so the row
    // goes only if the database agrees.
    if (cell(record, "SABUNN") != Session.UserId) {
        ShowMessage(Notices::kNoRight);
        return;
    }
    try {
        // the attachment stays in the file service
        fKDM->db->Exec(QStringLiteral("DELETE FROM S105 WHERE BBSSER = ? AND SABUNN = ?"),
                       {cell(record, "BBSSER").toInt(), Session.UserId});
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // Takes out just this row without a query; Total and the row numbers stand as loaded until the
    // next LoadPage.
    cxGrid1->model()->removeRecord(record);
}

TALVORIN_REGISTER_SCREEN(TfLE5401);
