#pragma once
// Exceptions of the utility routines, named as the screens know them.
#include <QString>
#include <stdexcept>

// A text that is not a date or a number where one was required
// ("'x' is not a valid date", "'x' is not a valid integer value").
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// An expression over grid cells that cannot be evaluated (unknown column,
// a cell that is not a number, division by zero).
class EGridExprError : public std::runtime_error {
public:
    explicit EGridExprError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
