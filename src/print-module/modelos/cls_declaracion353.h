// Model 353, the group's return: filed by internet only, its opening, its
// full phase and its payment form; its entity list, its own rules and the
// per-entity value maps are in validaciones_353.cpp and entidades_353.cpp.
//
// Entity 1 is the dominant entity, whose values live in DEC_353 ("_DOM"
// properties); entities 2 to N + 1 are the dependent ones in record order.
#pragma once
#include "print-module/comun/cls_entidad.h"
#include "print-module/comun/mapa_reutilizable.h"
#include "print-module/modelos/cls_declaracion_base.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace modelos {

class clsDeclaracion353 : public clsDeclaracionBase {
public:
    clsDeclaracion353();
    bool booFormaPagoResultadoXML(kovel::CollectionPtr& p_colValores, bool p_booDatosDomiciliacion,
                                  std::int32_t& p_lngFormaPago, std::string& p_strMensaje,
                                  std::int32_t& p_lngResultado, std::string& p_strTipoResultado,
                                  std::string& p_strImporteResultado, std::string& p_strImporte) override;

    bool booAddEntidad(std::shared_ptr<tormik::clsEntidad>& p_objEntidad) override;
    // Dependent entities plus the dominant one.
    std::int32_t lngTotEntidades() override;
    // Entity p_lngEntidad (1 = dominant) into the barcode properties, then the file map.
    bool booObtenerMAC_FIC_Ent(std::int32_t p_lngEntidad, kovel::CollectionPtr& p_colValores,
                               kovel::CollectionPtr& p_MAC_FIC) override;
    // Dependent entity p_lngEntidad (1..18; empty beyond) into the "_XML"
    // properties, then the print map.
    bool booObtenerMAC_IMP_Ent(std::int32_t p_lngEntidad, kovel::CollectionPtr& p_colValores,
                               kovel::CollectionPtr& p_MAC_IMP) override;
    // The entity rows of a group page: "ENTIDADESREGESP" (dependent entities
    // 1 to 18) or, on a page whose annex mark is "S", "ANEXOENTIDADES" (19 on).
    bool booCargar_Listado_Entidades(kovel::CollectionPtr& p_colDatosListado, const std::string& p_strPagina) override;

    // The names the administrations list was loaded with (tests, diagnostics).
    bool booExisteAdministracion(const std::string& p_strNombre) const;
    static std::string strClaveAdministracion(const std::string& p_strNombre);

protected:
    bool booValidarReglasModelo(kovel::CollectionPtr& p_colValores, kovel::CollectionPtr& p_colErrores,
                                bool p_booNuevosPorcentajes) override;

private:
    bool booValidaciones353(kovel::CollectionPtr& p_colDeclaracion, kovel::CollectionPtr& p_colErrores,
                            bool p_booNuevosPorcentajes);
    bool booValidarEntidad(const std::string& p_strNIF, const std::string& p_strNumLiq, kovel::Currency p_curParticip,
                           kovel::Currency p_curRdo322, const std::string& p_strReferencia,
                           kovel::CollectionPtr& p_colErrores, bool p_booDominante,
                           const std::string& p_strNIFDeclarante);
    void CargarAdministraciones();
    // The annex mark of a print page ("S" on the continuation pages).
    static std::string strAnexoPagina(const std::string& p_strPagina);
    // The counter of a DEC_353 property for the entity rows, asked of the
    // object store once per property while the definitions stay the same.
    std::int32_t lngContadorEntidad(const std::string& p_strPropiedad);

    std::vector<std::shared_ptr<tormik::clsEntidad>> colEntidades;
    kovel::CollectionPtr colAdministraciones;
    // The whole maps, kept between the entity calls, which change only the
    // entity properties.
    tormik::clsMapaReutilizable m_mapaFichero;
    tormik::clsMapaReutilizable m_mapaImpresion;
    std::unordered_map<std::string, std::int32_t> m_colContadores;
    std::weak_ptr<kovel::Collection> m_colDefinicionesContadores;
    int m_intDefinicionesContadores = 0;
};

} // namespace modelos
