// Fuzzes the checked JSON reader that every document of ours goes through, against the JSON
// library's own tree parser: both must agree on what is one JSON document, and the member
// texts of an object must be those of the tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/JsonDocument.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// How deep a tree nests; the tree is only built for texts the checked reader accepted, so the
// recursion here is bounded by its limit.
int Depth(const nlohmann::json& value) {
    int deepest = 0;
    if (value.is_structured())
        for (const auto& child : value) deepest = std::max(deepest, Depth(child));
    return value.is_structured() ? deepest + 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool accepted = varenda::IsJsonDocument(text);
    std::optional<varenda::JsonObject> object = varenda::JsonObject::Parse(text);
    Require(!object || accepted);
    if (!accepted) {
        // Refused for a NUL byte, for too deep a nesting, or as the library refuses it. The
        // tree parser is only trusted on texts too short to nest past the limit.
        if (text.find('\0') == std::string_view::npos && size <= 2 * varenda::kMaxJsonDepth)
            Require(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false).is_discarded());
        return 0;
    }
    nlohmann::json tree = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    Require(!tree.is_discarded());
    Require(Depth(tree) <= varenda::kMaxJsonDepth);
    Require(object.has_value() == tree.is_object());
    if (!object) return 0;
    Require(object->Size() == tree.size());
    for (const auto& [key, value] : tree.items()) {
        std::optional<std::string> member = object->Text(key);
        Require(object->Has(key));
        const varenda::JsonKind kind = object->Members().at(key).kind;
        if (value.is_string()) Require(member == value.get<std::string>() && kind == varenda::JsonKind::String);
        else if (value.is_structured()) Require(!member && (kind == varenda::JsonKind::Array) == value.is_array());
        else Require(member && nlohmann::json::parse(*member) == value);
        if (value.is_number_float()) Require(kind == varenda::JsonKind::Float);
    }
    return 0;
}
