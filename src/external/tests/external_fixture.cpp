/*
 * Makes the folders and files that the tests work on and counts what they leave behind.
 */
#include "external_fixture.h"

#include <filesystem>
#include <unistd.h>

// Runs while the fixture's members are being initialised, so scratch must stay declared before the
// strings that call it.
std::string ExternalTest::mk(const std::string& name)
{
    const std::string p = scratch / name;
    std::filesystem::create_directories(p);
    return p;
}

int ExternalTest::temporaryFiles() const
{
    const std::string folder = tmp + "/kovel-" + std::to_string(::getuid());
    int n = 0;
    std::error_code ec;
    // A folder that does not exist sets the error code and yields the end iterator, so the count
    // is 0.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); ++it)
        if (it->is_regular_file())
            ++n;
    return n;
}

std::string ExternalTest::put(const std::string& name, const std::string& content)
{
    const std::string p = scratch / name;
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    kovel::testing::writeFile(p, content);
    return p;
}
