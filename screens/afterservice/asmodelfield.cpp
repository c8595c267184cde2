/*
 * An editable combo box over entries of the form "code) name" that keeps only the code in its
 * text. SetModels fills the list and a completer that matches anywhere in an entry, and typing
 * goes through Filter, which decides when the completer's list opens. A choice from either list
 * ends in Pick, which splits the entry, fills the name field if there is one and emits
 * ModelPicked. When the focus leaves, CheckTyped looks the code up among the entries and reports
 * one that is not there.
 */
#include "screens/afterservice/asmodelfield.h"

#include "core/dialogs/msgdialog.h"
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

TAsModelField::TAsModelField(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            Pick(itemText(index));
    });
    connect(lineEdit(), &QLineEdit::textEdited, this, &TAsModelField::Filter);
}

void TAsModelField::SetModels(const QStringList &entries)
{
    m_models = entries;
    const QString typed = currentText();
    // Refilling would otherwise send the combo box's change signals although the user chose
    // nothing. The typed text is put back afterwards because clear() removes it.
    blockSignals(true);
    clear();
    addItems(m_models);
    setCurrentIndex(-1);
    setEditText(typed);
    blockSignals(false);
    auto *completer = new QCompleter(m_models, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    setCompleter(completer);
    // The completer's own typing trigger is replaced by Filter.
    disconnect(lineEdit(), nullptr, completer, nullptr);
    // The field takes the code once the completer has written its entry.
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this,
            [this](const QString &entry) { QTimer::singleShot(0, this, [this, entry] { Pick(entry); }); });
}

QString TAsModelField::Code() const
{
    // "M10) Pump" and "M10" both give "M10".
    const QString text = currentText();
    const qsizetype at = text.indexOf(QLatin1Char(')'));
    return (at < 0 ? text : text.left(at)).trimmed();
}

QString TAsModelField::EntryOf(const QString &code) const
{
    for (const QString &m : m_models) {
        const qsizetype at = m.indexOf(QStringLiteral(") "));
        // The comparison is exact, so upper and lower case matter here although the completer
        // ignores them.
        if ((at < 0 ? m : m.left(at)) == code)
            return m;
    }
    return {};
}

void TAsModelField::Pick(const QString &entry)
{
    const qsizetype at = entry.indexOf(QStringLiteral(") "));
    setEditText(at < 0 ? entry : entry.left(at));
    if (m_name)
        m_name->setText(at < 0 ? QString() : entry.mid(at + 2));
    emit ModelPicked(currentText());
}

void TAsModelField::Filter(const QString &typed)
{
    auto *c = completer();
    if (!c)
        return;
    // One character would match too much, so the list opens from the second on.
    if (typed.size() < 2) {
        c->popup()->hide();
        return;
    }
    c->setCompletionPrefix(typed);
    // A single match does not open the list.
    if (c->completionCount() > 1)
        c->complete();
    else
        c->popup()->hide();
}

bool TAsModelField::CheckTyped()
{
    const QString code = Code();
    // An empty field is valid. With `m_anyWithoutModels` any code passes while no entries are
    // loaded.
    if (code.isEmpty() || (m_anyWithoutModels && m_models.isEmpty()))
        return true;
    if (const QString entry = EntryOf(code); !entry.isEmpty()) {
        if (m_name)
            m_name->setText(entry.mid(entry.indexOf(QStringLiteral(") ")) + 2));
        return true;
    }
    // The message carries the caption of the screen or dialog holding the field.
    QWidget *owner = window();
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<TSuperForm *>(w)) {
            owner = w;
            break;
        }
    ShowMsgDialog(QStringLiteral("모델코드를 정확히 입력하세요"), mtInformation, mbOK, owner, owner->windowTitle());
    if (m_refocus)
        setFocus();
    return false;
}

void TAsModelField::focusOutEvent(QFocusEvent *e)
{
    QComboBox::focusOutEvent(e);
    // Leaving the field, not for its own list or the completer's.
    if (!view()->isVisible() && !(completer() && completer()->popup()->isVisible()))
        CheckTyped();
}
