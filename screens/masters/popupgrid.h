#pragma once
// The browse grid of the search popups: it shows the rows of the popup's
// dataset, one whole row at a time, the current row drawn in white on the
// popup colour. Moving the current row moves the dataset with it, so the
// opener reads the chosen row by field name from the dataset itself.
#include "platform/grid/view.h"

namespace Net {
class TQueryMan;
}

class TPopupGrid : public Grid::View {
    Q_OBJECT
public:
    TPopupGrid(QWidget *parent, Net::TQueryMan *dataSet);

    void AddColumn(const QString &field, const QString &caption, int width);
    // Shows the dataset's rows again and stands both on the first one.
    void Reload();
    // Opens the dataset's statement and shows its rows; a failure shows the
    // error box over `owner` and leaves the list empty (false).
    bool OpenDataSet(QWidget *owner);
    int RowCount() const { return model()->recordCount(); }

signals:
    // Enter in the grid or a double click on a row.
    void Chosen();
    // Esc in the grid.
    void Cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Net::TQueryMan *m_dataSet;
};

// Places a popup at `topLeft` (global) as its openers do, pulled back inside
// the screen: when its right edge would pass the screen's width its left
// becomes the width less its own; likewise its bottom against the height.
void PlacePopup(QWidget *popup, QPoint topLeft);
