#pragma once
// The middleware client's exception. Its text begins with the operation's
// heading ("NetServer: Can not open dataset (DataOpen)", "NetServer: ExecSQL
// Error (ExecSQL)", ...) followed by the server's detail on the next line.
#include <QString>
#include <stdexcept>
#include <string>

namespace Net {

class NetError : public std::runtime_error {
public:
    enum Reason { Server, ConnectionLost, Refused, NotConnected, Usage };
    NetError(Reason reason, const std::string &text, unsigned serverCode = 0)
        : std::runtime_error(text), m_reason(reason), m_code(serverCode) {}
    Reason reason() const { return m_reason; }
    // The database's error number when the database refused the statement (e.g. 1062 duplicate key).
    unsigned serverCode() const { return m_code; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Reason m_reason;
    unsigned m_code;
};

// Headings of the statement operations' exceptions.
inline constexpr const char *kDataOpenError = "NetServer: Can not open dataset (DataOpen)";
inline constexpr const char *kExecSqlError = "NetServer: ExecSQL Error (ExecSQL)";

} // namespace Net
