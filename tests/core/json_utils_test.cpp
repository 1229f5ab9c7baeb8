/*
 * Runs the JSON reader, the escape remover and the writer on tables of texts. The reader tables go
 * through reading(), which decodes a text and writes it out without escapes, so that input and
 * outcome stay plain strings. Two further tests bound the nesting depth and the running time on
 * long texts.
 */
#include "core/utils/json_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace core::JsonUtils {
namespace {

/// What the reader makes of a text, written out again with single quotes.
std::string reading(std::string_view text) {
    const auto object = jsonDecode(text);
    std::string written = object ? jsonEncoding(*object, false) : "failure";
    std::ranges::replace(written, '"', '\'');
    return written;
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

TEST(JsonReader, ReadsTolerantly) {
    // Broken input yields what could still be made out. In {"a":1,"b":2,"a":3} the repeated key
    // keeps its first place and takes the last value. In {"a":1,"b":[2],"c":[3, the unclosed list
    // is dropped along with its key. An object without a key, as in {"a":1,{"x":1}}, replaces the
    // value of the key before it.
    const std::pair<const char*, const char*> cases[] = {
        {R"(x={"g":[{"a":5,"b":true},{"c":null}]})", "{'g':[{'a':'5','b':'true'},{'c':'null'}]}"},
        {"{\r\n\t\"a\" : 1 ,\n \"b\" : [ \"x\" , 2 ] ,\n \"c\" : \"y\"\r\n}",
         "{'a':'1','b':['x','2'],'c':'y'}"},
        {R"({"a":"{\"b\":\"c\"}"})", "{'a':{'b':'c'}}"},
        {R"({"a":" [x], y: "})", "{'a':' [x], y: '}"},
        {R"({"a":[1,,2,],"b":"","c":})", "{'a':['1','','2',''],'b':'','c':''}"},
        {R"({"a":{},"b":[]})", "{'a':{},'b':[]}"},
        {R"({"":{"a":1},"b":2})", "{'b':'2'}"},
        {R"({"a":1,{"x":1}})", "{'a':{'x':'1'}}"},
        {R"({"a":{"x":1},{"y":2},"b":3})", "{'a':{'y':'2'},'b':'3'}"},
        {R"({"a":1,"b":2,"a":3})", "{'a':'3','b':'2'}"},
        {R"({"a":1,"b":[2],"c":[3,)", "{'a':'1','b':['2']}"},
        {R"({"a":1}{"b":2})", "{'a':'1'}"},
        {"<style>p{top:0}a{x:y}</style>,]}:", "{'top':'0'}"},
        {"", "failure"},
        {"[", "failure"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(reading(text), expected) << text;
}

TEST(JsonReader, RefusesDeepNesting) {
    // The opening brace is a level of its own, so DEEPEST_NESTING - 1 brackets reach the limit
    // exactly and one more exceeds it.
    EXPECT_TRUE(jsonDecode("{a:" + repeated("[", DEEPEST_NESTING - 1)));
    EXPECT_FALSE(jsonDecode("{a:" + repeated("[", DEEPEST_NESTING)));
}

TEST(JsonReader, StaysLinearOnHostileTexts) {
    constexpr int COUNT = 200'000;
    std::string manyKeys = "{";
    for (int i = 0; i < COUNT; ++i) manyKeys += std::to_string(i) + ":1,";
    const std::string longKey = "{" + repeated("key", 3 * COUNT) + repeated(":[]", COUNT);
    const std::string oneKeyForAll = "{" + repeated("key", 3 * COUNT) + ":" + repeated("[]", COUNT);
    const std::string keptKey = "{" + repeated("key", 3 * COUNT) + repeated(":", COUNT);
    const std::string chainedEscapes = "{a:\\" + repeated("u005c", COUNT) + "u0041}";

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(jsonDecode(manyKeys).value().length(), COUNT);
    EXPECT_EQ(jsonDecode(longKey).value().length(), 1);
    EXPECT_EQ(jsonDecode(oneKeyForAll).value().length(), 1);
    EXPECT_EQ(jsonDecode(keptKey).value().length(), 0);
    EXPECT_EQ(reading(chainedEscapes), "{'a':'A'}");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

TEST(JsonEscapes, AreRemoved) {
    // The expected side is a std::string because one result holds a zero byte, where a C string
    // would end. The %20 that appears in the result of a%020b is not decoded a second time.
    const std::pair<const char*, std::string> cases[] = {
        {R"(\u0041\u0439\ud83e\udd20)", "Aй🤠"},
        {R"(a\u41)", "aA"},
        {R"(a\u)", std::string("a\0", 2)},
        {"\\u0041\xE2\x82", "A\uFFFD"},
        {"%29%20%2F", " =\rF"},
        {"a%020b", "a%20b"},
        {"100%150", "100%"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(convert(text, false), expected) << text;
}

TEST(JsonWriter, QuotesAndEscapesEveryScalar) {
    const JsonObject object{{"a b", "100%"}, {"c", JsonList{"Ё-\"", JsonValue{}}}};
    EXPECT_EQ(jsonEncoding(object), R"({"a%29b":"100%150","c":["%22u0401%22u2013%151","null"]})");
    EXPECT_EQ(jsonEncoding({}), "");
}

}  // namespace
}  // namespace core::JsonUtils
