// clsFicTemporal: the temporary folder and new, empty, uniquely named files
// in it. The file is created at once (private to the user), so two calls
// never hand out the same path; it belongs to the caller, who deletes it.
#pragma once

#include <string>

class clsFicTemporal {
public:
    // The temporary folder with its closing separator; "" on failure.
    std::string strGetTempPath() const;
    // Full path of a new empty file "ZEV....TMP" in that folder; "" on
    // failure, quietly (callers test for "").
    std::string strCrear() const;
    // The same, with the new file left open for writing: its descriptor goes
    // to p_intDescriptor (-1 on failure) and the caller closes it.
    std::string strCrear(int& p_intDescriptor) const;
};
