// A disk of its own for a test, as a user's removable or network disk is
// seen: a file system image under the test's folder mounted on a folder
// there through FUSE (exFAT, NTFS, FAT) or a bind mount of a folder, that
// the test can take away in the middle of a step (its FUSE daemon ended, a
// bind mount undone) and put back. Mounting needs the superuser and the
// packages scripts/setup installs; a test skips with skipped() otherwise.
// The disk is always unmounted when the object goes, whatever the test did.
#pragma once

#include <string>
#include <sys/types.h>

namespace kovel::testing {

enum class DiskKind { ExFat, Ntfs, Fat, Bind };

// "exFAT", "NTFS", "FAT", "bind mount": for a test's trace.
const char* diskKindName(DiskKind kind);

class RemovableDisk {
public:
    // Makes the image (or the bound folder) in `folder` and mounts it on
    // `folder`/disco. Check usable().
    RemovableDisk(const std::string& folder, DiskKind kind);
    ~RemovableDisk();
    RemovableDisk(const RemovableDisk&) = delete;
    RemovableDisk& operator=(const RemovableDisk&) = delete;

    bool usable() const { return m_mounted; }
    // Why it is not usable, for GTEST_SKIP.
    const std::string& skipped() const { return m_skipped; }
    DiskKind kind() const { return m_kind; }
    // Where the disk is seen while it is mounted.
    const std::string& mountPoint() const { return m_mountPoint; }

    // Ends the FUSE daemon at once, as a disk pulled out ends it: every
    // access to the mount point then fails ("Transport endpoint is not
    // connected"). A bind mount is undone instead. True when done: the
    // daemon is gone.
    bool pull();
    // After pull(): the dead mount taken away, so that the mount point is
    // the bare folder again, as after the system noticed the disk gone.
    bool clearMountPoint();
    // Mounts the image again (after pull() or unmount()), write-protected
    // with `readOnly`, as a disk whose lock switch is on. True when done.
    bool mountAgain(bool readOnly = false);
    // Unmounts it cleanly.
    bool unmount();

private:
    bool mount(bool readOnly = false);

    std::string m_folder, m_image, m_mountPoint, m_skipped, m_loop;
    DiskKind m_kind;
    bool m_mounted = false;
};

} // namespace kovel::testing
