// The checked JSON reader, on the JSON library's event parser: it keeps its own stack, so the
// nesting of the text never reaches the program's stack, and no tree of values is built.
#include "platform/JsonDocument.h"

#include <nlohmann/json.hpp>

namespace varenda {
namespace {

using nlohmann::json;

// Follows the nesting of a document and stops the parse as soon as it goes too deep.
// `Member` sees each value whose depth is 1, that is, each member of a top-level object.
class DepthChecker : public nlohmann::json_sax<json> {
public:
    explicit DepthChecker(int maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return Value(JsonKind::Null, "null"); }
    bool boolean(bool value) override { return Value(JsonKind::Boolean, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Value(JsonKind::Integer, std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Value(JsonKind::Integer, std::to_string(value)); }
    bool number_float(number_float_t, const string_t& text) override { return Value(JsonKind::Float, text); }
    bool string(string_t& value) override { return Value(JsonKind::String, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& key) override {
        if (depth_ == 1) key_ = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool TopIsObject() const { return topIsObject_; }

protected:
    virtual void Member(std::string&, JsonMember) {}

private:
    bool Value(JsonKind kind, std::string text) {
        if (depth_ == 1 && topIsObject_) Member(key_, JsonMember{kind, std::move(text)});
        return true;
    }
    bool Open(bool object) {
        if (depth_ == 0) topIsObject_ = object;
        else if (depth_ == 1 && topIsObject_) Member(key_, JsonMember{object ? JsonKind::Object : JsonKind::Array, {}});
        return ++depth_ <= maxDepth_;
    }
    bool Close() {
        --depth_;
        return true;
    }

    int maxDepth_;
    int depth_ = 0;
    bool topIsObject_ = false;
    std::string key_;
};

bool Check(std::string_view text, DepthChecker& checker) {
    // The library's reader takes a NUL byte for the end of the text; JSON allows none anywhere.
    if (text.find('\0') != std::string_view::npos) return false;
    return json::sax_parse(text.begin(), text.end(), &checker, nlohmann::detail::input_format_t::json,
                           /*strict=*/true, /*ignore_comments=*/false);
}

}  // namespace

class JsonObjectBuilder : public DepthChecker {
public:
    using DepthChecker::DepthChecker;
    JsonObject object;

private:
    void Member(std::string& key, JsonMember member) override { object.members_.insert_or_assign(key, std::move(member)); }
};

bool IsJsonDocument(std::string_view text, int maxDepth) {
    DepthChecker checker(maxDepth);
    return Check(text, checker);
}

std::optional<JsonObject> JsonObject::Parse(std::string_view text, int maxDepth) {
    JsonObjectBuilder builder(maxDepth);
    if (!Check(text, builder) || !builder.TopIsObject()) return std::nullopt;
    return std::move(builder.object);
}

std::optional<std::string> JsonObject::Text(std::string_view key) const {
    auto it = members_.find(key);
    if (it == members_.end()) return std::nullopt;
    return it->second.text;
}

bool JsonObject::Has(std::string_view key) const { return members_.find(key) != members_.end(); }

std::optional<JsonObject> ReadJsonObject(const std::string& path, std::size_t maxBytes) {
    std::optional<std::string> text = Files::Read(path, maxBytes);
    if (!text) return std::nullopt;
    return JsonObject::Parse(*text);
}

}  // namespace varenda
