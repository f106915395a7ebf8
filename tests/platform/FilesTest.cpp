// Atomic replacement and the write listener through which the browser's storage is flushed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestApp.h"
#include "platform/Files.h"

namespace varenda {
namespace {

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
