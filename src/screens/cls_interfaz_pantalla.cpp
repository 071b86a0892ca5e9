// The transfer engine of a screen (see cls_interfaz_pantalla.h).
#include "screens/cls_interfaz_pantalla.h"

#include "common/fcc.h"
#include "objects/gestor_objetos.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "screens/b_controles.h"
#include "screens/cls_formato.h"
#include "screens/cls_gestor_pantallas.h"

#include <QObject>

#include <cmath>
#include <optional>

namespace text = kovel::text;
using kovel::CollectionPtr;
using kovel::Value;

namespace {

// The text at a position of a binding row.
std::string columna(const CollectionPtr& fila, int posicion)
{
    return fila->item(posicion).toText();
}

// The working format of one field: the named format completed from the
// property's definition.
clsFormato formatoDeTrabajo(clsGestorPantallas* gestor, clsgestorObjetos& objetos, const std::string& objeto,
                            const std::string& propiedad, const std::string& nombre)
{
    // A zero in the named format counts as not set and is filled from the property's definition;
    // any other value wins over the definition. Without a manager the format keeps its defaults
    // and is completed the same way.
    clsFormato f;
    if (!nombre.empty()) {
        if (gestor)
            gestor->CopiarFormato(nombre, f);
        if (f.lngDecimales == 0)
            f.lngDecimales = objetos.intDecimales(objeto, propiedad);
        if (f.lngLongitud == 0) {
            f.lngLongitud = objetos.lngNumero(objeto, propiedad);
            // The decimals must be settled before this test. A NUMERO property of 8 digits with 2
            // decimals gets length 9 and a maximum of 8 digits; with 0 decimals the length stays
            // 8. A length set by the format itself gets no extra place.
            if (f.strFormatoGenerico == "NUMERO" && f.lngDecimales >= 1)
                f.lngLongitud += 1;   // room for the comma
        }
        const bool numerico = f.strFormatoGenerico == "NUMERO" || f.strFormatoGenerico == "IMPORTE";
        // CopiarFormato leaves this field out, so it is set here for both numeric kinds. It counts
        // digits only, hence the plain number without the place for the comma.
        f.lngNumeroMaximoDigitos = numerico ? objetos.lngNumero(objeto, propiedad) : 0;
    } else {
        f.lngLongitud = objetos.lngNumero(objeto, propiedad);
        f.lngDecimales = objetos.intDecimales(objeto, propiedad);
    }
    return f;
}

} // namespace

// The control index of a binding: the leading number of its text, empty = 0.
static std::int32_t indiceDe(const std::string& texto)
{
    // Halves round to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5
    // gives 4.
    const double n = std::nearbyint(kovel::leadingNumber(texto));
    // Checked while still a double, because casting a value outside the 32-bit range is undefined.
    // Both callers run this inside a trapped step, so the throw becomes a failed field or look-up.
    if (n < INT32_MIN || n > INT32_MAX)
        throw kovel::RuntimeError(kovel::err::Overflow, "Overflow");
    return static_cast<std::int32_t>(n);
}

// The one loop behind all five public transfers; the mode picks what happens to each binding. A
// failing binding does not stop the loop: the others are still processed, and the result is False
// if at least one failed.
bool clsInterfazPantalla::booTransferir(QWidget* p_Form, const CollectionPtr& p_Valores,
                                        clsgestorObjetos& p_GestorObjetos, int p_intModo, std::string& p_strTexto,
                                        const std::string& p_strIdioma, const CollectionPtr& p_colLista)
{
    kovel::ErrorTrap trap;
    const char* t = "Transferencia";
    p_strTexto.clear();
    const int total = Controles->count();
    // The form's controls are walked once for all the bindings.
    std::optional<kovel::controls::ControlTable> tabla;
    // Only modes up to kPanMem touch controls, so the order of the mode constants matters. The
    // grid and list modes run with a null form.
    if (p_Form && p_intModo <= kPanMem)
        tabla.emplace(p_Form);
    for (int i = 1; i <= total; ++i) {
        std::string textoPantalla;
        bool fallo = false;
        // Runs a step only while this binding has not failed, so later steps never work on a
        // half-read row or a missing control. The flag is local to the iteration and the next
        // binding starts afresh.
        auto paso = [&](auto&& f) {
            if (!fallo && !trap.step(t, f))
                fallo = true;
        };

        CollectionPtr fila;
        std::string objeto, propiedad, control, tipo, nombreFormato, alineacion;
        std::int32_t indice = 0;
        clsFormato f;
        paso([&] {
            // Rows and their columns are read by position, counting from 1, so these numbers must
            // match the column order in the manager's Interfaces_Campos list.
            fila = Controles->collection(i);
            objeto = columna(fila, 2);
            propiedad = columna(fila, 3);
            control = columna(fila, 4);
            indice = indiceDe(columna(fila, 5));
            tipo = columna(fila, 6);
            nombreFormato = columna(fila, 7);
            alineacion = columna(fila, 8);
            f = formatoDeTrabajo(GestorPantallas, p_GestorObjetos, objeto, propiedad, nombreFormato);
        });

        QObject* ctl = nullptr;
        if (!fallo && p_intModo <= kPanMem) {
            if (!B_Controles::objAsignarControl(p_Form, control, indice, tipo, ctl, tabla ? &*tabla : nullptr)) {
                // A control that is not found comes back as a plain false, not as an exception, so
                // the trap has to be told or the transfer would still return True.
                trap.markFailed();
                fallo = true;
            }
        }

        switch (p_intModo) {
        case kPanIni:
            paso([&] {
                const std::string descripcion = p_GestorObjetos.strDescripcion(objeto, propiedad, p_strIdioma);
                B_Controles::InicializarControl(ctl, tipo, alineacion, f.strFormatoGenerico, f.booSigno,
                                                f.booMayusculas, f.lngLongitud, descripcion, f.lngDecimales,
                                                f.lngNumeroMaximoDigitos, f.booCualquierCaracter, f.booAlfabeticos,
                                                f.booDigitos, f.booEspacios, f.strOtrosCaracteres, f.strProhibidos);
            });
            break;
        case kPanMem:
            paso([&] {
                std::string leido = B_Controles::varRecuperarValor(ctl, tipo);
                const std::string tipoMemoria = p_GestorObjetos.strTipoMemoria(objeto, propiedad);
                // The property's memory type decides the kind of value the screen text becomes;
                // the format supplies length, decimals and sign.
                const Value v = FCC::varPAN_MEM(leido, tipoMemoria, f.lngLongitud, f.lngDecimales,
                                                f.strFormatoGenerico, f.booPuntoComa, f.booSigno);
                // The value goes into the collection held under the object's name, so fields
                // already stored stay stored when a later one fails.
                p_GestorObjetos.AsignarValor(objeto, propiedad, v, p_Valores->collection(objeto));
            });
            break;
        default: {
            paso([&] {
                // The three outgoing modes share this conversion and differ only in where the text
                // ends up.
                const Value& v = p_Valores->collection(objeto)->item(propiedad);
                textoPantalla = FCC::strVarMEM_PAN(v, f.lngLongitud, f.lngDecimales, f.booMostrarCero,
                                                   f.strFormatoGenerico == "CODIGO", f.booSeparadoresMiles,
                                                   f.strFormatoGenerico, f.booCerosIZQ, f.booCerosDER);
            });
            if (p_intModo == kMemPan) {
                if (!fallo)
                    B_Controles::AsignarValor(ctl, tipo, textoPantalla);
            } else if (p_intModo == kMemGrid) {
                // A failed field gives empty text and still keeps its column.
                if (i > 1)
                    p_strTexto += '\t';
                // Three bindings whose second one failed give "A", tab, tab, "C", so the third
                // value still lands in the third column.
                p_strTexto += textoPantalla;
            } else if (p_colLista) {
                // Failed bindings add an empty text too, which keeps list positions equal to
                // binding positions. With no list given, nothing is collected.
                p_colLista->add(Value(textoPantalla));
            }
            break;
        }
        }
    }
    return trap.ok();
}

// The overall result is dropped, so in the returned row a failed field looks the same as an empty
// one. The manager argument is ignored; formats come through the GestorPantallas member.
std::string clsInterfazPantalla::strMEM_GRID(const CollectionPtr& p_Valores, clsgestorObjetos& p_GestorObjetos,
                                             clsGestorPantallas*, const std::string& p_strIdioma)
{
    std::string texto;
    booTransferir(nullptr, p_Valores, p_GestorObjetos, kMemGrid, texto, p_strIdioma, nullptr);
    return texto;
}

// The texts are delivered by appending to p_colValoresListado, which is not emptied first; the
// returned Value is always a default one.
Value clsInterfazPantalla::MEM_LIST(const CollectionPtr& p_Valores, clsgestorObjetos& p_GestorObjetos,
                                    clsGestorPantallas*, const std::string& p_strIdioma,
                                    const CollectionPtr& p_colValoresListado)
{
    std::string texto;
    booTransferir(nullptr, p_Valores, p_GestorObjetos, kMemList, texto, p_strIdioma, p_colValoresListado);
    return Value();
}

bool clsInterfazPantalla::booPAN_INI(QWidget* p_Form, clsgestorObjetos& p_GestorObjetos,
                                     const std::string& p_strIdioma)
{
    std::string texto;
    // Initialising reads no values, so an empty collection stands in for them.
    return booTransferir(p_Form, kovel::Collection::create(), p_GestorObjetos, kPanIni, texto, p_strIdioma, nullptr);
}

bool clsInterfazPantalla::booMEM_PAN(QWidget* p_Form, const CollectionPtr& p_Valores,
                                     clsgestorObjetos& p_GestorObjetos, const std::string& p_strIdioma)
{
    std::string texto;
    return booTransferir(p_Form, p_Valores, p_GestorObjetos, kMemPan, texto, p_strIdioma, nullptr);
}

// False does not mean that nothing changed: p_Valores may already hold the fields that converted
// correctly.
bool clsInterfazPantalla::booPAN_MEM(QWidget* p_Form, const CollectionPtr& p_Valores,
                                     clsgestorObjetos& p_GestorObjetos, const std::string& p_strIdioma)
{
    std::string texto;
    return booTransferir(p_Form, p_Valores, p_GestorObjetos, kPanMem, texto, p_strIdioma, nullptr);
}

// Finds the row by its object and property key instead of by position, then resolves its control
// on the form. No control table is passed, since only one control is wanted.
bool clsInterfazPantalla::booObtenerControl(QWidget* p_Form, const std::string& p_strObjeto,
                                            const std::string& p_strPropiedad, QObject*& p_Control)
{
    kovel::ErrorTrap trap;
    CollectionPtr fila;
    const bool hallado = trap.step("Obtener Control", [&] {
        const std::string clave = GestorPantallas ? GestorPantallas->strClaveCampoInterfaz(p_strObjeto, p_strPropiedad)
                                                  : std::string();
        fila = Controles->collection(clave);
    });
    // Leaves before the second step, which would otherwise read columns from a null row.
    if (!hallado)
        return false;
    bool encontrado = false;
    trap.step("Obtener Control", [&] {
        encontrado = B_Controles::objAsignarControl(p_Form, columna(fila, 4), indiceDe(columna(fila, 5)),
                                                    columna(fila, 6), p_Control);
    });
    // Both conditions are needed: the look-up can return false without raising an error.
    return trap.ok() && encontrado;
}
