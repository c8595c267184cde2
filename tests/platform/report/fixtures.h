#pragma once
// Templates and rows shared by the report tests.

#include "platform/report/engine.h"

#include <QtTest>

inline Report::Template fixtureTemplate(const QString &name)
{
    QString error;
    const auto tpl = Report::loadTemplate(":/templates/" + name, &error);
    if (!tpl)
        qFatal("template %s: %s", qPrintable(name), qPrintable(error));
    return *tpl;
}

// Label rows as the twelve-label form answers them; `keys` are the sort keys.
inline std::vector<QHash<QString, QString>> labelRows(int count, const QStringList &keys = {})
{
    std::vector<QHash<QString, QString>> rows;
    for (int i = 1; i <= count; ++i) {
        rows.push_back({{"matcde_1", QString("40%1").arg(i, 11, 10, QChar('0'))},
                        {"bacode_1", QString("B%1").arg(i, 5, 10, QChar('0'))},
                        {"srtkey_1", keys.isEmpty() ? QString() : keys.value((i - 1) % keys.size())},
                        {"memnme_1", QString("수취인%1").arg(i)},
                        {"siidoo_1", "서울특별시 강남"},
                        {"itmlst_1", "의자[빨강]"},
                        {"title_1", "매출처"}});
    }
    return rows;
}
