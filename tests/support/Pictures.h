// Reading and comparing the PNG pictures that screenshots and shares write.
#pragma once

#include <optional>
#include <string>

#include "platform/Host.h"

namespace varenda::testing {

/// A PNG file decoded as 24-bit RGB; `storedAsRgb` tells whether the file itself holds 8-bit
/// RGB without alpha. Nothing when it cannot be read.
std::optional<Image> ReadPng(const std::string& path, bool* storedAsRgb = nullptr);

/// Share of pixels that differ clearly between two pictures of the same size (1 when their
/// sizes differ).
double DifferentShare(const Image& a, const Image& b);

}  // namespace varenda::testing
