// What may stand where a program makes a private folder of its own, laid
// there by another user or by mistake: a link to some other folder, a folder
// of another user, a folder everybody may write in or read. Each holds what
// looks like a dead run's working folder with a file in it (the link's
// target holds it), so that a test can tell that what was laid stays as it
// was and that no program worked there: one that did would have swept that
// folder away, or left its own beside it.
#pragma once

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>
#include <vector>

namespace kovel::testing {

enum class FolderTrap { Link, OtherOwner, OpenToOthers, ReadableByOthers };

inline constexpr FolderTrap kEveryFolderTrap[] = {FolderTrap::Link, FolderTrap::OtherOwner, FolderTrap::OpenToOthers,
                                                  FolderTrap::ReadableByOthers};

const char* describe(FolderTrap trap);

// A folder of another user can only be made by a process that may give a
// file away (root); a test skips that trap elsewhere.
bool canLay(FolderTrap trap);

class LaidFolderTrap {
public:
    // Lays `trap` at `path`, where nothing stands yet.
    LaidFolderTrap(FolderTrap trap, const std::string& path);
    ~LaidFolderTrap();
    LaidFolderTrap(const LaidFolderTrap&) = delete;
    LaidFolderTrap& operator=(const LaidFolderTrap&) = delete;

    const std::string& path() const { return m_path; }
    // Success when the trap stands as it was laid (the same link to the same
    // folder, or the same folder with the same owner and permissions) and
    // the folder it offers holds only what it was laid with.
    ::testing::AssertionResult untouched() const;

private:
    std::string folder() const;

    FolderTrap m_trap;
    std::string m_path;
    ScratchFolder m_target;   // the folder a link names
    unsigned m_mode = 0;
    uid_t m_owner = 0;
};

} // namespace kovel::testing
