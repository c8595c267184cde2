#pragma once
// A text as a quoted MySQL string literal, for the few statements that are
// handed on as text (lookup statements of the popups); everything else binds
// its values as parameters.
#include <QString>

QString SqlQuote(const QString &text);
