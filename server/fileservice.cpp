/*
 * Serves single files in named folders under one root over a wire channel: reading, storing,
 * probing, listing and deleting. Each request first puts its names through one check, which sends
 * the refusal itself, and only then is a disk path built from them. A download goes out as a begin
 * frame with the size, data frames and an end frame. An upload is acknowledged first, then read
 * frame by frame into a temporary file that is renamed over the target. The methods keep nothing
 * between requests, so what two requests share is the file system.
 */
#include "server/fileservice.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Server {

using Net::Wire::Channel;
using Net::Wire::Op;
using Net::Wire::Writer;

void sendError(Channel &ch, unsigned code, std::string_view message)
{
    Writer w;
    w.u32(code);
    w.str(message);
    ch.send(Op::Error, w.data());
}

namespace {
// A "no" is still an Ok frame, with the single byte 0; Error is left for requests that could not
// be carried out.
void sendBool(Channel &ch, bool v)
{
    Writer w;
    w.u8(v ? 1 : 0);
    ch.send(Op::Ok, w.data());
}

// Reads errno, so call it straight after the failed call, before another one can change it.
std::string sysError(const char *what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

// Closes a descriptor when it goes out of scope.
struct Fd {
    int fd;
    ~Fd() { if (fd >= 0) ::close(fd); }
};
} // namespace

bool FileService::acceptableName(std::string_view name)
{
    if (name.empty() || name == ".") return false;
    // The explicit length 3 keeps the NUL in the set, where a plain literal would end before it. A
    // NUL inside a name would cut the path short at c_str(), and the file opened would not be the
    // one checked.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    // Refused anywhere in the name, so "a..b" fails as well as "..".
    if (name.find("..") != std::string_view::npos) return false;
    // "C:" and "c:x" are refused as drive names; "1:x" passes, as its first character is no
    // letter.
    const bool drive = name.size() >= 2 && name[1] == ':'
        && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return !drive;
}

// On false the Error frame has already gone out, so the caller must return without answering
// again.
bool FileService::checkNames(Channel &ch, std::string_view folder, std::string_view name) const
{
    if (acceptableName(folder) && acceptableName(name)) return true;
    sendError(ch, 0, "NetServer: file name refused: " + std::string(folder) + " / " + std::string(name));
    return false;
}

// Checks nothing itself: the names must have passed checkNames() before. Without a name it gives
// the folder's own path.
std::string FileService::path(std::string_view folder, std::string_view name) const
{
    std::string p = m_root + "/" + std::string(folder);
    if (!name.empty()) p += "/" + std::string(name);
    return p;
}

void FileService::get(Channel &ch, std::string_view folder, std::string_view name) const
{
    if (!checkNames(ch, folder, name)) return;
    Fd f{::open(path(folder, name).c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat st{};
    // The size and type are taken from the open descriptor, so they belong to the very file being
    // read even if an upload renames a new one over the name meanwhile.
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        sendError(ch, 0, "NetServer: file not found: " + std::string(folder) + " / " + std::string(name));
        return;
    }
    Writer head;
    head.u64(uint64_t(st.st_size));
    ch.queue(Op::FileBegin, head.data());
    std::string buf(Net::Wire::kChunkSize, '\0');
    for (;;) {
        ssize_t n = ::read(f.fd, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // FileBegin is already queued here, so the client can meet an Error where it expects
            // more data or FileEnd.
            sendError(ch, 0, sysError("NetServer: file read failed"));
            return;
        }
        if (n == 0) break;
        ch.queue(Op::FileData, std::string_view(buf.data(), size_t(n)));
    }
    ch.send(Op::FileEnd);
}

void FileService::put(Channel &ch, std::string_view folder, std::string_view name,
                      const std::function<void(uint64_t size)> &stored) const
{
    if (!checkNames(ch, folder, name)) return;
    ::mkdir(path(folder).c_str(), 0750);
    // Written beside the target and renamed over it, so a reader never sees half a file.
    const std::string target = path(folder, name);
    // "a.txt" is written as ".a.txt.upload": the leading dot keeps it out of list(), and the same
    // folder keeps the rename within one file system.
    const std::string temp = path(folder, "." + std::string(name) + ".upload");
    Fd f{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0640)};
    if (f.fd < 0) {
        sendError(ch, 0, sysError("NetServer: cannot create the file"));
        return;
    }
    ch.send(Op::Ok);   // ready for the data
    // A failure after the Ok is only remembered. The loop goes on reading the client's frames up
    // to FileEnd, since leaving them in the channel would have them taken for the next request.
    std::string failure;
    uint64_t size = 0;
    for (;;) {
        Net::Wire::Frame fr;
        try {
            fr = ch.read();
        } catch (const Net::Wire::WireError &) {
            ::unlink(temp.c_str());   // nothing half-written stays behind
            throw;
        }
        if (fr.op == Op::FileEnd) break;
        if (fr.op == Op::Error) {   // the client could not read its own file
            failure = "NetServer: upload abandoned by the client";
            break;
        }
        if (fr.op != Op::FileData) {
            ::unlink(temp.c_str());
            throw Net::Wire::WireError(Net::Wire::WireError::Protocol, "upload out of order");
        }
        size_t done = 0;
        // write() may take only part of the frame: of 10 bytes with 6 written, the next round
        // offers the last 4. Once a failure is set the loop is skipped and later frames are
        // dropped.
        while (failure.empty() && done < fr.body.size()) {
            ssize_t n = ::write(f.fd, fr.body.data() + done, fr.body.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failure = sysError("NetServer: file write failed");
            else done += size_t(n);
        }
        size += done;
    }
    // The data is forced to disk before the rename; in the other order a crash could leave the
    // target's name on incomplete contents.
    if (failure.empty() && ::fsync(f.fd) != 0) failure = sysError("NetServer: file write failed");
    if (failure.empty() && ::rename(temp.c_str(), target.c_str()) != 0)
        failure = sysError("NetServer: cannot replace the file");
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        sendError(ch, 0, failure);
        return;
    }
    if (stored) stored(size);
    ch.send(Op::Ok);
}

void FileService::exists(Channel &ch, std::string_view folder, std::string_view name) const
{
    if (!checkNames(ch, folder, name)) return;
    struct stat st{};
    // A missing file, a folder and a failed stat() all answer 0.
    sendBool(ch, ::stat(path(folder, name).c_str(), &st) == 0 && S_ISREG(st.st_mode));
}

void FileService::list(Channel &ch, std::string_view folder) const
{
    // The constant "x" passes the check, so the folder name alone decides.
    if (!checkNames(ch, folder, "x")) return;
    std::vector<std::string> names;
    // A folder that cannot be opened gives an empty list, not an Error.
    if (DIR *d = ::opendir(path(folder).c_str())) {
        while (dirent *e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n.empty() || n[0] == '.') continue;   // also hides uploads in progress
            struct stat st{};
            if (::stat(path(folder, n).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(n);
        }
        ::closedir(d);
    }
    // readdir() promises no order; sorting makes the answer the same each time.
    std::sort(names.begin(), names.end());
    Writer w;
    w.varint(names.size());
    for (const auto &n : names) w.str(n);
    ch.send(Op::Ok, w.data());
}

void FileService::remove(Channel &ch, std::string_view folder, std::string_view name,
                         const std::function<void()> &removed) const
{
    if (!checkNames(ch, folder, name)) return;
    // Any unlink() failure, a missing file included, answers 0 and leaves `removed` uncalled.
    const bool gone = ::unlink(path(folder, name).c_str()) == 0;
    if (gone && removed) removed();
    sendBool(ch, gone);
}

} // namespace Server
