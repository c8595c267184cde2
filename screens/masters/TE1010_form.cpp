// Form creation of the staff master: the controls of the three areas, their
// attribute records, the grid's columns and the wiring of the handlers.
#include "screens/masters/TE1010.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdedit.h"
#include "core/framework/qdgrid.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdpanel.h"
#include "core/framework/qdpopedit.h"
#include "core/util/colors.h"
#include "screens/masters/mastersupport.h"
#include "platform/net/request.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void label(QWidget *area, const QString &text, int x, int y, int w = 70)
{
    auto *l = new QLabel(text, area);
    l->setAccessibleName(text);
    l->setGeometry(x, y, w, 21);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QRect &geometry)
{
    auto *b = Named(new QPushButton(caption, parent), name, caption);
    b->setGeometry(geometry);
    return b;
}

TqdEdit *textEdit(QWidget *area, const char *name, const TqdEditAttr &attr, const QRect &geometry, int maxLength)
{
    auto *e = Named(new TqdEdit(area), name, attr.Caption);
    e->setGeometry(geometry);
    e->setMaxLength(maxLength);
    if (!e->Init(&attr))
        qApp->exit(1);
    return e;
}

TqdEditAttr editAttr(const char *field, const QString &caption, int length, bool required, QWidget *area)
{
    TqdEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = caption;
    a.Length = length;
    a.Required = required;
    a.ParentArea = area;
    return a;
}

TqdCalEdit *dateEdit(QWidget *area, const char *name, const char *field, const QString &caption, int x, int y)
{
    TqdCalEditAttr a;
    a.FieldName = QString::fromLatin1(field);
    a.Caption = caption;
    a.DataType = dttText;
    a.Length = 8.0;
    a.Validate = false;
    a.ParentArea = area;
    auto *e = Named(new TqdCalEdit(area), name, caption);
    e->setGeometry(x, y, 100, 21);
    if (!e->Init(&a))
        qApp->exit(1);
    return e;
}

void areaAttr(TqdAreaAttr &a, TAreaMode mode, int activation, int kind, TqdNavigator *nav, const char *table)
{
    a.AreaMode = mode;
    a.ActivationKind = std::uint8_t(activation);
    a.AreaKind = kind;
    a.Navigator = nav;
    a.TableName = QString::fromLatin1(table);
}

} // namespace

TfTE1010::TfTE1010(QWidget *owner) : TfTE1010(owner, DriverKind()) {}

TfTE1010::TfTE1010(QWidget *owner, const TStaffKind &kind) : TSuperForm(owner), m_kind(kind)
{
    setObjectName(QStringLiteral("f") + kind.Code);
    setWindowTitle(kind.Caption);
    SetTag(1);
    setGeometry(0, 0, 900, 700);

    // The top bar: heading, the five action buttons, the hidden navigator.
    auto *page = new QVBoxLayout(this);
    auto *top = new QWidget(this);
    top->setFixedHeight(40);
    page->addWidget(top);
    auto *heading = new QLabel(QStringLiteral("- 배송기사정보관리 -"), top);
    heading->setAccessibleName(heading->text());
    heading->setGeometry(10, 8, 250, 24);
    CA = Named(new TqdNavigator(top), "CA", {});
    CA->setVisible(false);
    CA->SetVisibleButtons(NickBit(FindB) | NickBit(NewB) | NickBit(SaveB) | NickBit(CancelB) | NickBit(DeleteB));
    CA->SetDataSource(fKDM ? fKDM->db : nullptr);
    SetNavigator(CA);
    finda = button(top, "finda", QStringLiteral("조회(F2)"), {380, 6, 90, 28});
    newa = button(top, "newa", QStringLiteral("추가(F3)"), {475, 6, 90, 28});
    savea = button(top, "savea", QStringLiteral("저장(F4)"), {570, 6, 90, 28});
    cancela = button(top, "cancela", QStringLiteral("취소"), {665, 6, 90, 28});
    deletea = button(top, "deletea", QStringLiteral("삭제(F5)"), {760, 6, 90, 28});

    // Search area.
    SA = Named(new TqdPanel(this), "SA", {});
    SA->setFixedHeight(40);
    page->addWidget(SA);
    label(SA, kind.CompanyLabelSA, 0, 9);
    TqdPopEditAttr pa;
    pa.FieldName = QStringLiteral("DEVCDE");
    pa.Caption = QStringLiteral("배송사코드");
    pa.SaveKind = 1;
    pa.KeyKind = 0;
    pa.Length = 1.0;
    pa.PopupType = 1;
    pa.Query = kind.LookupSA;
    pa.TableCode = QStringLiteral("I101");
    pa.CodeField = QStringLiteral("SABUNN");
    pa.Required = pa.Validate = true;
    pa.ParentArea = SA;
    DEVCDE_SA = Named(new TqdPopEdit(SA), "DEVCDE_SA", pa.Caption);
    DEVCDE_SA->setGeometry(75, 9, 90, 21);
    TqdEditAttr ea = editAttr("CMPNME", {}, 10, false, SA);
    ea.SaveKind = 1;
    ea.KeyKind = 3;
    DEVNME_SA = textEdit(SA, "DEVNME_SA", ea, {168, 9, 140, 21}, 100);
    pa.NameEdit = DEVNME_SA;
    if (!DEVCDE_SA->Init(&pa))
        qApp->exit(1);
    label(SA, QStringLiteral("사 원 명"), 310, 9);
    KORNME_SA = Named(new QLineEdit(SA), "KORNME_SA", QStringLiteral("사 원 명"));
    KORNME_SA->setGeometry(385, 9, 110, 21);
    end_chk = NamedCheckBox(SA, "end_chk", QStringLiteral("퇴사자 제외"));
    end_chk->setGeometry(505, 9, 100, 21);
    opena = button(SA, "opena", QStringLiteral("엑셀저장"), {610, 6, 90, 28});
    cxButton1 = button(SA, "cxButton1", QStringLiteral("사원바코드출력"), {705, 6, 120, 28});
    areaAttr(m_saAttr, amSA, 0, 1, CA, "T003");
    SA->Init(&m_saAttr);

    // Record area, its edits in the order of their records.
    MR = Named(new TqdPanel(this), "MR", {});
    MR->setFixedHeight(95);
    page->addWidget(MR);
    label(MR, kind.CompanyLabelMR, 0, 8);
    pa.Caption = QStringLiteral("배송사");
    pa.SaveKind = 0;
    pa.Validate = false;
    pa.Query = kind.LookupMR;
    pa.ParentArea = MR;
    DEVCDE_MR = Named(new TqdPopEdit(MR), "DEVCDE_MR", pa.Caption);
    DEVCDE_MR->setGeometry(75, 8, 90, 21);
    DEVCDE_MR->setFocusPolicy(Qt::ClickFocus);
    ea = editAttr("DEVNME", QStringLiteral("배송사명"), 13, true, MR);
    ea.SaveKind = 2;
    ea.Validate = true;
    DEVNME_MR = textEdit(MR, "DEVNME_MR", ea, {168, 8, 140, 21}, 100);
    pa.NameEdit = DEVNME_MR;
    if (!DEVCDE_MR->Init(&pa))
        qApp->exit(1);
    label(MR, QStringLiteral("사원코드"), 310, 8);
    ea = editAttr("BASCDE", QStringLiteral("배송원사번"), 8, true, MR);
    ea.KeyKind = 0;
    BASCDE_MR = textEdit(MR, "BASCDE_MR", ea, {385, 8, 110, 21}, 13);
    ea = editAttr("KORNME", QStringLiteral("사원명"), 14, true, MR);
    ea.Visible = false;
    KORNME_MR = textEdit(MR, "KORNME_MR", ea, {0, 0, 10, 21}, 30);
    label(MR, QStringLiteral("사원명"), 500, 8);
    KORNM2_MR = Named(new QLineEdit(MR), "KORNM2_MR", QStringLiteral("사원명"));
    KORNM2_MR->setGeometry(575, 8, 140, 21);
    KORNM2_MR->setMaxLength(20);
    label(MR, QStringLiteral("모바일번호"), 0, 34);
    MODTEL_MR = textEdit(MR, "MODTEL_MR", editAttr("MODTEL", QStringLiteral("모바일번호"), 14, true, MR),
                         {75, 34, 120, 21}, 14);
    label(MR, QStringLiteral("입사일자"), 310, 34);
    STRDAT_MR = dateEdit(MR, "STRDAT_MR", "STRDAT", QStringLiteral("입사일자"), 385, 34);
    label(MR, QStringLiteral("퇴사일자"), 500, 34);
    ENDDAT_MR = dateEdit(MR, "ENDDAT_MR", "ENDDAT", QStringLiteral("종료일자"), 575, 34);
    ENDDAT_MR->setAccessibleName(QStringLiteral("퇴사일자"));
    label(MR, QStringLiteral("차량번호"), 0, 60);
    CARNUM_MR = textEdit(MR, "CARNUM_MR", editAttr("CARNUM", QStringLiteral("차량번호"), 30, true, MR),
                         {75, 60, 230, 21}, 54);
    if (kind.SameDay) {
        ea = editAttr("DANCHK", QStringLiteral("당일배송"), 30, false, MR);
        ea.Visible = false;
        DANCHK_MR = textEdit(MR, "DANCHK_MR", ea, {0, 0, 10, 21}, 1);
        DANCHK = NamedCheckBox(MR, "DANCHK", QStringLiteral("당일배송여부"));
        DANCHK->setGeometry(720, 8, 120, 21);
    }
    label(MR, QStringLiteral("이메일"), 310, 60);
    SEMAIL_MR = textEdit(MR, "SEMAIL_MR", editAttr("SEMAIL", QStringLiteral("이메일"), 30, false, MR),
                         {385, 60, 330, 21}, 54);
    ea = editAttr("ENTTME", QStringLiteral(" 시간"), 70, false, MR);
    ea.Visible = false;
    ENTTME_MR = textEdit(MR, "ENTTME_MR", ea, {0, 0, 10, 21}, 70);
    cxButton5 = button(MR, "cxButton5", kind.ResetCaption, {720, 56, 150, 28});
    areaAttr(m_mrAttr, amMR, 5, 2, CA, "T101");
    MR->Init(&m_mrAttr);

    // Grid area: the list, rows entered in the record area.
    DG = Named(new TqdPanel(this), "DG", {});
    page->addWidget(DG, 1);
    auto *dgLayout = new QVBoxLayout(DG);
    areaAttr(m_dgAttr, amDG, 2, 3, CA, "T101");
    m_dgAttr.ParentArea = MR;
    DG->Init(&m_dgAttr);
    grd = Named(new TqdGrid(DG), "grd", {});
    grd->setToolTip(QStringLiteral("더블클릭 하시면 상세 자료를 보실 수 있습니다."));
    dgLayout->addWidget(grd);
    TqdGridAttr ga;
    ga.ParentArea = DG;
    ga.GridType = gtListBox;
    ga.EntryType = etOutBatch;
    ga.FocusColor = clYellow;
    ga.FocusFontColor = clBlack;
    ga.LinkWorkR = MR;
    TqdGridColAttrs cols;
    for (const TStaffColumn &c : StaffColumns(kind, !Session.CompanyCode.isEmpty())) {
        TqdGridColAttr col;
        col.Caption = c.Caption;
        col.FieldName = c.Field;
        col.Width = c.Width;
        col.Align = std::uint8_t(c.Align);
        col.Visible = c.Visible;
        col.ReadOnly = true;
        col.FontColor = clNone;
        col.ColKind = c.Field == QLatin1String("COLCNT") ? 5 : 4;
        col.SaveKind = 2;
        col.KeyKind = std::uint8_t(c.KeyKind);
        col.DataType = c.Field == QLatin1String("COLCNT") ? dttNumber : dttText;
        col.Length = c.Length;
        if (col.ColKind == 5) {
            col.Color = 16774384;
            col.SortFlag = 1;
        }
        cols.Add(col);
    }
    if (!grd->Init(&ga, &cols))
        qApp->exit(1);

    // Handlers.
    connect(finda, &QPushButton::clicked, this, [this] { ActionButton(finda, FindB); });
    connect(newa, &QPushButton::clicked, this, [this] { ActionButton(newa, NewB); });
    connect(savea, &QPushButton::clicked, this, [this] { ActionButton(savea, SaveB); });
    connect(cancela, &QPushButton::clicked, this, [this] { ActionButton(cancela, CancelB); });
    connect(deletea, &QPushButton::clicked, this, [this] { ActionButton(deletea, DeleteB); });
    connect(CA, &TqdNavigator::OnClick, this, &TfTE1010::CAClick);
    connect(cxButton5, &QPushButton::clicked, this, &TfTE1010::cxButton5Click);
    connect(opena, &QPushButton::clicked, this, &TfTE1010::openaClick);
    connect(cxButton1, &QPushButton::clicked, this, &TfTE1010::cxButton1Click);
    connect(DEVCDE_SA, &TqdPopEdit::PopBtnclick, this, &TfTE1010::QueryStaff);
    if (DANCHK)
        connect(DANCHK, &QCheckBox::clicked, this, &TfTE1010::DANCHKClick);
    connect(qApp, &QApplication::focusChanged, this, &TfTE1010::FocusChanged);
    grd->OnRowChanged = [this](TqdGrid *, int oldRow, int newRow) { grdRowChanged(oldRow, newRow); };
    DEVCDE_SA->installEventFilter(this);
    KORNME_SA->installEventFilter(this);
    for (QWidget *w : {static_cast<QWidget *>(KORNME_MR), static_cast<QWidget *>(KORNM2_MR),
                       static_cast<QWidget *>(STRDAT_MR), static_cast<QWidget *>(ENDDAT_MR),
                       static_cast<QWidget *>(CARNUM_MR), static_cast<QWidget *>(SEMAIL_MR),
                       static_cast<QWidget *>(MODTEL_MR)})
        w->installEventFilter(this);
    if (DANCHK_MR)
        DANCHK_MR->installEventFilter(this);
    if (kind.SameDay)
        ENTTME_MR->installEventFilter(this);
    end_chk->setChecked(true);
}
