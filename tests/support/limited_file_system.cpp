#include "support/limited_file_system.h"

namespace support {
namespace {

constexpr int WRITING = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

/// What the machine's file system gives where it cannot map the memory.
int refuseSharedMemory(sqlite3_file*, int, int, int, void volatile** memory) {
    *memory = nullptr;
    return SQLITE_IOERR_SHMMAP;
}

/// What it gives where it cannot make the file through which the memory is shared.
int refuseSharedMemoryFile(sqlite3_file*, int, int, int, void volatile** memory) {
    *memory = nullptr;
    return SQLITE_CANTOPEN;
}

/// No memory was ever mapped, so there is nothing to lock.
int refuseSharedLock(sqlite3_file*, int, int, int) {
    return SQLITE_IOERR_SHMLOCK;
}

}  // namespace

LimitedFileSystem::LimitedFileSystem(Limit limit)
    : limit_(limit), machine_(sqlite3_vfs_find(nullptr)), vfs_(*machine_) {
    vfs_.zName = "limited";
    vfs_.pAppData = this;
    vfs_.xOpen = open;
    vfs_.xDelete = remove;
    sqlite3_vfs_register(&vfs_, 1);
}

LimitedFileSystem::~LimitedFileSystem() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(machine_, 1);
}

int LimitedFileSystem::open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags,
                            int* outFlags) {
    auto& self = *static_cast<LimitedFileSystem*>(vfs->pAppData);
    // Files without a name are SQLite's own temporary ones, which live elsewhere.
    if (self.limit_ == Limit::READ_ONLY && name && (flags & WRITING)) {
        flags = (flags & ~WRITING) | SQLITE_OPEN_READONLY;
    }
    const int status = self.machine_->xOpen(self.machine_, name, file, flags, outFlags);
    if (status == SQLITE_OK && file->pMethods) file->pMethods = self.limited(file->pMethods);
    return status;
}

int LimitedFileSystem::remove(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    auto& self = *static_cast<LimitedFileSystem*>(vfs->pAppData);
    if (self.limit_ == Limit::READ_ONLY) return SQLITE_IOERR_DELETE;
    return self.machine_->xDelete(self.machine_, name, syncDirectory);
}

const sqlite3_io_methods* LimitedFileSystem::limited(const sqlite3_io_methods* methods) {
    auto& copy = methods_[methods];
    if (!copy) {
        copy = std::make_unique<sqlite3_io_methods>(*methods);
        copy->xShmMap = limit_ == Limit::READ_ONLY ? refuseSharedMemoryFile : refuseSharedMemory;
        copy->xShmLock = refuseSharedLock;
    }
    return copy.get();
}

}  // namespace support
