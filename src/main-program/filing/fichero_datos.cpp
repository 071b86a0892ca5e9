// The data file: the records of one return built into a list, then written
// together, or not at all (see presentacion.h).
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"

#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/paths.h"
#include "platform/working_folder.h"
#include "platform/text.h"
#include "records/avisos.h"
#include "records/procesador_ficheros.h"
#include "vat/gestor_iva.h"

#include <QChar>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
using presentacion::exigir;
namespace text = kovel::text;

namespace {

// The first character of a value that Windows-1252 cannot hold, as the box
// names it: the character itself where it can be seen alone, its code
// point, and its place in the value counted in characters from 1
// ("\"Ł\" (U+0141), 1"); empty when every character fits.
std::string strCaracterSinCodigo(const std::string& p_strValor)
{
    std::size_t i = 0;
    for (int posicion = 1; i < p_strValor.size(); ++posicion) {
        const auto lead = static_cast<unsigned char>(p_strValor[i]);
        std::size_t largo = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        if (i + largo > p_strValor.size()) largo = 1;
        const std::string caracter = p_strValor.substr(i, largo);
        std::string bytes;
        if (!kovel::codepage::fromUtf8(caracter, kovel::codepage::CodePage::Windows1252, bytes)) {
            char32_t cp = 0;
            bool valido = largo > 1 || lead < 0x80;
            if (largo == 1) {
                cp = lead;
            } else {
                cp = lead & (0x7F >> largo);
                for (std::size_t k = 1; k < largo; ++k) {
                    const auto b = static_cast<unsigned char>(caracter[k]);
                    valido = valido && (b & 0xC0) == 0x80;
                    cp = (cp << 6) | (b & 0x3F);
                }
            }
            char codigo[16];
            std::snprintf(codigo, sizeof codigo, valido ? "U+%04X" : "0x%02X", static_cast<unsigned>(valido ? cp : lead));
            // An invisible character (a mark of direction, a control) or a
            // combining accent is named by its code alone.
            const auto categoria = QChar::category(cp);
            const bool visible = valido && QChar::isPrint(cp) && categoria != QChar::Mark_NonSpacing &&
                                 categoria != QChar::Mark_SpacingCombining && categoria != QChar::Mark_Enclosing;
            return (visible ? "\"" + caracter + "\" (" + codigo + ")" : std::string(codigo)) + ", " +
                   std::to_string(posicion);
        }
        i += largo;
    }
    return {};
}

// The record type, field, character and place of the first value of a
// record that Windows-1252 cannot hold, "R02, NOMBRE, \"Ł\" (U+0141), 1";
// the record type alone when no field is found.
std::string strCampoSinCodigo(const std::string& p_strRegistro)
{
    auto& procesador = exigir(KOVEL_MAIN::objProcesadorFicheros);
    const std::string tipo = text::trim(procesador.strFTO_ExtraerCampo(p_strRegistro, "TIPO_REG", "", 0));
    auto campos = Collection::create();
    procesador.booFTO_CamposValoresCOL(p_strRegistro, campos);
    for (const auto& e : *campos) {
        const CollectionPtr campo = e.value.objectAs<Collection>();
        if (!campo)
            continue;
        const std::string caracter = strCaracterSinCodigo(campo->item("VALOR").toText());
        if (!caracter.empty())
            return tipo + ", " + campo->item("CAMPO").toText() + ", " + caracter;
    }
    return tipo;
}

// Writes every byte or throws, cutting the file back to p_lngAntes.
void escribirTodo(int p_fd, const std::string& p_strBytes, off_t p_lngAntes)
{
    std::size_t hecho = 0;
    while (hecho < p_strBytes.size()) {
        const ssize_t n = ::write(p_fd, p_strBytes.data() + hecho, p_strBytes.size() - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const std::string causa = n < 0 ? std::strerror(errno) : "nothing written";
            // What reached the file of this return goes again: the print
            // module starts a return at each R01 and would take a short one.
            const int cortado = ::ftruncate(p_fd, p_lngAntes);
            (void)cortado;
            throw kovel::RuntimeError(75, "Path/File access error: " + causa);
        }
        hecho += static_cast<std::size_t>(n);
    }
}

} // namespace

bool ClsPresentacion::booCrearFichero(const CollectionPtr& p_colDatos, const std::string& p_strFichero,
                                      const std::string& p_strTipo)
{
    const char* titulo = "Crear Fichero";
    ErrorTrap trap;
    auto mac = Collection::create();
    auto registros = Collection::create();
    // Every box the record processor shows while it builds this return's
    // records: one is enough for the return not to be written.
    auto avisos = Collection::create();
    std::string registroFallido;
    auto fallar = [&](const std::string& p_strRegistro) {
        if (registroFallido.empty())
            registroFallido = p_strRegistro;
        trap.markFailed();
    };

    // 2. Whether the account goes on the form; its footer is composed first.
    bool aplican = false;
    trap.step(titulo, [&] {
        auto& iva = exigir(KOVEL_MAIN::objGestorIVA);
        bool imprimir = false;
        const bool banco = iva.booDatosBancarios(p_colDatos, p_strTipo, imprimir);
        aplican = banco && imprimir;
        if (imprimir)
            iva.CalcularPiePagina(p_colDatos);
    });

    // 3. The file map; without it nothing of the return is written. A box
    // shown while it is filled (a property the return lacks) fails it too.
    if (trap.ok()) {
        auto avisosMapa = Collection::create();
        bool cargado = false;
        {
            kovel::registros::RecogidaAvisos recogida(avisosMapa);
            cargado = booCargarMAC(p_colDatos, mac, aplican);
        }
        if (!cargado || !avisosMapa->empty())
            fallar("R01");
    }

    // 4. The declaration records.
    std::string enCurso = "R01";
    if (trap.ok() && !trap.step(titulo, [&] {
            auto& procesador = exigir(KOVEL_MAIN::objProcesadorFicheros);
            auto construir = [&](const char* p_strTipo) {
                enCurso = p_strTipo;
                const int antes = avisos->count();
                std::string r = procesador.strGenerarRegistro(p_strTipo, mac, avisos);
                if (avisos->count() != antes)
                    fallar(p_strTipo);
                return r;
            };
            auto anadir = [&](const char* p_strTipo, const std::string& p_strRegistro) {
                if (p_strRegistro.empty())
                    fallar(p_strTipo);
                else
                    registros->add(Value(p_strRegistro));
            };
            anadir("R01", construir("R01"));
            // R02 holding nothing beyond its type is left out.
            const std::string r02 = construir("R02");
            if (text::len(text::trim(r02)) > 3)
                registros->add(Value(r02));
            if (aplican)
                anadir("R03", construir("R03"));
            anadir("R04", construir("R04"));
            anadir("R05", construir("R05"));
            std::string r06 = construir("R06");
            if (!r06.empty()) {
                // Missing K_26 or K_27 is a run-time error of this step.
                const std::string actividad = text::trim(mac->item("K_26").toText() + mac->item("K_27").toText());
                std::string mensaje;
                const int antes = avisos->count();
                if (!procesador.booFTO_AsignarValor(r06, actividad, "ACT_EPI", "", 0, "", true, mensaje, avisos) ||
                    avisos->count() != antes)
                    fallar("R06");
            }
            anadir("R06", r06);
        }))
        fallar(enCurso);

    // 5-8. Boxes, invoice books, prorrata rows and group entities: a family
    // that fails takes the return with it.
    auto familia = [&](const char* p_strRegistro, auto&& p_fnCargar) {
        if (!trap.ok())
            return;
        auto parte = Collection::create();
        const int antes = avisos->count();
        if (!p_fnCargar(parte) || avisos->count() != antes) {
            fallar(p_strRegistro);
            return;
        }
        trap.step(titulo, [&] {
            for (const auto& e : *parte)
                registros->add(e.value);
        });
    };
    familia("P00", [&](const CollectionPtr& c) { return booCargarPartidas(p_colDatos, c, avisos); });
    familia("F01", [&](const CollectionPtr& c) {
        return booCargarFacturas(p_colDatos, c, "E", avisos) && booCargarFacturas(p_colDatos, c, "R", avisos);
    });
    familia("T01", [&](const CollectionPtr& c) { return booCargarProrratas(p_colDatos, c, avisos); });
    familia("E01", [&](const CollectionPtr& c) { return booGenerarRegistrosEntidades(p_colDatos, c, avisos); });

    // 9. All of it, or nothing. A write that fails has had its own box (a
    // character the file cannot hold, the file that could not be written, a
    // working folder that no longer holds): every record was formed, so the
    // box for a record that was not is not shown after it.
    bool escrituraAvisada = false;
    if (trap.ok() && !booGuardarRegistros(registros, p_strFichero)) {
        fallar("");
        escrituraAvisada = true;
    }

    if (!trap.ok() && !escrituraAvisada)
        presentacion::Avisar(titulo, 3, m_strIdioma, registroFallido);
    return trap.ok();
}

bool ClsPresentacion::booCargarMAC(const CollectionPtr& p_colDatos, const CollectionPtr& p_colMAC,
                                   bool p_booDatosBancarios)
{
    const char* titulo = "Cargar MAC";
    ErrorTrap trap;
    auto anadirObjeto = [&](const std::string& p_strObjeto) {
        trap.step(titulo, [&] {
            if (!exigir(KOVEL_MAIN::objGestorObjetos)
                     .booObtenerMAC_FIC(exigir(p_colDatos).collection(p_strObjeto), p_strObjeto, p_colMAC, Value(false)))
                trap.markFailed();
        });
    };
    anadirObjeto("DECLARACION");
    anadirObjeto("DECLARANTE");
    if (!p_booDatosBancarios)
        for (const char* campo : {"CODENT", "CODSUC", "DIGCON", "NUMCTA"})
            trap.step(titulo, [&] {
                const std::int32_t contador = exigir(KOVEL_MAIN::objGestorObjetos).lngContador("DECLARANTE", campo);
                const std::string clave = "K_" + std::to_string(contador);
                // A key the map lacks is a run-time error (5).
                exigir(p_colMAC).remove(clave);
                p_colMAC->add(Value(std::string()), clave);
            });
    std::string objeto;
    if (trap.step(titulo, [&] { objeto = exigir(KOVEL_MAIN::objGestorIVA).strObjetoMod(m_strModelo); }))
        anadirObjeto(objeto);
    return trap.ok();
}

bool ClsPresentacion::booGuardarRegistros(const CollectionPtr& p_colRegistros, const std::string& p_strFichero)
{
    const char* titulo = "Guardar Registros";
    ErrorTrap trap;
    std::string bytes;
    std::string sinCodigo;
    const bool convertidos = trap.step(titulo, [&] {
        for (const auto& e : exigir(p_colRegistros)) {
            const std::string registro = e.value.toText();
            std::string linea;
            if (!kovel::codepage::fromUtf8(registro, kovel::codepage::CodePage::Windows1252, linea)) {
                sinCodigo = strCampoSinCodigo(registro);
                return;
            }
            bytes += linea;
            bytes += "\r\n";
        }
    });
    if (convertidos && !sinCodigo.empty()) {
        presentacion::Avisar(titulo, 1, m_strIdioma, sinCodigo);
        trap.markFailed();
    }
    if (!trap.ok())
        return false;

    trap.step(titulo, [&] {
        // The run's data file, made in the working folder before the print
        // options were asked for, is opened again through the held folder:
        // its path may lead elsewhere by now (the folder's box then says so).
        std::string error;
        const int fd = kovel::paths::inWorkingFolder(p_strFichero)
                           ? kovel::paths::openInWorkingFolder(p_strFichero, O_WRONLY | O_APPEND, &error)
                           : ::open(p_strFichero.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            throw kovel::RuntimeError(75, error.empty() ? "Path/File access error: " + std::string(std::strerror(errno))
                                                        : error);
        struct stat st {};
        const off_t antes = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? st.st_size : -1;
        try {
            if (antes < 0)
                throw kovel::RuntimeError(75, "Path/File access error: not a regular file");
            escribirTodo(fd, bytes, antes);
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0)
            throw kovel::RuntimeError(75, "Path/File access error: " + std::string(std::strerror(errno)));
        p_colRegistros->clear();
    });
    return trap.ok();
}
