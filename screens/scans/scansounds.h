#pragma once
// The two sounds of a scan popup: "start.mp3" and "complete.mp3" in the
// program folder (Session.HomeDir). A file that is missing or cannot be
// played, or a machine without an audio device, leaves the scan silent.
#include <QObject>

class QMediaPlayer;

class TScanSounds : public QObject {
public:
    explicit TScanSounds(QObject *parent);
    // Opens both files; failures are ignored.
    void Open();
    void PlayStart();
    void PlayComplete();

private:
    QMediaPlayer *OpenFile(const QString &name);
    void Play(QMediaPlayer *player);

    QMediaPlayer *m_start = nullptr;
    QMediaPlayer *m_complete = nullptr;
};
