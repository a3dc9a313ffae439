#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// The folder that holds the player's files, locked against a second copy of the game for as long as this lives.
class DataFolder {
public:
    /// Another running copy of the game holds the folder.
    struct InUse : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// Creates the folder if need be and locks it. Throws InUse, or another std::runtime_error when it cannot be made.
    explicit DataFolder(std::string path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// roll-bumpkins in the user's data directory.
    static std::string DefaultPath();

    const std::string& Path() const { return path; }
    /// The path of a file in the folder.
    std::string File(std::string_view name) const;

private:
    std::string path;
    int descriptor = -1;
};
