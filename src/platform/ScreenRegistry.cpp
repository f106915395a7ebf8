// The table of screens.
#include "platform/ScreenRegistry.h"

namespace varenda {
namespace {

std::map<std::string, ScreenBuilder, std::less<>>& Table() {
    static std::map<std::string, ScreenBuilder, std::less<>> table;
    return table;
}

}  // namespace

bool ScreenRegistry::Add(std::string name, ScreenBuilder builder) {
    return Table().emplace(std::move(name), std::move(builder)).second;
}

const ScreenBuilder* ScreenRegistry::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

const std::map<std::string, ScreenBuilder, std::less<>>& ScreenRegistry::All() { return Table(); }

}  // namespace varenda
