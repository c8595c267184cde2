/*
 * Serves the inflated bytes of one zip entry in order: first the bytes start() has already read,
 * then the rest from a ring of chunks filled by a worker thread or straight from zip_fread().
 * start() has to run before source() is used, as it picks the way: UTF-16 is converted whole, a
 * large part gets the worker, a small one stays on the caller's thread. Worker and reader share
 * the chunk counters and the end flags under m_mutex, and m_changed wakes the side that waits.
 */
#include "platform/sheet/partstream.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

namespace Sheet::Internal {

namespace {
// Smaller parts are read on the caller's thread: a worker would cost more than it saves.
constexpr std::uint64_t kAheadFrom = 1024 * 1024;
constexpr std::size_t kChunkSize = 256 * 1024;
constexpr std::size_t kChunkCount = 4;
}  // namespace

PartStream::PartStream(zip_file_t *file, std::uint64_t size) : m_file(file), m_size(size) {}

PartStream::~PartStream()
{
    // The worker reads from m_file, so it has to be gone before the file is closed.
    stopWorker();
    if (m_file)
        zip_fclose(m_file);
}

void PartStream::stopWorker()
{
    if (!m_worker.joinable())
        return;
    {
        // Set under the lock, or the worker could test its condition, miss the change and then
        // sleep through the wake-up.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_worker.join();
}

bool PartStream::start()
{
    if (!m_file)
        return false;
    char head[4];
    const zip_int64_t got = zip_fread(m_file, head, sizeof head);
    if (got < 0)
        return false;
    m_head.assign(head, std::size_t(got));
    // The explicit length 2 makes the zero byte of a pattern count; a head shorter than two bytes
    // matches none of them.
    const auto starts = [&](const char *bytes) { return m_head.compare(0, 2, bytes, 2) == 0; };
    const bool little = starts("\xFF\xFE") || starts("<\0");
    if (little || starts("\xFE\xFF") || starts("\0<")) {
        std::string raw = m_head;
        std::vector<char> chunk(64 * 1024);
        zip_int64_t n;
        while ((n = zip_fread(m_file, chunk.data(), chunk.size())) > 0)
            raw.append(chunk.data(), std::size_t(n));
        if (n < 0)
            return false;
        QStringDecoder decode(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QByteArray utf8 = QString(decode(QByteArrayView(raw.data(), qsizetype(raw.size())))).toUtf8();
        m_head.assign(utf8.constData(), std::size_t(utf8.size()));
        zip_fclose(m_file);
        m_file = nullptr;
        return true;
    }
    if (m_size >= kAheadFrom) {
        m_chunks.resize(kChunkCount);
        for (Chunk &c : m_chunks)
            c.bytes.resize(kChunkSize);
        // From here on m_file belongs to the worker, which goes on after the bytes kept in m_head.
        m_worker = std::thread([this] { inflateAhead(); });
    }
    return true;
}

XmlPull::Source PartStream::source()
{
    return [this](char *to, std::size_t max) { return read(to, max); };
}

std::int64_t PartStream::read(char *to, std::size_t max)
{
    if (m_at < m_head.size()) {
        const std::size_t n = std::min(max, m_head.size() - m_at);
        std::memcpy(to, m_head.data() + m_at, n);
        m_at += n;
        return std::int64_t(n);
    }
    if (m_worker.joinable())
        return takeAhead(to, max);
    return m_file ? zip_fread(m_file, to, max) : 0;
}

// The worker fills the chunks the reader has not taken yet; the reader
// copies from the oldest one. Each side touches only its own chunks.
void PartStream::inflateAhead()
{
    for (;;) {
        std::unique_lock lock(m_mutex);
        // With 6 chunks produced and 2 taken, all 4 slots are in use: chunk 6 belongs in slot 6 %
        // 4 = 2, which chunk 2 still holds.
        m_changed.wait(lock, [this] { return m_stop || m_produced - m_consumed < m_chunks.size(); });
        if (m_stop)
            return;
        Chunk &chunk = m_chunks[m_produced % m_chunks.size()];
        lock.unlock();
        const zip_int64_t got = zip_fread(m_file, chunk.bytes.data(), chunk.bytes.size());
        lock.lock();
        if (got <= 0) {
            m_failed = got < 0;
            m_ended = true;
        } else {
            chunk.size = std::size_t(got);
            ++m_produced;
        }
        lock.unlock();
        m_changed.notify_all();
        if (got <= 0)
            return;
    }
}

std::int64_t PartStream::takeAhead(char *to, std::size_t max)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_consumed < m_produced || m_ended; });
    // Looked at once the chunks run out, so what was inflated before the end or a failure is still
    // delivered.
    if (m_consumed == m_produced)
        return m_failed ? -1 : 0;
    const Chunk &chunk = m_chunks[m_consumed % m_chunks.size()];
    lock.unlock();
    const std::size_t n = std::min(max, chunk.size - m_readInChunk);
    std::memcpy(to, chunk.bytes.data() + m_readInChunk, n);
    m_readInChunk += n;
    // The slot goes back to the worker when its last byte has been copied.
    if (m_readInChunk == chunk.size) {
        m_readInChunk = 0;
        lock.lock();
        ++m_consumed;
        lock.unlock();
        m_changed.notify_all();
    }
    return std::int64_t(n);
}

}  // namespace Sheet::Internal
