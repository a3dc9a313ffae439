#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "platform/save/SaveText.h"

/// How a type is saved. Numbers, texts and collections are known; a record registers by specialising this
/// as a RecordSerialiser.
template <class T>
struct Serialiser {
    static void Write(const T& value, SaveWriter& writer) { writer.Write(value); }
    static void Read(SaveReader& reader, T& value) { reader.Read(value); }
};

template <class T>
void WriteValue(const T& value, SaveWriter& writer) {
    Serialiser<T>::Write(value, writer);
}

template <class T>
void ReadValue(SaveReader& reader, T& value) {
    Serialiser<T>::Read(reader, value);
}

template <class T, std::size_t size>
struct Serialiser<std::array<T, size>> {
    static void Write(const std::array<T, size>& array, SaveWriter& writer) {
        writer.Open('[');
        for (const T& element : array) WriteValue(element, writer);
        writer.Mark(']');
    }
    static void Read(SaveReader& reader, std::array<T, size>& array) {
        reader.Expect('[');
        for (T& element : array) ReadValue(reader, element);
        reader.Expect(']');
    }
};

template <class T>
struct Serialiser<std::vector<T>> {
    static void Write(const std::vector<T>& list, SaveWriter& writer) {
        writer.Open('[');
        for (const T& element : list) WriteValue(element, writer);
        writer.Mark(']');
    }
    static void Read(SaveReader& reader, std::vector<T>& list) {
        reader.Expect('[');
        for (list.clear(); !reader.Accept(']');) ReadValue(reader, list.emplace_back());
    }
};

template <class Key, class T>
struct Serialiser<std::map<Key, T>> {
    static void Write(const std::map<Key, T>& dictionary, SaveWriter& writer) {
        writer.Open('{');
        for (const auto& [key, value] : dictionary) {
            WriteValue(key, writer);
            writer.Mark(':');
            WriteValue(value, writer);
        }
        writer.Mark('}');
    }
    static void Read(SaveReader& reader, std::map<Key, T>& dictionary) {
        reader.Expect('{');
        for (dictionary.clear(); !reader.Accept('}');) {
            Key key{};
            ReadValue(reader, key);
            reader.Expect(':');
            ReadValue(reader, dictionary[key]);
        }
    }
};

/// Saves a record as the list of the given fields. Their order is the file format: never change it. A later version
/// may append fields; this one reads past them, so that its players keep the rest of the record.
template <class Record, auto... fields>
struct RecordSerialiser {
    static void Write(const Record& record, SaveWriter& writer) {
        writer.Open('[');
        (WriteValue(record.*fields, writer), ...);
        writer.Mark(']');
    }
    static Record Read(SaveReader& reader) {
        Record record;
        Read(reader, record);
        return record;
    }
    static void Read(SaveReader& reader, Record& record) {
        reader.Expect('[');
        (ReadValue(reader, record.*fields), ...);
        while (!reader.Accept(']')) reader.Skip();
    }
};

/// The text under which a value is saved.
template <class T>
std::string ToSaveText(const T& value) {
    SaveWriter writer;
    WriteValue(value, writer);
    return writer.Text();
}

/// The value that a saved text holds, or nothing when the text is damaged.
template <class T>
std::optional<T> FromSaveText(std::string_view text) {
    try {
        SaveReader reader(text);
        T value{};
        ReadValue(reader, value);
        if (reader.IsAtEnd()) return value;
    } catch (const SaveReader::Damaged&) {
    }
    return std::nullopt;
}
