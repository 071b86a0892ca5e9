// Box records: one record per box of the return that holds a value, in the
// order of the model's box table (see presentacion.h, valores_partida.h).
#include "main-program/filing/presentacion.h"
#include "main-program/filing/presentacion_interno.h"
#include "main-program/filing/valores_partida.h"

#include "common/fcc.h"
#include "database/interfaz_almac_dao36.h"
#include "main-program/declarations/semestre.h"
#include "main-program/startup/kovel_main.h"
#include "objects/gestor_objetos.h"
#include "periods/control_partidas.h"
#include "platform/error_trap.h"
#include "platform/text.h"
#include "records/procesador_ficheros.h"
#include "vat/gestor_iva.h"

#include <vector>

using kovel::Collection;
using kovel::CollectionPtr;
using kovel::ErrorTrap;
using kovel::Value;
using presentacion::exigir;
namespace text = kovel::text;

namespace {

// Common form of a box whichever source lists it, the model's box table or an object's own
// definitions, so that booRecuperarPartidas can treat both alike. A partida below 1 means that no
// record is written for the property.
struct Casilla {
    std::string objeto;
    std::string propiedad;
    std::int32_t partida = 0;
    std::string tipoDato;
    std::int32_t decimales = 0;
};

std::string strModeloDeclaracion(const CollectionPtr& p_colDatos)
{
    return text::trim(exigir(p_colDatos).collection("DECLARACION")->item("MODELO").toText());
}

// The boxes of a model's box table, in the table's order.
std::vector<Casilla> casillasTabla(const std::string& p_strModelo, bool& p_booObtenida)
{
    // The list comes from the global control object, so booCargarPartidas must have put the right
    // half's table there first. The loop runs even when the list was not obtained; p_booObtenida
    // tells the caller, who then gives up the result.
    std::vector<Casilla> casillas;
    auto lista = Collection::create();
    p_booObtenida = exigir(KOVEL_MAIN::objControlPartidas).booObtenerListaGeneracionPA(p_strModelo, lista);
    for (const auto& e : *lista) {
        const CollectionPtr fila = e.value.objectAs<Collection>();
        // Type and decimals come from the nested MAESTRO collection, while the object, property
        // and box number are the row's own.
        const CollectionPtr maestro = fila->collection("MAESTRO");
        Casilla c;
        c.objeto = text::ucaseTrim(fila->item("OBJETO").toText());
        c.propiedad = text::ucaseTrim(fila->item("PROPIEDAD").toText());
        c.partida = FCC::lngLeerPAN(fila->item("PARTIDA").toText());
        c.tipoDato = text::ucaseTrim(maestro->item("TIPO_DATO").toText());
        c.decimales = FCC::lngLeerPAN(maestro->item("DECIMALES").toText());
        casillas.push_back(std::move(c));
    }
    return casillas;
}

// The properties of an object, with the box numbers of their definitions.
std::vector<Casilla> casillasObjeto(const std::string& p_strObjeto)
{
    // Used for models the box table does not cover. Properties without a box number are listed too
    // and are dropped later by the partida < 1 test in booRecuperarPartidas.
    auto& objetos = exigir(KOVEL_MAIN::objGestorObjetos);
    std::vector<Casilla> casillas;
    auto propiedades = Collection::create();
    objetos.ObtenerListaPropiedades(p_strObjeto, propiedades);
    for (const auto& e : *propiedades) {
        Casilla c;
        c.objeto = p_strObjeto;
        c.propiedad = e.value.toText();
        c.partida = objetos.lngPartida(p_strObjeto, c.propiedad);
        c.tipoDato = text::ucaseTrim(objetos.strTipoDato(p_strObjeto, c.propiedad));
        c.decimales = objetos.intDecimales(p_strObjeto, c.propiedad);
        casillas.push_back(std::move(c));
    }
    return casillas;
}

} // namespace

// Gathers the records in a collection of its own and hands them over at the end, so a box that
// fails leaves p_colRegistros as it came in.
bool ClsPresentacion::booCargarPartidas(const CollectionPtr& p_colDatos, const CollectionPtr& p_colRegistros,
                                        const CollectionPtr& p_colAvisos)
{
    const char* titulo = "Cargar Partidas";
    ErrorTrap trap;
    auto propios = Collection::create();
    std::string objetoModelo;
    std::string modelo;
    trap.step(titulo, [&] {
        objetoModelo = exigir(KOVEL_MAIN::objGestorIVA).strObjetoMod(m_strModelo);
        modelo = strModeloDeclaracion(p_colDatos);
    });

    // The boxes of the return's own half of 2010: the two tables number
    // some of the same properties differently, so a return written under
    // the other half's table would lose its amounts.
    std::shared_ptr<kovel::periods::clsControlPartidas> partidas;
    trap.step(titulo, [&] {
        const std::string tabla =
            KOVEL_MAIN::booSegundoSemestre(p_colDatos) ? "MODELO_PARTIDAS_AUX" : "MODELO_PARTIDAS";
        // The new control object becomes the global one before it is loaded, because casillasTabla
        // reads the box list through that global. It stays there after the call, holding the table
        // of this return's half.
        partidas = std::make_shared<kovel::periods::clsControlPartidas>();
        KOVEL_MAIN::objControlPartidas = partidas;
        if (!partidas->booCargar(exigir(KOVEL_MAIN::objBDLectura).Dtb, "OBJETOS", "OBJETO", "PROPIEDAD", tabla))
            trap.markFailed();
    });

    if (trap.ok()) {
        // A model found in the box table takes one pass, asked for with an empty object name. Any
        // other takes two, first DECLARACION and then the model's own object, and the second is
        // not tried when the first fails.
        if (partidas->booModeloTratable(modelo)) {
            if (!booRecuperarPartidas("", p_colDatos, propios, p_colAvisos))
                trap.markFailed();
        } else if (!booRecuperarPartidas("DECLARACION", p_colDatos, propios, p_colAvisos) ||
                   !booRecuperarPartidas(objetoModelo, p_colDatos, propios, p_colAvisos)) {
            trap.markFailed();
        }
    }

    if (trap.ok())
        trap.step(titulo, [&] {
            for (const auto& e : *propios)
                exigir(p_colRegistros).add(e.value);
        });
    return trap.ok();
}

// An empty p_strObjeto means all the boxes of the model's table; a name means the properties of
// that object only. Records are added to p_colRegistros as they are built, so after a false result
// it may hold part of them.
bool ClsPresentacion::booRecuperarPartidas(const std::string& p_strObjeto, const CollectionPtr& p_colDatos,
                                           const CollectionPtr& p_colRegistros, const CollectionPtr& p_colAvisos)
{
    const char* titulo = "Recuperar partidas";
    ErrorTrap trap;
    std::vector<Casilla> casillas;
    trap.step(titulo, [&] {
        if (p_strObjeto.empty()) {
            bool obtenida = false;
            casillas = casillasTabla(strModeloDeclaracion(p_colDatos), obtenida);
            if (!obtenida)
                trap.markFailed();
        } else {
            casillas = casillasObjeto(p_strObjeto);
        }
    });
    // Without a complete list of boxes nothing is written, as a partial one would pass for a
    // return with fewer amounts.
    if (!trap.ok())
        return false;

    for (const Casilla& c : casillas) {
        if (c.partida < 1)
            continue;
        // Each box has its own step, and a return inside it leaves only the lambda: the loop then
        // goes on to the next box.
        trap.step(titulo, [&] {
            // A box whose object the return lacks is a run-time error.
            const Value valor = exigir(p_colDatos).collection(c.objeto)->item(c.propiedad);
            std::string tipo;
            std::vector<std::string> valores;
            // Ninguno is no failure, the box just gets no record. Rechazado warns with the box and
            // its value, for example "27 (OBJ.PROP: abc)" for box 27 holding abc, and makes the
            // whole call return false.
            switch (valores_partida::Valores(c.tipoDato, c.decimales, valor, tipo, valores)) {
            case valores_partida::Resultado::Ninguno:
                return;
            case valores_partida::Resultado::Rechazado:
                presentacion::Avisar(titulo, 2, m_strIdioma,
                                     std::to_string(c.partida) + " (" + c.objeto + "." + c.propiedad + ": " +
                                         valor.toText() + ")");
                trap.markFailed();
                return;
            case valores_partida::Resultado::Registro:
                break;
            }
            // The order of the list matters: kind, box number, then the values. Kind K for box 12
            // with values a and b gives K, 12, a, b, and the same kind is passed to strCOL_FTO as
            // the record type.
            auto lista = Collection::create();
            lista->add(Value(tipo));
            lista->add(Value(std::to_string(c.partida)));
            for (const auto& v : valores)
                lista->add(Value(v));
            const std::string registro = exigir(KOVEL_MAIN::objProcesadorFicheros).strCOL_FTO(tipo, lista, p_colAvisos);
            // An empty record has been reported by the processor.
            if (registro.empty())
                trap.markFailed();
            else
                exigir(p_colRegistros).add(Value(registro));
        });
    }
    return trap.ok();
}
