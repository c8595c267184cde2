#pragma once
// TfLE5401_1 "게시판 조회": one notice with its date, writer, title, content
// and attachment. Operator staff may edit it (the writer alone saves), anyone
// may download the attachment, which is always the one the notice stores.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TfLE5401_1 : public TSuperForm {
    Q_OBJECT
public:
    TfLE5401_1(QWidget *owner, int number);

    void Load();
    void DownloadClick();
    void LoadFileClick();
    void SaveClick();

    QLineEdit *REGDAT = nullptr, *KORNME = nullptr, *USRTTL = nullptr, *ADFILE = nullptr;
    QPlainTextEdit *CONTXT = nullptr;
    QPushButton *DownBtn = nullptr, *LoadBtn = nullptr, *SaveBtn = nullptr, *CloseBtn = nullptr;

signals:
    void saved();

private:
    int m_number;
    QString m_writer, m_storedFile, m_storedDate; // as the notice keeps them
    QString m_newFile;                            // a picked attachment, not yet stored
};
