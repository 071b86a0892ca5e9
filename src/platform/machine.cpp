// The machine's identity (see machine.h).
#include "platform/machine.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace kovel::machine {

namespace {

std::string firstLineOf(const char* path)
{
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t')) line.pop_back();
    return line;
}

} // namespace

std::string id()
{
    if (const char* forced = std::getenv("KOVEL_MACHINE_ID"); forced && *forced) return forced;
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"})
        if (std::string line = firstLineOf(file); !line.empty()) return line;
    if (std::string host = hostName(); !host.empty()) return host;
    return "localhost";
}

std::string hostName()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) return {};
    return host;
}

std::string name()
{
    return id() + "\n" + hostName();
}

std::string tag()
{
    // FNV-1a: stable across builds and runs, which std::hash is not promised to be.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : name()) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string out;
    for (int i = 0; i < 4; ++i) {
        out += kDigits[hash % 36];
        hash /= 36;
    }
    return out;
}

} // namespace kovel::machine
