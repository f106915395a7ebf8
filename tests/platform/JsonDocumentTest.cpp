// The checked JSON reader: exactly one document, a nesting limit, and member texts only.
#include <gtest/gtest.h>

#include <string>

#include "platform/JsonDocument.h"

namespace varenda {
namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonDocument, OnlyOneWholeDocumentWithinTheNestingLimitIsAccepted) {
    struct Row {
        std::string text;
        bool accepted;
    };
    const Row rows[] = {
        {"{}", true},
        {" {\"a\" : [1, 2.5e3, true, null, \"x\"]}\n", true},
        {"[]", true},
        {"\"07\"", true},
        {"", false},
        {"{} {}", false},
        {"{} x", false},
        {std::string("{}\0", 3), false},
        {std::string("{\"a\":\"x\0y\"}", 11), false},
        {"{\"a\":\"\xc3\x28\"}", false},
        {"{\"a\":\"\\udc00\"}", false},
        {"{\"a\":1,}", false},
        {"{/* c */}", false},
        {"{'a':1}", false},
        {"{\"a\":01}", false},
        {"{\"a\":NaN}", false},
        {Nested(kMaxJsonDepth), true},
        {Nested(kMaxJsonDepth + 1), false},
        {std::string(1'000'000, '['), false},
    };
    for (const Row& r : rows) EXPECT_EQ(IsJsonDocument(r.text), r.accepted) << r.text.substr(0, 40);
}

TEST(JsonDocument, ObjectKeepsMemberTextsAndSkipsNestedValues) {
    auto doc = JsonObject::Parse(
        R"({"s":"07","i":-12,"u":18446744073709551615,"f":1e1,"t":true,"z":null,"a":["x"],"o":{"s":"dentro"},"s":"08"})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Text("s"), "08") << "a repeated key keeps its last value";
    EXPECT_EQ(doc->Text("i"), "-12");
    EXPECT_EQ(doc->Text("u"), "18446744073709551615");
    EXPECT_EQ(doc->Text("f"), "1e1");
    EXPECT_EQ(doc->Text("t"), "true");
    EXPECT_EQ(doc->Text("z"), "null");
    EXPECT_EQ(doc->Text("a"), std::nullopt);
    EXPECT_TRUE(doc->Has("a"));
    EXPECT_EQ(doc->Text("o"), std::nullopt);
    EXPECT_FALSE(doc->Has("dentro"));
    EXPECT_EQ(doc->Size(), 8u);
    const auto kind = [&](const char* key) { return doc->Members().at(key).kind; };
    EXPECT_EQ(kind("s"), JsonKind::String);
    EXPECT_EQ(kind("i"), JsonKind::Integer);
    EXPECT_EQ(kind("u"), JsonKind::Integer);
    EXPECT_EQ(kind("f"), JsonKind::Float);
    EXPECT_EQ(kind("t"), JsonKind::Boolean);
    EXPECT_EQ(kind("z"), JsonKind::Null);
    EXPECT_EQ(kind("a"), JsonKind::Array);
    EXPECT_EQ(kind("o"), JsonKind::Object);
    // Not an object, or an object whose member goes one level past the limit.
    for (const std::string& text : {std::string("[]"), std::string("\"x\""), std::string("7"), std::string("null"),
                                    "{\"a\":" + Nested(kMaxJsonDepth) + "}"})
        EXPECT_FALSE(JsonObject::Parse(text)) << text.substr(0, 40);
    EXPECT_TRUE(JsonObject::Parse("{\"a\":" + Nested(kMaxJsonDepth - 1) + "}"));
}

}  // namespace
}  // namespace varenda
