// PNG encoding of pictures in memory, for files that must be replaced whole.
#pragma once

#include <optional>
#include <string>

#include "platform/Host.h"

namespace varenda {

/// The PNG bytes of a 24-bit RGB picture; nothing when the picture is empty or malformed.
std::optional<std::string> EncodePng(const Image& image);

}  // namespace varenda
