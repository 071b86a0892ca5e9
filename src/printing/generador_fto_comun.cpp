// The common transmission format generator (see generador_fto_comun.h).
#include "printing/generador_fto_comun.h"

#include "digest/cls_fic_temporal.h"
#include "platform/error_trap.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"
#include "platform/text.h"
#include "printing/fichero_texto.h"
#include "printing/texto_xml.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace text = kovel::text;
using kovel::ErrorTrap;

namespace impresion {

namespace {

// Three spaces a level.
std::string sangriaFtoComun(int p_intNivel)
{
    // A level of zero or less gives an empty text; without the guard, a negative product cast to
    // size_t would ask for an enormous string. Level 2 gives six spaces.
    return std::string(static_cast<std::size_t>(3 * (p_intNivel > 0 ? p_intNivel : 0)), ' ');
}

// Called inside the trap steps of booAgregarSeccion and booAgregarCampo before they append, so a
// repeated name leaves the definition as it was.
[[noreturn]] void claveRepetidaFtoComun()
{
    throw kovel::RuntimeError(kovel::err::DuplicateKey,
                              "This key is already associated with an element of this collection");
}

// "OBJETO:PROPIEDAD", split at its first colon; false with a box when the
// colon is missing, first or last.
bool separarObjetoPropiedadFtoComun(const std::string& p_strDefinicion, std::string& p_strObjeto,
                                    std::string& p_strPropiedad)
{
    // The whole definition is upper-cased before the split, so "cabecera:nif_ent" gives "CABECERA"
    // and "NIF_ENT". Only the first colon separates: "A:B:C" gives "A" and "B:C".
    const std::string def = text::ucaseTrim(p_strDefinicion);
    const std::size_t dos = def.find(':');
    // The text is already trimmed, so these three tests also rule out a part made of blanks only.
    // The two output texts are left untouched on this path.
    if (dos == std::string::npos || dos == 0 || dos + 1 == def.size()) {
        kovel::showInformation("", "Objeto/Propiedad mal definido: '" + def + "'.");
        return false;
    }
    p_strObjeto = text::ucaseTrim(def.substr(0, dos));
    p_strPropiedad = text::ucaseTrim(def.substr(dos + 1));
    return true;
}

// A failed write: the system's description, an empty line and the path.
void falloEscrituraFtoComun(const std::string& p_strDescripcion, const std::string& p_strRuta)
{
    kovel::showInformation("Escribir Registro", p_strDescripcion + "\r\n\r\n" + p_strRuta);
}

// Writes the lines in order and stops at the first that fails; those before it stay in the file.
// The caller keeps the false in its ok, which stops the data file from being replaced.
bool escribirLineasFtoComun(FicheroTexto& p_fic, const std::vector<std::string>& p_colLineas,
                            const std::string& p_strRuta)
{
    for (const auto& linea : p_colLineas) {
        // Caught for each line here, not left to the caller's trap, so that the box can carry the
        // path beside the system's description.
        try {
            p_fic.escribirLinea(linea);
        } catch (const std::exception& e) {
            falloEscrituraFtoComun(e.what(), p_strRuta);
            return false;
        }
    }
    return true;
}

} // namespace

GeneradorFtoComun::GeneradorFtoComun()
{
    // A failed definition has shown its boxes; generating then fails.
    booDefinirFormato();
}

void GeneradorFtoComun::ConversionNorvela_Comun(std::int32_t p_lngNumParNorvela, std::int32_t p_lngNumSecNorvela,
                                                std::int32_t& p_lngNumParComun, std::int32_t& p_lngNumSecComun,
                                                std::string& p_strTipoComun, std::string& p_strValorErrorConversion)
{
    m_objConversor.ConversionNorvela_Comun(p_lngNumParNorvela, p_lngNumSecNorvela, p_lngNumParComun,
                                           p_lngNumSecComun, p_strTipoComun, p_strValorErrorConversion);
}

void GeneradorFtoComun::ConversionComun_Norvela(std::int32_t p_lngNumParComun, std::int32_t p_lngNumSecComun,
                                                std::int32_t& p_lngNumParNorvela, std::int32_t& p_lngNumSecNorvela,
                                                std::string& p_strTipoNorvela)
{
    // Takes the converter's last result, which this method's signature has no argument to pass on.
    bool generable = true;
    m_objConversor.ConversionComun_Norvela(p_lngNumParComun, p_lngNumSecComun, p_lngNumParNorvela,
                                           p_lngNumSecNorvela, p_strTipoNorvela, generable);
}

// Fills m_colSecciones from the two tables. Their row order is the order of the fields in the
// file, because fields are appended here and walked in the same order by booGenerarSeccion. Object
// properties are only named here and looked up when a file is generated, so the values may be set
// after construction.
bool GeneradorFtoComun::booDefinirFormato()
{
    struct DefCampo {
        const char* nombre;
        const char* descripcion;
        std::int32_t tipo;
        const char* definicion;
    };
    // The type decides how the last column is read: a Literal is the text to write, a Codificado a
    // code for booValorCodificado, an ObjetoPropiedad an "object:property" pair for
    // booValorObjetoPropiedad.
    static const DefCampo envio[] = {
        {"ADMON", "Admistración", Literal, kAdministracionFtoComun},
        {"EJERCICIO", "Ejercicio de la declaración", ObjetoPropiedad, "CABECERA:EJERCICIO"},
        {"MODELO", "Modelo de la declaración", Literal, "200"},
        {"PERIODO", "Periodo de la declaración", Literal, "0"},
        {"FCREAC", "Fecha de generación del archivo", Codificado, "CV_FECHA"},
        {"HCREAC", "Hora de generación del archivo", Codificado, "CV_HORA"},
        {"VERSION_PROGRAMA", "Versión del programa", Literal, "V0100"},
        {"VERSION_IMPRESO", "Versión del impreso", Literal, "V0100"},
        {"CONTROL", "Código de control", Literal, "NO_HASH"},
    };
    // Every property named here must be present in the values when a file is generated, even if
    // its text is empty: one that is not found makes the whole generation fail.
    static const DefCampo declaracion[] = {
        {"NIFD", "", ObjetoPropiedad, "CABECERA:NIF_ENT"},
        {"NOMD", "", ObjetoPropiedad, "CABECERA:NOMBRE_ENT"},
        {"NIFR", "", ObjetoPropiedad, "CABECERA:NIF_CON"},
        {"NOMR", "", ObjetoPropiedad, "CABECERA:NOMBRE_CON"},
        {"TELEFONOR", "", ObjetoPropiedad, "CABECERA:TELEFONO_CON"},
        {"EMAIL", "", ObjetoPropiedad, "CABECERA:EMAIL"},
        {"FECHADESDE", "", ObjetoPropiedad, "CABECERA:FECHA_INI"},
        {"FECHAHASTA", "", ObjetoPropiedad, "CABECERA:FECHA_FIN"},
        {"IDIOMAD", "", ObjetoPropiedad, "CABECERA:IDIOMA"},
        {"COMPLEMENTARIA", "", ObjetoPropiedad, "CABECERA:DEC_COMP"},
        {"MARCAPOSITIVA", "", ObjetoPropiedad, "CABECERA:RES_POS"},
        {"MARCADEVOLVER", "", ObjetoPropiedad, "CABECERA:RES_DEV"},
        {"MARCANEGATIVA", "", ObjetoPropiedad, "CABECERA:RES_NEG"},
        {"MARCARENUNCIA", "", ObjetoPropiedad, "CABECERA:RENUNCIA_DEV"},
        {"IMPORTEPOSITIVA", "", ObjetoPropiedad, "CABECERA:IMPORTE_RES_POS"},
        {"IMPORTEDEVOLVER", "", ObjetoPropiedad, "CABECERA:IMPORTE_RES_DEV"},
        {"RESULTADO", "", ObjetoPropiedad, "XML:RDO"},
        {"IMPORTETOTAL", "", ObjetoPropiedad, "XML:IMPORTETOTAL"},
        {"FORMA_PAGO", "", ObjetoPropiedad, "XML:FP"},
        {"CODENTIDAD", "", ObjetoPropiedad, "CABECERA:BANCO"},
        {"SUCURSAL", "", ObjetoPropiedad, "CABECERA:SUCURSAL"},
        {"DC", "", ObjetoPropiedad, "CABECERA:DIG_CONT"},
        {"CUENTA", "", ObjetoPropiedad, "CABECERA:NUM_CTA"},
        {"NOMRL1", "", ObjetoPropiedad, "CABECERA:NOMBRE_REP_1"},
        {"NIFRL1", "", ObjetoPropiedad, "CABECERA:NIF_REP_1"},
        {"FECHARL1", "", ObjetoPropiedad, "CABECERA:FECHA_REP_1"},
        {"NOTARIARL1", "", ObjetoPropiedad, "CABECERA:NOTARIA_REP_1"},
        {"NOMRL2", "", ObjetoPropiedad, "CABECERA:NOMBRE_REP_2"},
        {"NIFRL2", "", ObjetoPropiedad, "CABECERA:NIF_REP_2"},
        {"FECHARL2", "", ObjetoPropiedad, "CABECERA:FECHA_REP_2"},
        {"NOTARIARL2", "", ObjetoPropiedad, "CABECERA:NOTARIA_REP_2"},
        {"NOMRL3", "", ObjetoPropiedad, "CABECERA:NOMBRE_REP_3"},
        {"NIFRL3", "", ObjetoPropiedad, "CABECERA:NIF_REP_3"},
        {"FECHARL3", "", ObjetoPropiedad, "CABECERA:FECHA_REP_3"},
        {"NOTARIARL3", "", ObjetoPropiedad, "CABECERA:NOTARIA_REP_3"},
        // The fourth representative is written, always empty.
        {"NOMRL4", "", Literal, ""},
        {"NIFRL4", "", Literal, ""},
        {"FECHARL4", "", Literal, ""},
        {"NOTARIARL4", "", Literal, ""},
    };
    // A section has to exist before its fields, since booAgregarCampo looks it up by name. Once ok
    // is false, the && chain skips all later additions, so one bad row does not set off a box for
    // each row after it.
    bool ok = booAgregarSeccion("E_CABECERA", "Registro de cabecera del envío");
    for (const auto& c : envio)
        ok = ok && booAgregarCampo("E_CABECERA", c.nombre, c.descripcion, c.tipo, c.definicion);
    ok = ok && booAgregarSeccion("D_CABECERA", "Registro de cabecera de la declaración");
    for (const auto& c : declaracion)
        ok = ok && booAgregarCampo("D_CABECERA", c.nombre, c.descripcion, c.tipo, c.definicion);
    return ok;
}

bool GeneradorFtoComun::booAgregarSeccion(const std::string& p_strNombre, const std::string& p_strDescripcion)
{
    ErrorTrap trap;
    trap.step("", [&] {
        const std::string nombre = text::ucaseTrim(p_strNombre);
        // The stored names are trimmed and upper-cased, so " e_cabecera" collides with
        // "E_CABECERA".
        for (const auto& s : m_colSecciones)
            if (text::equalsNoCase(s.nombre, nombre))
                claveRepetidaFtoComun();
        // The section starts without fields. Appending can move the existing sections in memory,
        // which invalidates pointers given earlier by colObtenerSeccion. Adding a section does not
        // by itself put it in the file: booGenerarFichero names the sections it writes.
        m_colSecciones.push_back({nombre, text::trim(p_strDescripcion), {}});
    });
    return trap.ok();
}

// Field names are unique within their section only; two sections may share one. The definition is
// stored as given, and neither it nor the type is checked until booGenerarCampo uses them.
bool GeneradorFtoComun::booAgregarCampo(const std::string& p_strSeccion, const std::string& p_strNombre,
                                        const std::string& p_strDescripcion, std::int32_t p_lngTipo,
                                        const std::string& p_strDefinicion)
{
    Seccion* seccion = colObtenerSeccion(p_strSeccion);
    if (!seccion)
        return false;
    ErrorTrap trap;
    trap.step("booAgregarCampo", [&] {
        const std::string nombre = text::ucaseTrim(p_strNombre);
        for (const auto& c : seccion->campos)
            if (text::equalsNoCase(c.nombre, nombre))
                claveRepetidaFtoComun();
        seccion->campos.push_back({nombre, text::trim(p_strDescripcion), p_lngTipo, p_strDefinicion});
    });
    return trap.ok();
}

// Returns a pointer into m_colSecciones, valid until a section is added, so callers use it at once
// and do not keep it. An unknown name shows a box and gives null.
GeneradorFtoComun::Seccion* GeneradorFtoComun::colObtenerSeccion(const std::string& p_strNombre)
{
    const std::string nombre = text::ucaseTrim(p_strNombre);
    for (auto& s : m_colSecciones)
        if (text::equalsNoCase(s.nombre, nombre))
            return &s;
    kovel::showInformation("", "No se pudo recuperar la sección '" + nombre + "'.");
    return nullptr;
}

bool GeneradorFtoComun::booGenerarSeccion(const std::string& p_strNombre, Lineas& p_colLineas, int p_intNivel)
{
    // An unknown section adds no line at all, as the lookup comes before the opening tag.
    const Seccion* seccion = colObtenerSeccion(p_strNombre);
    if (!seccion)
        return false;
    p_colLineas.emplace_back();
    p_colLineas.push_back(sangriaFtoComun(p_intNivel) + "<" + seccion->nombre + ">");
    bool ok = true;
    // Stops at the first field that fails, leaving the later ones unread. A failed field adds no
    // line of its own.
    for (const auto& campo : seccion->campos)
        if (!(ok = booGenerarCampo(campo, p_colLineas, p_intNivel)))
            break;
    // The section is closed also after a failed field.
    p_colLineas.push_back(sangriaFtoComun(p_intNivel) + "</" + seccion->nombre + ">");
    return ok;
}

// Works from the name alone, without a lookup, so the section need not be defined. It is written
// as an opening and a closing tag on separate lines, unlike an empty field, which takes the
// self-closing form.
void GeneradorFtoComun::booGenerarSeccionVacia(const std::string& p_strNombre, Lineas& p_colLineas,
                                               int p_intNivel) const
{
    const std::string nombre = text::ucaseTrim(p_strNombre);
    p_colLineas.emplace_back();
    p_colLineas.push_back(sangriaFtoComun(p_intNivel) + "<" + nombre + ">");
    p_colLineas.push_back(sangriaFtoComun(p_intNivel) + "</" + nombre + ">");
}

bool GeneradorFtoComun::booGenerarCampo(const Campo& p_colCampo, Lineas& p_colLineas, int p_intNivel)
{
    ErrorTrap trap;
    std::string valor;
    bool ok = true;
    trap.step("booGenerarCampo", [&] {
        // A type outside the three kinds leaves the value empty, and the field is then written as
        // an empty element.
        switch (p_colCampo.tipoValor) {
        case ObjetoPropiedad: ok = booValorObjetoPropiedad(p_colCampo.definicion, valor); break;
        case Literal: valor = p_colCampo.definicion; break;
        case Codificado: ok = booValorCodificado(p_colCampo.definicion, valor); break;
        default: break;
        }
    });
    // There are two ways to fail: ok is false when a value method has shown its own box, while the
    // trap holds whatever was thrown, such as a type mismatch in the values.
    if (!ok || !trap.ok())
        return false;
    // Fields stand one level below their section: those of E_CABECERA, at level 1, are indented
    // six spaces. An empty value still writes its element, self-closing, so the set of fields in
    // the file does not depend on the data.
    const std::string& n = p_colCampo.nombre;
    // Escaped as the box values beside it are.
    p_colLineas.push_back(sangriaFtoComun(p_intNivel + 1) +
                          (valor.empty() ? "<" + n + "/>" : "<" + n + ">" + strEscaparXML(valor) + "</" + n + ">"));
    return true;
}

bool GeneradorFtoComun::booValorCodificado(const std::string& p_strCodigo, std::string& p_strValor) const
{
    p_strValor.clear();
    // Room for the longest result, the eight digits of a date, and its terminator. 5 March 2009
    // gives "20090305" and 9:05:07 gives "090507"; the zero padding keeps both at a fixed width.
    char buf[16];
    if (p_strCodigo == "CV_FECHA") {
        const kovel::Date d = reloj();
        std::snprintf(buf, sizeof buf, "%04d%02d%02d", d.year(), d.month(), d.day());
    } else if (p_strCodigo == "CV_HORA") {
        const kovel::Date d = reloj();
        std::snprintf(buf, sizeof buf, "%02d%02d%02d", d.hour(), d.minute(), d.second());
    } else {
        kovel::showPlain("", "Número de valor codificado desconocido: '" + p_strCodigo + "'.");
        return false;
    }
    p_strValor = buf;
    return true;
}

// Fails with a box when the definition is malformed, the object is unknown or the property is
// unknown. A property that exists with an empty text succeeds, as does an empty definition.
bool GeneradorFtoComun::booValorObjetoPropiedad(const std::string& p_strDefinicion, std::string& p_strValor) const
{
    p_strValor.clear();
    if (p_strDefinicion.empty())
        return true;
    std::string objeto, propiedad;
    if (!separarObjetoPropiedadFtoComun(p_strDefinicion, objeto, propiedad))
        return false;
    // The values are null until the caller sets them. Generating without them stops at EJERCICIO,
    // the first field that reads an object.
    if (!m_colValores || !m_colValores->contains(objeto)) {
        kovel::showInformation("", "No se encuentra el objeto '" + objeto + "' en la colección Objeto/Propiedad.");
        return false;
    }
    // Something other than a collection under the object's name is an
    // unexpected error (type mismatch) of the field.
    const kovel::CollectionPtr propiedades = m_colValores->collection(objeto);
    const kovel::Value* v = propiedades ? propiedades->find(propiedad) : nullptr;
    if (!v) {
        kovel::showInformation("", "No se encuentra la propiedad '" + propiedad + "' del objeto '" + objeto +
                                       "' en la colección Objeto/Propiedad.");
        return false;
    }
    p_strValor = v->toText();
    return true;
}

// Builds the whole transmission in a temporary file, then reads it back and writes it over the
// data file. The data file is both source and destination, so it must not be touched before its
// last line has been copied. Each stage runs only while ok holds, except the close and the removal
// of the temporary file.
bool GeneradorFtoComun::booGenerarFichero(const std::string& p_strFicheroDatos)
{
    ErrorTrap trap;
    const std::string temporal = clsFicTemporal().strCrear();
    {
        FicheroTexto salida;
        bool ok = trap.step("booGenerarFichero", [&] {
            // An empty name means that no temporary file could be made. It is turned into an error
            // inside the step so that the trap reports it like a failed open.
            if (temporal.empty())
                throw kovel::RuntimeError(kovel::err::PathFileAccess,
                                          kovel::paths::tempFileFailure("Path/File access error"));
            salida.abrir(temporal, FicheroTexto::Modo::Salida);
        });

        // The envelope up to the data.
        Lineas lineas{"<ENVIO>"};
        // The headers are gathered in memory and written together, so a field that fails leaves no
        // part of the envelope in the temporary file.
        ok = ok && booGenerarSeccion("E_CABECERA", lineas, 1);
        if (ok)
            booGenerarSeccionVacia("E_PRIVADO", lineas, 1);
        if (ok) {
            lineas.emplace_back();
            lineas.push_back(sangriaFtoComun(2) + "<DECLAR NAME='1'>");
        }
        ok = ok && booGenerarSeccion("D_CABECERA", lineas, 3);
        if (ok) {
            booGenerarSeccionVacia("D_PRIVADO", lineas, 3);
            lineas.emplace_back();
            lineas.push_back(sangriaFtoComun(3) + "<D_DATOS>");
        }
        ok = ok && escribirLineasFtoComun(salida, lineas, temporal);

        // The data, one level below D_DATOS, as they are.
        ok = ok && trap.step("booIncorporarFichero", [&] {
            // Local to the step, so the reader of the data file is gone before that file is
            // replaced.
            FicheroTexto datos;
            datos.abrir(p_strFicheroDatos, FicheroTexto::Modo::Lectura);
            std::string linea;
            while (datos.leerLinea(linea)) {
                try {
                    salida.escribirLinea(sangriaFtoComun(4) + linea);
                } catch (const std::exception& e) {
                    falloEscrituraFtoComun(e.what(), temporal);
                    // The step itself ends normally here, so it does not count as failed; the "&&
                    // ok" after it, evaluated last, picks this value up.
                    ok = false;
                    return;
                }
            }
        }) && ok;

        ok = ok && escribirLineasFtoComun(salida,
                                          {"", sangriaFtoComun(3) + "</D_DATOS>", "", sangriaFtoComun(2) + "</DECLAR>",
                                           "", "</ENVIO>"},
                                          temporal);
        // The step stands to the left of "&& ok" so that the file is closed after an earlier
        // failure too. It must come before the read-back, which needs the complete file on disk.
        if (salida.abierto())
            ok = trap.step("booGenerarFichero", [&] { salida.cerrar(); }) && ok;

        // The assembled file takes the data file's place whole, or not at all.
        ok = ok && trap.step("booGenerarFichero", [&] {
            // Binary on purpose: the line ends and the encoded characters must pass through
            // unchanged.
            std::ifstream in(temporal, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // A file that could not be opened is neither good nor at its end, so it is refused
            // here; otherwise an empty text would replace the data.
            if (!in.good() && !in.eof())
                throw kovel::RuntimeError(kovel::err::PathFileAccess, "Path/File access error");
            std::string error;
            if (!kovel::files::writeFileAtomically(kovel::paths::nativePath(p_strFicheroDatos), bytes, 0600, &error))
                throw kovel::RuntimeError(kovel::err::PathFileAccess, error);
        });
        // Failures that showed their own box, such as a missing property or a failed line, are
        // known only to ok. Marking the trap makes the method return false for them as well.
        if (!ok)
            trap.markFailed();
    }
    // Runs after the block, when salida has been destroyed, on success and on failure alike.
    if (!temporal.empty())
        kovel::files::removeFile(temporal);
    return trap.ok();
}

} // namespace impresion
