#pragma once
// The file service: files by name in named folders under one root folder
// (notice attachments in "ANNOUNCEMENT", program files in "UPDATE", images).
// Folder and file names are single path components; anything that could
// reach outside its folder is refused.
#include "platform/net/wire.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Server {

class FileService {
public:
    explicit FileService(std::string root) : m_root(std::move(root)) {}

    static bool acceptableName(std::string_view name);

    // Each answers on the channel: Ok (with its body) or Error.
    void get(Net::Wire::Channel &ch, std::string_view folder, std::string_view name) const;
    // Reads the upload's FileData frames up to FileEnd from the channel;
    // `stored` runs with the file's size once it is in place, before the
    // client is told so.
    void put(Net::Wire::Channel &ch, std::string_view folder, std::string_view name,
             const std::function<void(uint64_t size)> &stored = {}) const;
    void exists(Net::Wire::Channel &ch, std::string_view folder, std::string_view name) const;
    void list(Net::Wire::Channel &ch, std::string_view folder) const;
    // `removed` runs once the file is gone, before the client is told so.
    void remove(Net::Wire::Channel &ch, std::string_view folder, std::string_view name,
                const std::function<void()> &removed = {}) const;

private:
    bool checkNames(Net::Wire::Channel &ch, std::string_view folder, std::string_view name) const;
    std::string path(std::string_view folder, std::string_view name = {}) const;
    std::string m_root;
};

// Sends an Error frame with the code and text.
void sendError(Net::Wire::Channel &ch, unsigned code, std::string_view message);

} // namespace Server
