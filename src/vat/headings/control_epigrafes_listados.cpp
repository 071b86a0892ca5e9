// The catalogue's consistency check and its development listings. The
// listings go to the BORRAME folder of the data folder, only when the
// owning deliverable's revision is above 0 and someone has made that folder;
// they never fail the load.
#include "vat/headings/control_epigrafes.h"

#include "vat/headings/claves_epigrafes.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/value.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

using kovel::Collection;
using kovel::CollectionPtr;
using namespace kovel::epigrafes;

// Collects the year of each loaded period whose LISTA holds exactly this code. A year appears once
// per period: definitions for 2010 "-" and 2010 "1" give 2010 twice, which works because the
// entries are added without a key. The flag tells whether p_lngEjercicio is among them.
CollectionPtr clsControlEpigrafes::colEjerciciosDefinidos(const std::string& p_strEpigrafe,
                                                          const CollectionPtr& p_colPeriodos, bool& p_booEjercicio,
                                                          std::int32_t p_lngEjercicio) const
{
    p_booEjercicio = false;
    CollectionPtr ejercicios = Collection::create();
    const std::string clave = strClaveEpigrafe(p_strEpigrafe);
    for (const Collection::Entry& entrada : *p_colPeriodos) {
        const CollectionPtr periodo = entrada.value.objectAs<Collection>();
        // The comparison is on the whole code, so a definition of 1683201 does not count for
        // 168320. That is why colValidacion asks for the heading and for each subheading
        // separately.
        if (!periodo->collection("LISTA")->contains(clave)) continue;
        const std::string ejercicio = strCampo(periodo, "EJERCICIO");
        ejercicios->add(ejercicio);
        // The year is held as text and compared as a number.
        if (kovel::leadingNumber(ejercicio) == p_lngEjercicio) p_booEjercicio = true;
    }
    return ejercicios;
}

// Every simplified heading must be defined, for each model, either by
// itself or by its special subheadings (never both), and for the fiscal year.
std::vector<std::string> clsControlEpigrafes::colValidacion(std::int32_t p_lngEjercicio) const
{
    std::vector<std::string> lineas;
    const std::string ejercicio = std::to_string(p_lngEjercicio);
    for (const Collection::Entry& entrada : *colSimplificados) {
        const CollectionPtr epigrafe = entrada.value.objectAs<Collection>();
        const std::string h = strCampo(epigrafe, "CODIGO");
        bool f310 = false, f391 = false;
        const CollectionPtr d310 = colEjerciciosDefinidos(h, colPeriodos310, f310, p_lngEjercicio);
        const CollectionPtr d391 = colEjerciciosDefinidos(h, colPeriodos391, f391, p_lngEjercicio);
        // d310 and d391 keep describing the heading alone, while p310 and p391 are widened below
        // by its subheadings. The duplicate test needs the first pair and the final messages the
        // second, so they must not be merged.
        bool p310 = !d310->empty();
        bool p391 = !d391->empty();

        for (const Collection::Entry& sub : *epigrafe->collection("SUBEPIGRAFES")) {
            const std::string s = strCampo(sub.value.objectAs<Collection>(), "CODIGO");
            bool g310 = false, g391 = false;
            const CollectionPtr e310 = colEjerciciosDefinidos(s, colPeriodos310, g310, p_lngEjercicio);
            const CollectionPtr e391 = colEjerciciosDefinidos(s, colPeriodos391, g391, p_lngEjercicio);
            if (!e310->empty()) p310 = true;
            if (!e391->empty()) p391 = true;
            // Years and periods are not compared: a heading defined for 2010 "-" and a subheading
            // defined for 2010 "1" are reported as a duplicate. Each such subheading adds its own
            // pair of lines.
            if (!d310->empty() && !e310->empty()) {
                lineas.push_back("Epígrafe mal definido: " + h);
                lineas.push_back(" - Subepigrafe: " + s + ". Duplicidad de definición en el modelo 310");
            }
            if (!d391->empty() && !e391->empty()) {
                lineas.push_back("Epígrafe mal definido: " + h);
                lineas.push_back(" - Subepigrafe: " + s + ". Duplicidad de definición en el modelo 391");
            }
            // One subheading defined for the year is enough for the whole heading. With 1683200
            // defined only in 2009 and 1683201 in 2010, heading 168320 counts as defined for 2010.
            if (g310) f310 = true;
            if (g391) f391 = true;
        }

        // The two messages exclude each other: the first means no definition in any loaded year,
        // the second that there are some but none for the year asked for. Each model is judged by
        // itself, so one heading can produce a line for both.
        if (!p310)
            lineas.push_back("El epígrafe '" + h + "' no tiene detalles para el 310");
        else if (!f310)
            lineas.push_back("El epígrafe '" + h + "' no tiene detalles en el Ejercicio '" + ejercicio + "' del 310");
        if (!p391)
            lineas.push_back("El epígrafe '" + h + "' no tiene detalles para el 391");
        else if (!f391)
            lineas.push_back("El epígrafe '" + h + "' no tiene detalles en el Ejercicio '" + ejercicio + "' del 391");
    }
    // The result is therefore never empty, and a written listing with this line differs from one
    // that was not written. A catalogue without simplified headings also ends here.
    if (lineas.empty()) lineas.push_back("Todos los epífrafes están correctamente definidos");
    return lineas;
}

// Counts what the collections hold at this moment, so after a failed load the figures show what
// was filed before and despite the failure. The categories overlap, so their counts need not add
// up to the number of headings.
void clsControlEpigrafes::ListadoResumen() const
{
    std::vector<std::string> lineas;
    // A line that cannot be made is passed over; the others still are.
    const auto linea = [&](const std::function<std::string()>& p_hacer) {
        try {
            lineas.push_back(p_hacer());
        } catch (const std::exception&) {
        }
    };
    linea([] {
        const std::time_t ahora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&ahora, &local);
        char texto[64];
        // The result has 21 characters, for example 05/03/2010 - 09:07:02, and fits the buffer
        // with its final zero.
        std::strftime(texto, sizeof texto, "%d/%m/%Y - %H:%M:%S", &local);
        return std::string("Listado de control ") + texto;
    });
    // The empty line is part of the fixed layout: date, blank, then seven counts.
    linea([] { return std::string(); });
    const auto cuenta = [](const CollectionPtr& c) { return std::to_string(c->count()); };
    linea([&] { return "Epigrafes cargados : " + cuenta(colEpigrafes); });
    linea([&] { return " - 1. Simplificados   : " + cuenta(colSimplificados); });
    linea([&] { return " - 2. Agricolas       : " + cuenta(colAgricolas); });
    linea([&] { return " - 3. No agrícolas    : " + cuenta(colNoAgricolas); });
    linea([&] { return " - 4. Agr y No Agr    : " + cuenta(colAgrYNoAgr); });
    linea([&] { return " - 5. Normales        : " + cuenta(colNormales); });
    linea([&] { return " - 6. Especiales      : " + cuenta(colEspeciales); });
    GrabarListado(kListadoResumen, lineas);
}

std::string clsControlEpigrafes::strCarpetaListados()
{
    return kovel::paths::dataFolder() + "/BORRAME";
}

void clsControlEpigrafes::GrabarListado(const std::string& p_strFichero, const std::vector<std::string>& p_colLineas) const
{
    // Tested before the folder is looked up, so a catalogue with revision 0 does not touch the
    // disk for its listings.
    if (m_intRevision <= 0) return;
    const std::string carpeta = strCarpetaListados();
    // The folder is made by hand by whoever wants the listings.
    if (!kovel::files::isFolder(carpeta)) return;
    const std::string ruta = carpeta + "/" + p_strFichero;
    // Whole under its name or the earlier listing; a listing that cannot
    // be written is no reason to stop the check it comes from.
    std::string texto;
    // Each line gets its own line end, the last one included.
    for (const std::string& l : p_colLineas) texto += l + "\n";
    // Mode 0600 lets only the owner of the file read and write it.
    kovel::files::writeFileAtomically(ruta, texto, 0600);
}
