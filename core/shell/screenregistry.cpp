#include "core/shell/screenregistry.h"

#include <QHash>

namespace Shell {
namespace {

// Built on first use: screen units register from their static initialisers,
// before main() and in no fixed order.
QHash<QString, ScreenFactory> &table()
{
    static QHash<QString, ScreenFactory> screens;
    return screens;
}

} // namespace

bool registerScreen(const QString &className, ScreenFactory factory)
{
    if (className.isEmpty() || !factory || table().contains(className))
        return false;
    table().insert(className, std::move(factory));
    return true;
}

bool isScreenRegistered(const QString &className)
{
    return table().contains(className);
}

QWidget *createScreen(const QString &className, QWidget *owner)
{
    const auto it = table().constFind(className);
    if (it == table().constEnd())
        return nullptr;
    QWidget *form = (*it)(owner);
    if (form && form->objectName().isEmpty())
        form->setObjectName(className.mid(1)); // designer names: TfLE5401 -> fLE5401
    return form;
}

QString screenClassFor(const QString &programId)
{
    const QString whole = QStringLiteral("Tf") + programId;
    if (isScreenRegistered(whole))
        return whole;
    return QStringLiteral("Tf") + programId.left(6);
}

} // namespace Shell
