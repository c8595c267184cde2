#include "screens/afterservice/AS1101.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/lookup/editpopup.h"
#include "core/shell/screenregistry.h"
#include "core/util/text.h"
#include "platform/grid/view.h"
#include "platform/net/request.h"
#include "screens/afterservice/AS1101W.h"
#include "screens/afterservice/aspicklist.h"
#include "screens/afterservice/aspicture.h"
#include "screens/masters/mastersupport.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TALVORIN_REGISTER_SCREEN(TfAS1101);

TfAS1101::TfAS1101(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS1101"));
    setWindowTitle(QStringLiteral("품목코드등록-[AS1101]"));
    SetTag(1);
    setGeometry(0, 0, 800, 700);
    setAcceptDrops(true);
    // Find runs the search; new, save, cancel, delete and print change nothing here.
    CA = NewHiddenNavigator(this, NickBit(FindB) | NickBit(CloseB));
    auto *page = new QVBoxLayout(this);

    SA = Named(new QWidget(this), "SA", {});
    auto *row = new QHBoxLayout(SA);
    row->setContentsMargins(0, 0, 0, 0);
    auto label = [&](const QString &caption) { row->addWidget(NamedLabel(SA, "", caption)); };
    auto edit = [&](const char *name, const QString &caption, int width) {
        QLineEdit *e = NamedLineEdit(SA, name, caption);
        e->setFixedWidth(width);
        row->addWidget(e);
        return e;
    };
    label(QStringLiteral("거래처"));
    CUSCDE_SA = edit("CUSCDE_SA", QStringLiteral("거래처"), 80);
    CUSNME_SA = edit("CUSNME_SA", {}, 120);
    CUSNME_SA->setReadOnly(true);
    label(QStringLiteral("모델명"));
    PRDNME_SA = edit("PRDNME_SA", QStringLiteral("모델명"), 120);
    label(QStringLiteral("브랜드"));
    BRNDCD_SA = Named(new TAsPickList(SA), "BRNDCD_SA", QStringLiteral("브랜드"));
    row->addWidget(BRNDCD_SA);
    BRNDNM_SA = edit("BRNDNM_SA", {}, 100);
    BRNDNM_SA->setReadOnly(true);
    cbStock = NamedCheckBox(SA, "cbStock", QStringLiteral("재고관리 여부"));
    cbUse = NamedCheckBox(SA, "cbUse", QStringLiteral("사용안함 제외"));
    cbUse->setChecked(true);
    row->addWidget(cbStock);
    row->addWidget(cbUse);
    QPushButton *find = NamedButton(SA, "btnFind", QStringLiteral("조회"));
    row->addWidget(find);
    row->addStretch(1);
    page->addWidget(SA);
    connect(find, &QPushButton::clicked, this, [this] { CAClick(CA, FindB); });
    connect(PRDNME_SA, &QLineEdit::returnPressed, this, [this] { CAClick(CA, FindB); });
    connect(BRNDCD_SA, &QComboBox::currentTextChanged, this, [this](const QString &entry) {
        const qsizetype at = entry.indexOf(QStringLiteral(") "));
        BRNDNM_SA->setText(at < 0 ? QString() : entry.mid(at + 2));
    });

    grd = Named(new Grid::View(this), "grd", QStringLiteral("품목"));
    grd->setRowHeight(70);
    grd->setMultiSelect(true);
    struct Spec {
        const char *name, *caption;
        int width;
        Grid::Kind kind;
    };
    using K = Grid::Kind;
    const Spec specs[] = {{"CUSCDE", "거래처", 80, K::Text},      {"PRDCDE", "모델코드", 100, K::Text},
                          {"PRDNME", "모델명", 280, K::Text},     {"NO_USE", "사용안함", 50, K::Boolean},
                          {"BRNDCD", "브랜드", 60, K::Text},      {"BRNDNM", "브랜드명", 100, K::Text},
                          {"PD_GBN", "PD구분", 60, K::Text},      {"PDGBNM", "PD구분명", 100, K::Text},
                          {"PD_END", "단종", 40, K::Boolean},     {"STKGBN", "재고관리", 60, K::Boolean},
                          {"REMARK", "비고", 130, K::Text},       {"PRDIMG", "사진이미지", 100, K::Picture}};
    for (const Spec &s : specs) {
        Grid::Column c;
        c.name = QString::fromLatin1(s.name);
        c.caption = QString::fromUtf8(s.caption);
        c.width = s.width;
        c.kind = s.kind;
        c.visible = c.name != QLatin1String("CUSCDE");
        if (s.kind == K::Boolean)
            c.editor = Grid::Editor::CheckBox;
        grd->addColumn(c);
    }
    // Nothing ticked in the grid is written: the check boxes only show.
    page->addWidget(grd, 1);
    connect(grd, &Grid::View::cellDoubleClicked, this, [this](int, int) { OpenPhoto(); });
}

int TfAS1101::Say(const QString &text) { return ShowMsgDialog(text, mtInformation, mbOK, this, windowTitle()); }

void TfAS1101::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    InitForm();
}

void TfAS1101::InitForm()
{
    CUSCDE_SA->setText(Session.AsCustomerCode);
    CUSNME_SA->setText(Session.CompanyName);
    CUSCDE_SA->setEnabled(false);
    // The brands of every customer's codes.
    try {
        const Net::DataSet rows = fKDM->db->Open(QStringLiteral("SELECT CDEKEY, MIN(CDENME) FROM TALVR_AS_DB.AS04 "
                                                                "WHERE JOBCDE = 'A-S34' GROUP BY CDEKEY ORDER BY CDEKEY"));
        QStringList texts;
        for (int r = 0; r < rows.rowCount(); ++r)
            texts << rows.text(r, 0) + QStringLiteral(") ") + rows.text(r, 1);
        BRNDCD_SA->FillTexts(texts);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
}

void TfAS1101::DoFind()
{
    if (fKDM)
        fKDM->WriteErrLog(Session.LocalAddress, Session.LastCaption, QStringLiteral("조회"));
    const QString customer = CUSCDE_SA->text();
    if (customer.isEmpty()) {
        Say(QStringLiteral("거래처코드를 입력하세요.\r"));
        return;
    }
    QString sql = QStringLiteral("SELECT A.CUSCDE, A.PRDCDE, A.PRDNME, A.NO_USE, A.BRNDCD, B.CDENME AS BRNDNM, "
                                 "A.PD_GBN, P.CDENME AS PDGBNM, A.PD_END, A.STKGBN, A.REMARK, I.THUMBN "
                                 "FROM TALVR_AS_DB.AS01 A "
                                 "LEFT OUTER JOIN TALVR_AS_DB.AS04 B ON B.CUSCDE = A.CUSCDE AND B.JOBCDE = 'A-S34' "
                                 "AND B.CDEKEY = A.BRNDCD "
                                 "LEFT OUTER JOIN TALVR_AS_DB.AS04 P ON P.CUSCDE = A.CUSCDE AND P.JOBCDE = 'A-S35' "
                                 "AND P.CDEKEY = A.PD_GBN "
                                 "LEFT OUTER JOIN TALVR_AS_DB.AS01_IMG I ON I.CUSCDE = A.CUSCDE AND I.PRDCDE = A.PRDCDE "
                                 "WHERE A.CUSCDE = ?");
    QVariantList params{customer};
    if (const QString name = PRDNME_SA->text().trimmed(); !name.isEmpty()) {
        sql += QStringLiteral(" AND A.PRDNME LIKE ?");
        params << LikeContains(name);
    }
    if (const QString brand = BRNDCD_SA->Code(); !brand.isEmpty()) {
        sql += QStringLiteral(" AND A.BRNDCD = ?");
        params << brand;
    }
    if (cbStock->isChecked())
        sql += QStringLiteral(" AND A.STKGBN = 'Y'");
    if (cbUse->isChecked())
        sql += QStringLiteral(" AND A.NO_USE <> 'Y'");
    Net::DataSet rows;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        rows = fKDM->db->Open(sql + QStringLiteral(" ORDER BY A.PRDCDE"), params);
    } catch (const std::exception &e) {
        QGuiApplication::restoreOverrideCursor();
        ShowProgramError(this, e);
        return;
    }
    Grid::Model *m = grd->model();
    m->beginUpdate();
    m->clear();
    m->setRecordCount(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r)
        for (int c = 0; c < rows.columnCount(); ++c) {
            const QString column = rows.columns()[c].name;
            const QString value = rows.text(r, c);
            if (column == QLatin1String("THUMBN"))
                m->setValue(r, grd->ColIndexByName(u"PRDIMG"), AsPicture::FromBase64(value));
            else if (column == QLatin1String("NO_USE") || column == QLatin1String("PD_END")
                     || column == QLatin1String("STKGBN"))
                m->setValue(r, grd->ColIndexByName(column), value == QLatin1String("Y"));
            else
                m->setText(r, grd->ColIndexByName(column), value);
        }
    m->endUpdate();
    QGuiApplication::restoreOverrideCursor();
    if (rows.rowCount() == 0)
        Say(QStringLiteral("조건에 맞는 자료가 없습니다."));
    else
        grd->setFocusedRecord(0);
}

void TfAS1101::dragEnterEvent(QDragEnterEvent *e) { AsPicture::AcceptFileDrag(e); }

void TfAS1101::dropEvent(QDropEvent *e) { DropFiles(AsPicture::DroppedFiles(e)); }

void TfAS1101::DropFiles(const QList<QUrl> &urls)
{
    const QString path = AsPicture::DroppedJpeg(urls);
    if (path.isEmpty())
        return;
    const int record = grd->focusedRecord();
    if (record < 0 || record >= grd->model()->recordCount()) {
        Say(QStringLiteral("사진 추가할 품목을 먼저 선택하세요. "));
        return;
    }
    AsPicture::PhotoTexts photo;
    if (!AsPicture::PhotoFromFile(path, &photo)) {
        ShowMsgDialog(QStringLiteral("사진 파일을 읽을 수 없습니다: ") + path, mtError, mbOK, this, windowTitle());
        return;
    }
    const QString customer = grd->model()->text(record, grd->ColIndexByName(u"CUSCDE"));
    const QString model = grd->model()->text(record, grd->ColIndexByName(u"PRDCDE"));
    try {
        fKDM->db->Exec(QStringLiteral("REPLACE INTO TALVR_AS_DB.AS01_IMG (CUSCDE, PRDCDE, BASE64, THUMBN) "
                                      "VALUES (?, ?, ?, ?)"),
                       {customer, model, photo.base64, photo.thumbnail});
    } catch (const std::exception &e) {
        // The row keeps the thumbnail it had.
        ShowProgramError(this, e);
        return;
    }
    grd->model()->setValue(record, grd->ColIndexByName(u"PRDIMG"), AsPicture::FromBase64(photo.thumbnail));
}

void TfAS1101::OpenPhoto()
{
    const int record = grd->focusedRecord();
    if (record < 0 || record >= grd->model()->recordCount())
        return;
    const QString customer = grd->model()->text(record, grd->ColIndexByName(u"CUSCDE"));
    const QString model = grd->model()->text(record, grd->ColIndexByName(u"PRDCDE"));
    QString whole;
    try {
        const Net::DataSet row = fKDM->db->Open(
            QStringLiteral("SELECT BASE64 FROM TALVR_AS_DB.AS01_IMG WHERE CUSCDE = ? AND PRDCDE = ?"), {customer, model});
        if (row.rowCount())
            whole = row.text(0, 0);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
        return;
    }
    // An item without a photo has nothing to show.
    if (whole.isEmpty())
        return;
    TfAS1101W dialog(this);
    dialog.SetPicture(AsPicture::FromBase64(whole), {AsPhotoKey::Item, customer, model, {}, 0});
    dialog.ShowModal();
}
