/*
 * Turns values into compact text and back. The writer appends tokens to one string and works out
 * from its last character whether a comma is due. The reader keeps a view of what is left and
 * shortens it from the front with each token, and it treats commas and spaces before a token as
 * separators to pass over.
 */
#include "platform/save/SaveText.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

void SaveWriter::Write(bool value) {
    Token(value ? "true" : "false");
}

void SaveWriter::Write(int value) {
    Token(std::to_string(value));
}

void SaveWriter::Write(std::int64_t value) {
    Token(std::to_string(value));
}

void SaveWriter::Write(std::uint64_t value) {
    Token(std::to_string(value));
}

void SaveWriter::Write(float value) {
    Token(fmt::to_string(value));
}

void SaveWriter::Write(const std::string& value) {
    Token("\"");
    for (const char character : value) {
        if (character == '"' || character == '\\') text += '\\';
        text += character;
    }
    text += '"';
}

void SaveWriter::Open(char bracket) {
    Token({&bracket, 1});
}

void SaveWriter::Token(std::string_view token) {
    // In [1,2] the 1 follows a bracket and gets no comma, while the 2 follows a digit and gets
    // one. A saved text ends in a quote, so a colon or bracket inside it cannot mislead this test.
    const bool followsValue = !text.empty() && text.back() != '[' && text.back() != '{' && text.back() != ':';
    if (followsValue) text += ',';
    text += token;
}

template <class Number>
void SaveReader::ReadNumber(Number& value) {
    SkipSeparators();
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // A number too large for its type is an error here too, not only text that is no number.
    if (error != std::errc()) throw Damaged();
    rest.remove_prefix(end - rest.data());
}

void SaveReader::Read(bool& value) {
    SkipSeparators();
    value = rest.starts_with("true");
    const std::string_view word = value ? "true" : "false";
    if (!rest.starts_with(word)) throw Damaged();
    rest.remove_prefix(word.size());
}

void SaveReader::Read(int& value) {
    ReadNumber(value);
}

void SaveReader::Read(std::int64_t& value) {
    ReadNumber(value);
}

void SaveReader::Read(std::uint64_t& value) {
    ReadNumber(value);
}

void SaveReader::Read(float& value) {
    ReadNumber(value);
}

void SaveReader::Read(std::string& value) {
    Expect('"');
    value.clear();
    for (char character = TakeCharacter(); character != '"'; character = TakeCharacter()) {
        // The character after a backslash is taken as it is, so an escaped quote does not end the
        // text.
        value += character == '\\' ? TakeCharacter() : character;
    }
}

void SaveReader::Expect(char mark) {
    if (!Accept(mark)) throw Damaged();
}

bool SaveReader::Accept(char mark) {
    SkipSeparators();
    if (!rest.starts_with(mark)) return false;
    rest.remove_prefix(1);
    return true;
}

void SaveReader::Skip() {
    SkipSeparators();
    if (rest.starts_with('"')) return SkipString();
    if (Accept('[') || Accept('{')) {
        while (!Accept(']') && !Accept('}')) {
            Skip();
            // A dictionary entry is skipped as two values: for {1:2} the 1, this colon, then the
            // 2.
            Accept(':');
        }
        return;
    }
    const std::size_t end = std::min(rest.find_first_of(",:]}"), rest.size());
    // Nothing was passed over, as when "[1" breaks off after the 1. Without this throw the loop
    // above would never end.
    if (end == 0) throw Damaged();
    rest.remove_prefix(end);
}

void SaveReader::SkipString() {
    std::string ignored;
    Read(ignored);
}

char SaveReader::TakeCharacter() {
    if (rest.empty()) throw Damaged();
    const char character = rest.front();
    rest.remove_prefix(1);
    return character;
}

void SaveReader::SkipSeparators() {
    rest.remove_prefix(std::min(rest.find_first_not_of(", "), rest.size()));
}
