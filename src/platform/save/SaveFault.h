#pragma once

/// Why the save file could not be used.
enum class SaveFault {
    Damaged,  ///< What the file holds is not a save.
    Full,     ///< The disk has no room left.
    Denied,   ///< The file, its journal or its folder may not be written.
    Disk,     ///< The disk failed to read or write.
};
