// A small file system of its own, mounted by the test (a tmpfs, which needs
// the superuser) on a folder, filled up to the last bytes and freed again:
// where a step meets a full disk, and whether it works once room is freed.
#pragma once

#include <cstdint>
#include <string>

namespace kovel::testing {

class FullDisk {
public:
    // Mounts `bytes` of room on `folder` (made when missing); usable() says
    // whether that could be done (a test skips with a note otherwise).
    FullDisk(const std::string& folder, std::int64_t bytes);
    ~FullDisk();   // unmounts; the folder stays, empty
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool usable() const { return m_mounted; }
    const std::string& folder() const { return m_folder; }

    // Fills the room left but `leave` bytes with a file of its own.
    void fill(std::int64_t leave = 0);
    // Gives the filled room back.
    void release();
    // Mounts it again read-only (true when done).
    bool makeReadOnly();
    // The bytes still free.
    std::int64_t freeBytes() const;

private:
    std::string m_folder;
    bool m_mounted = false;
};

// Why a test that needs a FullDisk was skipped.
inline constexpr const char* kFullDiskSkipped = "a small full file system is mounted only by the superuser";

} // namespace kovel::testing
