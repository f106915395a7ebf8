// Outside JSON documents read safely: the whole text must be one JSON document nested no
// deeper than a limit, and of a top-level object only the members' texts are kept, so no
// value that a reader never asks for is built or converted.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace varenda {

/// The deepest nesting of arrays and objects that a document may have. Our documents are
/// flat objects (depth 1); the limit keeps any nested value far from exhausting a stack.
inline constexpr int kMaxJsonDepth = 64;

/// True when `text` is exactly one JSON document (RFC 8259, UTF-8, no comments, nothing but
/// white space after it) whose arrays and objects nest at most `maxDepth` deep.
bool IsJsonDocument(std::string_view text, int maxDepth = kMaxJsonDepth);

/// What kind of JSON value a member holds.
enum class JsonKind { String, Integer, Float, Boolean, Null, Array, Object };

/// One top-level member: its kind, and its text for every kind but arrays and objects.
struct JsonMember {
    JsonKind kind = JsonKind::Null;
    /// A string as it stands; a number as written ("-12", "2.5e3"); "true", "false", "null".
    std::optional<std::string> text;
};

/// The top-level members of a JSON object document.
class JsonObject {
public:
    /// The object in `text`, or nothing when `text` is not one JSON document within
    /// `maxDepth` or its top-level value is not an object. A repeated key keeps its last value.
    static std::optional<JsonObject> Parse(std::string_view text, int maxDepth = kMaxJsonDepth);

    /// The member's text: a string as it stands; a number as written, true, false and null as
    /// those words. Nothing when the member is absent or is an array or an object.
    std::optional<std::string> Text(std::string_view key) const;
    /// Whether the member is there, whatever its value.
    bool Has(std::string_view key) const;
    std::size_t Size() const { return members_.size(); }
    /// Every member by key, in key order.
    const std::map<std::string, JsonMember, std::less<>>& Members() const { return members_; }

private:
    friend class JsonObjectBuilder;
    std::map<std::string, JsonMember, std::less<>> members_;
};

/// A JSON object document read from a file with `Files::Read`; nothing on any refusal (missing,
/// not a regular file, larger than `maxBytes`, not one JSON object within the nesting limit).
std::optional<JsonObject> ReadJsonObject(const std::string& path, std::size_t maxBytes = Files::kMaxDocumentBytes);

}  // namespace varenda
