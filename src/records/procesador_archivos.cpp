// clsProcesadorFicheros: whole files and lists of records. A data file is
// read into a listing of the records that keep the order opening, detail,
// closing; a list of lines is written to a text file or printed one line
// at a time. Record files are Windows-1252 both ways: a text line is
// converted strictly, so a character the code page lacks refuses its line
// rather than becoming another character, and lines already in the file's
// bytes are written as they are.
#include "records/procesador_ficheros.h"

#include "records/linea_bytes.h"

#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"
#include "platform/text.h"

#include <fstream>
#include <iterator>
#include <limits>

namespace kovel::registros {

namespace {

constexpr int kMaximoLineas = std::numeric_limits<std::int16_t>::max();

[[noreturn]] void desbordamientoProcesadorArchivos()
{
    throw RuntimeError(err::Overflow, "Overflow");
}

// The bytes of one entry in the file's code page; throws 13 when the entry
// is neither a text nor a byte line, or holds a character the code page lacks.
std::string bytesDe(const Value& p_entrada)
{
    if (const auto linea = p_entrada.objectAs<LineaBytes>())
        return linea->bytes;
    if (p_entrada.isObject())
        throw RuntimeError(err::TypeMismatch, "Type mismatch");
    std::string bytes;
    if (!codepage::fromUtf8(p_entrada.toText(), codepage::CodePage::Windows1252, bytes))
        throw RuntimeError(err::TypeMismatch,
                           "La línea tiene caracteres que no caben en el juego de caracteres del fichero.");
    return bytes;
}

} // namespace

namespace ModFunction {

bool booValidarSecuencia(const std::string& p_strTipo, std::string& p_strEstado)
{
    if (p_strEstado == " ") {
        if (p_strTipo != "INI")
            return false;
        p_strEstado = "I";
        return true;
    }
    if (p_strEstado == "I") {
        if (p_strTipo == "INI" || p_strTipo == "FIR")
            return false;
        p_strEstado = "D";
        return true;
    }
    if (p_strEstado == "D") {
        if (p_strTipo == "INI") {
            p_strEstado = "I";
            return true;
        }
        if (p_strTipo == "FIR") {
            p_strEstado = " ";
            return true;
        }
    }
    return false;
}

} // namespace ModFunction

void clsProcesadorFicheros::TratarFicheroDatos(const std::string& p_strFichero,
                                               const CollectionPtr& p_Contenedor) const
{
    ErrorTrap trap;
    const char* titulo = "Tratamiento Datos";
    std::string contenido;
    bool abierto = trap.step(titulo, [&] {
        if (!p_Contenedor)
            throw RuntimeError(err::ObjectRequired, "Object required");
        p_Contenedor->clear();
        std::ifstream entrada(p_strFichero, std::ios::binary);
        if (!entrada || files::isFolder(p_strFichero))
            throw RuntimeError(err::FileNotFound, "File not found");
        contenido.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
        if (entrada.bad())
            throw RuntimeError(57, "Device I/O error");
    });
    if (!abierto)
        return;

    std::string estado = " ";
    bool fallo = false;
    std::size_t inicio = 0;
    while (inicio < contenido.size() && !fallo) {
        std::size_t fin = contenido.find('\n', inicio);
        if (fin == std::string::npos)
            fin = contenido.size();
        std::string_view bytes(contenido.data() + inicio, fin - inicio);
        inicio = fin + 1;
        if (!bytes.empty() && bytes.back() == '\r')
            bytes.remove_suffix(1);
        trap.step(titulo, [&] {
            std::string linea;
            if (!codepage::toUtf8(bytes, codepage::CodePage::Windows1252, linea))
                throw RuntimeError(err::TypeMismatch, "Type mismatch");
            if (text::trim(linea).empty())
                return;
            auto valores = Collection::create();
            if (!booDescomponerRegistroDatos(linea, valores)) {
                fallo = true;
                return;
            }
            if (valores->empty())
                return;
            const std::string tipo = valores->item(1).toText();
            if (!ModFunction::booValidarSecuencia(tipo, estado))
                return;
            p_Contenedor->add(Value(std::string(100, '-')));
            p_Contenedor->add(Value("    Formato: " + tipo));
            p_Contenedor->add(Value(std::string(100, '-')));
            p_Contenedor->add(valores);
        });
        if (!trap.ok())
            fallo = true;
    }
}

bool clsProcesadorFicheros::booCOL_FTX(const std::string& p_strFichero, const CollectionPtr& p_Datos,
                                       bool p_booSinSaltoL) const
{
    ErrorTrap trap;
    const char* titulo = "COL_FXT";
    std::string contenido;
    bool listo = trap.step(titulo, [&] {
        if (!p_Datos)
            throw RuntimeError(err::ObjectRequired, "Object required");
        if (p_Datos->count() > kMaximoLineas)
            desbordamientoProcesadorArchivos();
    });
    if (listo) {
        const int n = p_Datos->count();
        int i = 0;
        for (const auto& e : *p_Datos) {
            ++i;
            trap.step(titulo, [&] {
                std::string bytes = bytesDe(e.value);
                contenido += bytes;
                if (!(p_booSinSaltoL && i == n))
                    contenido += "\r\n";
            });
        }
    }
    // The file is written whole, private to the user; a list refused as a
    // whole leaves it empty.
    std::string error;
    if (!files::writeFileAtomically(p_strFichero, contenido, 0600, &error))
        trap.fail(titulo, err::PathFileAccess, error.empty() ? "Path/File access error" : error);
    return trap.ok();
}

bool clsProcesadorFicheros::booGenerarFichero(const std::string& p_strFichero, const CollectionPtr& p_Datos) const
{
    return booCOL_FTX(p_strFichero, p_Datos, false);
}

bool clsProcesadorFicheros::booCOL_IMP(const CollectionPtr& p_Datos, bool p_booFinalizarImpreso)
{
    ErrorTrap trap;
    const char* titulo = "COL_IMP";
    bool listo = trap.step(titulo, [&] {
        if (!m_objImpresora)
            throw RuntimeError(482, "No hay ninguna impresora para imprimir.");
        if (!p_Datos)
            throw RuntimeError(err::ObjectRequired, "Object required");
        if (p_Datos->count() > kMaximoLineas)
            desbordamientoProcesadorArchivos();
    });
    if (!listo)
        return false;
    for (const auto& e : *p_Datos) {
        trap.step(titulo, [&] {
            if (e.value.isObject())
                throw RuntimeError(err::TypeMismatch, "Type mismatch");
            const std::string linea = e.value.toText();
            m_objImpresora->setFont("Courier New", 8);
            m_objImpresora->printLine(linea);
        });
    }
    if (p_booFinalizarImpreso)
        trap.step(titulo, [&] { m_objImpresora->end(); });
    return trap.ok();
}

bool clsProcesadorFicheros::booGenerarImpreso(const CollectionPtr& p_Datos, bool p_booFinalizarImpreso)
{
    return booCOL_IMP(p_Datos, p_booFinalizarImpreso);
}

} // namespace kovel::registros
