#pragma once
// Small templates of the band-layout tests (kept out of the test source,
// whose moc run cannot read raw strings of this shape).

// A4, page header 13 mm with the page text, cards of 87 mm: three a sheet.
inline const char *kCards = R"({
  "page": {"paper": "A4", "margins": [0, %1, 0, 0]},
  "pageHeader": {"height": 13, "objects": [{"text": "[PAGE#] of [TOTALPAGES#]", "rect": [119, 4, 83, 5]}]},
  "data": {
    "groups": [{"condition": "key", "startNewPage": true, "reprint": true,
                "header": {"height": 1, "objects": [{"text": "G[key]", "rect": [0, 0, 20, 1]}]},
                "footer": {"height": 0, "visible": false}}],
    "band": {"height": 1},
    "details": [{"dataset": "ds1", "band": {"height": 87, "objects": [
      {"text": "card [ds1.\"no\"][nothing]", "rect": [5, 2, 50, 5]},
      {"field": "pikchk_1", "rect": [60, 2, 10, 5], "hidden": true},
      {"text": "반품", "rect": [80, 2, 10, 5], "highlight": {"field": "pikchk_1", "equals": "2", "color": "#ff0000"}}
    ]}}]
  }
})";


// A detail band with its own groups: a new page per key, footers, and the
// header reprinted on every page.
inline const char *kDetailGroups = R"({
          "page": {"paper": [100, 100]},
          "pageHeader": {"height": 10, "objects": [{"text": "[PAGE#]/[TOTALPAGES#]", "rect": [0, 0, 50, 5]}]},
          "data": {"band": {"height": 0}, "details": [{
            "groups": [{"condition": "key", "startNewPage": true, "reprint": true,
                        "header": {"height": 10, "objects": [{"field": "key", "rect": [0, 0, 20, 5]}]},
                        "footer": {"height": 10, "objects": [{"text": "end [key]", "rect": [0, 0, 20, 5]}]}}],
            "band": {"height": 30, "objects": [{"field": "no", "rect": [0, 0, 20, 5]}]}}]}
        })";
