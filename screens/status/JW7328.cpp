#include "screens/status/JW7328.h"

#include "core/data/kdm.h"
#include "core/dialogs/msgdialog.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/happycallmemo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

Grid::Column HistoryColumn(const char *name, const QString &caption, int width, bool hint = false)
{
    Grid::Column c;
    c.name = QString::fromLatin1(name);
    c.caption = caption;
    c.width = width;
    c.hint = hint;
    return c;
}

} // namespace

TfJW7328::TfJW7328(QWidget *board, const QString &label, const QString &order, const QString &match)
    : QDialog(board), m_label(label), m_order(order), m_match(match)
{
    setObjectName(QStringLiteral("fJW7328"));
    setWindowTitle(QStringLiteral("해피콜메세지등록-[JW7328]"));
    auto *page = new QVBoxLayout(this);
    auto *direction = Named(new QGroupBox(QStringLiteral("구분"), this), "cxRadioGroup1", QStringLiteral("구분"));
    auto *choices = new QHBoxLayout(direction);
    cxRadio1 = Named(new QRadioButton(QStringLiteral("사무실->고객(송신)"), direction), "cxRadio1",
                     QStringLiteral("사무실->고객(송신)"));
    cxRadio2 = Named(new QRadioButton(QStringLiteral("고객->사무실(수신)"), direction), "cxRadio2",
                     QStringLiteral("고객->사무실(수신)"));
    choices->addWidget(cxRadio1);
    choices->addWidget(cxRadio2);
    page->addWidget(direction);
    cxMemo1 = StatusBoard::NewHappyCallMemo(this, "cxMemo1", "LengthLB", &LengthLB);
    page->addWidget(cxMemo1);
    page->addWidget(LengthLB, 0, Qt::AlignRight);
    cxGrid1 = Named(new Grid::View(this), "cxGrid1", {});
    cxGrid1->addColumn(HistoryColumn("JNGDAT", QStringLiteral("등록일자"), 80));
    cxGrid1->addColumn(HistoryColumn("JNGCDE", QStringLiteral("구분"), 80));
    cxGrid1->addColumn(HistoryColumn("JNGSAA", QStringLiteral("등록내용"), 240, true));
    page->addWidget(cxGrid1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("등록"));
    cxButton3 = NamedButton(this, "cxButton3", QStringLiteral("삭제"));
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("취소"));
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton3);
    buttons->addWidget(cxButton2);
    page->addLayout(buttons);
    resize(420, 420);

    connect(cxButton1, &QPushButton::clicked, this, &TfJW7328::RegisterClick);
    connect(cxButton2, &QPushButton::clicked, this, &QDialog::reject);
}

int TfJW7328::Direction() const { return cxRadio2->isChecked() ? 1 : 0; }
QString TfJW7328::Memo() const { return cxMemo1->toPlainText(); }

void TfJW7328::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Reset();
}

void TfJW7328::Reset()
{
    cxMemo1->clear();
    cxRadio1->setChecked(true);
    try {
        FillGrid(cxGrid1, fKDM->db->Open(QStringLiteral("SELECT JNGDAT, JNGCDE, JNGSAA FROM L117 "
                                                        "WHERE ORDCDE = ? AND MATCDE = ? AND JNGNUM = '24' "
                                                        "ORDER BY ORDSLN"),
                                         {m_order, m_match}));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfJW7328::RegisterClick()
{
    if (!Memo().trimmed().isEmpty()) {
        accept();
        return;
    }
    const int answer = ShowMsgDialog(QStringLiteral("등록된 내용이 없습니다. 해피콜 완료  등록을  취소합니까"),
                                     mtConfirmation, mbYes | mbNo, this, QStringLiteral("삭제"));
    if (answer == mrYes)
        reject();
    else
        accept();
}
