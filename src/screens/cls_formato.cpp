// Loading a format record from its row (see cls_formato.h).
#include "screens/cls_formato.h"

#include "common/fcc.h"
#include "platform/error_trap.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/value.h"

namespace text = kovel::text;

// Fills a format record from one row whose cells are asked for by column name. The generic format
// picks the columns that are read; the members of the other kinds keep the values they had. Small
// readers convert flags, numbers and texts, each in its own trapped step, so a cell that fails
// leaves its member unchanged and the rest still loads.
bool clsFormato::booValorSN(const std::string& p_strValor)
{
    const std::string v = text::ucaseTrim(p_strValor);
    if (v == "S" || v == "X")
        return true;
    if (v == "N" || v.empty())
        return false;
    // Other texts go through the general boolean conversion; one that it cannot read counts as
    // false.
    return kovel::Value(v).toBool().value_or(false);
}

bool clsFormato::booCargar(const kovel::CollectionPtr& p_Valores)
{
    kovel::ErrorTrap trap;
    const char* t = "Cargar";
    auto columna = [&](const char* nombre) -> std::string {
        const kovel::Value& v = p_Valores->item(nombre);
        return v.toText();
    };
    auto bandera = [&](bool& campo, const char* nombre) {
        trap.step(t, [&] { campo = booValorSN(columna(nombre)); });
    };
    auto numero = [&](std::int32_t& campo, const char* nombre) {
        trap.step(t, [&] { campo = FCC::lngBAS_MEM(columna(nombre), 20); });
    };

    trap.step(t, [&] { strFormato = text::ucaseTrim(columna("FORMATO")); });
    trap.step(t, [&] { strFormatoGenerico = text::ucaseTrim(columna("FORMATO_GENERICO")); });

    // If the generic format could not be read, a new record still has an empty name here and ends
    // in the last branch, with its message.
    const std::string& g = strFormatoGenerico;
    if (g == "FECHA") {
        lngLongitud = 10;
    } else if (g == "HORA") {
        lngLongitud = 8;
    } else if (g == "IMPORTE") {
        bandera(booSeparadoresMiles, "SEPARADORES_MILES");
        bandera(booSigno, "SIGNO");
        bandera(booPuntoComa, "PUNTO_COMA");
        numero(lngLongitud, "LONGITUD");
        // A length of 0 would mean the property's size, so an amount with no length of its own
        // gets 21 instead. Its decimals are fixed at 2 and DECIMALES is not read.
        if (lngLongitud == 0)
            lngLongitud = 21;
        lngDecimales = 2;
        bandera(booMostrarCero, "MOSTRAR_CERO");
    } else if (g == "NUMERO") {
        bandera(booSigno, "SIGNO");
        bandera(booSeparadoresMiles, "SEPARADORES_MILES");
        numero(lngLongitud, "LONGITUD");
        bandera(booPuntoComa, "PUNTO_COMA");
        bandera(booMostrarCero, "MOSTRAR_CERO");
        numero(lngDecimales, "DECIMALES");
    } else if (g == "CODIGO") {
        bandera(booCerosDER, "CEROS_DERECHA");
        bandera(booCerosIZQ, "CEROS_IZQUIERDA");
        numero(lngLongitud, "LONGITUD");
        bandera(booMostrarCero, "MOSTRAR_CERO");
        numero(lngDecimales, "DECIMALES");
    } else if (g == "TEXTO") {
        bandera(booMayusculas, "MAYUSCULAS");
        // Text takes the property's size: LONGITUD is not read for this kind.
        lngLongitud = 0;
        bandera(booCualquierCaracter, "CUALQUIER_CARACTER");
        // The four character columns are loaded only when not every character is accepted.
        // Otherwise they are read just to report a contradictory row, and their members stay as
        // they were.
        if (!booCualquierCaracter) {
            bandera(booAlfabeticos, "ALFABETICOS");
            bandera(booDigitos, "DIGITOS");
            bandera(booEspacios, "ESPACIOS");
            trap.step(t, [&] { strOtrosCaracteres = text::trim(columna("OTROS_CARACTERES")); });
        } else {
            trap.step(t, [&] {
                if (booValorSN(columna("ALFABETICOS")) || booValorSN(columna("DIGITOS"))
                    || booValorSN(columna("ESPACIOS")) || !text::trim(columna("OTROS_CARACTERES")).empty())
                    kovel::showInformation(
                        "Cargar Formato",
                        "Error al cargar el formato de pantalla '" + strFormato + "'\r\nEn un campo del tipo '"
                            + strFormatoGenerico
                            + "' si ha marcado la opción 'Cualquier Caracter', no puede utilizar ninguna de las "
                              "siguientes opciones: 'Alfabetico', 'Digitos', 'Espacios', 'Otros Caracteres'.");
            });
        }
        // Kept untrimmed, unlike the other accepted characters, so a blank at either end stays in
        // the list.
        trap.step(t, [&] { strProhibidos = columna("PROHIBIDOS"); });
    } else {
        kovel::showInformation("Cargar Formatos", "Formato Genérico desconocido: '" + strFormatoGenerico + "'");
    }
    // Keeps the length at 0 or more: a LONGITUD of -3 in a NUMERO row ends as 0, the property's
    // size.
    if (lngLongitud < 0)
        lngLongitud = 0;
    return trap.ok();
}
