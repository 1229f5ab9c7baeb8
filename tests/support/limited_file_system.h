#pragma once

#include <sqlite3.h>

#include <map>
#include <memory>

namespace support {

/// A file system on which SQLite can do less than on this machine's, for as long as this object
/// lives: every database that the process opens meanwhile meets the limit. Tests run as root, whom
/// file modes do not keep out, and not every machine lets a test mount a folder read-only.
class LimitedFileSystem {
public:
    enum class Limit {
        /// A read-only folder: files open for reading only, and none can be made.
        READ_ONLY,
        /// As some network folders: the files work, but memory cannot be shared through them.
        NO_SHARED_MEMORY,
    };

    explicit LimitedFileSystem(Limit limit);
    LimitedFileSystem(const LimitedFileSystem&) = delete;
    LimitedFileSystem& operator=(const LimitedFileSystem&) = delete;
    ~LimitedFileSystem();

private:
    static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags);
    static int remove(sqlite3_vfs* vfs, const char* name, int syncDirectory);
    const sqlite3_io_methods* limited(const sqlite3_io_methods* methods);

    Limit limit_;
    sqlite3_vfs* machine_;
    sqlite3_vfs vfs_;
    /// The machine's file methods with the shared memory taken away, each under its original.
    std::map<const sqlite3_io_methods*, std::unique_ptr<sqlite3_io_methods>> methods_;
};

}  // namespace support
