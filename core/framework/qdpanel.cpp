#include "core/framework/qdpanel.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/gradientfill.h"
#include "core/framework/qdcaledit.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/qdnumedit.h"
#include "core/framework/qdpopedit.h"
#include "core/framework/servertransaction.h"
#include "platform/net/queryman.h"

#include <QChildEvent>
#include <QGuiApplication>
#include <QPainter>

// ---------------------------------------------------------------- TqdPanel

TqdPanel::TqdPanel(QWidget *parent) : QFrame(parent), TqdAreaGradient(this)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    WatchEntry([this] { DoEnter(); });
}

void TqdPanel::childEvent(QChildEvent *event)
{
    TrackChild(event);
    QFrame::childEvent(event);
}

bool TqdPanel::Init(TqdAreaAttr *attr)
{
    if (!attr || !CanInit())
        return false;
    SetAreaAttr(attr);
    BuildKeyEdits();
    FindFirstKeyEdit();
    return true;
}

void TqdPanel::SetAreaAttr(TqdAreaAttr *attr)
{
    m_attr = attr;
    SetNavigator(attr->Navigator);
    SetAreaMode(attr->AreaMode);
    m_activationKind = attr->ActivationKind;
    SetTableName(attr->TableName);
    TqdAreaCore *master = AsDataArea(attr->ParentArea);
    const TqdAreaClass masterClass = AreaClassOf(attr->ParentArea);
    if (master && (masterClass == TqdAreaClass::Panel || masterClass == TqdAreaClass::GroupBox)) {
        SetParentAreaCore(master);
        master->SetChildArea(this);
        SetParentKeyEdits(master->GetKeyEdits());
        SetParentKeyFields(master->GetKeyFields());
    } else {
        SetParentAreaCore(master);
    }
}

void TqdPanel::DoEnter()
{
    if (m_activationKind < 4 && GetNavigator())
        GetNavigator()->SetCurAreaMode(m_areaMode);
}

int TqdPanel::Find(const TqdStatement &statement)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    auto q = statement.IsEmpty() ? OpenKindSql(skSelect) : OpenSql(statement, skSelect);
    const int rows = LoadFromDataSet(q.get());
    SetStateMode(smBrowse);
    QGuiApplication::restoreOverrideCursor();
    return rows;
}

int TqdPanel::LoadFromDataSet(Net::TQueryMan *dataSet)
{
    if (!dataSet)
        return 0;
    const int rows = dataSet->RecordCount();
    SetRecordCount(rows);
    if (rows == 0)
        return 0;
    // Every row is taken in turn in the legacy load; the last one's values stay.
    dataSet->Last();
    for (int c = 0; c < dataSet->FieldCount(); ++c) {
        Net::TField &field = dataSet->Fields(c);
        TqdBoundEdit *edit = FindEditByField(field.FieldName());
        if (!edit)
            continue;
        switch (edit->EditKind()) {
        case TqdEditKind::Number: {
            double v = 0;
            try {
                v = field.AsFloat();
            } catch (const std::exception &) {
            }
            edit->LoadValue(v);
            break;
        }
        case TqdEditKind::Date: edit->LoadValue(field.AsString().remove(QLatin1Char('-'))); break;
        default: edit->LoadValue(field.AsString());
        }
    }
    return rows;
}

bool TqdPanel::KeyExists()
{
    auto q = OpenKindSql(skKeyTest);
    return q && q->RecordCount() > 0;
}

bool TqdPanel::KeyChanged()
{
    for (TqdBoundEdit *e : KeyEdits()) {
        if (e->EditKind() == TqdEditKind::Number) {
            if (e->CurrentValue().toDouble() != e->PreviousValue().toDouble())
                return true;
        } else if (e->CurrentValue().toString() != e->PreviousValue().toString()) {
            return true;
        }
    }
    return false;
}

bool TqdPanel::KeyEdited(QWidget *)
{
    if (m_attr && m_attr->AreaMode != amSA && KeyChanged() && GetStateMode() == smBrowse)
        SetStateMode(smEdit);
    return true;
}

// A changed key: the new key is tested first, then the old row is deleted and
// the new one inserted as one unit, so a refused insert never loses the row.
bool TqdPanel::SaveChangedKey()
{
    if (KeyExists()) {
        ShowDuplicateMessage();
        return false;
    }
    return TServerTransaction::Run(Connection(), [this] {
        return ExecSql(BuildStatement(skDelete), skDelete) && ExecSql(BuildStatement(skInsert), skInsert);
    });
}

bool TqdPanel::SaveRecord(int kind)
{
    switch (kind) {
    case skInsert:
        if (KeyExists()) {
            ShowDuplicateMessage();
            return false;
        }
        if (!ExecSql(BuildStatement(skInsert), skInsert))
            return false;
        SaveValues();
        ++m_recordCount;
        return true;
    case skUpdate:
        if (KeyChanged() ? !SaveChangedKey() : !ExecSql(BuildStatement(skUpdate), skUpdate))
            return false;
        SaveValues();
        return true;
    case skDelete:
    case skKeyTest: return ExecuteKind(kind);
    default: return true;
    }
}

void TqdPanel::DeleteRecord()
{
    const int before = m_recordCount;
    if (!ExecuteKind(skDelete))
        return;
    // Only a count that a load set tells that this was the master's last
    // detail row; an area never loaded knows nothing of the master's rows.
    if (!RecordCountLoaded() || before == 0 || m_recordCount > 0 || !GetParentArea())
        return;
    TqdAreaCore *master = GetParentArea();
    if (!master->ExecuteKind(skDelete))
        return;
    const TAreaMode mode = master->GetAreaMode();
    master->ClearValues();
    if (AreaClassOf(master->AreaWidget()) == TqdAreaClass::GroupBox && GetNavigator())
        GetNavigator()->SetCurStateMode(smBrowse);
    else
        SetStateMode(smBrowse);
    SetAreaMode(mode);
    master->AreaWidget()->setEnabled(true);
    if (QWidget *first = master->GetFirstKeyEdit()) {
        first->setEnabled(true);
        first->setFocus();
    }
}

bool TqdPanel::ShowCheckMessage(TqdBoundEdit *edit, const QString &text, const QString &title)
{
    ShowMsgDialog(edit->Binding().Caption + text + QStringLiteral("\r재입력 하십시요"), mtWarning, mbOK, window(),
                  title);
    edit->EditWidget()->setFocus();
    return false;
}

bool TqdPanel::CheckInput()
{
    const QList<TqdBoundEdit *> edits = Edits();
    for (TqdBoundEdit *e : edits) {
        bool invalid = false;
        if (auto *pop = dynamic_cast<TqdPopEdit *>(e))
            invalid = pop->GetAttribute()->Validate && !pop->CheckCode();
        else if (auto *cal = dynamic_cast<TqdCalEdit *>(e))
            invalid = cal->GetAttribute()->Validate && !cal->IsValidDateText();
        if (invalid)
            return ShowCheckMessage(e, QStringLiteral(" 이(가) 유효하지 않습니다."), QStringLiteral("유효성에러"));
    }
    for (TqdBoundEdit *e : edits) {
        if (e->Binding().KeyKind != 0 && !e->Binding().Required)
            continue;
        const bool empty = e->EditKind() == TqdEditKind::Number ? e->CurrentValue().toDouble() == 0
                                                                 : e->PlainText().isEmpty();
        if (empty)
            return ShowCheckMessage(e, QStringLiteral(" 은(는) 필수 입력항목입니다."), QStringLiteral("필수입력에러"));
    }
    if (GetStateMode() != smEdit && KeyExists()) {
        for (TqdBoundEdit *e : edits)
            if (e->Binding().KeyKind == 0 && e->Tag() == 9999)
                return ShowCheckMessage(e, QStringLiteral(" 의 키가 중복되었습니다."), QStringLiteral("키중복에러"));
    }
    return true;
}

bool TqdPanel::RestoreValues()
{
    for (TqdBoundEdit *e : Edits(false))
        e->RestoreValue();
    const TStateMode state = GetStateMode();
    if (state == smEdit || state == smInsert) {
        SetStateMode(smBrowse);
        if (TqdAreaCore *master = GetParentArea())
            master->AreaWidget()->setEnabled(true);
    }
    return true;
}

template <class T> void TqdAreaGradient::set(T &field, T value)
{
    if (field != value) {
        field = value;
        m_owner->update();
    }
}

// The setters of the header are used from other units too.
template void TqdAreaGradient::set<bool>(bool &, bool);
template void TqdAreaGradient::set<TGradientStyle>(TGradientStyle &, TGradientStyle);
template void TqdAreaGradient::set<TColor>(TColor &, TColor);

void TqdAreaGradient::PaintGradient(const QRect &rect) const
{
    QPainter p(m_owner);
    FillGradient(p, rect, m_owner->palette().color(m_owner->backgroundRole()), BgrToColor(m_mic), m_style);
}

void TqdPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!TabFillGradient())
        return;
    const int inset = 2 * m_bevelWidth;
    const QRect r = rect().adjusted(inset, inset, -inset, -inset);
    PaintGradient(r);
    QPainter p(this);
    p.drawText(r, int((m_alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine), m_caption);
}

// ------------------------------------------------------------- TqdGroupBox

TqdGroupBox::TqdGroupBox(QWidget *parent) : QGroupBox(parent), TqdAreaGradient(this)
{
    WatchEntry([this] { DoEnter(); });
}

void TqdGroupBox::childEvent(QChildEvent *event)
{
    TrackChild(event);
    QGroupBox::childEvent(event);
}

void TqdGroupBox::DoEnter()
{
    if (GetNavigator())
        GetNavigator()->SetCurAreaMode(m_areaMode);
    SetStateMode(smBrowse);
}

void TqdGroupBox::ClearValues()
{
    m_clearing = true;
    for (TqdBoundEdit *e : Edits(false)) {
        if (auto *num = dynamic_cast<TqdNumEdit *>(e)) {
            num->SetPriviousValue(0);
            num->setText(QString());
        } else {
            e->ClearValue();
        }
    }
    m_clearing = false;
}

bool TqdGroupBox::ExecuteKind(int kind)
{
    if (kind != skInsert)
        return kind <= skDelete ? TqdAreaCore::ExecuteKind(kind) : true;
    if (!ExecSql(BuildStatement(kind), kind))
        return false;
    if (m_recordCount == 0)
        m_recordCount = 1;
    return true;
}

void TqdGroupBox::paintEvent(QPaintEvent *event)
{
    if (TabFillGradient())
        PaintGradient(rect().adjusted(2, 2, -2, -2));
    QGroupBox::paintEvent(event);
}

// ------------------------------------------------------------ TqdScrollBox

TqdScrollBox::TqdScrollBox(QWidget *parent) : QScrollArea(parent), m_contents(new QWidget)
{
    m_contents->setProperty(kScrollBoxOfContents, QVariant::fromValue<QObject *>(this));
    m_contents->installEventFilter(this);
    setWidget(m_contents);
    setWidgetResizable(true);
    WatchEntry([this] {
        if (GetNavigator())
            GetNavigator()->SetCurAreaMode(m_areaMode);
    });
}

bool TqdScrollBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_contents && (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved))
        TrackChild(static_cast<QChildEvent *>(event));
    return QScrollArea::eventFilter(watched, event);
}
