// The calls a library loaded into the built programs recorded
// (conductor/corte_escrituras.cpp), read back, and the states a power cut
// after any of them can leave rebuilt: data not flushed lost, a name change
// whose folder was not flushed lost or kept. For the tests of the programs
// cut at their writes.
#pragma once

#include "conductor/nombre_comparable.h"
#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace registro_cortes {

namespace fs = std::filesystem;

// One recorded call (see corte_escrituras.cpp).
struct Llamada {
    std::string programa;
    char op = 0;
    std::string nodo, a, b;
};

// The calls, each file known by its inode and the number of times that
// inode was made anew during the run ("dev:ino#n"): a number the file
// system gives again to a new file is another file.
inline std::vector<Llamada> leerRegistro(const std::string& p_strFichero)
{
    std::vector<Llamada> r;
    std::map<std::string, int> hechos;
    std::ifstream f(p_strFichero);
    std::string linea;
    while (std::getline(f, linea)) {
        std::istringstream l(linea);
        Llamada c;
        std::string op;
        l >> c.programa >> op >> c.nodo >> c.a >> c.b;
        c.op = op.empty() ? 0 : op[0];
        if (c.nodo != "-") {
            if (c.op == 'C') ++hechos[c.nodo];
            c.nodo += "#" + std::to_string(hechos[c.nodo]);
        }
        r.push_back(c);
    }
    return r;
}

// The files of the folder before the run, by their inode, as the
// recording names them.
inline std::map<std::string, std::string> nombresIniciales(const std::string& p_strCarpeta)
{
    std::map<std::string, std::string> r;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(p_strCarpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        r[it->path().lexically_relative(p_strCarpeta).string()] = std::to_string(st.st_dev) + ":" +
                                                                   std::to_string(st.st_ino) + "#0";
    }
    return r;
}

// Names a writer uses while it writes, never taken for whole files: the
// temporaries of a file made whole before it is named (the program's marked
// ".<name>.kovel-<tag>-XXXXXX"; an earlier build's "<name>.XXXXXX" and
// "<name>.NUEVO"), the engine's journal, lock files with nothing in them.
inline bool esTemporal(const std::string& p_strNombre)
{
    const std::string nombre = fs::path(p_strNombre).filename().string();
    if (kovel::files::isNewFileTemporary(nombre)) return true;
    const std::size_t punto = nombre.rfind('.');
    if (punto != std::string::npos && nombre.size() - punto == 7 &&
        std::all_of(nombre.begin() + static_cast<long>(punto) + 1, nombre.end(),
                    [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
        return true;
    for (const char* fin : {".NUEVO", "-journal", ".ldb", ".LDB", ".tmp", ".TMP"})
        if (nombre.size() > std::strlen(fin) && nombre.compare(nombre.size() - std::strlen(fin), std::string::npos, fin) == 0)
            return true;
    return false;
}

inline std::string carpetaDe(const std::string& p_strNombre)
{
    const std::string c = fs::path(p_strNombre).parent_path().string();
    return c.empty() ? "." : c;
}

// The files left under a name of their own cut by a power cut after the
// first `p_lngHechas` calls, in either of the two states the folders may
// be left in: every name change kept, or only those whose folder was
// flushed. Each is told with the state and the call.
// Files below `p_strPasados` (the private temporary folder, whose files
// need not outlive a crash) are passed over.
inline std::vector<std::string> cortadosTrasApagon(const std::map<std::string, std::string>& p_colIniciales,
                                                   const std::vector<Llamada>& p_colLlamadas,
                                                   const std::string& p_strPasados = "")
{
    std::vector<std::string> cortados;
    std::map<std::string, std::string> todos = p_colIniciales, firmes = p_colIniciales;
    std::map<std::string, std::vector<Llamada>> pendientes;   // by folder
    std::set<std::string> sucios;                              // inodes whose data is not on the disk
    const auto aplicar = [](std::map<std::string, std::string>& n, const Llamada& c) {
        switch (c.op) {
        case 'C': n[c.a] = c.nodo; break;
        case 'R':
            if (c.b != "-") n[c.b] = c.nodo;
            n.erase(c.a);
            break;
        case 'L': n[c.b] = c.nodo; break;
        case 'U': n.erase(c.a); break;
        default: break;
        }
    };
    const auto comprobar = [&](const std::map<std::string, std::string>& n, const char* estado, std::size_t k) {
        for (const auto& [nombre, nodo] : n) {
            if (esTemporal(nombre) || !sucios.count(nodo)) continue;
            if (!p_strPasados.empty() && nombre.rfind(p_strPasados, 0) == 0) continue;
            // The test's own notes of the run, not the programs' files.
            if (nombre == "err.txt" || nombre == "traza.txt" || nombre == "foto.png") continue;
            // A database changed in place: its whole journal undoes it.
            const auto diario = n.find(nombre + "-journal");
            if (diario != n.end() && !sucios.count(diario->second)) continue;
            cortados.push_back(nombre + " (" + estado + ", after call " + std::to_string(k) + ")");
        }
    };
    for (std::size_t k = 0; k < p_colLlamadas.size(); ++k) {
        const Llamada& c = p_colLlamadas[k];
        switch (c.op) {
        // A file made empty stays empty; what is written into it is on
        // the disk once flushed.
        case 'W': sucios.insert(c.nodo); break;
        case 'S': sucios.erase(c.nodo); break;
        case 'D': {
            for (const Llamada& p : pendientes[c.a]) aplicar(firmes, p);
            pendientes[c.a].clear();
            break;
        }
        default: break;
        }
        if (c.op == 'C' || c.op == 'R' || c.op == 'L' || c.op == 'U') {
            aplicar(todos, c);
            pendientes[carpetaDe(c.op == 'R' || c.op == 'L' ? c.b : c.a)].push_back(c);
        }
        comprobar(todos, "every name change kept", k + 1);
        comprobar(firmes, "only flushed name changes kept", k + 1);
    }
    return cortados;
}

// The states a power cut after a call can leave without a file under the
// name `p_strNombre` (every name change kept, or only those whose folder
// was flushed), told with the call.
inline std::vector<std::string> ausenteTrasApagon(const std::map<std::string, std::string>& p_colIniciales,
                                                  const std::vector<Llamada>& p_colLlamadas,
                                                  const std::string& p_strNombre)
{
    std::vector<std::string> r;
    std::map<std::string, std::string> todos = p_colIniciales, firmes = p_colIniciales;
    std::map<std::string, std::vector<Llamada>> pendientes;
    const auto aplicar = [](std::map<std::string, std::string>& n, const Llamada& c) {
        if (c.op == 'C' || c.op == 'L') n[c.op == 'C' ? c.a : c.b] = c.nodo;
        if (c.op == 'R') {
            if (c.b != "-") n[c.b] = c.nodo;
            n.erase(c.a);
        }
        if (c.op == 'U') n.erase(c.a);
    };
    for (std::size_t k = 0; k < p_colLlamadas.size(); ++k) {
        const Llamada& c = p_colLlamadas[k];
        if (c.op == 'D') {
            for (const Llamada& p : pendientes[c.a]) aplicar(firmes, p);
            pendientes[c.a].clear();
        }
        if (c.op == 'C' || c.op == 'R' || c.op == 'L' || c.op == 'U') {
            aplicar(todos, c);
            pendientes[carpetaDe(c.op == 'R' || c.op == 'L' ? c.b : c.a)].push_back(c);
        }
        if (!todos.count(p_strNombre)) r.push_back("every name change kept, after call " + std::to_string(k + 1));
        if (!firmes.count(p_strNombre)) r.push_back("only flushed name changes kept, after call " + std::to_string(k + 1));
    }
    return r;
}

// The outputs (the names `p_esSalida` picks) under their names that do
// not last before a commit of a database (its journal let go) that comes
// after them, told with the call.
template <class EsSalida>
std::vector<std::string> salidasSinFirmar(const std::map<std::string, std::string>& p_colIniciales,
                                          const std::vector<Llamada>& p_colLlamadas, EsSalida p_esSalida)
{
    std::vector<std::string> r;
    std::map<std::string, std::string> todos = p_colIniciales, firmes = p_colIniciales;
    std::map<std::string, std::vector<Llamada>> pendientes;
    std::set<std::string> sucios;
    const auto aplicar = [](std::map<std::string, std::string>& n, const Llamada& c) {
        if (c.op == 'C' || c.op == 'L') n[c.op == 'C' ? c.a : c.b] = c.nodo;
        if (c.op == 'R') {
            if (c.b != "-") n[c.b] = c.nodo;
            n.erase(c.a);
        }
        if (c.op == 'U') n.erase(c.a);
    };
    for (std::size_t k = 0; k < p_colLlamadas.size(); ++k) {
        const Llamada& c = p_colLlamadas[k];
        if (c.op == 'W') sucios.insert(c.nodo);
        if (c.op == 'S') sucios.erase(c.nodo);
        if (c.op == 'D') {
            for (const Llamada& p : pendientes[c.a]) aplicar(firmes, p);
            pendientes[c.a].clear();
        }
        // A commit: the journal let go.
        if (c.op == 'U' && c.a.size() > 8 && c.a.compare(c.a.size() - 8, 8, "-journal") == 0)
            for (const auto& [nombre, nodo] : todos)
                if (p_esSalida(nombre) &&
                    (sucios.count(nodo) || !firmes.count(nombre) || firmes.at(nombre) != nodo))
                    r.push_back(nombre + " at the commit of call " + std::to_string(k + 1));
        if (c.op == 'C' || c.op == 'R' || c.op == 'L' || c.op == 'U') {
            aplicar(todos, c);
            pendientes[carpetaDe(c.op == 'R' || c.op == 'L' ? c.b : c.a)].push_back(c);
        }
    }
    return r;
}


// What keeps the database `p_strBD` from being on the disk as it stands
// after the first `p_lngHechas` calls (its name, its data, its journal
// let go, all flushed); empty when a power cut from then on leaves it so.
inline std::vector<std::string> sinFirmarTras(const std::map<std::string, std::string>& p_colIniciales,
                                              const std::vector<Llamada>& p_colLlamadas, std::size_t p_lngHechas,
                                              const std::string& p_strBD)
{
    std::map<std::string, std::string> todos = p_colIniciales, firmes = p_colIniciales;
    std::map<std::string, std::vector<Llamada>> pendientes;
    std::set<std::string> sucios;
    const auto aplicar = [](std::map<std::string, std::string>& n, const Llamada& c) {
        if (c.op == 'C' || c.op == 'L') n[c.op == 'C' ? c.a : c.b] = c.nodo;
        if (c.op == 'R') {
            if (c.b != "-") n[c.b] = c.nodo;
            n.erase(c.a);
        }
        if (c.op == 'U') n.erase(c.a);
    };
    for (std::size_t k = 0; k < p_lngHechas && k < p_colLlamadas.size(); ++k) {
        const Llamada& c = p_colLlamadas[k];
        if (c.op == 'W') sucios.insert(c.nodo);
        if (c.op == 'S') sucios.erase(c.nodo);
        if (c.op == 'D') {
            for (const Llamada& p : pendientes[c.a]) aplicar(firmes, p);
            pendientes[c.a].clear();
        }
        if (c.op == 'C' || c.op == 'R' || c.op == 'L' || c.op == 'U') {
            aplicar(todos, c);
            pendientes[carpetaDe(c.op == 'R' || c.op == 'L' ? c.b : c.a)].push_back(c);
        }
    }
    std::vector<std::string> r;
    const auto nombre = todos.find(p_strBD);
    if (nombre == todos.end()) return {p_strBD + " is not there"};
    if (!firmes.count(p_strBD) || firmes.at(p_strBD) != nombre->second) r.push_back("its name is not flushed");
    if (sucios.count(nombre->second)) r.push_back("its data is not flushed");
    if (firmes.count(p_strBD + "-journal")) r.push_back("its journal's removal is not flushed");
    return r;
}

// The number of the call that wrote the line numbered `p_lngLinea` (from 0)
// into the file `p_strFichero` (one write a line), 0 when none.
inline std::size_t llamadaDeLinea(const std::vector<Llamada>& p_colLlamadas, const std::string& p_strFichero,
                                  std::size_t p_lngLinea)
{
    std::size_t vista = 0;
    for (std::size_t k = 0; k < p_colLlamadas.size(); ++k)
        if (p_colLlamadas[k].op == 'W' && p_colLlamadas[k].a == p_strFichero && vista++ == p_lngLinea) return k + 1;
    return 0;
}

// A kill point: the call a killed run stops at, by its number in the
// recorded run and by what it is (its letter, its last path, and which
// time of that pair in the run), so that a run whose calls differ from the
// recorded ones is told instead of killed somewhere else.
struct PuntoCorte {
    long en = 0;
    char op = 0;
    std::string nombre;
    long vez = 0;

    // "R KOVEL09.INI", the way the recording library reports what it met.
    std::string texto() const { return std::string(1, op) + " " + nombre; }
};

// The kill point at the recorded call numbered p_lngEn (from 1).
inline PuntoCorte puntoCorte(const std::vector<Llamada>& p_colLlamadas, long p_lngEn)
{
    const auto nombreDe = [](const Llamada& c) { return c.b.empty() ? c.a : c.b; };
    PuntoCorte p;
    p.en = p_lngEn;
    const Llamada& c = p_colLlamadas.at(static_cast<std::size_t>(p_lngEn - 1));
    p.op = c.op;
    p.nombre = nombreDe(c);
    const std::string comparable = nombreComparable(p.nombre);
    for (long i = 0; i < p_lngEn; ++i) {
        const Llamada& antes = p_colLlamadas[static_cast<std::size_t>(i)];
        if (antes.op == p.op && nombreComparable(nombreDe(antes)) == comparable) ++p.vez;
    }
    return p;
}

// What the recording library is told to kill a run at that point, checking
// the call, and to report into p_strInforme what it met instead.
inline std::vector<std::string> entornoCorte(const PuntoCorte& p_Punto, const std::string& p_strInforme)
{
    return {"KOVEL_CORTE_EN=" + std::to_string(p_Punto.en),
            "KOVEL_CORTE_ESPERADA=" + p_Punto.texto() + " " + std::to_string(p_Punto.vez),
            "KOVEL_CORTE_INFORME=" + p_strInforme};
}

// Empty when the killed run stopped at its point; otherwise how its calls
// changed, a fault of the test's run of its own (and the report is taken
// away for the next run).
inline std::string cambioDeLlamadas(const PuntoCorte& p_Punto, const std::string& p_strInforme)
{
    std::ifstream f(p_strInforme);
    std::string visto;
    if (!f || !std::getline(f, visto)) return {};
    f.close();
    std::error_code ec;
    fs::remove(p_strInforme, ec);
    return "the start's calls changed: expected " + p_Punto.texto() + " (time " + std::to_string(p_Punto.vez) +
           ", call " + std::to_string(p_Punto.en) + "), " + visto;
}

} // namespace registro_cortes
