#pragma once
// Preparing a report: the template's bands walked over its datasets and laid
// out into pages. Preview, print and PDF all start from the result.

#include "platform/report/dataset.h"
#include "platform/report/document.h"
#include "platform/report/template.h"

namespace Report {

struct Options {
    // Absolute layout: every control of a band is moved by these many layout
    // units while the band prints (positive: right and down).
    int offsetLeft = 0;
    int offsetTop = 0;
};

Document prepare(const Template &tpl, const DataSets &data, const Options &options = {});
Document prepare(const Template &tpl, DataSet &ds1, const Options &options = {});

} // namespace Report
