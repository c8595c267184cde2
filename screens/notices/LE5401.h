#pragma once
// TfLE5401 "Notice-[LE5401]": the notice board, the main window's first
// start screen. Pages of 25 notices, newest first; notices above the last
// one the user opened carry "!NEW " on a grey row. A double click opens the
// notice (TfLE5401_1) and counts the reading; operator staff add notices
// (TfLE5401_2) and writers delete their own.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

#include <QPointer>

class QLabel;
class QPushButton;
class TfLE5401_1;
class TfLE5401_2;
namespace Grid { class View; }

class TfLE5401 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfLE5401(QWidget *owner);

    void DoFind() override { LoadPage(m_page); }
    void DoDelete() override { DeleteClick(); }

    // Loads page n (1 for anything below); the label says what it holds.
    void LoadPage(int page);
    void NextPage();
    void PreviousPage();
    // Opens the notice of the record and counts the reading.
    void OpenNotice(int record);
    void AddClick();
    void DeleteClick();

    int page() const { return m_page; }
    int pageCount() const { return m_pages; }
    // The windows opened last (null when closed).
    TfLE5401_1 *viewWindow() const { return m_view; }
    TfLE5401_2 *entryWindow() const { return m_entry; }

    Grid::View *cxGrid1 = nullptr;
    QLabel *Label1 = nullptr;
    QPushButton *AddBtn = nullptr, *DeleteBtn = nullptr, *RefreshBtn = nullptr, *PrevBtn = nullptr,
                *NextBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int col(const char *name) const;
    QString cell(int record, const char *name) const;

    int m_page = 1;
    int m_pages = 0;
    bool m_shown = false;
    QPointer<TfLE5401_1> m_view;
    QPointer<TfLE5401_2> m_entry;
};
