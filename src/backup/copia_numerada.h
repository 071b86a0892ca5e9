// The numbered copies a restore keeps for good in the folder of copies
// (`_bak`): each is written whole under a temporary name of its own and only
// then given the first free number, so that no copy there is ever cut (a
// full disk, a kill) and no file already there is ever replaced, whoever of
// the office put it there.
#pragma once

#include "platform/held_file.h"

#include <string>

namespace kovel::backup {

// A file being written in the folder of copies under a temporary name
// ("~" + base + ".XXXXXX.TMP", which no numbering ever counts), held by a
// lock for as long as its holder lives: the next restore removes one whose
// lock it can take (a restore killed while writing it left it) and passes
// over one still held. It goes with its holder unless it was numbered.
class TemporalNumerada {
public:
    TemporalNumerada() = default;
    ~TemporalNumerada();
    TemporalNumerada(const TemporalNumerada&) = delete;
    TemporalNumerada& operator=(const TemporalNumerada&) = delete;

    // Made empty in `p_strCarpeta` for a copy named after `p_strBase`; false
    // with the reason.
    bool booCrear(const std::string& p_strCarpeta, const std::string& p_strBase, std::string& p_strError);
    // The whole of `p_strOrigen`, flushed to disk; with `p_lngModo` (not 0)
    // the file takes that access instead of being private.
    bool booCopiar(const std::string& p_strOrigen, unsigned p_lngModo, std::string& p_strError);
    // The bytes written so far.
    long long lngBytes() const { return m_lngBytes; }
    // Gives the file the lowest free name base + n + ".BAK" (n from 1 to
    // 32767, names compared without regard to case) by a step that never
    // replaces a file, and puts it in `p_strNumerada`.
    bool booNumerar(std::string& p_strNumerada, std::string& p_strError);

private:
    std::string m_strCarpeta;
    std::string m_strBase;
    std::string m_strRuta;   // empty once numbered or removed
    files::HeldFile m_fichero;
    long long m_lngBytes = 0;
};

// Removes from `p_strCarpeta` the temporary files of numbered copies that no
// restore holds any longer; the others, and every other file, stay.
void BarrerTemporalesNumeradas(const std::string& p_strCarpeta);

} // namespace kovel::backup
