#include "screens/status/JW7237.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdnumedit.h"
#include "core/lookup/editpopup.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/masters/mastersupport.h"
#include "screens/status/LI5225.h"
#include "screens/status/searchcontrols.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString kNoChange = QStringLiteral("금액변경 없이 결재 요청");
const QString kChanged = QStringLiteral("상품금액 변경 후 결재요청");

Grid::Column LineColumn(const char *name, const QString &caption, int width, Grid::Kind kind = Grid::Kind::Text,
                        const char *format = "")
{
    Grid::Column c;
    c.name = QString::fromLatin1(name);
    c.caption = caption;
    c.width = width;
    c.kind = kind;
    c.format = QString::fromLatin1(format);
    if (kind != Grid::Kind::Text)
        c.cellAlignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

} // namespace

TfJW7237::TfJW7237(TfLI5225 *history, const QString &order) : QDialog(history), m_history(history), m_order(order)
{
    setObjectName(QStringLiteral("fJW7237"));
    setWindowTitle(QStringLiteral("오더정보수정-[JW7237]"));
    move(0, 0);
    auto *page = new QVBoxLayout(this);
    cxGrid2 = Named(new Grid::View(this), "cxGrid2", {});
    for (const Grid::Column &c :
         {LineColumn("ORDSER", QStringLiteral("순번"), 40, Grid::Kind::Integer, "#,#"),
          LineColumn("ITMCDE", QStringLiteral("상품코드"), 70), LineColumn("ITMLST", QStringLiteral("상품명"), 70),
          LineColumn("ORDQTY", QStringLiteral("주문수량"), 40, Grid::Kind::Integer, "#,#"),
          LineColumn("DANCDE", QStringLiteral("단품코드"), 70), LineColumn("DANITM", QStringLiteral("단품코드명"), 70),
          LineColumn("PANAMT", QStringLiteral("상품판매가격"), 40, Grid::Kind::Number, "#,0")})
        cxGrid2->addColumn(c);
    page->addWidget(cxGrid2, 1);

    auto *group = Named(new QGroupBox(QStringLiteral("오더진행사항"), this), "GroupBox1", QStringLiteral("오더진행사항"));
    auto *choices = new QVBoxLayout(group);
    Radio1 = Named(new QRadioButton(kNoChange, group), "Radio1", kNoChange);
    Radio2 = Named(new QRadioButton(kChanged, group), "Radio2", kChanged);
    Radio3 = Named(new QRadioButton(QStringLiteral("취소"), group), "Radio3", QStringLiteral("취소"));
    choices->addWidget(Radio1);
    choices->addWidget(Radio2);
    choices->addWidget(NamedLabel(group, "NoteLB", QStringLiteral("(본 주문건은 취소되고 금액이 바뀐 새로운 주문이 생성)")));
    choices->addWidget(Radio3);
    auto *amount = new QHBoxLayout;
    YOOGUM_MR = StatusBoard::SearchCounter(group, "YOOGUM_MR", QStringLiteral("금액"));
    YOOGUM_MR->setReadOnly(false);
    amount->addWidget(NamedLabel(group, "YOOGUM_LB", QStringLiteral("금액")));
    amount->addWidget(YOOGUM_MR);
    choices->addLayout(amount);
    auto *memo = new QHBoxLayout;
    ADMEMO_MR = StatusBoard::SearchTextEdit(group, "ADMEMO_MR", "ADMEMO", QStringLiteral("메모"));
    memo->addWidget(NamedLabel(group, "ADMEMO_LB", QStringLiteral("메모")));
    memo->addWidget(ADMEMO_MR, 1);
    choices->addLayout(memo);
    page->addWidget(group);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cxButton2 = NamedButton(this, "cxButton2", QStringLiteral("등 록"));
    cxButton1 = NamedButton(this, "cxButton1", QStringLiteral("닫 기"));
    buttons->addWidget(cxButton2);
    buttons->addWidget(cxButton1);
    page->addLayout(buttons);
    resize(461, 520);

    for (QRadioButton *r : {Radio1, Radio2, Radio3})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ChoiceChanged();
        });
    connect(cxGrid2, &Grid::View::cellClicked, this, [this](int record, int, Qt::MouseButton, const QPoint &) {
        if (record >= 0)
            LoadAnswer();
    });
    connect(cxGrid2, &Grid::View::focusedRecordChanged, this, [this](int record, int) {
        if (record >= 0 && m_loaded)
            LoadAnswer();
    });
    connect(cxButton2, &QPushButton::clicked, this, &TfJW7237::Save);
    connect(cxButton1, &QPushButton::clicked, this, &QDialog::close);
}

void TfJW7237::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_loaded)
        LoadLines();
}

void TfJW7237::Say(const QString &text, int kind)
{
    ShowMsgDialog(text, std::uint8_t(kind), mbOK, this, windowTitle());
}

void TfJW7237::LoadLines()
{
    m_loaded = true;
    Grid::Model *m = cxGrid2->model();
    try {
        const Net::DataSet lines = fKDM->db->Open(
            QStringLiteral("SELECT ORDSER, ITMCDE, ITMLST, ORDQTY, DANITM, PANAMT FROM L223 WHERE ORDCDE = ? ORDER BY ORDSER"),
            {m_order});
        m->clear();
        const int first = m->appendRecords(lines.rowCount());
        for (int r = 0; r < lines.rowCount(); ++r) {
            m->setValue(first + r, 0, lines.text(r, 0).toLongLong());
            m->setText(first + r, 1, lines.text(r, 1));
            m->setText(first + r, 2, lines.text(r, 2));
            m->setValue(first + r, 3, lines.text(r, 3).toLongLong());
            m->setText(first + r, 5, lines.text(r, 4));
            m->setValue(first + r, 6, lines.text(r, 5).toDouble());
        }
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    if (m->recordCount()) {
        cxGrid2->setFocusedRecord(0);
        LoadAnswer();
    }
}

int TfJW7237::FocusedLine() const
{
    const int record = cxGrid2->focusedRecord();
    return record < 0 ? -1 : cxGrid2->model()->value(record, 0).toInt();
}

void TfJW7237::LoadAnswer()
{
    // no choice checked: the group's exclusivity is lifted for the clearing
    for (QRadioButton *r : {Radio1, Radio2, Radio3}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    YOOGUM_MR->SetValue(0);
    YOOGUM_MR->setEnabled(false);
    ADMEMO_MR->setText({});
    ADMEMO_MR->setReadOnly(false);
    const int line = FocusedLine();
    if (line < 0)
        return;
    try {
        const Net::DataSet answer =
            fKDM->db->Open(QStringLiteral("SELECT HPYRMK, ORDSTS, YOOGUM FROM L223 WHERE ORDCDE = ? AND ORDSER = ?"),
                           {m_order, line});
        if (!answer.rowCount())
            return;
        const QString choice = answer.text(0, 1);
        if (choice == u"0")
            Radio1->setChecked(true);
        else if (choice == u"1")
            Radio2->setChecked(true);
        else if (choice == u"2")
            Radio3->setChecked(true);
        YOOGUM_MR->SetValue(answer.text(0, 2).toDouble());
        ADMEMO_MR->setText(answer.text(0, 0));
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfJW7237::ChoiceChanged()
{
    if (Radio1->isChecked()) {
        YOOGUM_MR->setEnabled(false);
        YOOGUM_MR->SetValue(0);
        ADMEMO_MR->setReadOnly(true);
        ADMEMO_MR->setText(kNoChange);
    } else if (Radio2->isChecked()) {
        YOOGUM_MR->setEnabled(true);
        ADMEMO_MR->setReadOnly(true);
        ADMEMO_MR->setText(kChanged);
    } else {
        YOOGUM_MR->setEnabled(false);
        YOOGUM_MR->SetValue(0);
        ADMEMO_MR->setReadOnly(false);
    }
}

void TfJW7237::Save()
{
    QString status, choice = QStringLiteral("-1"), remark;
    if (Radio1->isChecked()) {
        status = QStringLiteral("300");
        choice = QStringLiteral("0");
        remark = kNoChange;
    } else if (Radio2->isChecked()) {
        status = QStringLiteral("300");
        choice = QStringLiteral("1");
        remark = kChanged;
    } else if (Radio3->isChecked()) {
        status = QStringLiteral("400");
        choice = QStringLiteral("2");
        remark = ADMEMO_MR->text();
    }
    const double amount = Radio2->isChecked() ? YOOGUM_MR->Value() : 0;
    const int line = FocusedLine();
    if (line < 0)
        return;
    const QString sent = QStringLiteral("이미 전송된 데이터는 수정할 수 없습니다. ");
    try {
        const auto transmitted = [this, line] {
            const Net::DataSet row = fKDM->db->Open(
                QStringLiteral("SELECT INNOCHK FROM L223 WHERE ORDCDE = ? AND ORDSER = ?"), {m_order, line});
            return row.rowCount() && row.text(0, 0) == u"Y";
        };
        const QString now = fKDM->GetServerTime(QStringLiteral("YYYYMMDD HHMM"));
        if (transmitted()) {
            Say(sent, mtInformation);
            return;
        }
        // the update requires the line still open, so a transmission in
        // between is never overwritten
        const Net::ExecResult done = fKDM->db->Exec(
            QStringLiteral("UPDATE L223 SET HPYTUS = ?, ORDSTS = ?, HPYRMK = ?, FSTENT = ?, FSTTME = ?, YOOGUM = ?"
                           " WHERE ORDCDE = ? AND ORDSER = ? AND IFNULL(INNOCHK, '') <> 'Y'"),
            {status, choice, remark, Session.UserId, now, amount, m_order, line});
        if (done.rowsAffected == 0 && transmitted()) {
            Say(sent, mtInformation);
            return;
        }
        Grid::View *rows = m_history->cxGrid2;
        const int focused = rows->focusedRecord();
        if (focused >= 0)
            rows->model()->setText(focused, rows->ColIndexByName(u"GULSTA"),
                                   status == u"300"   ? QStringLiteral("결재대기(진행)")
                                   : status == u"400" ? QStringLiteral("결재취소")
                                                      : QStringLiteral("미확인"));
    } catch (const std::exception &) {
        Say(QStringLiteral("입력 도중 에러가 발생하였습니다. "), mtError);
        return;
    }
    Say(QStringLiteral("완료 되었습니다. "), mtInformation);
}
