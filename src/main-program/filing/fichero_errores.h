// The reading of the print module's error file: one ERROR record a line
// (MI_FORMATO_LOG), an entry being a line and the continuation lines after
// it (type "-----"). A run that finished writes the closing entry "715"
// last; a serious entry has type "GRV".
#pragma once

#include <string_view>

namespace kovel::registros {
class clsProcesadorFicheros;
}

namespace fichero_errores {

struct Lectura {
    // A "GRV" line was met (the reading stopped there), or a line could not
    // be read.
    bool booGrave = false;
    // The last entry is the closing "715".
    bool booCierre = false;
};

// The file's bytes (Windows-1252, lines ended by CR LF or LF) read with the
// processor's ERROR format. Blank lines are skipped; any bytes get an answer.
Lectura Leer(const kovel::registros::clsProcesadorFicheros& p_objProcesador, std::string_view p_bytes);

} // namespace fichero_errores
