// LineaBytes: an entry of a list of lines that is already in the file's
// bytes (a barcode data file in the print code page, say). booCOL_FTX writes
// it unchanged, so bytes converted once are never converted again.
#pragma once

#include "platform/value.h"

#include <memory>
#include <string>

namespace kovel::registros {

struct LineaBytes {
    std::string bytes;
};

inline Value lineaBytes(std::string p_bytes)
{
    return Value::object(std::make_shared<LineaBytes>(LineaBytes{std::move(p_bytes)}));
}

} // namespace kovel::registros
