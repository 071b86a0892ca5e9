// What the fuzz targets share: the input as text, a check that stops the run
// with a message when a property of the code under test does not hold, and
// message boxes that go nowhere (a reader that shows a box for bad input is
// doing its job; the box is not the finding).
#pragma once

#include "platform/message_box.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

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

} // namespace kovel::fuzz
