#pragma once
// TfAS1005 "게시판-[AS1005]": the operator's web notice board (outside this
// system) in an embedded browser, opened for the signed-in user as writer.
#include "core/framework/qdnavigator.h"
#include "core/framework/superform.h"

namespace StatusBoard { class TrackingBrowser; }

// The board's address for a host and a writer: the writer's UTF-8 bytes
// percent-encoded ("A-Z a-z 0-9 - . _ ~" kept, "%XX" upper-case otherwise).
QString BoardUrl(const QString &host, const QString &writer);

class TfAS1005 : public TSuperForm {
    Q_OBJECT
public:
    explicit TfAS1005(QWidget *owner);

    // The host: J104 "P-004"'s name, else the setting BoardHost.
    QString BoardHost() const;

    StatusBoard::TrackingBrowser *WB = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_shown = false;
};
