// How the globe components know a ball: by its name, the template's two-digit number followed
// by "(Clone)" ("07(Clone)"), compared exactly with the game's list of names.
#pragma once

#include <optional>
#include <string_view>

namespace varenda::draw::globe {

/// The number a ball's name stands for, when it is "NN(Clone)" with NN two digits from
/// `menor` to `maior` ("00(Clone)" is 0); nothing for any other name.
std::optional<int> NumeroDaBola(std::string_view nome, int menor, int maior);

}  // namespace varenda::draw::globe
