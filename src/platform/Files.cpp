// Whole-file reads and atomic replacement.
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace varenda {
namespace {

std::string Prepare(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return folder;
}

Files::WriteListener writeListener = nullptr;

}  // namespace

void Files::SetWriteListener(WriteListener listener) { writeListener = listener; }

Files::Files(std::string dataFolder, std::string cacheFolder)
    : data_(Prepare(std::move(dataFolder))), cache_(Prepare(std::move(cacheFolder))) {}

std::optional<std::string> Files::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool Files::WriteAtomic(const std::string& path, std::string_view contents) {
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = contents.data();
    std::size_t left = contents.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    if (ok && writeListener) writeListener(path);
    return ok;
}

}  // namespace varenda
