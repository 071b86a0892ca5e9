// A program's working folder taken from it while it runs, as another user
// who can write where it lies (a shared data folder) might take it: the
// folder or the user's folder that holds it swapped for a link, moved away
// and another put in its place, opened to others, removed. What the other
// user offers in its place is an empty folder of his, which must stay
// empty: a program that wrote there (or, its folder worked out afresh as
// empty, in "/") wrote where it should not.
#pragma once

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kovel::testing {

enum class LostFolder {
    FolderSwappedForLink,       // the folder itself: a link to the other user's folder
    UserFolderSwappedForLink,   // the user's folder that holds it: a link to one holding a folder of that name
    ReachedThroughLink,         // the user's folder moved, a link to it in its place: the same folder, through a link
    ReplacedByAnother,          // moved away, a real folder of the same name in its place
    OpenedToOthers,             // the same folder, opened to everybody
    Removed,                    // gone
};

inline constexpr LostFolder kEveryLostFolder[] = {
    LostFolder::FolderSwappedForLink, LostFolder::UserFolderSwappedForLink, LostFolder::ReachedThroughLink,
    LostFolder::ReplacedByAnother,    LostFolder::OpenedToOthers,           LostFolder::Removed};

const char* describe(LostFolder how);

class LostWorkingFolder {
public:
    // Takes `folder` (a working folder inside the user's temporary folder)
    // away as `how` says.
    LostWorkingFolder(LostFolder how, const std::string& folder);
    ~LostWorkingFolder();
    LostWorkingFolder(const LostWorkingFolder&) = delete;
    LostWorkingFolder& operator=(const LostWorkingFolder&) = delete;

    // Where the folder's path leads now, when it leads to another folder
    // than the one taken (empty otherwise).
    const std::string& offered() const { return m_offered; }
    // Success when nothing was written where the folder's path leads now,
    // in the other user's folder, nor in "/".
    ::testing::AssertionResult nothingWrittenElsewhere() const;

private:
    std::string m_folder, m_offered;
    ScratchFolder m_other;
    std::set<std::string> m_root;
};

} // namespace kovel::testing
