// The table of screens: each screen file registers its builder under its screen name.
//
//   VARENDA_SCREEN("Menu", BuildMenu)   // in src/screens/Menu.cpp
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace varenda {

class Scene;

using ScreenBuilder = std::function<void(Scene&)>;

class ScreenRegistry {
public:
    /// Registers a screen's builder; a name registered twice stops the program as it starts.
    static bool Add(std::string name, ScreenBuilder builder);
    /// The builder of a screen, or nullptr when no such screen exists in this build.
    static const ScreenBuilder* Find(std::string_view name);
    static const std::map<std::string, ScreenBuilder, std::less<>>& All();
};

}  // namespace varenda

#define VARENDA_SCREEN_CONCAT2(a, b) a##b
#define VARENDA_SCREEN_CONCAT(a, b) VARENDA_SCREEN_CONCAT2(a, b)
#define VARENDA_SCREEN(name, builder) \
    static const bool VARENDA_SCREEN_CONCAT(kScreenRegistered_, __LINE__) = ::varenda::ScreenRegistry::Add(name, builder)
