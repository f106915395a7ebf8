// Files: the bounded read, private folders, an atomic write that no link can redirect, and the
// write listener through which the browser's storage is flushed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "support/TestApp.h"

namespace varenda {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

mode_t Mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

TEST(Files, ALinkPlantedAtTheTemporaryNameIsNeverFollowed) {
    TempFolder folder, elsewhere;
    const std::string saved = folder.Path() + "/jogo.json";
    const std::string victim = elsewhere.Path() + "/outro.txt";
    std::ofstream(victim) << "intocado";
    fs::create_symlink(victim, saved + ".tmp");

    ASSERT_TRUE(Files::WriteAtomic(saved, "{}"));
    EXPECT_EQ(Slurp(victim), "intocado");
    EXPECT_TRUE(S_ISREG(Mode(saved))) << "the saved game is a file of its own, not a link";
    EXPECT_EQ(Slurp(saved), "{}");
    EXPECT_FALSE(fs::exists(fs::symlink_status(saved + ".tmp"))) << "no temporary left behind";

    // A stale temporary file from an interrupted write is simply replaced.
    std::ofstream(saved + ".tmp") << "resto";
    ASSERT_TRUE(Files::WriteAtomic(saved, R"({"n1":"04"})"));
    EXPECT_EQ(Slurp(saved), R"({"n1":"04"})");
    EXPECT_FALSE(fs::exists(saved + ".tmp"));
}

TEST(Files, FoldersAndFilesTheAppMakesArePrivate) {
    TempFolder root;
    const mode_t old = ::umask(022);
    Files files(root.Path() + "/a/b/dados/", root.Path() + "/cache");
    ::umask(old);
    EXPECT_EQ(files.DataPath(), root.Path() + "/a/b/dados");
    for (const char* folder : {"/a", "/a/b", "/a/b/dados", "/cache"})
        EXPECT_EQ(Mode(root.Path() + folder) & 0777, 0700u) << folder;
    ASSERT_TRUE(Files::WriteAtomic(files.DataPath() + "/jogo.json", "{}"));
    EXPECT_EQ(Mode(files.DataPath() + "/jogo.json") & 0777, 0600u);
    // A folder that was already there keeps its mode.
    fs::create_directory(root.Path() + "/shared");
    fs::permissions(root.Path() + "/shared", fs::perms(0755));
    Files again(root.Path() + "/shared/dados", root.Path() + "/shared/cache");
    EXPECT_EQ(Mode(root.Path() + "/shared") & 0777, 0755u);
    EXPECT_EQ(Mode(root.Path() + "/shared/dados") & 0777, 0700u);
}

TEST(Files, AFolderInThePlaceOfTheFileFailsBeforeAnythingIsWritten) {
    TempFolder folder;
    const std::string saved = folder.Path() + "/jogo.json";
    fs::create_directory(saved);
    EXPECT_FALSE(Files::WriteAtomic(saved, "{}"));
    EXPECT_FALSE(fs::exists(saved + ".tmp"));
    EXPECT_TRUE(fs::is_directory(saved));
}

TEST(Files, ReadTakesAFileUpToTheCapAndRefusesOneByteMore) {
    TempFolder folder;
    const std::string path = folder.Path() + "/doc.json";
    std::ofstream(path, std::ios::binary) << std::string(100, 'x');
    EXPECT_EQ(Files::Read(path, 100), std::string(100, 'x'));
    EXPECT_EQ(Files::Read(path, 99), std::nullopt);
    std::ofstream(path, std::ios::binary) << "";
    EXPECT_EQ(Files::Read(path), "");
    EXPECT_EQ(Files::Read(folder.Path() + "/nada.json"), std::nullopt);
    EXPECT_EQ(Files::Read("/dev/null"), std::nullopt) << "a device is not a document";
}

std::vector<std::string> written;

struct ListenerScope {
    ListenerScope() {
        written.clear();
        Files::SetWriteListener([](const std::string& path) { written.push_back(path); });
    }
    ~ListenerScope() { Files::SetWriteListener(nullptr); }
};

TEST(Files, ListenerHearsEveryReplacedFileOnceAndNoFailedWrite) {
    testing::TempFolder folder;
    ListenerScope listening;
    const std::string file = folder.Path() + "/LoteriaMegaSenaAuto.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "{\"a\":1}"));
    ASSERT_TRUE(Files::WriteAtomic(file, "{\"a\":2}"));
    EXPECT_EQ(Files::Read(file), "{\"a\":2}");
    EXPECT_FALSE(Files::WriteAtomic(folder.Path() + "/no-such-folder/x.json", "{}"));
    EXPECT_EQ(written, (std::vector<std::string>{file, file})) << "once per successful write, after it";
}

}  // namespace
}  // namespace varenda
