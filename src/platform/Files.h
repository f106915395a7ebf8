// The app's private data folder and temporary cache folder, with whole-file reads and
// atomic replacement, so an interrupted write never leaves a torn file behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varenda {

class Files {
public:
    Files() = default;
    Files(std::string dataFolder, std::string cacheFolder);

    /// The private data folder, without a trailing separator; created if missing.
    const std::string& DataPath() const { return data_; }
    /// The temporary cache folder, without a trailing separator; created if missing.
    const std::string& CachePath() const { return cache_; }

    /// The whole content of a file, or nothing if it cannot be read.
    static std::optional<std::string> Read(const std::string& path);
    /// Replaces the file with `contents`: written beside it, flushed, then renamed over it.
    /// Returns false (and leaves any previous file as it was) when the write fails.
    static bool WriteAtomic(const std::string& path, std::string_view contents);

    /// Called with the path after every successful WriteAtomic. A front end whose storage
    /// needs an explicit flush after a write (the browser's) sets it; usually none.
    using WriteListener = void (*)(const std::string& path);
    static void SetWriteListener(WriteListener listener);

private:
    std::string data_;
    std::string cache_;
};

}  // namespace varenda
