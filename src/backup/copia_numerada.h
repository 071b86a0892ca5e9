// The numbered copies a restore keeps for good in the folder of copies
// (`_bak`): each is written whole under a temporary name of its own and only
// then given the first free number, so that no copy there is ever cut (a
// full disk, a kill) and no file already there is ever replaced, whoever of
// the office put it there.
//
// The number is given by files::nameWithoutReplacing, which takes the first
// of three ways the file system has:
//  1. the kernel's rename that refuses to replace (most local file systems);
//  2. a second link taken at the number and the temporary name let go
//     (file systems without that rename, such as some FUSE ones);
//  3. where neither is there (FUSE file systems such as exFAT or NTFS, some
//     network shares): the number reserved by an exclusive create, that
//     reservation held by a lock and holding the temporary's name, and the
//     whole copy renamed onto it. Only the holder's rename replaces a
//     reservation: another restore's exclusive create, rename or link meets
//     a file there and takes the next number, and its sweep passes over a
//     locked one.
// What the third way still leaves possible: a restore killed between the
// reservation and the rename leaves under the number a small file naming the
// temporary (never a cut copy), or an empty one when killed in the instant
// before that name is written, until the next restore's sweep removes it;
// and on a file system whose locks other machines do not see, one machine's
// sweep may take another's reservation in the instant before its rename,
// and should a third restore reserve that number then, one whole copy
// replaces another.
#pragma once

#include "platform/held_file.h"

#include <functional>
#include <string>

namespace kovel::backup {

// A file being written in the folder of copies under a temporary name that
// carries the program's mark (files::newFileTemporaryName of base + ".BAK",
// which no numbering ever counts), held by a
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
    // The whole of `p_strOrigen` (flushed to disk only by booNumerar: a copy
    // that is never numbered need not last); with `p_lngModo` (not 0) the
    // file takes that access instead of being private.
    bool booCopiar(const std::string& p_strOrigen, unsigned p_lngModo, std::string& p_strError);
    // The bytes written so far.
    long long lngBytes() const { return m_lngBytes; }
    // Gives the file the lowest free name base + n + ".BAK" (n from 1 to
    // 32767, names compared without regard to case) by a step that never
    // replaces a file (one of the three ways above), once the file is
    // flushed to disk, and puts it in `p_strNumerada`; the folder is
    // flushed then, so that the number lasts too.
    bool booNumerar(std::string& p_strNumerada, std::string& p_strError);

private:
    std::string m_strCarpeta;
    std::string m_strBase;
    std::string m_strRuta;   // empty once numbered or removed
    files::HeldFile m_fichero;
    long long m_lngBytes = 0;
    bool m_booVolcada = false;   // flushed to disk already
};

// Removes from `p_strCarpeta` the marked temporaries that no writer holds
// with the reservations that name them (files::sweepNewFiles), and the
// empty reservations of numbers that no restore holds any longer
// (files::removeLeftover); the others, and every other file, stay. (An
// empty numbered file holds nothing to come back to, whether it is a
// reservation or the copy of an empty file.)
void BarrerTemporalesNumeradas(const std::string& p_strCarpeta);

// The calls and the steps of a numbering, for the tests that play a file
// system lacking a call, or a restore killed between two steps.
enum class LlamadaNumeracion { RenombrarSinReemplazar = 1, Enlazar, Reservar, Renombrar };
enum class PasoNumeracion { TemporalCreada = 1, TemporalEscrita, NumeroReservado, ReservaRetenida, ReservaEscrita, Numerada };

namespace prueba {
// Asked before each call: an error number makes the call fail with it, as
// the file system would; 0 lets it run. Empty in the program.
inline std::function<int(LlamadaNumeracion)> falloNumeracion;
// Told each step as it is done. Empty in the program.
inline std::function<void(PasoNumeracion)> alPasoNumeracion;
} // namespace prueba

} // namespace kovel::backup
