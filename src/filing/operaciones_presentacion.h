// The filing manager's short operations that hold no window: the start of
// the print module with the wait for its end, and the texts of its notices.
#pragma once

#include <cstdint>
#include <string>

namespace gpre {

// Window style of a program started to take the focus in a normal window;
// kept for the call's shape, the platform opens windows as the program does.
inline constexpr std::int32_t kVentanaNormalConFoco = 1;

// Starts the command line (the print module's path, a blank, its parameter
// file's path; paths with blanks in double quotes) and blocks this thread,
// without a time limit and without processing window events, until the
// program has ended. A blank line starts nothing and answers True; a program
// that cannot be started shows the "booLanzarProceso" box and answers False.
// True says only that it ran: the print module tells its findings through
// its error file.
//
// The program works in a temporary folder of its own (its TMPDIR), made
// private inside this program's temporary folder and removed with
// everything in it once the program has ended, however it ended: a print
// module stopped half-way leaves none of its working files (which hold
// returns' tax numbers and amounts) behind. It is told this program's
// process number (ending::kStarterVariable), so that it cancels its run
// once this program is gone, and a request to end this program reaches it
// while this one waits.
bool booLlamarModuloImpresion(const std::string& p_strComando);

// The notice of returns filed by direct debit and by payment letter: the
// first text and the first count, a line break, the second text and count;
// a count of 0 leaves its part out. Empty when both are 0.
std::string strAvisoDomiciliacionCartaPago(const std::string& p_strMensaje1, const std::string& p_strMensaje2,
                                           std::int16_t p_intDomi, std::int16_t p_intCP);

} // namespace gpre
