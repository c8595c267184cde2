#pragma once
// A text as a quoted MySQL string literal, for statements shown as text;
// statements that run bind their values as parameters.
#include <QString>

QString SqlQuote(const QString &text);
