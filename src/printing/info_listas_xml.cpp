// The lists of the XML box file (see info_listas_xml.h).
#include "printing/info_listas_xml.h"

#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/value.h"
#include "printing/fichero_texto.h"
#include "printing/fun_imagen.h"
#include "printing/pasada_fichero.h"

#include <algorithm>

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace impresion {

namespace {

// Compared at the very start of a line, untrimmed, so a bookmark has to begin in the first column;
// whatever follows it is the list id.
const char* const kMarcaLista = ">>>LIST-BOOKMARK<<<";
const char* const kListaTFI = "TFI";
// The box of an administrator in the TFI list.
constexpr double kPartidaAdministrador = 4174;

// The line of the box keyed p_strClave; nullptr when it has none.
std::string* lineaClave(BloquePartidaXML& p_colPartida, const char* p_strClave)
{
    for (auto& l : p_colPartida.lineas)
        if (l.first == p_strClave)
            return &l.second;
    return nullptr;
}

// The value of a tag in a box: the first line beginning with "<TAG>"
// (trimmed, upper-cased), upper-cased and without the tag's opening and
// closing marks.
std::string strValorEtiqueta(const BloquePartidaXML& p_colPartida, const std::string& p_strEtiqueta)
{
    const std::string etiqueta = text::ucaseTrim(p_strEtiqueta);
    const std::string apertura = "<" + etiqueta + ">";
    for (const auto& l : p_colPartida.lineas) {
        // Upper-casing a trimmed copy makes the tag test blind to case and indentation, and the
        // value comes back upper-cased too: VALOR around Abc yields ABC.
        std::string linea = text::ucaseTrim(l.second);
        if (linea.rfind(apertura, 0) == 0)
            return text::replace(text::replace(linea, apertura, ""), "</" + etiqueta + ">", "");
    }
    return std::string();
}

// A box with no SECUENCIA line counts as sequence 0. A number beyond 32 bits makes lngCoordenada
// throw, so the caller has to be inside a trap step.
std::int32_t lngSecuencia(BloquePartidaXML& p_colPartida)
{
    const std::string* l = lineaClave(p_colPartida, "SECUENCIA");
    if (!l)
        return 0;
    const std::string s =
        text::replace(text::replace(text::ucaseTrim(*l), "<SECUENCIA>", ""), "</SECUENCIA>", "");
    return B_FUN_IMAGEN::lngCoordenada(s);
}

// Rewrites the whole line, indentation included; a box with no SECUENCIA line stays as it is.
// Numbers 3 and 0 give 3, numbers 3 and 2 give 3.2.
void AsignarSecuencia(BloquePartidaXML& p_colPartida, std::int32_t p_lngNumero, std::int32_t p_lngSubNumero)
{
    if (std::string* l = lineaClave(p_colPartida, "SECUENCIA"))
        *l = "      <SECUENCIA>" + std::to_string(p_lngNumero) +
             (p_lngSubNumero > 0 ? "." + std::to_string(p_lngSubNumero) : std::string()) + "</SECUENCIA>";
}

struct GrupoTFI {
    std::vector<BloquePartidaXML> DATOS;
    std::vector<BloquePartidaXML> ADMINISTRADORES;
    // A slash and the VALOR of each data box, so values 10 and abc give /10/ABC; equal keys need
    // the same values in the same order.
    std::string clave;
};

} // namespace

bool InfoListasXML::booListaRegistrada(const std::string& p_strId_Lista)
{
    return m_colListas.count(text::ucaseTrim(p_strId_Lista)) != 0;
}

bool InfoListasXML::booAgregarDatosLista(const std::string& p_strLista, const BloquePartidaXML& p_colDatos)
{
    ErrorTrap trap;
    trap.step("booAgregarDatosLista", [&] {
        const std::string id = text::ucaseTrim(p_strLista);
        // Only the first box of an id creates the vector and enters the id in m_colOrden, which so
        // keeps one entry per list; later boxes are appended as they arrive.
        auto [it, nueva] = m_colListas.try_emplace(id);
        if (nueva)
            m_colOrden.push_back(id);
        it->second.push_back(p_colDatos);
    });
    return trap.ok();
}

bool InfoListasXML::booGenerarDatosListas(const std::string& p_strFicheroRIM_XML)
{
    const char* titulo = "booGenerarDatosListas";
    if (m_colOrden.empty())
        return true;
    return booPasadaFichero(titulo, p_strFicheroRIM_XML, "RIM", [&](FicheroTexto& entrada, FicheroTexto& salida,
                                                                     ErrorTrap& trap) {
        std::string linea;
        while (entrada.leerLinea(linea)) {
            // Ordinary lines pass through unchanged, but once the trap has failed nothing more is
            // written, though the loop still reads on.
            if (linea.rfind(kMarcaLista, 0) != 0) {
                if (trap.ok())
                    salida.escribirLinea(linea);
                continue;
            }
            const std::string id = text::ucaseTrim(linea.substr(std::char_traits<char>::length(kMarcaLista)));
            auto it = m_colListas.find(id);
            if (it == m_colListas.end()) {
                trap.fail(titulo, 0,
                          "Proceso de generación del formato de transmisión común.\r\n\r\n"
                          "No se encontró la información asociada a la lista '" + id + "'.");
                continue;
            }
            // A grouping failure stays inside GenerarDatosListaTFI, which leaves a list that can
            // still be written; a failed renumbering of an ordinary list fails the whole pass.
            if (id == kListaTFI)
                GenerarDatosListaTFI(it->second);
            else if (!booRecalcularNumerosSecuencia(it->second))
                trap.markFailed();
            if (trap.ok())
                for (const auto& partida : it->second)
                    for (const auto& l : partida.lineas)
                        salida.escribirLinea(l.second);
            // Removing the id from both members keeps them in step. Another bookmark with this id
            // then finds nothing and takes the failure branch above.
            m_colListas.erase(it);
            m_colOrden.erase(std::remove(m_colOrden.begin(), m_colOrden.end(), id), m_colOrden.end());
        }
    });
}

bool InfoListasXML::booRecalcularNumerosSecuencia(std::vector<BloquePartidaXML>& p_colLista)
{
    ErrorTrap trap;
    trap.step("booRecalcularNumerosSecuencia", [&] {
        // Starting at -1 lets a first box of sequence 0 open number 1. Sequences 4, 4, 7, 9, 9
        // become 1, 1, 2, 3, 3; only neighbours are compared, so 1, 2, 1 becomes 1, 2, 3.
        std::int32_t anterior = -1, contador = 0;
        for (auto& partida : p_colLista) {
            // Read before AsignarSecuencia overwrites the line: the next box must be compared with
            // the original sequence, not with the new number.
            const std::int32_t secuencia = lngSecuencia(partida);
            if (secuencia != anterior)
                ++contador;
            AsignarSecuencia(partida, contador, 0);
            anterior = secuencia;
        }
    });
    return trap.ok();
}

void InfoListasXML::GenerarDatosListaTFI(std::vector<BloquePartidaXML>& p_colLista)
{
    const char* titulo = "GenerarDatosListaTFI";
    ErrorTrap trap;
    std::vector<std::vector<BloquePartidaXML>> datos, administradores;
    std::vector<GrupoTFI> grupos;

    // Runs of data boxes and runs of administrator boxes, each numbered on
    // its own.
    trap.step(titulo, [&] {
        bool anteriorAdministrador = false;
        for (std::size_t i = 0; i < p_colLista.size(); ++i) {
            const bool administrador =
                kovel::leadingNumber(strValorEtiqueta(p_colLista[i], "CODIGO")) == kPartidaAdministrador;
            auto& tramos = administrador ? administradores : datos;
            // A change of kind opens a new run, and i == 0 opens the first. Boxes D1 D2 A1 D3 A2
            // give data runs D1 D2 and D3, and administrator runs A1 and A2.
            if (i == 0 || administrador != anteriorAdministrador)
                tramos.emplace_back();
            // Copied, not moved: p_colLista has to stay whole in case a later step fails.
            tramos.back().push_back(p_colLista[i]);
            anteriorAdministrador = administrador;
        }
    });
    // One group per data run, with the administrator run of the same number.
    trap.step(titulo, [&] {
        for (std::size_t i = 0; i < datos.size(); ++i) {
            GrupoTFI g;
            g.DATOS = std::move(datos[i]);
            if (i < administradores.size())
                g.ADMINISTRADORES = std::move(administradores[i]);
            for (const auto& partida : g.DATOS)
                g.clave += "/" + text::trim(strValorEtiqueta(partida, "VALOR"));
            grupos.push_back(std::move(g));
        }
    });
    // The same entity twice: its later administrators join the first.
    trap.step(titulo, [&] {
        for (std::size_t i = 0; i + 1 < grupos.size(); ++i)
            for (std::size_t j = i + 1; j < grupos.size();) {
                // With keys /A, /B, /A and administrators a1, b1, a2, the first group ends with a1
                // and a2, and the third goes, its repeated data boxes with it. After the erase j
                // stays put because the next group has slid into that place.
                if (grupos[i].clave == grupos[j].clave) {
                    auto& destino = grupos[i].ADMINISTRADORES;
                    for (auto& a : grupos[j].ADMINISTRADORES)
                        destino.push_back(std::move(a));
                    grupos.erase(grupos.begin() + static_cast<std::ptrdiff_t>(j));
                } else {
                    ++j;
                }
            }
    });
    trap.step(titulo, [&] {
        for (std::size_t i = 0; i < grupos.size(); ++i) {
            const auto numero = static_cast<std::int32_t>(i + 1);
            for (auto& partida : grupos[i].DATOS)
                AsignarSecuencia(partida, numero, 0);
            std::int32_t k = 0;
            // k is raised before use because a sub-number of 0 is not written; the first
            // administrator of entity 2 gets 2.1.
            for (auto& partida : grupos[i].ADMINISTRADORES)
                AsignarSecuencia(partida, numero, ++k);
        }
    });
    // Empty the list and refill it group by group, only when every step
    // went through: a half-built grouping would lose boxes, and the list as
    // it came is still a complete list.
    if (!trap.ok())
        return;
    trap.step(titulo, [&] {
        p_colLista.clear();
        for (auto& g : grupos) {
            for (auto& partida : g.DATOS)
                p_colLista.push_back(std::move(partida));
            for (auto& partida : g.ADMINISTRADORES)
                p_colLista.push_back(std::move(partida));
        }
    });
}

} // namespace impresion
