/*
 * Supplies label-only widgets for two start screens and registers factories for them, so that
 * createScreen() can build them by class name. The client settings variant also writes a setting
 * each time it is shown.
 */
#include "core/shell/placeholders.h"

#include "core/shell/screenregistry.h"
#include "platform/settings/store.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

class TStartScreenPlaceholder : public QWidget {
public:
    TStartScreenPlaceholder(QWidget *owner, const QString &name) : QWidget(owner)
    {
        // With the name set here createScreen() does not derive one; its rule would give the same,
        // TfLE5401 to fLE5401.
        setObjectName(name);
        setAccessibleName(name);
        auto *layout = new QVBoxLayout(this);
        auto *label = new QLabel(QStringLiteral("준비중인 화면입니다."), this);
        label->setObjectName(QStringLiteral("Label1"));
        label->setAccessibleName(label->text());
        layout->addWidget(label, 0, Qt::AlignCenter);
    }
};

// The client settings mark the partner settings as done whenever shown, so
// the road opens them only once.
class TClientSettingsPlaceholder : public TStartScreenPlaceholder {
public:
    explicit TClientSettingsPlaceholder(QWidget *owner)
        : TStartScreenPlaceholder(owner, QStringLiteral("fPE0001"))
    {
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        Settings::Store store(Settings::Key::TalvorinInfo);
        store.setValue(QStringLiteral("prngbn"), QStringLiteral("Y"));
        store.sync();
    }
};

} // namespace

// registerScreen() refuses a name already in the table, so this has to run after the real units
// have registered; run earlier, it would shut them out.
void Shell::registerStartScreenPlaceholders()
{
    registerScreen(QStringLiteral("TfLE5401"), [](QWidget *owner) -> QWidget * {
        return new TStartScreenPlaceholder(owner, QStringLiteral("fLE5401"));
    });
    registerScreen(QStringLiteral("TfPE0001"),
                   [](QWidget *owner) -> QWidget * { return new TClientSettingsPlaceholder(owner); });
}
