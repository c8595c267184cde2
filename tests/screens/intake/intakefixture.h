#pragma once
// The order-intake tests: the data module on the test run's middleware,
// scripted dialogs, and fixture rows under the code prefix "TI" (companies
// TI...), so they never touch the demo data or other tests' rows.
#include "../masters/settingsfixture.h"
#include "fixturedb.h"

#include <QStringList>

inline QString dialogTexts(const DialogScript &script)
{
    return journalTexts(script).join(QLatin1Char('|'));
}
