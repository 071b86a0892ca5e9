// The installed outputs of the print engine (see salidas_impresion.h).
#include "printing/salidas_impresion.h"

#include <random>
#include <utility>

namespace impresion {

// The installed printer output, shared by the B_PRINTER procedures.
std::shared_ptr<SalidaImpresora>& salidaImpresora();

namespace {

// Keeps each replaceable output of the print engine in a function-local static, reached through an
// accessor that returns a reference and built on first use, so installation does not depend on
// static initialisation order. The install functions swap a new value into such a slot and return
// the old one. The nuevo/nueva functions call the installed maker and give null without one, while
// the B_PRINTER procedures forward to the shared printer output or do nothing.
FabricaGeneradorPaginas& fabricaGenerador()
{
    static FabricaGeneradorPaginas fabrica;
    return fabrica;
}

FabricaVentanaPreview& fabricaPreview()
{
    static FabricaVentanaPreview fabrica;
    return fabrica;
}

FabricaVentanaDocZEV& fabricaDocZEV()
{
    static FabricaVentanaDocZEV fabrica;
    return fabrica;
}

ServiciosFicheroImpresion& servicios()
{
    static ServiciosFicheroImpresion s;
    return s;
}

FuenteAleatoria& fuente()
{
    static FuenteAleatoria f;
    return f;
}

} // namespace

// Defined outside the unnamed namespace to match the declaration at the top; inside it this would
// be a second, different function.
std::shared_ptr<SalidaImpresora>& salidaImpresora()
{
    static std::shared_ptr<SalidaImpresora> salida;
    return salida;
}

FabricaGeneradorPaginas installFabricaGeneradorPaginas(FabricaGeneradorPaginas p_fabrica)
{
    // The old maker is returned so that a caller can put it back later; passing an empty function
    // uninstalls.
    return std::exchange(fabricaGenerador(), std::move(p_fabrica));
}

std::unique_ptr<GeneradorPaginas> nuevoGeneradorPaginas()
{
    // Calling an empty std::function throws std::bad_function_call, hence the test first.
    return fabricaGenerador() ? fabricaGenerador()() : nullptr;
}

std::shared_ptr<SalidaImpresora> installSalidaImpresora(std::shared_ptr<SalidaImpresora> p_salida)
{
    return std::exchange(salidaImpresora(), std::move(p_salida));
}

FabricaVentanaPreview installFabricaVentanaPreview(FabricaVentanaPreview p_fabrica)
{
    return std::exchange(fabricaPreview(), std::move(p_fabrica));
}

std::unique_ptr<VentanaPreview> nuevaVentanaPreview()
{
    return fabricaPreview() ? fabricaPreview()() : nullptr;
}

FabricaVentanaDocZEV installFabricaVentanaDocZEV(FabricaVentanaDocZEV p_fabrica)
{
    return std::exchange(fabricaDocZEV(), std::move(p_fabrica));
}

std::unique_ptr<VentanaDocZEV> nuevaVentanaDocZEV()
{
    return fabricaDocZEV() ? fabricaDocZEV()() : nullptr;
}

ServiciosFicheroImpresion installServiciosFicheroImpresion(ServiciosFicheroImpresion p_servicios)
{
    return std::exchange(servicios(), std::move(p_servicios));
}

const ServiciosFicheroImpresion& serviciosFicheroImpresion()
{
    // The reference is to the slot itself, so a later install changes what its holder sees. Either
    // member can be empty.
    return servicios();
}

FuenteAleatoria installFuenteAleatoria(FuenteAleatoria p_fuente)
{
    return std::exchange(fuente(), std::move(p_fuente));
}

double fraccionAleatoria()
{
    // An installed source is returned unchecked; keeping to [0, 1) is up to it.
    if (fuente())
        return fuente()();
    // Seeded once, on the first call that finds no installed source; later calls continue the same
    // sequence.
    static std::mt19937 generador{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generador);
}

} // namespace impresion

namespace B_PRINTER {

namespace {
std::shared_ptr<impresion::SalidaImpresora> salida()
{
    // Returned by value: the caller's copy keeps the output alive until its call ends, even if
    // another is installed meanwhile.
    return impresion::salidaImpresora();
}
} // namespace

bool booSeleccionarImpresora(const std::string& p_strImpresora)
{
    auto s = salida();
    return s && s->booSeleccionarImpresora(p_strImpresora);
}

bool booInicializarImpresora(const std::string& p_strImpresora, std::int32_t p_lngOrientacion)
{
    auto s = salida();
    return s && s->booInicializarImpresora(p_strImpresora, p_lngOrientacion);
}

void EstablecerOrientacion(std::int32_t p_lngOrientacion)
{
    if (auto s = salida())
        s->EstablecerOrientacion(p_lngOrientacion);
}

void Impresora_ImprimirPreimpreso(const std::string& p_strRuta)
{
    if (auto s = salida())
        s->Impresora_ImprimirPreimpreso(p_strRuta);
}

void Impresora_ImprimirPictureConTransparencia(const impresion::Imagen& p_pic, std::int32_t p_lngX, std::int32_t p_lngY)
{
    if (auto s = salida())
        s->Impresora_ImprimirPictureConTransparencia(p_pic, p_lngX, p_lngY);
}

void Impresora_ImprimirValor(ClsProcesadorImpresion& p_objPi, std::int32_t p_lngX, std::int32_t p_lngY,
                             const std::string& p_strTipo, const std::string& p_strValor)
{
    if (auto s = salida())
        s->Impresora_ImprimirValor(p_objPi, p_lngX, p_lngY, p_strTipo, p_strValor);
}

void Impresora_NuevaPagina()
{
    if (auto s = salida())
        s->Impresora_NuevaPagina();
}

void Impresora_FinDocumento()
{
    if (auto s = salida())
        s->Impresora_FinDocumento();
}

std::optional<impresion::FalloDocumento> FalloDocumento()
{
    auto s = salida();
    // No value means either no failure or no installed output; callers cannot tell the two apart
    // here.
    return s ? s->falloDocumento() : std::nullopt;
}

void NombreDocumento(const std::string& p_strNombre)
{
    if (auto s = salida())
        s->NombreDocumento(p_strNombre);
}

} // namespace B_PRINTER
