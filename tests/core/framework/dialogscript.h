/*
 * Points two environment variables at files in a folder of its own, so that message dialogs take
 * their answers from what answer() wrote and leave one JSON object per line for journal() to
 * parse. An instance has to exist before the first dialog opens and outlive the last.
 */
#pragma once
// Scripted answers and the journal of the message dialogs, in a temporary
// folder, for the tests of the framework controls.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

class DialogScript {
public:
    DialogScript()
    {
        qputenv("TALVORIN_DIALOG_JOURNAL", m_dir.filePath("journal").toUtf8());
        qputenv("TALVORIN_DIALOG_ANSWERS", m_dir.filePath("answers").toUtf8());
    }
    ~DialogScript()
    {
        qunsetenv("TALVORIN_DIALOG_ANSWERS");
        qunsetenv("TALVORIN_DIALOG_JOURNAL");
    }
    void answer(const QByteArray &lines)
    {
        QFile f(m_dir.filePath("answers"));
        if (f.open(QIODevice::WriteOnly))
            f.write(lines);
    }
    QList<QJsonObject> journal() const
    {
        QList<QJsonObject> out;
        QFile f(m_dir.filePath("journal"));
        // Without a journal file the list stays empty.
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray &line : f.readAll().split('\n'))
                if (!line.isEmpty())
                    out.append(QJsonDocument::fromJson(line).object());
        return out;
    }

private:
    QTemporaryDir m_dir;
};
