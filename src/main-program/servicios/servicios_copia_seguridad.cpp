// Registration of the backup manager (see servicios_copia_seguridad.h).
#include "main-program/servicios/servicios_copia_seguridad.h"

#include "backup/gestor_copia_seguridad.h"
#include "backup/windows/ventanas.h"
#include "main-program/commands/gestor_copia_seguridad.h"

namespace servicios_copia_seguridad {

namespace {

// Adapts the backup library's clsGestorCopiaSeguridad to the interface the commands use. The
// setters store straight into the library object's public fields and check nothing here, while the
// operations forward to that same object, so a value has to be set on this instance before the
// booSalvar or booRestaurar call that is to use it.
class GestorCopiaSeguridad : public componentes::GestorCopiaSeguridad {
public:
    void strIdioma(const std::string& p_str) override { m_objeto.strIdioma = p_str; }
    void strClave(const std::string& p_str) override { m_objeto.strClave = p_str; }
    void strModelo(const std::string& p_str) override { m_objeto.strModelo = p_str; }
    void intEjercicio(std::int16_t p_int) override { m_objeto.intEjercicio = p_int; }
    void strEjercicio(const std::string& p_str) override { m_objeto.strEjercicio = p_str; }
    void strCarpetaTrabajo(const std::string& p_str) override { m_objeto.strCarpetaTrabajo = p_str; }
    void booCarpetaCompartida(bool p_boo) override { m_objeto.booCarpetaCompartida = p_boo; }
    void strCarpetaSeleccionArchivos(const std::string& p_str) override
    {
        m_objeto.strCarpetaSeleccionArchivos = p_str;
    }
    void strBDLectura(const std::string& p_str) override { m_objeto.strBDLectura = p_str; }
    void strBDPlantilla(const std::string& p_str) override { m_objeto.strBDPlantilla = p_str; }
    void strFIni(const std::string& p_str) override { m_objeto.strFIni = p_str; }
    // Hands out the library object's own collection pointer; the interface offers no way to
    // replace the collection.
    kovel::CollectionPtr colConsultas() override { return m_objeto.colConsultas; }
    // Taken by value and moved on, so the library object shares ownership of the converter with
    // whoever kept a copy of the pointer.
    void objConversorBD(std::shared_ptr<ClsConversionBD> p_obj) override { m_objeto.objConversorBD = std::move(p_obj); }
    bool booAgregarFichero(const std::string& p_strSubcarpeta, const std::string& p_strFichero) override
    {
        return m_objeto.booAgregarFichero(p_strSubcarpeta, p_strFichero);
    }
    bool booSalvar(std::string& p_strFichero, bool& p_booCancelado) override
    {
        // Both arguments are references passed straight through, so what the library writes to the
        // file name or the cancelled flag reaches the caller beside the returned result.
        return m_objeto.booSalvar(p_strFichero, p_booCancelado);
    }
    bool booRestaurar(bool& p_booCancelado, bool p_booConversor) override
    {
        return m_objeto.booRestaurar(p_booCancelado, p_booConversor);
    }

private:
    // Held by value: it lives exactly as long as the adapter.
    clsGestorCopiaSeguridad m_objeto;
};

} // namespace

void Registrar()
{
    kovel::backup::ventanas::InstalarVentanas();
    // The factory builds a new adapter on each call, so settings stored in one manager's fields do
    // not carry over to the next.
    componentes::RegistrarGestorCopiaSeguridad([] { return std::make_unique<GestorCopiaSeguridad>(); });
}

} // namespace servicios_copia_seguridad
