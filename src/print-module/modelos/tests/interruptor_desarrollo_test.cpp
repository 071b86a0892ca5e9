// The development switch: only under a non-empty development prefix, with
// the program's INI file beside it and IMPRESIONGRUPO exactly "S".
#include "print-module/modelos/interruptor_desarrollo.h"

#include "platform/testing/scratch_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using modelos::ConfiguracionDesarrollo;
using modelos::booInterruptorDesarrollo;

// Builds a program folder and a development prefix for each case and checks what
// booInterruptorDesarrollo answers. Cases with an INI file write it into a scratch folder, and the
// configuration then points at that folder. Other tests cover how the prefix is compared and the
// configuration the build starts with.
struct CasoInterruptorDesarrollo {
    const char* nombre;
    std::optional<std::string> valorINI;  // nullopt: no INI file
    // Takes precedence over booFueraDelPrefijo, which is not looked at when this is set.
    bool booPrefijoVacio;
    bool booFueraDelPrefijo;
    bool esperado;
};

TEST(InterruptorDesarrollo, SoloConPrefijoFicheroYValorExacto)
{
    // The refused cases each differ from the first in one respect, so a wrong answer points at one
    // condition.
    const CasoInterruptorDesarrollo casos[] = {
        {"encendido", "S", false, false, true},
        {"minuscula", "s", false, false, false},
        {"vacio", "", false, false, false},
        {"otro valor", "N", false, false, false},
        {"sin fichero", std::nullopt, false, false, false},
        {"prefijo vacio", "S", true, false, false},
        {"fuera del prefijo", "S", false, true, false},
    };
    for (const CasoInterruptorDesarrollo& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A folder per case, so that "sin fichero" does not find an INI file written by an earlier
        // one.
        kovel::testing::ScratchFolder carpeta;
        if (c.valorINI) carpeta.write("TORMIK09.INI", "[Configuracion]\nIMPRESIONGRUPO=" + *c.valorINI + "\n");
        ConfiguracionDesarrollo conf;
        conf.strCarpetaPrograma = carpeta.path();
        if (!c.booPrefijoVacio) conf.strPrefijoDesarrollo = c.booFueraDelPrefijo ? "/otra/carpeta" : carpeta.path();
        EXPECT_EQ(booInterruptorDesarrollo(conf), c.esperado);
    }
}

TEST(InterruptorDesarrollo, ElPrefijoSeComparaSinMayusculasNiBlancos)
{
    kovel::testing::ScratchFolder carpeta;
    carpeta.write("TORMIK09.INI", "[Configuracion]\nIMPRESIONGRUPO=S\n");
    // Dropping two characters leaves a prefix that ends inside a folder name: a path ending in
    // "abcd" gives one ending in "AB" after the next line.
    std::string prefijo = carpeta.path().substr(0, carpeta.path().size() - 2);
    // The cast matters because toupper is undefined for negative char values.
    for (char& ch : prefijo) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(booInterruptorDesarrollo({"  " + carpeta.path() + " ", prefijo}));
}

TEST(InterruptorDesarrollo, LaConfiguracionDeLaConstruccionNoLoEnciende)
{
    // This build is configured without a development prefix.
    modelos::restablecerConfiguracionDesarrollo();
    EXPECT_TRUE(modelos::configuracionDesarrollo().strPrefijoDesarrollo.empty());
    EXPECT_FALSE(booInterruptorDesarrollo());
}

} // namespace
