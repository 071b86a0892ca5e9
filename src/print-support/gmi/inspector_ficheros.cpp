/*
 * Reads a file line by line and sorts each line by the text it begins with: an excluding type
 * rejects the file, an ignorable type is passed over, and the rest are counted.
 * booCalculoGeneral_MarcaH loads fixed settings, runs booProcesarFichero and compares the count
 * left in m_lngRegistrosProcesados with its threshold. Settings stay in the object until Clear, so
 * they must be in place before processing starts. The statistical mark at the end is independent
 * of all this.
 */
#include "print-support/gmi/inspector_ficheros.h"

#include "platform/codepage.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <fstream>

namespace gmi {

using namespace kovel;

namespace {

// Types are kept trimmed and upper-cased, the form booEmpiezaPorTipo compares against, so " a" and
// "A" make one entry.
void agregar(std::vector<std::string>& lista, const std::string& tipo)
{
    const std::string t = text::ucaseTrim(tipo);
    if (std::find(lista.begin(), lista.end(), t) == lista.end())
        lista.push_back(t);
}

} // namespace

void clsInspectorFicheros::Clear()
{
    m_lngRegistrosProcesados = 0;
    strPrimerRegistroEsperado.clear();
    booIgnorarRegistrosEnBlanco = false;
    m_colTiposIgnorables.clear();
    m_colTiposExcluyentes.clear();
}

void clsInspectorFicheros::AgregarTipoRegistroIgnorable(const std::string& p_strTipo)
{
    agregar(m_colTiposIgnorables, p_strTipo);
}

void clsInspectorFicheros::AgregarTipoRegistroExcluyente(const std::string& p_strTipo)
{
    agregar(m_colTiposExcluyentes, p_strTipo);
}

bool clsInspectorFicheros::booEmpiezaPorTipo(const std::string& p_strLinea, const std::vector<std::string>& p_colTipos)
{
    // An empty line has no type; unless blank lines are ignored it is counted as a record.
    if (p_strLinea.empty())
        return false;
    const long largo = text::len(p_strLinea);
    for (const auto& t : p_colTipos) {
        const long n = text::len(t);
        if (largo >= n && text::ucaseTrim(text::left(p_strLinea, n)) == t)
            return true;
    }
    return false;
}

bool clsInspectorFicheros::booProcesarFichero(const std::string& p_strFichero, std::int32_t p_lngMaxRegistros)
{
    if (!files::exists(p_strFichero) || files::isFolder(p_strFichero))
        return false;
    ErrorTrap trap;
    bool valido = true;
    trap.step("booProcesarFichero", [&] {
        std::ifstream fic(p_strFichero, std::ios::binary);
        if (!fic)
            throw RuntimeError(75, "Path/File access error");
        m_lngRegistrosProcesados = 0;
        // The expected type is compared as it was set, so it must already be trimmed and
        // upper-cased.
        const std::vector<std::string> esperado{strPrimerRegistroEsperado};
        std::string bruta;
        while (std::getline(fic, bruta)) {
            // The file is read in binary, so a CR LF line still carries its CR here.
            if (!bruta.empty() && bruta.back() == '\r')
                bruta.pop_back();
            const std::string linea =
                text::ucaseTrim(codepage::toUtf8Lossy(bruta, codepage::CodePage::Windows1252));
            if (linea.empty() && booIgnorarRegistrosEnBlanco)
                continue;
            // Tested before the ignorable types: a type in both lists rejects the file.
            if (booEmpiezaPorTipo(linea, m_colTiposExcluyentes)) {
                valido = false;
                break;
            }
            if (booEmpiezaPorTipo(linea, m_colTiposIgnorables))
                continue;
            ++m_lngRegistrosProcesados;
            // This is the first counted record, not the first line: ignorable lines may stand
            // before it.
            if (m_lngRegistrosProcesados == 1 && !strPrimerRegistroEsperado.empty() &&
                !booEmpiezaPorTipo(linea, esperado)) {
                valido = false;
                break;
            }
            // Lines past the limit are not read, so an excluding type further on does not reject
            // the file.
            if (p_lngMaxRegistros > 0 && m_lngRegistrosProcesados >= p_lngMaxRegistros)
                break;
        }
        // The loop ends alike at the end of the file and on a read error; only the latter sets
        // bad().
        if (fic.bad())
            throw RuntimeError(57, "Device I/O error");
    });
    return trap.ok() && valido;
}

bool clsInspectorFicheros::booCalculoGeneral_MarcaH(const std::string& p_strFichero, std::int32_t p_lngTopeRegs)
{
    bool resultado = false;
    ErrorTrap trap;
    trap.step("booCalculoGeneral_MarcaH", [&] {
        Clear();
        const std::int32_t tope = p_lngTopeRegs > 0 ? p_lngTopeRegs : 50000;
        booIgnorarRegistrosEnBlanco = true;
        strPrimerRegistroEsperado = "1";
        AgregarTipoRegistroExcluyente("0");
        AgregarTipoRegistroIgnorable("6");
        AgregarTipoRegistroIgnorable("8");
        // The largest threshold reads one record more than itself.
        const std::int32_t maximo = tope == INT32_MAX ? tope : tope + 1;
        // With a threshold of 3 the reading stops at 4 counted records, and 4 > 3 gives true; a
        // file with exactly 3 gives false.
        if (booProcesarFichero(p_strFichero, maximo))
            resultado = m_lngRegistrosProcesados > tope;
    });
    return resultado;
}

std::string clsMarcasEspeciales::strMarcaEstadistica(bool p_booZEV, const std::string& p_strTipoOrigen,
                                                     bool p_booImportado) const
{
    if (!p_booZEV)
        return "M";
    if (text::ucaseTrim(p_strTipoOrigen) == "C")
        return p_booImportado ? "U" : "V";
    return p_booImportado ? "W" : "X";
}

} // namespace gmi
