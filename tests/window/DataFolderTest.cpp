// The window and headless runs keep the user's games in one and the same private folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "WindowHost.h"
#include "app/App.h"
#include "support/TestApp.h"

namespace varenda::frontend {
namespace {

TEST(DataFolder, TheWindowUsesTheFolderThatHeadlessRunsUse) {
    varenda::testing::TempFolder home;
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    EXPECT_EQ(PreferredDataDir(), app::DefaultDataDir());
    EXPECT_EQ(PreferredDataDir(), home.Path() + "/varenda");
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() + "/varenda"));
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace varenda::frontend
