// The places of the user's temporary folder laid out for a start (see
// temp_places.h).
#include "platform/testing/temp_places.h"

#include "platform/testing/process_with_folder.h"

#include <filesystem>
#include <iostream>
#include <sys/stat.h>

namespace kovel::testing {

namespace fs = std::filesystem;

// Lists the layouts of two candidate folders, builds one of them on disk, and checks after a
// program's start that the dead run's folder is gone and the traps are untouched. A LaidTempPlaces
// is made before the start, and expectAfterStart() called after it. With three traps that can be
// laid the list has seven cases.
std::vector<TempPlacesCase> everyTempPlacesCase()
{
    std::vector<TempPlacesCase> casos = {{std::nullopt, false}};
    for (const FolderTrap trap : kEveryFolderTrap) {
        if (!canLay(trap)) {
            std::cerr << "not laid by this user: " << describe(trap) << "\n";
            continue;
        }
        casos.push_back({trap, false});
        casos.push_back({trap, true});
    }
    return casos;
}

std::string describe(const TempPlacesCase& c)
{
    if (!c.trap) return "nothing laid";
    return std::string(describe(*c.trap)) + (c.both ? " at both places" : " at the first place");
}

LaidTempPlaces::LaidTempPlaces(const TempPlacesCase& c, const std::string& first, const std::string& second)
    : m_case(c), m_first(first), m_second(second)
{
    std::error_code ec;
    for (const std::string& lugar : {first, second}) fs::remove_all(lugar, ec);
    // The mkdir below makes one level only, so the second place needs its parent first.
    fs::create_directories(fs::path(second).parent_path(), ec);
    if (c.trap) m_atFirst.emplace(*c.trap, first);
    // `both` needs a trap to be set. Returning here leaves m_work and m_dead empty.
    if (c.both) {
        m_atSecond.emplace(*c.trap, second);
        return;
    }
    m_work = c.trap ? second : first;
    if (::mkdir(m_work.c_str(), 0700) != 0) ADD_FAILURE() << "cannot make " << m_work;
    ProcessWithFolder muerto(m_work);
    m_dead = muerto.folder();
    // SIGKILL lets the child clean nothing up, so its folder stays behind as a dead run's.
    muerto.kill();
    if (m_dead.empty() || !fs::exists(m_dead + "/ZEV0001.TMP")) ADD_FAILURE() << "no dead run's folder in " << m_work;
}

void LaidTempPlaces::expectAfterStart(const std::string& boxes) const
{
    if (refused()) {
        for (const std::string& lugar : {m_first, m_second})
            EXPECT_NE(boxes.find("'" + lugar + "'"), std::string::npos) << "the box names " << lugar << ":\n" << boxes;
        EXPECT_TRUE(m_atSecond->untouched());
    } else {
        // symlink_status does not follow links, so even a dangling link left at that path counts
        // as still there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(m_dead))) << "the dead run's folder is gone: " << m_dead;
    }
    if (m_atFirst) EXPECT_TRUE(m_atFirst->untouched());
}

} // namespace kovel::testing
