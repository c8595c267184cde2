/*
 * Keeps one player per sound and plays it on request. Open has to run first; until then, or when a
 * file was missing, the pointer stays null and Play does nothing.
 */
#include "screens/scans/scansounds.h"

#include "core/data/session.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

TScanSounds::TScanSounds(QObject *parent) : QObject(parent) {}

void TScanSounds::Open()
{
    // A repeated call keeps a player already made and tries again only for a sound still missing.
    if (!m_start)
        m_start = OpenFile(QStringLiteral("start.mp3"));
    if (!m_complete)
        m_complete = OpenFile(QStringLiteral("complete.mp3"));
}

QMediaPlayer *TScanSounds::OpenFile(const QString &name)
{
    if (Session.HomeDir.isEmpty())
        return nullptr;
    const QFileInfo file(QDir(Session.HomeDir).filePath(name));
    if (!file.isFile())
        return nullptr;
    auto *player = new QMediaPlayer(this);
    // The output is a child of the player, and the player a child of this object, so neither needs
    // deleting here.
    player->setAudioOutput(new QAudioOutput(player));
    player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    return player;
}

void TScanSounds::Play(QMediaPlayer *player)
{
    if (!player || player->error() != QMediaPlayer::NoError)
        return;
    // Stopping first rewinds, so a scan during playback restarts the sound.
    player->stop();
    player->play();
}

void TScanSounds::PlayStart() { Play(m_start); }
void TScanSounds::PlayComplete() { Play(m_complete); }
