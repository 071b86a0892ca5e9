// The user's list settings, kept per configuration name in the INI file
// strFicConfiguracion:
//
//   [Gestion de Presentaciones - <nombre>]
//   Numero Campos=<columns>
//   Numero Campos Ordenacion=<sort keys>
//   Campo Ordenacion <k>=<name of the k-th sort key>
//   [<nombre> - Campo <i>]
//   Nombre=<name of the column at position i>
//   Valor Seleccion=<its filter value>
//
// The counts bound the reading, so sections left from a longer list are
// never read. A name that names no column ends the restore there (what was
// restored stays); the next close writes the current state over it.
#include "filing/gestor_presentacion.h"

#include "filing/numeros.h"

#include "common/zeg_fini.h"
#include "platform/error_trap.h"
#include "platform/runtime_error.h"
#include "platform/value.h"

namespace gpre {

using kovel::Value;

std::string clsGesPresentacion::strSeccionGeneral() const
{
    return "Gestion de Presentaciones - " + m_strNombre;
}

std::string clsGesPresentacion::strSeccionCampo(int p_lngPosicion) const
{
    return m_strNombre + " - Campo " + std::to_string(p_lngPosicion);
}

void clsGesPresentacion::GuardarConfiguracionPersonal()
{
    // Everything goes into the file in one change of it, at the close, so
    // that leaving costs one flush however long the list is. What was
    // gathered before a failure is still written, as the writes one after
    // another left it, before the failure's box.
    kovel::ErrorTrap trap;
    std::vector<ZEG_FINI::ValorINI> valores;
    const auto escribir = [&] { ZEG_FINI::EscribirINIJuntos(m_strFicConfiguracion, valores); };
    trap.step("Guardar Configuracion Personal", [&] {
        const std::string general = strSeccionGeneral();
        const int columnas = m_colCampos->count();
        try {
            valores.push_back({general, "Numero Campos", std::to_string(columnas)});
            for (int i = 1; i <= columnas; ++i) {
                const auto c = campo(i);
                if (!c) throw kovel::RuntimeError(13, "Type mismatch");
                valores.push_back({strSeccionCampo(i), "Nombre", c->strNombre});
                valores.push_back({strSeccionCampo(i), "Valor Seleccion", c->strValorSeleccion});
            }
            const int claves = m_colOrden->count();
            valores.push_back({general, "Numero Campos Ordenacion", std::to_string(claves)});
            for (int k = 1; k <= claves; ++k) {
                const auto c = campoOrden(k);
                if (!c) throw kovel::RuntimeError(13, "Type mismatch");
                valores.push_back({general, "Campo Ordenacion " + std::to_string(k), c->strNombre});
            }
        } catch (...) {
            escribir();
            throw;
        }
        escribir();
    });
}

void clsGesPresentacion::CargarConfiguracionPersonal()
{
    kovel::ErrorTrap trap;
    trap.step("Cargar Configuracion Personal", [&] {
        const std::string& fichero = m_strFicConfiguracion;
        const std::string general = strSeccionGeneral();
        const auto columna = [&](const std::string& p_strNombre) {
            auto c = campo(p_strNombre);
            if (!c) throw kovel::RuntimeError(5, "Invalid procedure call or argument");
            return c;
        };
        const int claves = numeros::lngRedondear(
            kovel::leadingNumber(ZEG_FINI::strLeerINI(fichero, general, "Numero Campos Ordenacion", "0")));
        if (claves > 0) {
            m_colOrden->clear();
            for (int k = 1; k <= claves; ++k) {
                const auto c = columna(ZEG_FINI::strLeerINI(fichero, general, "Campo Ordenacion " + std::to_string(k), ""));
                m_colOrden->add(Value::object(c), c->strNombre);
            }
        }
        const int columnas =
            numeros::lngRedondear(kovel::leadingNumber(ZEG_FINI::strLeerINI(fichero, general, "Numero Campos", "0")));
        for (int i = 1; i <= columnas; ++i) {
            const auto c = columna(ZEG_FINI::strLeerINI(fichero, strSeccionCampo(i), "Nombre", ""));
            c->strValorSeleccion = ZEG_FINI::strLeerINI(fichero, strSeccionCampo(i), "Valor Seleccion", "");
        }
    });
}

} // namespace gpre
