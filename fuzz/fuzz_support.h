// What the fuzz targets share: the input as text, a check that stops the run
// with a message when a property of the code under test does not hold,
// message boxes that go nowhere (a reader that shows a box for bad input is
// doing its job; the box is not the finding), the process's scratch folder,
// and the marks a target leaves when an input got to the step it is for.
#pragma once

#include "platform/message_box.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kovel::fuzz {

inline std::string input(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

[[noreturn]] inline void broken(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "property broken: %s\n%s\n", what, detail.c_str());
    std::abort();
}

inline void check(bool holds, const char* what, const std::string& detail = {})
{
    if (!holds) broken(what, detail);
}

class SilentBoxes : public MessageBoxHandler {
public:
    MsgAnswer show(const MessageRequest& request) override { return defaultAnswer(request.buttons, request.defaultButton); }
};

inline void silenceBoxes()
{
    static const bool installed = [] {
        installMessageBoxHandler(std::make_shared<SilentBoxes>());
        return true;
    }();
    (void)installed;
}

// The process's scratch folder: a fresh folder under TMPDIR (/tmp without
// it), made the first time it is asked for, that stands for the temporary,
// Windows and data folders (TMPDIR, KOVEL_WINDOWS_DIR and KOVEL_DATA_DIR
// point at its "tmp", "windows" and "data" from then on), so that every file
// a target or the code under test makes stays inside it. A target keeps any
// other files of its own inside it too.
//
// It goes, with everything in it, when the process ends by returning from
// main or by exit(): at the end of a replay and of a libFuzzer run. A run
// stopped by a finding (an abort) leaves it for a look. Asked for before any
// other static object of a target is made, it is removed after all of them
// are gone (databases closed, files released).
inline const std::string& scratchFolder()
{
    namespace fs = std::filesystem;
    struct Carpeta {
        std::string ruta;
        ~Carpeta()
        {
            std::error_code ec;
            fs::remove_all(ruta, ec);
        }
    };
    static const Carpeta carpeta = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/kovel-fuzz-XXXXXX";
        if (!::mkdtemp(plantilla.data())) broken("no scratch folder under TMPDIR", plantilla);
        const fs::path p = plantilla;
        for (const char* sub : {"tmp", "windows", "data"}) fs::create_directories(p / sub);
        ::setenv("TMPDIR", (p / "tmp").c_str(), 1);
        ::setenv("KOVEL_WINDOWS_DIR", (p / "windows").c_str(), 1);
        ::setenv("KOVEL_DATA_DIR", (p / "data").c_str(), 1);
        silenceBoxes();
        return Carpeta{p.string()};
    }();
    return carpeta.ruta;
}

// Marks: a target names the step an input got to (a load accepted, a
// transfer done), so that a replay can be asked whether its seeds still get
// there (replay_main.cpp, --expect). A name is a literal.
inline std::set<std::string>& marksReached()
{
    static std::set<std::string> marks;
    return marks;
}

inline void reached(const char* mark) { marksReached().insert(mark); }

} // namespace kovel::fuzz
