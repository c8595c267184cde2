#pragma once
// A history writer that fails the n-th history row it is asked for, so a test
// can show that a failed row takes its line's other writes back with it.
#include "core/data/statushistory.h"

class FailingHistory : public StatusHistory::Writer {
public:
    explicit FailingHistory(int failAt) : Writer(nullptr), m_failAt(failAt) {}

protected:
    int NextNumber(const QString &ordcde, const QString &matcde) override
    {
        if (++m_calls == m_failAt)
            throw StatusHistory::Error("injected");
        return Writer::NextNumber(ordcde, matcde);
    }

private:
    int m_failAt, m_calls = 0;
};
