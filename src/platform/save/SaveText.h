#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// The text form of saved values: 12, 0.5, true, "text", [1,2] for a list or a record, {1:2,3:4} for a dictionary.

/// Writes the tokens of a saved value, with commas between them.
class SaveWriter {
public:
    void Write(bool value);
    void Write(int value);
    void Write(std::int64_t value);
    void Write(std::uint64_t value);
    void Write(float value);
    void Write(const std::string& value);

    /// Writes an opening bracket.
    void Open(char bracket);
    /// Writes a closing bracket, or the colon after a key.
    void Mark(char mark) { text += mark; }

    const std::string& Text() const { return text; }

private:
    void Token(std::string_view token);

    std::string text;
};

/// Reads what a SaveWriter wrote. Anything unexpected throws Damaged.
class SaveReader {
public:
    struct Damaged : std::runtime_error {
        Damaged() : runtime_error("damaged value") {}
    };

    explicit SaveReader(std::string_view text) : rest(text) {}

    void Read(bool& value);
    void Read(int& value);
    void Read(std::int64_t& value);
    void Read(std::uint64_t& value);
    void Read(float& value);
    void Read(std::string& value);

    /// Takes a bracket or colon that must come next.
    void Expect(char mark);
    /// Takes a closing bracket if it comes next.
    bool Accept(char mark);
    /// Passes over one value of any type.
    void Skip();
    bool IsAtEnd() const { return rest.empty(); }

private:
    template <class Number>
    void ReadNumber(Number& value);
    char TakeCharacter();
    void SkipString();
    void SkipSeparators();

    std::string_view rest;
};
