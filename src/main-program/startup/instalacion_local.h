// The local installation: the work folder is the user's data folder. On a
// first run ([Instalacion] PrimeraVez "S", the default) the data folder
// receives, when they are missing, a copy of the shipped empty work database
// as "DEDIVE09.MDB" and of the empty network database "KOVELN09.MDB", both
// private to the user (0600). Later starts create nothing, and a missing work
// database fails the start: it is never silently replaced by an empty one,
// which would hide the user's returns.
#pragma once

#include <string>
#include <utility>

namespace instalacion_local {

// True when the work folder is usable and holds the work database; false
// after a box that says why (in the user's language).
bool booCompletarInstalacion(const std::string& p_strFicheroINI, const std::string& p_strIdioma,
                             bool& p_booPrimeraVez, bool& p_booPrimerPuesto, std::string& p_strCarpetaTrabajo);

// The first run's copies alone: the missing work and network databases of
// the data folder; false after a box.
bool booCopiasPrimeraVez(const std::string& p_strIdioma);
// True when `p_strCarpetaTrabajo` is a folder holding the work database;
// false after a box.
bool booComprobarCarpetaTrabajo(const std::string& p_strCarpetaTrabajo, const std::string& p_strIdioma);

// Copies `origen` to the new file `destino` (never over an existing one)
// with permissions `modo`; a half-written copy is removed. The copy is
// flushed before it is named; with `carpeta` false its folder's flush is
// left to the caller, which makes several copies there and flushes the
// folder once (files::syncFolder) before anything counts on them.
bool booCopiarPrivado(const std::string& origen, const std::string& destino, std::string& error, unsigned modo = 0600,
                      bool carpeta = true);

// The folder of such copies, flushed once when this goes if a copy was
// begun there meanwhile (whatever became of it).
class CarpetaDeCopias {
public:
    explicit CarpetaDeCopias(std::string carpeta) : m_carpeta(std::move(carpeta)) {}
    ~CarpetaDeCopias();
    CarpetaDeCopias(const CarpetaDeCopias&) = delete;
    CarpetaDeCopias& operator=(const CarpetaDeCopias&) = delete;
    void copia() { m_copia = true; }

private:
    std::string m_carpeta;
    bool m_copia = false;
};

} // namespace instalacion_local
