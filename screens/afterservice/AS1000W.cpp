/*
 * Runs the entry dialog for one repair line, whose lists hold entries of the form "code) name"
 * from which the chosen codes are read back. LoadLists has to come before SetEdit, which looks for
 * the stored codes among those entries; after the dialog closes, Values gives the result. A hidden
 * check box carries the add or edit mode, and Save turns it into the modal result. The repair code
 * governs the dependent fields: ApplyRepairRules runs on the first show and on each user choice in
 * the repair list, and clears the fields it closes.
 */
#include "screens/afterservice/AS1000W.h"

#include "core/data/kdm.h"
#include "core/data/session.h"
#include "core/dialogs/msgdialog.h"
#include "core/lookup/editpopup.h"
#include "platform/net/request.h"
#include "platform/text/numberformat.h"
#include "screens/afterservice/asmodelfield.h"
#include "screens/masters/mastersupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString kNone = QStringLiteral("선택하시오");

// The code of a shown entry: the text before the first ")", "" without one.
QString codeOf(const QComboBox *list)
{
    // Only the first bracket counts, so "01) Pump (small)" gives "01". An unselected list has an
    // empty text, not the placeholder, and gives "".
    const QString text = list->currentText();
    const qsizetype at = text.indexOf(QLatin1Char(')'));
    return at < 0 ? QString() : text.left(at).trimmed();
}

// Selects the first entry beginning with `code`; none (the hint) when no
// entry does.
void selectByPrefix(QComboBox *list, const QString &code)
{
    // The selection is dropped first, so an unknown code does not leave the previous entry
    // standing. The empty code needs its own return, because every text starts with an empty
    // string and entry 0 would be taken.
    list->setCurrentIndex(-1);
    if (code.isEmpty())
        return;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(code)) {
            list->setCurrentIndex(i);
            return;
        }
}

// Like selectByPrefix, but the bracket belongs to the match: "1" finds "1) ..." and passes over
// "10) ...".
void selectByCode(QComboBox *list, const QString &code)
{
    list->setCurrentIndex(-1);
    if (code.isEmpty())
        return;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).startsWith(code + QLatin1Char(')'))) {
            list->setCurrentIndex(i);
            return;
        }
}

// Reads "1,234" as 1234. toLongLong answers 0 for text it cannot convert, so an emptied field or a
// lone "-", which the validator lets through, counts as 0.
qint64 amountOf(const QLineEdit *e) { return e->text().remove(QLatin1Char(',')).trimmed().toLongLong(); }

// The value passes through a double, which holds whole numbers exactly up to 2^53.
void setAmount(QLineEdit *e, qint64 v) { e->setText(FormatNumber(QStringLiteral("#,##0"), double(v))); }

} // namespace

TfAS1000W::TfAS1000W(QWidget *owner) : TSuperForm(owner)
{
    setObjectName(QStringLiteral("fAS1000W"));
    setWindowTitle(QStringLiteral("수리내역추가-[AS1000W]"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    SetTag(1);
    resize(520, 380);

    auto *page = new QVBoxLayout(this);
    lblTitle = NamedLabel(this, "lblTitle", QStringLiteral("수리내역 추가"));
    page->addWidget(lblTitle);
    auto *g = new QGridLayout;
    page->addLayout(g);
    // The line's key, kept hidden.
    for (auto [edit, name] : {std::pair{&CUSCDE, "CUSCDE"}, {&AS_DAT, "AS_DAT"}, {&AS_SER, "AS_SER"},
                              {&AS_SLN, "AS_SLN"}}) {
        *edit = NamedLineEdit(this, name, {});
        (*edit)->setReadOnly(true);
        (*edit)->hide();
    }
    // Not shown or clickable; its checked state is the dialog's mode, set by SetAdd and SetEdit
    // and read through AddMode.
    cbAdd = NamedCheckBox(this, "cbAdd", QStringLiteral("추가"));
    cbAdd->setEnabled(false);
    cbAdd->hide();

    auto list = [&](const char *name, const QString &caption) {
        auto *c = Named(new QComboBox(this), name, caption);
        c->setPlaceholderText(kNone);
        return c;
    };
    auto amount = [&](const char *name, const QString &caption) {
        QLineEdit *e = NamedLineEdit(this, name, caption);
        e->setAlignment(Qt::AlignRight);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9,]*")), e));
        setAmount(e, 0);
        return e;
    };
    auto place = [&](int row, int col, const QString &caption, QWidget *w) {
        auto *l = new QLabel(caption, this);
        l->setBuddy(w);
        g->addWidget(l, row, col, Qt::AlignRight);
        g->addWidget(w, row, col + 1);
    };
    BUWICD = list("BUWICD", QStringLiteral("부위코드"));
    GOJNCD = list("GOJNCD", QStringLiteral("고장코드"));
    SURYCD = list("SURYCD", QStringLiteral("수리코드"));
    PARTCD = list("PARTCD", QStringLiteral("부품코드"));
    CHNSAU = list("CHNSAU", QStringLiteral("교환사유"));
    FEEGBN = Named(new QComboBox(this), "FEEGBN", QStringLiteral("유/무료"));
    // Position and code agree here: SetAdd selects by position 0 or 1, while Values reads the code
    // "0" or "1" from the text.
    FEEGBN->addItems({QStringLiteral("0) 무료"), QStringLiteral("1) 유료")});
    PARTNM = NamedLineEdit(this, "PARTNM", QStringLiteral("부품명"));
    PARTNM->setMaxLength(100);
    CHNMDL = Named(new TAsModelField(this), "CHNMDL", QStringLiteral("교환모델"));
    CHNMNM = NamedLineEdit(this, "CHNMNM", QStringLiteral("교환모델명"));
    CHNMNM->setReadOnly(true);
    CHNMDL->SetNameEdit(CHNMNM);
    CHNMDL->SetAnyTextWithoutModels(true);
    CHNMDL->SetRefocusOnFault(true);
    ASCAMT = amount("ASCAMT", QStringLiteral("ASC공급가"));
    ASCAMT->setEnabled(false);
    GNRAMT = amount("GNRAMT", QStringLiteral("소비자가"));
    PARTQY = amount("PARTQY", QStringLiteral("수량"));
    CHNCHA = amount("CHNCHA", QStringLiteral("교환차액"));
    HWNBUL = amount("HWNBUL", QStringLiteral("환불금액"));
    NOWCHL = NamedCheckBox(this, "NOWCHL", QStringLiteral("즉시출고"));

    place(0, 0, QStringLiteral("부위코드"), BUWICD);
    place(0, 2, QStringLiteral("고장코드"), GOJNCD);
    place(1, 0, QStringLiteral("수리코드"), SURYCD);
    place(1, 2, QStringLiteral("유/무료"), FEEGBN);
    place(2, 0, QStringLiteral("부품코드"), PARTCD);
    place(2, 2, QStringLiteral("부품명"), PARTNM);
    place(3, 0, QStringLiteral("ASC공급가"), ASCAMT);
    place(3, 2, QStringLiteral("소비자가"), GNRAMT);
    place(4, 0, QStringLiteral("수량"), PARTQY);
    place(4, 2, QStringLiteral("환불금액"), HWNBUL);
    place(5, 0, QStringLiteral("교환모델"), CHNMDL);
    place(5, 2, QStringLiteral("교환모델명"), CHNMNM);
    place(6, 0, QStringLiteral("교환사유"), CHNSAU);
    place(6, 2, QStringLiteral("교환차액"), CHNCHA);
    g->addWidget(NOWCHL, 7, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnSave = NamedButton(this, "btnSave", QStringLiteral("저 장"));
    btnClose = NamedButton(this, "btnClose", QStringLiteral("닫 기"));
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    page->addLayout(buttons);

    // activated is emitted for a choice by the user, not for setCurrentIndex. SetEdit can thus
    // select codes without the exchange preset or PartChosen overwriting the stored model and part
    // name.
    connect(SURYCD, &QComboBox::activated, this, [this] { ApplyRepairRules(true); });
    connect(PARTCD, &QComboBox::activated, this, &TfAS1000W::PartChosen);
    connect(btnSave, &QPushButton::clicked, this, &TfAS1000W::Save);
    connect(btnClose, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetAdd({}, {}, 0, 0, {}, {}, false);
}

// Appends to the code and part lists without clearing them, so a second call would double their
// entries.
void TfAS1000W::LoadLists(const QString &customer, const QString &model)
{
    Net::TRequest *db = fKDM->db;
    try {
        const Net::DataSet codes = db->Open(QStringLiteral("SELECT JOBCDE, CDEKEY, CDENME FROM TALVR_AS_DB.AS04 "
                                                           "WHERE CUSCDE = ? ORDER BY JOBCDE, CDEKEY"),
                                            {customer});
        for (int r = 0; r < codes.rowCount(); ++r) {
            const QString kind = codes.text(r, 0);
            QComboBox *list = kind == QLatin1String("A-S30")   ? BUWICD
                              : kind == QLatin1String("A-S31") ? GOJNCD
                              : kind == QLatin1String("A-S32") ? SURYCD
                              : kind == QLatin1String("A-S33") ? CHNSAU
                                                               : nullptr;
            // codeOf, selectByCode and PartChosen take this "code) name" form apart again, so it
            // must change together with them.
            if (list)
                list->addItem(codes.text(r, 1) + QStringLiteral(") ") + codes.text(r, 2));
        }
        const Net::DataSet parts = db->Open(
            QStringLiteral("SELECT PARTCD, PARTNM FROM TALVR_AS_DB.AS02 WHERE CUSCDE = ? ORDER BY PARTCD"), {customer});
        for (int r = 0; r < parts.rowCount(); ++r)
            PARTCD->addItem(parts.text(r, 0) + QStringLiteral(") ") + parts.text(r, 1));
        // The models of the ticket model's brand, the ticket's model among them.
        const Net::DataSet models =
            db->Open(QStringLiteral("SELECT B.PRDCDE, B.PRDNME FROM TALVR_AS_DB.AS01 M "
                                    "JOIN TALVR_AS_DB.AS01 B ON B.CUSCDE = M.CUSCDE AND B.BRNDCD = M.BRNDCD "
                                    "WHERE M.CUSCDE = ? AND M.PRDCDE = ? ORDER BY B.PRDCDE"),
                     {customer, model});
        QStringList entries;
        for (int r = 0; r < models.rowCount(); ++r)
            entries << models.text(r, 0) + QStringLiteral(") ") + models.text(r, 1);
        CHNMDL->SetModels(entries);
    } catch (const std::exception &e) {
        ShowProgramError(this, e);
    }
    // Runs after a failed query too. It drops any selection, including one made by filling a list
    // or by an earlier SetEdit, so that the placeholder shows.
    for (QComboBox *list : {BUWICD, GOJNCD, SURYCD, PARTCD, CHNSAU})
        list->setCurrentIndex(-1);
    CHNMDL->setEditText(QString());
}

// Puts every entry field into a known state, and so also serves as the first step of SetEdit. It
// does not enable or disable fields; that waits for ApplyRepairRules at the first show.
void TfAS1000W::SetAdd(const QString &customer, const QString &date, int serial, int line, const QString &model,
                       const QString &modelName, bool paid)
{
    m_model = model;
    m_modelName = modelName;
    CUSCDE->setText(customer);
    AS_DAT->setText(date);
    AS_SER->setText(QString::number(serial));
    AS_SLN->setText(QString::number(line));
    cbAdd->setChecked(true);
    lblTitle->setText(QStringLiteral("수리내역 추가"));
    for (QComboBox *list : {BUWICD, GOJNCD, SURYCD, PARTCD, CHNSAU})
        list->setCurrentIndex(-1);
    FEEGBN->setCurrentIndex(paid ? 1 : 0);
    PARTNM->clear();
    CHNMDL->setEditText(QString());
    CHNMNM->clear();
    for (QLineEdit *e : {ASCAMT, GNRAMT, CHNCHA, HWNBUL})
        setAmount(e, 0);
    setAmount(PARTQY, 1);
    NOWCHL->setChecked(false);
}

void TfAS1000W::SetEdit(const QString &customer, const QString &date, int serial, const QString &model,
                        const QString &modelName, const AsRepairLine &stored)
{
    // SetAdd switches to add mode with its own title, so both are set again after it. A fee other
    // than "1" is taken as free.
    SetAdd(customer, date, serial, stored.line, model, modelName, stored.fee == QLatin1String("1"));
    cbAdd->setChecked(false);
    lblTitle->setText(QStringLiteral("수리내역 수정"));
    selectByPrefix(BUWICD, stored.part);
    selectByPrefix(GOJNCD, stored.fault);
    selectByPrefix(SURYCD, stored.repair);
    selectByPrefix(PARTCD, stored.partCode);
    PARTNM->setText(stored.partName);
    setAmount(ASCAMT, stored.ascPrice);
    setAmount(GNRAMT, stored.consumerPrice);
    setAmount(PARTQY, stored.quantity);
    setAmount(CHNCHA, stored.exchangeDiff);
    setAmount(HWNBUL, stored.refund);
    CHNMDL->setEditText(stored.exchangeModel);
    // The stored line has only the model's code, so the name is looked up; without a code the
    // field stays empty from SetAdd.
    if (!stored.exchangeModel.isEmpty())
        CHNMNM->setText(fKDM->GetSqlStr(QStringLiteral("SELECT PRDNME FROM TALVR_AS_DB.AS01 WHERE CUSCDE = ? AND "
                                                       "PRDCDE = ?"),
                                        {customer, stored.exchangeModel}));
    selectByCode(CHNSAU, stored.exchangeReason);
    NOWCHL->setChecked(stored.shipNow);
}

bool TfAS1000W::AddMode() const { return cbAdd->isChecked(); }

// Reads the widgets as they stand, disabled ones included, and checks nothing. For example, "T01)
// Exchange", a quantity of "1,000" and the second fee entry give repair "T01", quantity 1000 and
// fee "1".
AsRepairLine TfAS1000W::Values() const
{
    AsRepairLine v;
    v.line = AS_SLN->text().toInt();
    v.part = codeOf(BUWICD);
    v.fault = codeOf(GOJNCD);
    v.repair = codeOf(SURYCD);
    v.partCode = codeOf(PARTCD);
    v.partName = PARTNM->text();
    v.ascPrice = amountOf(ASCAMT);
    v.consumerPrice = amountOf(GNRAMT);
    v.quantity = amountOf(PARTQY);
    v.fee = codeOf(FEEGBN);
    v.exchangeModel = CHNMDL->currentText();
    v.exchangeReason = codeOf(CHNSAU);
    v.exchangeDiff = amountOf(CHNCHA);
    v.refund = amountOf(HWNBUL);
    v.shipNow = NOWCHL->isChecked();
    return v;
}

void TfAS1000W::showEvent(QShowEvent *e)
{
    TSuperForm::showEvent(e);
    // Spontaneous events come from the window system, for instance on restoring a minimized
    // window. Those and later shows must not recentre the window or apply the rules anew.
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    // Centred on the main window (the screen without one).
    const QRect over = Session.MainWindow ? Session.MainWindow->frameGeometry()
                       : screen()                ? screen()->availableGeometry()
                                                 : QRect();
    // With an area of 1920 by 1080 at (0, 0) and a dialog of 520 by 380, the centres are (959,
    // 539) and (259, 189), which puts the dialog at (700, 350). Without a main window or screen
    // the rectangle is invalid and the position is left alone.
    if (over.isValid())
        move(over.center() - rect().center());
    // Passing false keeps a stored exchange model, which the preset would replace with the
    // ticket's own.
    ApplyRepairRules(false);
}

// By the repair code's first letter: "A" a part is used, "T" an exchange
// (closing the repair list presets the ticket's own model), "Q" a refund.
void TfAS1000W::ApplyRepairRules(bool closing)
{
    const QString repair = SURYCD->currentText();
    // front() needs a non-empty text. The null character of an unselected list matches none of the
    // letters, so all dependent fields are closed and cleared.
    const QChar first = repair.isEmpty() ? QChar() : repair.front();
    PARTCD->setEnabled(first == u'A');
    if (first != u'A')
        PARTCD->setCurrentIndex(-1);
    const bool exchange = first == u'T';
    for (QWidget *w : {static_cast<QWidget *>(CHNMDL), static_cast<QWidget *>(CHNSAU), static_cast<QWidget *>(CHNCHA)})
        w->setEnabled(exchange);
    if (exchange && closing) {
        CHNMDL->setEditText(m_model);
        CHNMNM->setText(m_modelName);
    } else if (!exchange) {
        // Disabling alone would not do: Values would still read a leftover model or difference
        // into a repair that is no exchange.
        CHNMDL->setEditText(QString());
        CHNMNM->clear();
        CHNSAU->setCurrentIndex(-1);
        setAmount(CHNCHA, 0);
    }
    HWNBUL->setEnabled(first == u'Q');
    if (first != u'Q')
        setAmount(HWNBUL, 0);
}

// The part's name goes into the part-name field, which stays editable.
void TfAS1000W::PartChosen(int index)
{
    const QString entry = PARTCD->itemText(index);
    // The first ") " ends the code: "P10) Filter (large) set" gives "Filter (large) set". For
    // index -1 the entry is empty and the part name stays.
    const qsizetype at = entry.indexOf(QStringLiteral(") "));
    if (index >= 0 && at >= 0)
        PARTNM->setText(entry.mid(at + 2));
}

void TfAS1000W::Save()
{
    struct Check {
        bool fault;
        const char *message;
        QWidget *focus;
    };
    // All faults are worked out while the table is built; the loop then reports the first one in
    // table order and stops. An entry without a focus widget moves no focus.
    const Check checks[] = {
        {BUWICD->currentIndex() < 0, "부위코드를 입력하세요.", BUWICD},
        {GOJNCD->currentIndex() < 0, "고장코드를 입력하세요.", GOJNCD},
        {SURYCD->currentIndex() < 0, "수리코드를 입력하세요.", SURYCD},
        {SURYCD->currentText().startsWith(u'T') && CHNMDL->currentText().isEmpty(),
         "수리코드가 제품교환일 경우 교환모델을 반드시 입력해야 합니다.", nullptr},
    };
    for (const Check &c : checks)
        if (c.fault) {
            ShowMsgDialog(QString::fromUtf8(c.message), mtInformation, mbOK, this, windowTitle());
            if (c.focus)
                c.focus->setFocus();
            return;
        }
    // The two results let the caller tell a new line from a changed one; the close button gives
    // mrCancel instead.
    SetModalResult(AddMode() ? mrOk : mrYes);
}
