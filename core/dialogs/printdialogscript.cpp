#include "core/dialogs/printdialogscript.h"

#include "core/dialogs/automation.h"
#include "platform/report/output.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace DialogAutomation {
namespace {

// The chosen pages of an answer, bounded by the count; false for "Cancel".
bool choosePages(const QString &answer, int count, int currentPage, int *from, int *to)
{
    if (answer.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0)
        return false;
    // Without a valid current page this answer falls through to the pattern, fails it and leaves
    // the range as it came in, as "OK" does.
    if (answer.compare(QLatin1String("current"), Qt::CaseInsensitive) == 0 && currentPage >= 1) {
        *from = *to = currentPage;
        return true;
    }
    static const QRegularExpression range(QStringLiteral("^(\\d+)(?:\\s*-\\s*(\\d+))?$"));
    const auto m = range.match(answer);
    // The end is bounded below by the start: with 10 pages, "3-99" gives 3 to 10 and "5-3" gives 5
    // to 5. qMax keeps the upper bound at 1 or more when the count is 0.
    if (m.hasMatch()) {
        *from = qBound(1, m.captured(1).toInt(), qMax(1, count));
        *to = qBound(*from, m.captured(2).isEmpty() ? *from : m.captured(2).toInt(), qMax(1, count));
    }
    return true;
}

} // namespace

void InstallPrintDialogScript()
{
    Report::setPrintDialogStandIn([](int count, int currentPage, int *from, int *to) -> std::optional<bool> {
        const std::optional<QString> answer = nextAnswer();
        if (!answer)
            return std::nullopt;
        const bool print = choosePages(*answer, count, currentPage, from, to);
        // Must follow choosePages, which writes the range through the pointers.
        journal(QJsonObject{{"dialog", "print"}, {"from", *from}, {"to", *to}, {"current", currentPage},
                            {"answer", print ? QStringLiteral("OK") : QStringLiteral("Cancel")}});
        return print;
    });
}

} // namespace DialogAutomation
