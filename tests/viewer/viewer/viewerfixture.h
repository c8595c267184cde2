#pragma once
// A working folder "bin" beside the shared hand-off folder "temp", prepared
// reports of a few pages, and the dialog journal with scripted answers.
#include "tests/core/framework/dialogscript.h"

#include "platform/report/prepared.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class ViewerFixture {
public:
    ViewerFixture() : m_previous(QDir::currentPath())
    {
        QDir(m_root.path()).mkpath(QStringLiteral("bin"));
        QDir::setCurrent(m_root.filePath(QStringLiteral("bin")));
    }
    ~ViewerFixture() { QDir::setCurrent(m_previous); }

    QString path(const QString &name) const { return m_root.filePath(name); }

    // A report whose page n shows the text "page n".
    static Report::Document report(int pages, const QString &title = QStringLiteral("test"))
    {
        Report::Document doc;
        doc.title = title;
        for (int i = 1; i <= pages; ++i) {
            Report::Primitive text;
            text.rect = QRectF(20, 20, 100, 10);
            text.text = QStringLiteral("page %1").arg(i);
            text.font = QStringLiteral("Arial");
            text.size = 12;
            Report::Primitive frame;
            frame.kind = Report::Primitive::Frame;
            frame.rect = QRectF(10, 10, 190, 277);
            Report::Page page;
            page.items = {text, frame};
            doc.pages.push_back(page);
        }
        return doc;
    }

    // A hand-off file as the main client writes it.
    QString writeHandOff(int pages, const QString &form = QStringLiteral("fAS1000P")) const
    {
        return Report::Prepared::writeTemp(report(pages), form);
    }

    QString writeReport(const QString &name, int pages) const
    {
        const QString p = path(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        return Report::Prepared::write(report(pages), p) ? p : QString();
    }

    DialogScript script;

private:
    QString m_previous;
    QTemporaryDir m_root;
};
