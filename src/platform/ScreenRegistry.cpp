// The table of screens.
#include "platform/ScreenRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace varenda {
namespace {

std::map<std::string, ScreenBuilder, std::less<>>& Table() {
    static std::map<std::string, ScreenBuilder, std::less<>> table;
    return table;
}

}  // namespace

bool ScreenRegistry::Add(std::string name, ScreenBuilder builder) {
    auto [it, added] = Table().emplace(std::move(name), std::move(builder));
    // Two screens of one name would leave one of them out of reach without a word: the program
    // stops as it starts instead.
    if (!added) {
        std::fprintf(stderr, "varenda: two screens are registered as \"%s\"\n", it->first.c_str());
        std::abort();
    }
    return true;
}

const ScreenBuilder* ScreenRegistry::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

const std::map<std::string, ScreenBuilder, std::less<>>& ScreenRegistry::All() { return Table(); }

}  // namespace varenda
