#pragma once
// One part of a zip package (an .xlsx sheet, its shared strings) handed to
// the XML pull reader in chunks. A large part is inflated ahead on a worker
// thread while the reader parses what came before, so reading a sheet costs
// about the longer of the two, not their sum.
#include "platform/sheet/xmlpull.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <zip.h>

namespace Sheet::Internal {

class PartStream {
public:
    // Takes over `file` (closed here); `size` is its inflated size.
    PartStream(zip_file_t *file, std::uint64_t size);
    ~PartStream();
    PartStream(const PartStream &) = delete;
    PartStream &operator=(const PartStream &) = delete;

    // Reads the first bytes; false when the part cannot be read.
    bool start();
    // The bytes in order, valid while this object lives. The parts are UTF-8;
    // a part in UTF-16 (allowed, never seen in practice) comes converted.
    XmlPull::Source source();

private:
    std::int64_t read(char *to, std::size_t max);
    std::int64_t takeAhead(char *to, std::size_t max);
    void inflateAhead();
    void stopWorker();

    zip_file_t *m_file;
    std::uint64_t m_size;
    std::string m_head;  // the first bytes (or the whole converted part), served first
    std::size_t m_at = 0;

    // Inflated ahead: chunk n of the part lies in m_chunks[n % count].
    struct Chunk {
        std::vector<char> bytes;
        std::size_t size = 0;
    };
    std::vector<Chunk> m_chunks;
    std::size_t m_produced = 0, m_consumed = 0, m_readInChunk = 0;
    bool m_ended = false, m_failed = false, m_stop = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_worker;
};

}  // namespace Sheet::Internal
