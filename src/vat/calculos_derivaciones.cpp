// Derivations that belong to no model (the period description and the
// tax-situation texts of a return and of its taxpayer, the dominant entity's
// tax number), the marked-value tests, the result types of 303 and 390 and
// the copy of one taxpayer text into the return.
#include "vat/calculos_iva.h"

#include "vat/calculos_comun.h"
#include "vat/estado_iva.h"
#include "vat/funciones_iva.h"
#include "vat/sin_actividad.h"

#include "messages/mensajes_usados.h"
#include "objects/objetos_comun.h"
#include "platform/error_trap.h"
#include "platform/text.h"

#include <functional>

using kovel::CollectionPtr;
using kovel::Currency;
using kovel::ErrorTrap;
using kovel::Value;
using namespace calculos_detalle;

namespace {

// A tax-situation mark and the message that names it.
struct MarcaSituacion {
    const char* strPropiedad;
    std::int32_t lngMensaje;
};

static_assert(kovel::mensajes::registrado("PAN", 20) && kovel::mensajes::registrado("PAN", 22)
              && kovel::mensajes::registrado("PAN", 32) && kovel::mensajes::registrado("PAN", 78));

// The texts of the first mark, in the order given, that holds exactly "S"
// (no trimming, no case folding) and whose Spanish text is not empty.
void TextosSituacion(ErrorTrap& trap, const char* titulo, const CollectionPtr& colDatos, const std::string& objeto,
                     std::initializer_list<MarcaSituacion> marcas, std::string& cas, std::string& eus)
{
    for (const auto& m : marcas) {
        if (!cas.empty())
            break;
        bool marcada = false;
        trap.step(titulo, [&] { marcada = texto(colDatos, objeto, m.strPropiedad) == "S"; });
        if (marcada) {
            FuncionesIVA::ObtenerMensajeCas(cas, "PAN", m.lngMensaje);
            FuncionesIVA::ObtenerMensajeEus(eus, "PAN", m.lngMensaje);
        }
    }
}

// The result-type rule shared by the models: a negative result keeps a "D"
// or "C" already recorded (the user's choice) and otherwise is "D" only with
// a refund above zero; a positive result or total is "I"; nothing at all is
// "S" when the return has no activity.
void TipoResultadoModelo(const char* titulo, const CollectionPtr& colDatos, const std::string& objeto,
                         const char* propResultado, const char* propTotal, const char* propDevolver,
                         const std::function<bool(const CollectionPtr&)>& sinActividad)
{
    ErrorTrap trap;
    std::string tipo;
    trap.step(titulo, [&] {
        const Currency resultado = FuncionesIVA::curValor(objeto, colDatos, propResultado);
        const Currency total = FuncionesIVA::curValor(objeto, colDatos, propTotal);
        const Currency devolver = FuncionesIVA::curValor(objeto, colDatos, propDevolver);
        const std::string actual = FuncionesIVA::strValor(objeto, colDatos, "TIPO_RES");
        if (resultado < Currency()) {
            if (actual == "D" || actual == "C")
                tipo = actual;
            else
                tipo = devolver > Currency() ? "D" : "C";
        } else if (resultado > Currency() || total > Currency()) {
            tipo = "I";
        } else if (sinActividad(colDatos)) {
            tipo = "S";
        }
    });
    trap.step(titulo, [&] { asignar(colDatos, objeto, "TIPO_RES", Value(tipo)); });
}

} // namespace

namespace CalculosIVA {

bool booValorMarcado(const CollectionPtr& p_colDatos, const std::string& p_strObjeto,
                     const std::string& p_strPropiedad)
{
    try {
        const std::string v = kovel::text::ucaseTrim(FuncionesIVA::strValor(p_strObjeto, p_colDatos, p_strPropiedad));
        return v == "S" || v == "X" || v == "YES" || v == "SI";
    } catch (...) {
        return false;
    }
}

bool booRegimenEspecial(const CollectionPtr& p_colDatos)
{
    return booValorMarcado(p_colDatos, estadoIVA().strDecl, "REG_ESPECIAL");
}

void Calculos_F_PERIODO(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F_PERIODO";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    std::string periodo;
    trap.step(t, [&] { periodo = FuncionesIVA::strValor(e.strComun, p_colDatos, "PERIODO"); });

    std::string descripcion;
    trap.step(t, [&] {
        const char* columna = e.strIdioma == "C" ? "DES_CAS" : "DES_EUS";
        for (const auto& entrada : *objetos_detalle::exigir(e.colPeriodos)) {
            auto fila = entrada.value.objectAs<kovel::Collection>();
            if (fila && fila->item("CODIGO").toText() == periodo) {
                descripcion = fila->item(columna).toText();
                break;
            }
        }
    });
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, "PER_DES", Value(descripcion)); });

    std::string cas, eus;
    TextosSituacion(trap, t, p_colDatos, e.strComun,
                    {{"ST_SIMP", 32}, {"ST_GRANEMP", 20}, {"ST_RES", 22}, {"ST_GRUPO", 78}}, cas, eus);
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, "SIT_TRIB_CAS", Value(cas)); });
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, "SIT_TRIB_EUS", Value(eus)); });
}

void Calculos_F_DECLARANTE(const CollectionPtr& p_colDatos)
{
    const char* t = "Calculos_F_DECLARANTE";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    std::string cas, eus;
    TextosSituacion(trap, t, p_colDatos, e.strDecl,
                    {{"SIT_TRIB_SIMP", 32}, {"SIT_TRIB_GRUPO", 78}, {"SIT_TRIB_GE", 20}, {"SIT_TRIB_RES", 22}}, cas,
                    eus);
    trap.step(t, [&] { asignar(p_colDatos, e.strDecl, "SIT_TRIB_CAS", Value(cas)); });
    trap.step(t, [&] { asignar(p_colDatos, e.strDecl, "SIT_TRIB_EUS", Value(eus)); });

    std::string nif, dominante;
    trap.step(t, [&] { nif = texto(p_colDatos, e.strDecl, "NIF"); });
    trap.step(t, [&] { dominante = kovel::text::ucaseTrim(texto(p_colDatos, e.strDecl, "MR_DOMINANTE")); });
    if (dominante == "X" || dominante == "S")
        trap.step(t, [&] { asignar(p_colDatos, e.strDecl, "NIF_DOM", Value(nif)); });
}

void TipoResultado_303(const CollectionPtr& p_colDatos)
{
    TipoResultadoModelo("TipoResultado_303", p_colDatos, estadoIVA().str303, "RESULTADO", "TOTAL", "DEVOLVER",
                        [](const CollectionPtr& d) { return ValidacionesIVA::booSinActividad303(d); });
}

void TipoResultado_390(const CollectionPtr& p_colDatos)
{
    TipoResultadoModelo("TipoResultado_390", p_colDatos, estadoIVA().str390, "RES", "TOT_DT", "A_DEV",
                        [](const CollectionPtr& d) { return ValidacionesIVA::booSinActividad390(d); });
}

void TipoResultado_391(const CollectionPtr& p_colDatos)
{
    TipoResultadoModelo("TipoResultado_391", p_colDatos, estadoIVA().str391, "RESULTADO", "TOTAL_DEUDA_TRIBUTARIA",
                        "A_DEVOLVER",
                        [](const CollectionPtr& d) { return ValidacionesIVA::booSinActividadSimplificada(d); });
}

// The 353 has no boxes of its own to test for activity: its result sets the
// no-activity mark from the entities' results.
void TipoResultado_353(const CollectionPtr& p_colDatos)
{
    const std::string& o = estadoIVA().str353;
    TipoResultadoModelo("TipoResultado_353", p_colDatos, o, "RESULTADO", "TOTAL_DEUDA", "DEVOLVER",
                        [&o](const CollectionPtr& d) {
                            const std::string marca = FuncionesIVA::strValor(o, d, "SIN_ACT");
                            return marca == "X" || marca == "S" || marca == "Y";
                        });
}

void TraspasarDeclaranteDeclaracion(const std::string& p_strCampoDte, const std::string& p_strCampoDcion,
                                    const CollectionPtr& p_colDatos)
{
    const char* t = "Traspasar Declarante Declaración";
    const auto& e = estadoIVA();
    ErrorTrap trap;
    std::string valor;
    trap.step(t, [&] { valor = texto(p_colDatos, e.strDecl, p_strCampoDte); });
    trap.step(t, [&] { asignar(p_colDatos, e.strComun, p_strCampoDcion, Value(valor)); });
}

} // namespace CalculosIVA
